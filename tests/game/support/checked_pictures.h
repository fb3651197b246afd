// The pictures the content check looks up by name over the shipped data, for tests that compare them with what
// the scenes draw.
#pragma once
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/content/game_content.h"
#include "support/temp_folder.h"

namespace testing_support {

/// Loads a copy of the shipped data afresh: the item framework keeps the folders it has read, and a folder read
/// before would skip the item pictures' look-up.
inline std::set<std::string> CheckedPictures() {
    TempFolder copy;
    std::filesystem::copy(std::filesystem::path(FARM_SOURCE_DIR) / "data", copy.Path(),
                          std::filesystem::copy_options::recursive);
    const game::ContentLoad load = game::LoadGameContent(copy.Path());
    EXPECT_TRUE(load.content) << load.error;
    return load.content ? load.content->CheckedPictures() : std::set<std::string>{};
}

}  // namespace testing_support
