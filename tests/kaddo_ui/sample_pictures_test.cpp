// Every picture the item framework's sample scene draws, with its storage and its builder open, is one the content
// check looks up before the window opens.
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/world/world.h"
#include "game/content/game_content.h"
#include "game/support/checked_pictures.h"
#include "kaddo_ui/kaddo_sample_scene.h"
#include "support/drawn_sprites.h"
#include "support/harness.h"

namespace {

TEST(SamplePictures, EveryPictureTheSampleDrawsIsCheckedBeforeTheWindowOpens) {
    const std::set<std::string> checked = testing_support::CheckedPictures();
    testing_support::Harness h;
    RegisterKaddoSampleScene(h.engine, 7, "KaddoSample");
    ASSERT_TRUE(h.engine.LoadSceneNow("KaddoSample"));
    h.Step(2);
    std::map<std::string, std::string> drawn;
    testing_support::AddDrawnSprites(h.engine, "the sample", drawn);
    auto* controller = h.engine.FindComponent<KaddoExampleWorldController>();
    ASSERT_NE(controller, nullptr);
    const auto screenOf = [](const engine::Component* c) {
        return engine::Camera::Main()->WorldToScreenPoint(c->GetObject().Position()).XY();
    };
    // Holding the pointer on the box opens the storage, moving it on to the builder opens the builder too.
    h.Press(screenOf(controller->TestStorage.Get()));
    h.Step(3);
    testing_support::AddDrawnSprites(h.engine, "the storage", drawn);
    h.MoveTo(screenOf(controller->TestBuilder.Get()));
    h.Step(3);
    testing_support::AddDrawnSprites(h.engine, "the builder", drawn);
    h.Release();
    h.Step();

    for (const auto& [sprite, where] : drawn)
        EXPECT_TRUE(checked.contains(sprite)) << "\"" << sprite << "\" is drawn in " << where
                                              << " but not checked at the start: add it to the scene picture list";
    EXPECT_TRUE(drawn.contains("SampleStorage"));  // the walk really drew the scene
    engine::AssetDatabase::Current().Prefabs().Clear();
}

}  // namespace
