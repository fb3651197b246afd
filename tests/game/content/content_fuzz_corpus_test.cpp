// Replays the content fuzzer's corpus (fuzz/corpus/content) through the same entry, so every build checks it.
#include <filesystem>

#include <gtest/gtest.h>

#include "content_fuzz_entry.h"

namespace {

TEST(ContentFuzzCorpus, EveryInputGoesThroughEveryLoaderWithoutACrash) {
    const auto folder = std::filesystem::path(FARM_SOURCE_DIR) / "fuzz" / "corpus" / "content";
    content_fuzz::Session session;
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        session.FeedOne(testing_support::ReadText(entry.path()));
        ++replayed;
    }
    EXPECT_GE(replayed, 14);
}

}  // namespace
