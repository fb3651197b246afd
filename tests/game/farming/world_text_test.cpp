// A tile's world label: drawn in the world pass, over the sprites and under every widget, whatever order its
// component was made in.
#include "game/farming/world_text.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "engine/world/world.h"
#include "support/harness.h"

namespace {

using Kind = engine::DrawCommand::Kind;

TEST(WorldTextTest, DrawsOverTheSpritesAndUnderTheWidgetsWhenMadeBeforeThem) {
    testing_support::Harness h;
    auto* cam = h.engine.CreateObject("Main Camera");
    cam->localPosition = {0, 0, -10};
    cam->AddComponent<engine::Camera>()->orthographicSize = 5;
    // The label comes first: no sprite, widget or screen system exists yet.
    auto* label = h.engine.CreateObject("DaysLeft")->AddComponent<game::WorldText>();
    label->text = "2d";
    auto* canvas = h.engine.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* panel = h.engine.CreateObject("Panel", canvas);
    panel->AddComponent<engine::RectTransform>()->sizeDelta = {400, 400};
    panel->AddComponent<engine::Image>()->sprite = "ui_panel";
    h.engine.CreateObject("Tile")->AddComponent<engine::SpriteRenderer>()->sprite = "Grass0";
    h.Step();

    std::vector<Kind> kinds;
    for (const auto& c : h.engine.Draw().Commands()) kinds.push_back(c.kind);
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_EQ(h.engine.Draw().Commands()[0].sprite, "Grass0");
    EXPECT_EQ(kinds[1], Kind::Text);
    EXPECT_EQ(h.engine.Draw().Commands()[2].sprite, "ui_panel");

    // Hidden, it draws nothing; shown again, it takes its place back.
    label->GetObject().SetActive(false);
    h.Step();
    EXPECT_EQ(h.engine.Draw().Size(), 2u);
    label->GetObject().SetActive(true);
    h.Step();
    ASSERT_EQ(h.engine.Draw().Size(), 3u);
    EXPECT_EQ(h.engine.Draw().Commands()[1].kind, Kind::Text);
}

}  // namespace
