// libFuzzer target: arbitrary bytes as each authored data file in turn and as the stored settings file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/content/content_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One session of scratch folders for the whole run, removed when the fuzzer exits.
    static content_fuzz::Session session;
    session.FeedOne(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
