// One restore of an arbitrary stored text into a live farm run: shared by the fuzz target and the corpus replay.
#pragma once
#include <cstdlib>
#include <string_view>

#include "save_fixture.h"

namespace save_test {

inline void BuildForFuzzing(SavedFarm& farm) { farm.Build(false, 1, 2); }

/// Stores `text` as the saved run and restores it; a record that reads must then save and read back unchanged.
/// Aborts on a broken promise so the fuzzer reports it.
/// `farm` is a built run (FreshFarm); every input goes into the same one, as a long session would.
inline void RestoreOne(SavedFarm& farm, std::string_view text) {
    farm.h.log.Clear();
    engine::StoredSettings::Current().SetString("Data", std::string(text));
    game::DataManager::instance->Load();
    if (auto record = game::save::FromJson(text); record && record.Value().totalDays >= 2) {
        const game::save::SaveData state = game::DataManager::Collect();
        // Before its replayed day start a run restored from total day 2 stands on day 1, which is never saved.
        if (state.totalDays < 2) return;
        auto back = game::save::FromJson(game::save::ToJson(state));
        if (!back || !(back.Value() == state)) std::abort();
    }
}

}  // namespace save_test
