// Every screen state of the farm and the tutorial: each shown button and slot in front takes a tap at its centre,
// and under an open panel or a blocking pop-up a tap on the farm changes no tile, with the hand or with the hoe.
#include "screen_states.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/world/world.h"
#include "game/farming/land_controller.h"
#include "game/farming/tiles_controller.h"
#include "game/item/inventory_manager.h"
#include "game/ui/inventory/tool_ui_controller.h"

namespace {

using screen_states::Row;
using screen_states::Stage;
using STATE = game::TilesController::STATE;

/// A row's scene with what the tap checks ask of it.
struct Played : screen_states::Played {
    using screen_states::Played::Played;

    engine::Graphic* HitAt(engine::Vec2 p) { return engine::InstallUi(h.engine).HitTest(p); }
    [[nodiscard]] engine::Vec2 ScreenOf(const game::TilesController& tile) const {
        return stage.scene.camera->WorldToScreenPoint(tile.GetObject().Position()).XY();
    }
    /// A bare tile in sight whose point lies on no button, so a tap there can only reach the tile or what covers it.
    game::TilesController* OpenTile() {
        for (const auto& land : stage.scene.lands)
            for (const auto& held : land->arrTiles) {
                game::TilesController* tile = held.Get();
                if (!tile || tile->state() != STATE::GRASS || tile->forage()) continue;
                const engine::Vec2 p = ScreenOf(*tile);
                if (p.x < 0 || p.y < 0 || p.x >= 1280 || p.y >= 720) continue;
                engine::Graphic* hit = HitAt(p);
                const engine::Button* button = hit ? hit->GetObject().GetComponentInParent<engine::Button>() : nullptr;
                if (button && button->interactable) continue;
                return tile;
            }
        return nullptr;
    }
    /// Moves a tile to lie under a screen point, as panning the camera or a larger farm can put it.
    void MoveUnder(game::TilesController& tile, engine::Vec2 at) {
        engine::SceneObject& o = tile.GetObject();
        const engine::Vec3 w = stage.scene.camera->ScreenToWorldPoint({at.x, at.y, 0});
        o.SetPosition({w.x, w.y, o.Position().z});
    }
    /// Presses on a tile's point and lets go; true when the tile answered (its info, its ground, the energy).
    bool PressActs(const game::TilesController& tile) {
        const int energy = stage.Level().intEnergy;
        h.Press(ScreenOf(tile));
        h.Step(2);
        const bool told = tile.isPopShowing;
        h.Release();
        h.Step(5);
        return told || tile.state() != STATE::GRASS || stage.Level().intEnergy != energy;
    }
    /// The centre of the tool bar's slot that holds an item.
    engine::Vec2 SlotCentre(const std::string& item) {
        for (const auto& slot : game::UIManager::instance->toolUI->listItems)
            if (slot->HasStack() && slot->item()->Item()->ItemName() == item) return stage.CentreOf(slot->GetObject());
        ADD_FAILURE() << "no tool bar slot holds " << item;
        return {};
    }
    /// Picks a tool by tapping its slot on the tool bar.
    void Pick(const std::string& item) {
        for (const auto& slot : game::UIManager::instance->toolUI->listItems)
            if (slot->HasStack() && slot->item()->Item()->ItemName() == item) {
                stage.TapOn(slot->GetObject().GetName(), &game::UIManager::instance->toolUI->GetObject());
                h.Step();
                return;
            }
        ADD_FAILURE() << "no tool bar slot holds " << item;
    }
};

bool Within(const engine::SceneObject* o, const engine::SceneObject& root) {
    for (; o; o = o->Parent())
        if (o == &root) return true;
    return false;
}

/// Every shown button under the fronts is what a tap at its centre hits (itself or one of its own widgets), and
/// something listens to it.
int ExpectEveryButtonTakesItsTap(Played& p, const Row& row) {
    engine::InstallUi(p.h.engine).LayoutAll();
    const std::vector<engine::SceneObject*> fronts = row.front(p.stage);
    EXPECT_FALSE(fronts.empty()) << row.name << ": nothing in front";
    int checked = 0;
    for (engine::SceneObject* front : fronts) {
        EXPECT_TRUE(front->ActiveInHierarchy()) << row.name << ": " << front->GetName() << " is not shown";
        for (engine::Button* button : front->GetComponentsInChildren<engine::Button>(false)) {
            const engine::SceneObject& target = button->GetObject();
            const engine::Rect r = engine::RectTransform::Of(target)->ScreenRect();
            if (r.width <= 0 || r.height <= 0) continue;  // folded away by its animation
            const engine::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
            engine::Graphic* hit = p.HitAt(centre);
            EXPECT_TRUE(hit && Within(&hit->GetObject(), target))
                << row.name << ": the tap at the centre of " << target.GetName() << " (under "
                << (target.Parent() ? target.Parent()->GetName() : "") << ") hits "
                << (hit ? hit->GetObject().GetName() : "nothing");
            // A button drawn for the player must answer the tap it takes.
            EXPECT_GT(button->onClick.ListenerCount() + button->onClick.Calls().size(), 0u)
                << row.name << ": " << target.GetName() << " (under "
                << (target.Parent() ? target.Parent()->GetName() : "") << ") does nothing";
            ++checked;
        }
    }
    return checked;
}

/// A screen that blocks the farm owns the whole screen: a tap anywhere lands on it, never on what lies behind.
void ExpectTheFrontCatchesEveryTap(Played& p, const Row& row) {
    const std::vector<engine::SceneObject*> fronts = row.front(p.stage);
    int missed = 0;
    std::string first;
    for (float y = 10; y < 720; y += 40)
        for (float x = 10; x < 1280; x += 40) {
            engine::Graphic* hit = p.HitAt({x, y});
            bool caught = false;
            for (const engine::SceneObject* front : fronts)
                caught = caught || (hit && Within(&hit->GetObject(), *front));
            if (caught) continue;
            if (missed++ == 0)
                first = "(" + std::to_string(int(x)) + ", " + std::to_string(int(y)) + ") hits " +
                        (hit ? hit->GetObject().GetName() : "nothing");
        }
    EXPECT_EQ(missed, 0) << row.name << ": first miss at " << first;
}

TEST(ScreenStates, EveryButtonAndSlotInFrontTakesATapAtItsCentre) {
    for (const Row& row : screen_states::Rows()) {
        SCOPED_TRACE(row.name);
        Played p(row);
        row.enter(p.stage);
        for (const char* withQuest :
             {"farm with a quest taken", "shop, buying", "shop, selling", "bag", "current quest card"})
            if (row.name == withQuest) {
                EXPECT_NE(p.stage.Find("QuestWindow"), nullptr) << "no quest window under it";
            }
        const int checked = ExpectEveryButtonTakesItsTap(p, row);
        if (row.blocksTiles) ExpectTheFrontCatchesEveryTap(p, row);
        // Only the villager's lines go on by a tap anywhere; every other state has buttons to reach.
        if (row.name != "quest dialogue") {
            EXPECT_GT(checked, 0);
        }
        EXPECT_TRUE(p.h.log.Problems().empty()) << ::testing::PrintToString(p.h.log.Problems());
    }
}

// The hand is switched off by the screens' shown-tests every frame; any other tool by the tap checker, which an
// open screen covers. Both ways are tried in every blocking state, and once on the open farm, where they must act.
TEST(ScreenStates, UnderAnOpenPanelOrABlockingPopUpATapOnTheFarmChangesNoTile) {
    for (const Row& row : screen_states::Rows()) {
        const bool control = row.name == "farm";
        if (!row.blocksTiles && !control) continue;
        for (const char* tool : {"Hand", "Hoe"}) {
            SCOPED_TRACE(row.name + " with the " + tool);
            Played p(row);
            if (std::string(tool) != "Hand") p.Pick(tool);
            row.enter(p.stage);
            game::TilesController* tile = p.OpenTile();
            ASSERT_NE(tile, nullptr);
            // The hand's answer is the tile's info pop-up, shown while the press lasts.
            EXPECT_EQ(p.PressActs(*tile), control);
        }
    }
}

// The bars and the pop-ups lie in front of the farm. A tile that comes to lie under a bar's slot or a pop-up's box
// answers no tap on them, with the hand or with the hoe; the next-day confirmation leaves the farm open under the
// hand, so a tap on its shade beside the box still reaches the tile.
TEST(ScreenStates, ATileUnderABarOrAPopUpsBoxAnswersNoTapOnThem) {
    const Row farm = screen_states::Rows().front();
    ASSERT_EQ(farm.name, "farm");
    struct Case {
        const char* tool;
        const char* under;
        bool acts;
    };
    for (const Case& c : {Case{"Hand", "its slot", false}, Case{"Hoe", "its slot", false},
                          Case{"Hand", "the confirmation's box", false}, Case{"Hand", "the confirmation's shade", true},
                          Case{"Hand", "nothing", true}}) {
        SCOPED_TRACE(std::string(c.tool) + " under " + c.under);
        Played p(farm);
        if (std::string(c.tool) != "Hand") p.Pick(c.tool);
        game::TilesController* tile = p.OpenTile();
        ASSERT_NE(tile, nullptr);
        const std::string under = c.under;
        if (under == "its slot") {
            p.MoveUnder(*tile, p.SlotCentre(c.tool));
        } else if (under != "nothing") {
            ASSERT_TRUE(p.stage.TapOn("NextDay"));
            p.h.Step(30);
            engine::SceneObject* box = p.stage.Find("Box", p.stage.Find("ConfirmNextDay"));
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->ActiveInHierarchy());
            engine::InstallUi(p.h.engine).LayoutAll();
            const engine::Rect r = engine::RectTransform::Of(*box)->ScreenRect();
            // Above the box's buttons, on its plain face; or well to the left of the box, on the shade.
            p.MoveUnder(*tile, under == "the confirmation's box" ? engine::Vec2{r.x + r.width / 2, r.y + 50}
                                                                 : engine::Vec2{r.x - 60, r.y + r.height / 2});
        }
        EXPECT_EQ(p.PressActs(*tile), c.acts);
        EXPECT_EQ(game::InventoryManager::instance->itemToolSelected()->ItemName(), c.tool);
    }
}

}  // namespace
