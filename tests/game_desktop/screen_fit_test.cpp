// The farm's and the tutorial's screens as the desktop draws them: in every state of the screen table each label
// fits its box at the real font and no sprite falls back to a placeholder; every authored text is tried in the box that shows it.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "backends/sdl/offscreen_presenter.h"
#include "game/content/item_catalog.h"
#include "game/farming/land_controller.h"
#include "game/farming/tiles_controller.h"
#include "game/item/inventory_manager.h"
#include "game/npc/npc_data.h"
#include "game/power/power_controller.h"
#include "game/power/power_manager.h"
#include "game/scenes/farm_scene_fixture.h"
#include "game/scenes/screen_states.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/hud/hud_controller.h"
#include "game/ui/inventory/inventory_ui_controller.h"
#include "game/ui/inventory/item_ui_controller.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/quest/quest_item_controller.h"
#include "game/ui/quest_ui_controller.h"
#include "game/ui/shop/item_shop_ui_controller.h"
#include "game/ui/shop_ui_controller.h"
#include "game/ui/ui_manager.h"
#include "game_desktop/screen_check.h"
#include "kaddo/inventory_controller.h"

namespace {

using screen_states::Row;

/// A row's name as a test name: "shop, selling" reads ShopSelling.
std::string TestName(const std::string& name) {
    std::string out;
    bool word = true;
    for (const char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            word = true;
            continue;
        }
        out += word ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        word = false;
    }
    return out;
}

/// With FARM_SCREENSHOT_DIR set, each checked state is also painted there as <name>.png to look at.
void SaveShot(engine::sdl::OffscreenPresenter& desk, engine::Engine& engine, const std::string& name) {
    const char* dir = std::getenv("FARM_SCREENSHOT_DIR");
    if (!dir || !*dir) return;
    EXPECT_TRUE(engine::sdl::SavePicture(desk.Paint(engine.Draw()), std::string(dir) + "/" + name + ".png"));
}

// The same states the tap checks walk, each reached the same way, then looked at with the desktop's font.
class ScreensFit : public ::testing::TestWithParam<Row> {
protected:
    engine::sdl::OffscreenPresenter measurer;
};

TEST_P(ScreensFit, EveryTextFitsItsBoxAndEverySpriteHasAPicture) {
    ASSERT_TRUE(measurer.Ok());
    const Row& row = GetParam();
    screen_states::Played played(row);
    row.enter(played.stage);
    played.h.Step(90);  // show animations and typewriters settle
    if (row.isTutorial) {
        EXPECT_EQ(game::TutorialManager::instance->arrTutorial.size(), screen_states::TutorialSteps().size())
            << "the table lacks a tutorial step";
    }
    SaveShot(measurer, played.h.engine, TestName(row.name));
    const auto faults = desktop_check::ScreenFaults(played.h.engine, measurer);
    EXPECT_TRUE(faults.empty()) << row.name << ":\n" << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensFit, ::testing::ValuesIn(screen_states::Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return TestName(info.param.name); });

}  // namespace

namespace {

/// The screen rectangle around every drawn command of a sprite (empty when none is drawn).
engine::Rect DrawnBounds(engine::Engine& engine, const std::string& sprite) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& c : engine.Draw().Commands())
        if (c.kind == engine::DrawCommand::Kind::Sprite && c.sprite == sprite && c.color.a > 0) {
            x0 = std::min(x0, c.rect.x);
            y0 = std::min(y0, c.rect.y);
            x1 = std::max(x1, c.rect.x + c.rect.width);
            y1 = std::max(y1, c.rect.y + c.rect.height);
        }
    return x1 < x0 ? engine::Rect{} : engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

class TilePopUps : public farm_testing::FarmSceneTest {
protected:
    /// The tile drawn highest on screen (top row) and one from the middle of the same land.
    std::pair<game::TilesController*, game::TilesController*> TopAndMiddle() {
        game::LandController* land = scene.lands.front().Get();
        for (const auto& l : scene.lands)
            if (l->GetObject().Position().y > land->GetObject().Position().y) land = l.Get();
        const std::size_t side = static_cast<std::size_t>(std::lround(std::sqrt(land->arrTiles.size())));
        return {land->arrTiles.front().Get(), land->arrTiles[side * (side / 2) + 1].Get()};
    }
    engine::Vec2 ScreenOf(const game::TilesController& tile) {
        return scene.camera->WorldToScreenPoint(tile.GetObject().Position()).XY();
    }
    engine::Rect TopBar() {
        engine::InstallUi(h.engine).LayoutAll();
        return engine::RectTransform::Of(*game::UIManager::instance->arrObjHUD.front().Get())->ScreenRect();
    }
};

// The hand's info is held up while the finger stays on the tile; "bag full" shows the same way.
TEST_F(TilePopUps, APopUpIsReadableAndNeverUnderTheHUDOnTheTopRowOrElsewhere) {
    engine::sdl::OffscreenPresenter desk;
    Start();
    auto [top, middle] = TopAndMiddle();
    struct Case {
        game::TilesController* tile;
        bool bagFull;
        bool above;  // the pop-up over its tile (the middle row has room for it)
    };
    for (const Case c : {Case{top, false, false}, Case{middle, false, true}, Case{top, true, false}}) {
        SCOPED_TRACE(c.tile->GetObject().GetName() + (c.bagFull ? " bag full" : " hand"));
        const engine::Vec2 at = ScreenOf(*c.tile);
        h.Press(at);
        h.Step();
        // The "bag full" banner hangs from the same face as the hand's icons.
        if (c.bagFull) c.tile->objBagInfo->SetActive(true);
        h.Step(20);  // the show animation has ended
        SaveShot(desk, h.engine,
                 std::string("TilePopUp_") + c.tile->GetObject().GetName() + (c.bagFull ? "_BagFull" : ""));
        const engine::Rect pop = DrawnBounds(h.engine, c.bagFull ? "PopBagFull" : "PopFrame");
        ASSERT_GT(pop.height, 0);
        EXPECT_GE(pop.height, 44) << "readable";
        const engine::Rect bar = TopBar();
        EXPECT_LE(pop.y + pop.height, bar.y) << "clear of the top bar";
        EXPECT_EQ(pop.y > at.y, c.above);
        EXPECT_TRUE(desk.HasPicture(c.bagFull ? "PopBagFull" : "PopFrame"));
        if (c.bagFull) {
            // The hand's row stays behind the banner: none of its cells may stick out at either end.
            const engine::Rect row = DrawnBounds(h.engine, "PopFrame");
            ASSERT_GT(row.width, 0);
            EXPECT_GE(row.x, pop.x - desktop_check::kSlack);
            EXPECT_LE(row.x + row.width, pop.x + pop.width + desktop_check::kSlack);
        }
        h.Release();
        h.Step(2);
        EXPECT_EQ(DrawnBounds(h.engine, "PopFrame").height, 0) << "closed when the finger lifts";
    }
}

}  // namespace

namespace {

class AuthoredTextsFit : public farm_testing::FarmSceneTest {
protected:
    void ExpectSound(const std::string& what) {
        const auto faults = desktop_check::ScreenFaults(h.engine, desk);
        EXPECT_TRUE(faults.empty()) << what << ":\n" << ::testing::PrintToString(faults);
    }
    engine::sdl::OffscreenPresenter desk;
};

// The states above show one villager and one event; every authored line and event must fit where it is shown.
TEST_F(AuthoredTextsFit, EveryDialogueLineEventAndQuestCardFitsTheBoxThatShowsIt) {
    Start();
    screen_states::Stage stage{h.engine, [this](engine::Vec2 p) { h.Tap(p); }, [this](int n) { h.Step(n); }, scene};
    game::PopUpManager& pops = *game::PopUpManager::instance.Get();
    for (const auto& held : game::PowerManager::instance->arrPowerController) {
        game::PowerController* power = held.Get();
        pops.ShowNews(power);
        h.Step(30);
        ExpectSound("news of " + power->GetObject().GetName());
        pops.popNews->GetObject().SetActive(false);
        pops.ShowReward(power);
        h.Step(30);
        ExpectSound("reward " + power->GetObject().GetName());
        pops.popReward->GetObject().SetActive(false);
    }

    game::UIManager::instance->ShowQuestSelection();
    h.Step(30);
    game::QuestItemController* card = game::UIManager::instance->questUI->arrQuestItem.front().Get();
    for (game::NPCData* npc : level->arrNPCs)
        for (int step = 0; step < static_cast<int>(npc->arrQuest.size()); ++step) {
            const int was = npc->intLevel;
            npc->intLevel = step * game::NPCData::kRelationSteps;
            card->Initialize(npc);
            ExpectSound("card of " + npc->GetName() + " at quest " + std::to_string(step));
            npc->intLevel = was;
        }

    screen_states::detail::TakeFirstQuest(stage);
    h.Step(30);
    game::QuestUIController& quests = *game::UIManager::instance->questUI.Get();
    for (game::NPCData* npc : level->arrNPCs)
        for (const game::QuestData* quest : npc->arrQuest)
            for (const auto* lines : {&quest->arrDialogueStart, &quest->arrDialogueSuccess})
                for (const game::Dialogue& line : *lines) {
                    quests.txtDialog->SetText(line.strDialogue);
                    quests.txtNPCName->SetText(line.npc ? line.npc->GetName() : "");
                    ExpectSound(quest->strName + ": " + line.strDialogue);
                }
}

// A seed's description opens with its name and then its figures: the shop's card shows the name in bold over the
// growth days, the harvest and the price; the bag, which has a label of its own for the name, drops it. Both fit.
TEST_F(AuthoredTextsFit, EverySeedShowsItsNameAndFiguresOnTheShopCardAndInTheBag) {
    Start();
    screen_states::Stage stage{h.engine, [this](engine::Vec2 p) { h.Tap(p); }, [this](int n) { h.Step(n); }, scene};
    game::ShopUIController& shop = *game::UIManager::instance->shopUI.Get();
    Torvane::Kaddo::InventoryController& bag = *game::InventoryManager::instance->inventoryController();
    int seeds = 0;
    for (auto* item : game::ItemCatalog::Game().All()) {
        auto* seed = dynamic_cast<game::SeedItemController*>(item);
        if (!seed) continue;
        ++seeds;
        const std::string name = seed->ItemName();
        SCOPED_TRACE(name);
        const std::string figures = "Grows into", growth = std::to_string(seed->intGrowth) + " days",
                          price = std::to_string(seed->itemHarvest->intGetSellPrice()) + "</b> coins";

        ASSERT_TRUE(stage.TapOn("ShopButton"));
        h.Step(30);
        shop.inventory->Items().clear();
        shop.inventory->AddItem(seed, 3);
        shop.SpawnBuyItem();
        shop.ClearSelectBuyButton();  // a fresh card: the first press selects it without buying
        h.Step();
        TapOn(shop.arrItemUIBuy.front()->GetObject());
        h.Step(30);
        const std::string card = shop.txtItemInfo->GetText();
        EXPECT_TRUE(card.starts_with("<align=center><b>" + name + "</b></align>\n\n" + figures)) << card;
        EXPECT_NE(card.find(growth), std::string::npos) << card;
        EXPECT_NE(card.find(price), std::string::npos) << card;
        SaveShot(desk, h.engine, "SeedInShop_" + name);
        ExpectSound("the shop's card of " + name);
        game::UIManager::instance->CloseAll();
        h.Step(10);

        bag.AddItem(seed, 1);
        ASSERT_TRUE(stage.TapOn("BagButton"));
        h.Step(30);
        const engine::SceneObject* bagPanel = stage.Find("BagScreen");
        ASSERT_NE(bagPanel, nullptr);
        auto under = [](const engine::SceneObject& o, const engine::SceneObject* root) {
            for (auto* p = o.Parent(); p; p = p->Parent())
                if (p == root) return true;
            return false;
        };
        const game::ItemUIController* slot = nullptr;
        for (auto* ui : h.engine.FindComponents<game::ItemUIController>())
            if (ui->GetObject().ActiveInHierarchy() && ui->HasStack() && ui->item()->Item() == seed &&
                under(ui->GetObject(), bagPanel))
                slot = ui;
        ASSERT_NE(slot, nullptr);
        TapOn(slot->GetObject());
        h.Step(30);
        const game::InventoryUIController* screen = nullptr;
        for (auto* ui : h.engine.FindComponents<game::InventoryUIController>())
            if (ui->txtItemNameInfo.Get() && (&ui->GetObject() == bagPanel || under(ui->GetObject(), bagPanel) ||
                                              under(*bagPanel, &ui->GetObject())))
                screen = ui;
        ASSERT_NE(screen, nullptr);
        const auto& bagScreen = *screen;
        EXPECT_EQ(bagScreen.txtItemNameInfo->GetText(), name);
        const std::string info = bagScreen.txtItemInfo->GetText();
        EXPECT_TRUE(info.starts_with(figures)) << info;
        EXPECT_EQ(info.find('<'), std::string::npos) << info;
        SaveShot(desk, h.engine, "SeedInBag_" + name);
        ExpectSound("the bag's description of " + name);
        game::UIManager::instance->CloseAll();
        bag.RemoveItem(seed, bag.GetItemAmount(seed));
        h.Step(10);
    }
    EXPECT_GE(seeds, 6);
}

}  // namespace

namespace {

/// The farm as it first shows, at a window size, with the framing checked against the HUD the player sees.
class FarmFraming : public farm_testing::FarmSceneTest {
protected:
    void StartAt(int width, int height) {
        Resize(width, height);
        Start();
        h.Step(60);  // the morning's clouds part
    }
    void Resize(int width, int height) {
        h.engine.Screen().width = width;
        h.engine.Screen().height = height;
    }
    /// The free area, found from the HUD's drawn pieces themselves: below the top bar, above the bars, and between
    /// the pieces on the left and on the right of the screen's middle that reach into that band.
    engine::Rect FreeArea() {
        engine::InstallUi(h.engine).LayoutAll();
        game::UIManager& ui = *game::UIManager::instance.Get();
        const float top = engine::RectTransform::Of(*ui.arrObjHUD.front().Get())->ScreenRect().y;
        float bottom = 0;
        for (const auto* bar : {ui.toolUI.Get(), ui.seedUI.Get()}) {
            const engine::Rect r = engine::RectTransform::Of(bar->GetObject())->ScreenRect();
            bottom = std::max(bottom, r.y + r.height);
        }
        const float middle = static_cast<float>(h.engine.Screen().width) / 2;
        float left = 0, right = static_cast<float>(h.engine.Screen().width);
        for (const engine::Graphic* g : scene.layers.hud->GetComponentsInChildren<engine::Graphic>()) {
            if (g->GetObject().GetName() == "TapChecker") continue;
            const engine::Rect r = engine::RectTransform::Of(g->GetObject())->ScreenRect();
            if (r.width <= 0 || r.height <= 0 || r.y >= top || r.y + r.height <= bottom) continue;
            if (r.x + r.width <= middle) left = std::max(left, r.x + r.width);
            if (r.x >= middle) right = std::min(right, r.x);
        }
        return {left, bottom, right - left, top - bottom};
    }
    /// Every land's tiles, in world units (each tile a unit square around its centre).
    engine::Rect LandsInWorld() {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const game::LandController* land : level->arrLands())
            for (const auto& tile : land->arrTiles) {
                const engine::Vec3 p = tile->GetObject().Position();
                x0 = std::min(x0, p.x - 0.5f), y0 = std::min(y0, p.y - 0.5f);
                x1 = std::max(x1, p.x + 0.5f), y1 = std::max(y1, p.y + 0.5f);
            }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    /// Every land lies inside the free area, and its tiles are as large as the area lets them be.
    void ExpectFramed(const std::string& what) {
        SCOPED_TRACE(what);
        const engine::Rect area = FreeArea();
        const engine::Rect world = LandsInWorld();
        const engine::Camera& cam = *scene.camera.Get();
        for (const game::LandController* land : level->arrLands()) {
            for (const auto& tile : land->arrTiles) {
                const engine::Vec3 p = cam.WorldToScreenPoint(tile->GetObject().Position());
                const float half = cam.PixelsPerUnit() / 2;
                EXPECT_TRUE(p.x - half >= area.x - 1 && p.x + half <= area.x + area.width + 1 &&
                            p.y - half >= area.y - 1 && p.y + half <= area.y + area.height + 1)
                    << land->GetObject().GetName() << "/" << tile->GetObject().GetName() << " at (" << p.x << ", "
                    << p.y << ") leaves the free area " << area.width << "x" << area.height << " at (" << area.x << ", "
                    << area.y << ")";
            }
        }
        const float largest = std::min(area.width / world.width, area.height / world.height);
        EXPECT_GE(cam.PixelsPerUnit(), 0.97f * largest)
            << "tiles of " << cam.PixelsPerUnit() << " px where " << largest << " px fit";
        SaveShot(h.engine.Screen().width == 1600 ? large : desk, h.engine, "FarmFraming_" + what);
    }
    engine::sdl::OffscreenPresenter desk;
    engine::sdl::OffscreenPresenter large{1600, 900};  ///< paints the pictures of the larger window
};

// The two starting lands at two window sizes, then a land bought, then the window resized: each time every land is
// framed anew at the largest size that fits. Between those moments a pan of the player's own stays as it was.
TEST_F(FarmFraming, EveryLandFitsTheFreeAreaAtTheLargestTileSizeAfterALandOrAResizeAndAPanStays) {
    ASSERT_TRUE(desk.Ok());
    StartAt(1280, 720);
    // A player past the first morning has a quest taken: its window and card stand on the left.
    screen_states::Stage stage{h.engine, [this](engine::Vec2 p) { h.Tap(p); }, [this](int n) { h.Step(n); }, scene};
    screen_states::detail::TakeFirstQuest(stage);
    screen_states::detail::EndDialogue(stage);
    ASSERT_NE(stage.Find("QuestWindow"), nullptr);
    ASSERT_EQ(level->arrLands().size(), 2u);
    ExpectFramed("1280x720_TwoLands");
    EXPECT_GE(scene.camera->PixelsPerUnit(), 45) << "the two starting lands at 1280x720";

    level->AddLand();
    h.Step(2);
    ASSERT_EQ(level->arrLands().size(), 3u);
    ExpectFramed("1280x720_ThreeLands");

    Resize(1600, 900);
    h.Step(2);
    ExpectFramed("1600x900_ThreeLands");

    // The player drags the farm aside; nothing frames it back.
    const engine::Vec3 before = scene.camera->GetObject().Position();
    const engine::Vec2 grip{FreeArea().x + 4, FreeArea().y + FreeArea().height - 4};
    h.Press(grip);
    h.Step();
    h.MoveTo({grip.x + 90, grip.y - 40});
    h.Step();
    h.Release();
    h.Step(30);
    const engine::Vec3 panned = scene.camera->GetObject().Position();
    EXPECT_NE(panned.x, before.x) << "the drag did not pan";
    h.Step(30);
    EXPECT_EQ(scene.camera->GetObject().Position().x, panned.x);
    EXPECT_EQ(scene.camera->GetObject().Position().y, panned.y);
}

TEST_F(FarmFraming, TheTwoStartingLandsAt1600x900) {
    ASSERT_TRUE(desk.Ok());
    StartAt(1600, 900);
    ExpectFramed("1600x900_TwoLands");
}

/// Relative luminance and the contrast ratio of two colours, as legibility guidelines measure them.
float Luminance(engine::Color c) {
    auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
float Contrast(engine::Color a, engine::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The read-out must stand out from whatever of the bar lies under its letters, empty, half full or full.
TEST_F(FarmFraming, TheEnergyReadOutIsReadableAtEveryFill) {
    StartAt(1280, 720);
    // The HUD's pieces after the top bar: the energy bar.
    ASSERT_GE(game::UIManager::instance->arrObjHUD.size(), 2u);
    engine::SceneObject* box = game::UIManager::instance->arrObjHUD[1].Get();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->GetComponent<game::UIEnergyInfoController>(), nullptr);
    const engine::Text* label = nullptr;
    for (const engine::Text* t : box->GetComponentsInChildren<engine::Text>()) label = t;
    ASSERT_NE(label, nullptr);
    for (const int energy : {0, 1, 13, 18, 34, 35}) {
        level->intEnergy = energy;
        h.Step();
        engine::InstallUi(h.engine).LayoutAll();
        const engine::Rect text = engine::RectTransform::Of(label->GetObject())->ScreenRect();
        int under = 0;
        for (const engine::Image* image : box->GetComponentsInChildren<engine::Image>()) {
            engine::Rect r = engine::RectTransform::Of(image->GetObject())->ScreenRect();
            r.width *= image->FillAmount();
            const float w = std::min(r.x + r.width, text.x + text.width) - std::max(r.x, text.x);
            const float hgt = std::min(r.y + r.height, text.y + text.height) - std::max(r.y, text.y);
            if (w <= 0 || hgt <= 0) continue;
            ++under;
            EXPECT_GE(Contrast(label->color, image->color), 4.5f)
                << "at " << energy << " energy, \"" << label->GetText() << "\" on " << image->GetObject().GetName();
        }
        EXPECT_GT(under, 0);
    }
}

}  // namespace
