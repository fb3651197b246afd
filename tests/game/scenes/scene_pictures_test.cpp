// Every picture the built scenes draw, in every screen state, is one the content check looks up before the window
// opens: named by the data, or in the scenes' own picture list.
#include "game/content/scene_pictures.h"

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/content/game_content.h"
#include "game/support/checked_pictures.h"
#include "screen_states.h"
#include "support/drawn_sprites.h"

namespace {

using testing_support::AddDrawnSprites;

TEST(ScenePictures, EveryPictureAShippedSceneDrawsIsCheckedBeforeTheWindowOpens) {
    const std::set<std::string> checked = testing_support::CheckedPictures();
    std::map<std::string, std::string> drawn;  // sprite -> the first state that drew it
    for (const screen_states::Row& row : screen_states::Rows()) {
        SCOPED_TRACE(row.name);
        screen_states::Played played(row);
        row.enter(played.stage);
        played.h.Step(2);
        AddDrawnSprites(played.h.engine, row.name, drawn);
    }
    {
        // The title, and its question before a saved run is replaced.
        testing_support::TempFolder folder;
        testing_support::Harness h;
        engine::services::Services services{h.engine, folder.Path()};
        engine::StoredSettings::SetCurrent(std::make_unique<engine::MemorySettings>());
        engine::StoredSettings::Current().SetInt("Tutorial", 1);
        engine::StoredSettings::Current().SetString("Data", "{}");
        game::RegisterGameScenes(h.engine);
        ASSERT_TRUE(h.engine.LoadSceneNow(0));
        h.Step(5);
        AddDrawnSprites(h.engine, "title", drawn);
        screen_states::Stage stage{h.engine, [&](engine::Vec2 p) { h.Tap(p); }, [&](int n) { h.Step(n); }, {}};
        ASSERT_TRUE(stage.TapOn("Play"));
        h.Step(30);
        ASSERT_NE(stage.Find("ConfirmNewGame"), nullptr);
        AddDrawnSprites(h.engine, "title, a new game asked", drawn);
        engine::StoredSettings::SetCurrent(nullptr);
    }

    for (const auto& [sprite, where] : drawn)
        EXPECT_TRUE(checked.contains(sprite)) << "\"" << sprite << "\" is drawn in " << where
                                              << " but not checked at the start: add it to the scene picture list";
    // The list is checked whole: none of its names is left out.
    for (const std::string_view name : game::kScenePictures) EXPECT_TRUE(checked.contains(std::string(name))) << name;
    EXPECT_GT(drawn.size(), 40u);  // the walk really drew the screens
}

}  // namespace
