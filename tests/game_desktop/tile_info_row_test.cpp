// The hand's tile pop-up as the desktop draws it, at two window sizes: its cells stand in one row centred over the
// tile it speaks of, just clear of the tile's top edge, and the days-left label fits its own cell at the real font.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "backends/sdl/offscreen_presenter.h"
#include "game/farming/land_controller.h"
#include "game/farming/tiles_controller.h"
#include "game/scenes/screen_states.h"
#include "game_desktop/screen_check.h"

namespace {

using engine::DrawCommand;
using engine::Rect;

// The corners start inverted at plus and minus 1e9, so the first command replaces all four and
// later ones can only widen the box. An empty list has to be answered apart, because the untouched
// corners would give a rectangle with a negative size.
Rect Bounds(const std::vector<const DrawCommand*>& commands) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const DrawCommand* c : commands) {
        x0 = std::min(x0, c->rect.x);
        y0 = std::min(y0, c->rect.y);
        x1 = std::max(x1, c->rect.x + c->rect.width);
        y1 = std::max(y1, c->rect.y + c->rect.height);
    }
    return commands.empty() ? Rect{} : Rect{x0, y0, x1 - x0, y1 - y0};
}

// The slack widens the outer rectangle on each of its four sides, so with the default an inner
// edge may stick out by up to 1 and still count as inside.
bool Inside(const Rect& inner, const Rect& outer, float slack = 1) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

TEST(TileInfoRow, ADryCropsPopUpStandsCentredOverItsTileWithItsDaysLeftInACellOfItsOwn) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1280, 720}, Size{1600, 900}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        engine::sdl::OffscreenPresenter desk(size.width, size.height);
        ASSERT_TRUE(desk.Ok());
        screen_states::Played p(screen_states::Rows().front(), size.width, size.height);
        // A bare tile from the middle of the first land, where the space above it is open farm.
        game::LandController& land = *p.stage.scene.lands.front().Get();
        // The tiles are taken as a square grid stored row after row. With 100 tiles the side is 10
        // and the search starts at index 10 * 5 = 50, the start of a middle row. Rounding keeps a
        // root such as 9.9999 from being cut to 9.
        const std::size_t side = static_cast<std::size_t>(std::lround(std::sqrt(land.arrTiles.size())));
        game::TilesController* tile = nullptr;
        // The search ends at the first tile with neither forage nor seed. If there is none, the
        // pointer stays null and the assertion below ends the test before it is used.
        for (std::size_t i = side * (side / 2); i < land.arrTiles.size() && !tile; ++i)
            if (game::TilesController* t = land.arrTiles[i].Get(); t && !t->forage() && !t->seed()) tile = t;
        ASSERT_NE(tile, nullptr);
        tile->SetState(game::TilesController::STATE::GROUND);
        tile->PlantSeed(game::ItemCatalog::Game().As<game::SeedItemController>("Wheat Seed"));
        tile->SetState(game::TilesController::STATE::GROUND);  // dry: it asks for water
        tile->UpdateVisual();

        const engine::Camera& camera = *p.stage.scene.camera.Get();
        const engine::Vec3 at = tile->GetObject().Position();
        // The tile's position is its centre, so half a unit each way gives its corners: a tile at
        // x 4 spans 3.5 to 4.5. Both corners go through the camera, which makes the square right
        // for either window size.
        const engine::Vec3 low = camera.WorldToScreenPoint({at.x - 0.5f, at.y - 0.5f, at.z});
        const engine::Vec3 high = camera.WorldToScreenPoint({at.x + 0.5f, at.y + 0.5f, at.z});
        // Screen y grows upwards here, so the low corner is the origin and y plus height is the
        // tile's top edge. The gap check further down relies on this.
        const Rect square{low.x, low.y, high.x - low.x, high.y - low.y};
        // The press is held while the pop-up is collected and measured, and is released only after
        // the last check.
        p.h.Press(square.Center());
        p.h.Step(20);  // the show animation has played

        // These lists hold pointers to the engine's draw commands, not copies, so they are used
        // only before the next step.
        std::vector<const DrawCommand*> cells, labels;
        for (const DrawCommand& c : p.h.engine.Draw().Commands()) {
            // Cells are known by their frame sprite and the label by a text ending in "d". The
            // test for empty runs must come first, since front() of an empty list is undefined.
            if (c.kind == DrawCommand::Kind::Sprite && c.sprite == "PopFrame") cells.push_back(&c);
            if (c.kind == DrawCommand::Kind::Text && !c.runs.empty() && c.runs.front().text.ends_with("d"))
                labels.push_back(&c);
        }
        // A picture is written only when the variable is set and not empty. The width in its name
        // keeps the two sizes from overwriting each other.
        if (const char* dir = std::getenv("FARM_SCREENSHOT_DIR"); dir && *dir) {
            EXPECT_TRUE(
                engine::sdl::SavePicture(desk.Paint(p.h.engine.Draw()),
                                         std::string(dir) + "/TileInfoRow_" + std::to_string(size.width) + ".png"));
        }
        ASSERT_EQ(cells.size(), 3u) << "water, the crop it grows into, the days left";
        ASSERT_EQ(labels.size(), 1u);
        const Rect row = Bounds(cells);
        EXPECT_NEAR(row.Center().x, square.Center().x, 1) << "centred over its tile";
        // With a tile at y 300 and 60 high, a row starting at 363 leaves a gap of 3, which lies
        // within the allowed 0 to 6. A negative gap would mean that the row overlaps the tile.
        const float gap = row.y - (square.y + square.height);
        EXPECT_GE(gap, 0) << "clear of its tile";
        EXPECT_LE(gap, 6) << "by its tile, not floating above it";
        // The row's y is that of its lowest cell, so a cell on a second line would differ from it
        // by far more than half a unit.
        for (const DrawCommand* cell : cells) EXPECT_NEAR(cell->rect.y, row.y, 0.5f) << "one row";

        const DrawCommand& label = *labels.front();
        EXPECT_EQ(label.runs.front().text, "2d");
        // The label's cell is found by position, not by its place in the list, so the order in
        // which cells are drawn does not matter.
        const auto cell = std::find_if(cells.begin(), cells.end(),
                                       [&](const DrawCommand* c) { return c->rect.Contains(label.rect.Center()); });
        ASSERT_NE(cell, cells.end()) << "the label stands on a cell of the row";
        EXPECT_TRUE(Inside(label.rect, (*cell)->rect)) << "inside its cell";
        // The label's rectangle is the box that the layout gave it. The presenter measures the
        // text itself, which could be larger than that box.
        const engine::sdl::TextSize measured = desk.Measure(label);
        EXPECT_LE(measured.width, label.rect.width);
        EXPECT_LE(measured.height, label.rect.height);
        p.h.Release();
        p.h.Step(2);
    }
}

}  // namespace

namespace {

// The states reached after a choice, and the lesson's steps, at a larger window: every label fits its box and no
// sprite falls back to a placeholder there as well.
TEST(LargerWindow, TheScreensAfterAChoiceAndTheLessonsStepsFitAt1600x900) {
    engine::sdl::OffscreenPresenter desk(1600, 900);
    ASSERT_TRUE(desk.Ok());
    // The list is a copy, so the tutorial rows can be appended to it.
    std::vector<screen_states::Row> rows = screen_states::detail::AfterAChoiceRows();
    for (const auto& row : screen_states::Rows())
        if (row.isTutorial) rows.push_back(row);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The presenter is shared, but each row plays in a game of its own, so no state leaks from
        // one screen to the next.
        screen_states::Played p(row, 1600, 900);
        row.enter(p.stage);
        p.h.Step(90);
        if (const char* dir = std::getenv("FARM_SCREENSHOT_DIR"); dir && *dir) {
            std::string file;
            // Characters other than letters and digits become underscores, so a name like "Shop /
            // open" turns into "Shop___open" and cannot form a path. The cast is needed because
            // isalnum is undefined for negative char values.
            for (const char c : row.name) file += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
            EXPECT_TRUE(
                engine::sdl::SavePicture(desk.Paint(p.h.engine.Draw()), std::string(dir) + "/1600_" + file + ".png"));
        }
        // The faults are expected, not asserted, to be empty, so one bad screen does not keep the
        // remaining rows from being checked.
        const auto faults = desktop_check::ScreenFaults(p.h.engine, desk);
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    }
}

}  // namespace
