// libFuzzer target: arbitrary bytes as the stored run, restored into a live farm scene.
#include <cstddef>
#include <cstdint>

#include "game/save/restore_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One run for the whole session, never destroyed: the fuzzer exits without unwinding.
    static save_test::SavedFarm* farm = [] {
        auto* f = new save_test::SavedFarm();
        save_test::BuildForFuzzing(*f);
        return f;
    }();
    save_test::RestoreOne(*farm, std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
