// Replays the restore fuzzer's corpus (fuzz/corpus/restore) through the same entry, so every build checks it.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "restore_fuzz_entry.h"

namespace {

TEST(RestoreFuzzCorpus, EveryInputRestoresWithoutACrash) {
    // Built from the source folder, so the working directory does not matter.
    const auto folder = std::filesystem::path(FARM_SOURCE_DIR) / "fuzz" / "corpus" / "restore";
    // One farm serves all inputs, so each restore starts from what the previous one left.
    save_test::SavedFarm farm;
    save_test::BuildForFuzzing(farm);
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        SCOPED_TRACE(entry.path().filename().string());
        save_test::RestoreOne(farm, text.str());
        // No input may leave a day start still running.
        EXPECT_FALSE(farm.level->IsDayStarting());
        ++replayed;
    }
    // Keeps an empty or thinned-out corpus folder from passing unnoticed.
    EXPECT_GE(replayed, 8);
}

}  // namespace
