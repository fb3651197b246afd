// A first-time player's tutorial, from the title to the new farm, played by taps alone.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/services/services.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"
#include "game/content/item_catalog.h"
#include "game/farming/land_controller.h"
#include "game/farming/tiles_controller.h"
#include "game/item/inventory_manager.h"
#include "game/run/level_manager.h"
#include "game/scenes/farm_scene.h"
#include "game/scenes/game_scenes.h"
#include "game/tutorial/tutorial_builder.h"
#include "game/tutorial/tutorial_checkers.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_marks.h"
#include "game/ui/inventory/tool_ui_controller.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/shop/item_shop_ui_controller.h"
#include "game/ui/shop_ui_controller.h"
#include "game/ui/ui_manager.h"
#include "kaddo/inventory_controller.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace {

using STATE = game::TilesController::STATE;

class TutorialSceneTest : public ::testing::Test {
protected:
    TutorialSceneTest() {
        engine::StoredSettings::SetCurrent(std::make_unique<engine::MemorySettings>());
        game::RegisterGameScenes(h.engine);
    }
    ~TutorialSceneTest() override { engine::StoredSettings::SetCurrent(nullptr); }

    engine::SceneObject* Find(const std::string& name) {
        for (auto* o : h.engine.AllObjects())
            if (o->GetName() == name && o->ActiveInHierarchy()) return o;
        return nullptr;
    }
    void TapOn(const engine::SceneObject& widget) {
        engine::InstallUi(h.engine).LayoutAll();
        const engine::Rect r = engine::RectTransform::Of(widget)->ScreenRect();
        h.Tap({r.x + r.width / 2, r.y + r.height / 2});
    }
    void TapOn(const game::TilesController& tile) {
        const engine::Camera* camera = game::LastFarmScene().camera.Get();
        ASSERT_NE(camera, nullptr);
        h.Tap(camera->WorldToScreenPoint(tile.GetObject().Position()).XY());
        h.Step(20);  // the tool's punch and the tile's pop-up settle
    }
    /// Taps the bar slot holding `item` (the tool bar or the seed bar).
    void Pick(const std::string& item) {
        for (const engine::Handle<game::ToolUIController>& bar :
             {game::UIManager::instance->toolUI, game::UIManager::instance->seedUI})
            for (const auto& slot : bar->listItems)
                if (slot->HasStack() && slot->item()->Item()->ItemName() == item) {
                    TapOn(slot->GetObject());
                    h.Step();
                    return;
                }
        ADD_FAILURE() << "no bar slot holds " << item;
    }
    [[nodiscard]] int State() const { return game::TutorialManager::instance->intState(); }
    /// From the title into the tutorial, past its day start, with step 0 shown.
    void EnterTutorial() {
        ASSERT_TRUE(h.engine.LoadSceneNow(0));
        h.Step(2);
        ASSERT_EQ(h.engine.ActiveSceneName(), "Tutorial");
        game::LevelManager* level = game::LevelManager::instance.Get();
        ASSERT_NE(level, nullptr);
        for (int i = 0; i < 600 && level->IsDayStarting(); ++i) {
            if (auto* pops = game::PopUpManager::instance.Get(); pops && pops->objNextDay->ActiveInHierarchy())
                TapOn(pops->objNextDay->GetComponentInChildren<engine::Button>()->GetObject());
            h.Step();
        }
        ASSERT_FALSE(level->IsDayStarting());
        h.Step(60);
    }
    /// The marks of the step shown now.
    [[nodiscard]] game::TutorialMarks& Marks() const {
        const auto& step = game::TutorialManager::instance->arrTutorial.at(static_cast<std::size_t>(State()));
        return *step->GetObject().GetComponent<game::TutorialMarks>();
    }
    [[nodiscard]] engine::Rect BannerRect() {
        engine::InstallUi(h.engine).LayoutAll();
        return Marks().banner->ScreenRect();
    }
    [[nodiscard]] static bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
    /// What a tap at `p` reaches on screen: a widget that takes it, or nothing (the world gets it). The tap
    /// checker over the farm only relays presses to the tiles, so it counts as the world.
    [[nodiscard]] engine::SceneObject* WidgetAt(engine::Vec2 p) {
        engine::Graphic* hit = engine::InstallUi(h.engine).HitTest(p);
        if (!hit || hit->GetObject().GetName() == "TapChecker") return nullptr;
        return &hit->GetObject();
    }
    [[nodiscard]] static bool Within(const engine::SceneObject* o, const engine::SceneObject* ancestor) {
        for (; o; o = o->Parent())
            if (o == ancestor) return true;
        return false;
    }
    /// The button of the step shown now.
    void TapStepButton() {
        const auto& step = game::TutorialManager::instance->arrTutorial.at(static_cast<std::size_t>(State()));
        TapOn(step->GetObject().GetComponentInChildren<engine::Button>()->GetObject());
        h.Step();
    }

    testing_support::Harness h;
    testing_support::TempFolder folder;
    engine::services::Services services{h.engine, folder.Path()};  ///< the store and the ads need it; ends first
};

TEST_F(TutorialSceneTest, AFirstTimePlayerIsGuidedFromTillingToASaleAndFinishingOpensTheFarm) {
    // Neither a saved run nor a finished tutorial: the title sends the player straight on.
    ASSERT_NO_FATAL_FAILURE(EnterTutorial());
    game::LevelManager* level = game::LevelManager::instance.Get();
    EXPECT_TRUE(level->isTutorial);

    const game::TutorialManager* manager = game::TutorialManager::instance.Get();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->arrTutorial.size(), 7u);
    EXPECT_EQ(State(), 0);
    const auto* tillChecker =
        manager->arrTutorial[1]->GetObject().GetComponent<game::TutorialLandStateCheckerController>();
    ASSERT_NE(tillChecker, nullptr);
    std::vector<game::TilesController*> tiles;
    for (const auto& t : tillChecker->arrTiles) tiles.push_back(t.Get());
    ASSERT_EQ(tiles.size(), 3u);
    for (auto* t : tiles) {
        EXPECT_EQ(t->state(), STATE::GRASS);
        EXPECT_EQ(t->forage(), nullptr) << "a tile to work starts clear";
    }

    TapStepButton();
    ASSERT_EQ(State(), 1);
    Pick("Hoe");
    for (auto* t : tiles) TapOn(*t);
    for (auto* t : tiles) EXPECT_EQ(t->state(), STATE::GROUND);
    h.Step();
    ASSERT_EQ(State(), 2);

    Pick("Wheat Seed");
    for (auto* t : tiles) TapOn(*t);
    for (auto* t : tiles) EXPECT_NE(t->seed(), nullptr);
    EXPECT_EQ(game::InventoryManager::instance->itemToolSelected()->ItemName(), "Wheat Seed");
    h.Step();
    ASSERT_EQ(State(), 3);
    Pick("Watering Can");
    for (auto* t : tiles) TapOn(*t);
    for (auto* t : tiles) EXPECT_EQ(t->state(), STATE::WATERED);
    h.Step();
    ASSERT_EQ(State(), 4);

    // The preset crop below the worked row is ripe now.
    game::TilesController* crop = nullptr;
    for (auto* land : level->arrLands())
        for (const auto& t : land->arrTiles)
            if (t->seed() && t->intGrowDays() >= t->seed()->intGrowth) crop = t.Get();
    ASSERT_NE(crop, nullptr);
    const auto* harvest = crop->seed()->itemHarvest;
    Pick("Scythe");
    TapOn(*crop);
    h.Step(90);  // the harvest flies to the bag
    ASSERT_EQ(State(), 5);

    const int coins = level->intCurrency();
    game::ShopUIController* shop = game::UIManager::instance->shopUI.Get();
    TapOn(*Find("ShopButton"));
    h.Step();
    ASSERT_TRUE(shop->GetObject().ActiveInHierarchy());
    TapOn(*Find("SellTab"));
    h.Step();
    game::ItemShopUIController* slot = nullptr;
    for (const auto& s : shop->arrItemUISell)
        if (s->item && s->item->Item() == harvest) slot = s.Get();
    ASSERT_NE(slot, nullptr);
    TapOn(slot->GetObject());  // selects
    h.Step();
    TapOn(slot->GetObject());  // a press on the selected slot sells one
    h.Step();
    EXPECT_GT(level->intCurrency(), coins);
    ASSERT_EQ(State(), 6);

    EXPECT_FALSE(engine::StoredSettings::Current().Has("Tutorial"));
    TapStepButton();
    EXPECT_EQ(engine::StoredSettings::Current().GetInt("Tutorial", 0), 1);
    h.Step();
    EXPECT_EQ(h.engine.ActiveSceneName(), "Farm");
    EXPECT_TRUE(h.log.Problems().empty()) << ::testing::PrintToString(h.log.Problems());
}

TEST_F(TutorialSceneTest, TappingTheCentreOfWhatIsMarkedFinishesTheTutorialWithEnergyToSpare) {
    ASSERT_NO_FATAL_FAILURE(EnterTutorial());
    game::LevelManager* level = game::LevelManager::instance.Get();
    const int energyAtStart = level->intEnergy;
    const std::size_t steps = game::TutorialManager::instance->arrTutorial.size();
    std::vector<int> tapsPerStep(steps, 0);
    int idle = 0;
    int energyLeft = -1;
    // The player reads nothing but the marks: every tap goes to the centre of the first target marked now.
    while (h.engine.ActiveSceneName() == "Tutorial" && State() < static_cast<int>(steps)) {
        const int step = State();
        const auto marked = Marks().MarkedTargets();
        if (marked.empty()) {
            ASSERT_LT(++idle, 30) << "step " << step << " marks nothing to do";  // a harvest flying to the bag
            h.Step(5);
            continue;
        }
        idle = 0;
        const engine::Rect target = marked.front().screen;
        const engine::Vec2 centre = target.Center();
        const engine::Rect banner = BannerRect();
        if (const engine::SceneObject* widget = marked.front().widget) {
            // A slot or button: the tap at its centre reaches that very widget, whatever lies over it.
            EXPECT_TRUE(Within(WidgetAt(centre), widget))
                << "step " << step << ": " << widget->GetName() << " is covered";
            if (!Within(widget, &Marks().banner->GetObject())) {
                EXPECT_FALSE(Overlaps(target, banner)) << "step " << step << ": the panel covers " << widget->GetName();
            }
        } else {
            // A tile: clear of the panel, and no bar or button over any part of it, so the tap reaches the world.
            EXPECT_FALSE(Overlaps(target, banner)) << "step " << step << ": the panel covers a marked tile";
            for (const engine::Vec2 f :
                 {engine::Vec2{0.5f, 0.5f}, {0.15f, 0.15f}, {0.85f, 0.15f}, {0.15f, 0.85f}, {0.85f, 0.85f}}) {
                const engine::Vec2 p{target.x + f.x * target.width, target.y + f.y * target.height};
                const engine::SceneObject* over = WidgetAt(p);
                EXPECT_EQ(over, nullptr) << "step " << step << ": " << over->GetName() << " lies over a marked tile";
            }
        }
        ASSERT_LT(++tapsPerStep[static_cast<std::size_t>(step)], 10) << "step " << step << " does not move on";
        if (step + 1 == static_cast<int>(steps)) energyLeft = level->intEnergy;
        h.Tap(centre);
        h.Step(25);  // the tool's punch, the tile's pop-up, a panel opening
    }
    // One tap for each thing asked: Next; hoe and three tiles; seed and three tiles; can and three tiles; scythe and
    // the crop; shop, sell tab and the harvest twice (select, sell); the finishing button.
    EXPECT_EQ(tapsPerStep, (std::vector<int>{1, 4, 4, 4, 2, 4, 1}));
    // No stray tile was worked: one energy for each of the ten tile actions at most.
    EXPECT_GE(energyLeft, energyAtStart - 10);
    EXPECT_EQ(engine::StoredSettings::Current().GetInt("Tutorial", 0), 1);
    h.Step();
    ASSERT_EQ(h.engine.ActiveSceneName(), "Farm");
    EXPECT_TRUE(h.log.Problems().empty()) << ::testing::PrintToString(h.log.Problems());
}

TEST_F(TutorialSceneTest, TheMarksFollowWhatThePlayerHoldsAndThePanelMovesOffTilesBroughtUnderIt) {
    ASSERT_NO_FATAL_FAILURE(EnterTutorial());
    TapStepButton();
    ASSERT_EQ(State(), 1);
    h.Step();
    // Nothing held yet: only the hoe's slot is marked.
    auto marked = Marks().MarkedTargets();
    ASSERT_EQ(marked.size(), 1u);
    ASSERT_NE(marked[0].widget, nullptr);
    EXPECT_EQ(Marks().CurrentStage(), 0u);
    Pick("Hoe");
    h.Step();
    marked = Marks().MarkedTargets();
    ASSERT_EQ(marked.size(), 3u) << "the three tiles to till";
    for (const auto& m : marked) EXPECT_EQ(m.widget, nullptr);

    // A tilled tile is done: its frame goes, the others stay.
    h.Tap(marked[0].screen.Center());
    h.Step(20);
    EXPECT_EQ(Marks().MarkedTargets().size(), 2u);
    // The hand put back: the hoe's slot is marked again.
    Pick("Hand");
    h.Step();
    EXPECT_EQ(Marks().CurrentStage(), 0u);
    Pick("Hoe");
    h.Step();

    // The player drags the field up under the panel: the panel steps aside.
    engine::Camera* camera = game::LastFarmScene().camera.Get();
    const engine::Rect before = BannerRect();
    const engine::Rect tile = Marks().MarkedTargets().front().screen;
    const float up = (before.y + before.height / 2 - tile.Center().y) / camera->PixelsPerUnit();
    camera->GetObject().localPosition.y -= up;
    h.Step(2);
    const engine::Rect after = BannerRect();
    EXPECT_NE(after.y, before.y);
    for (const auto& m : Marks().MarkedTargets()) EXPECT_FALSE(Overlaps(m.screen, after));
}

}  // namespace
