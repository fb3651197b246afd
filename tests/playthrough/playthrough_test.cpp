// A whole playthrough in the desktop renderer, offscreen, from an empty data folder, every tap through SDL's own
// event queue at the centre of what it aims for: the tutorial step by step, a first week to the rent, each of
// the three ways out of a week, a quit during the new week's pop-ups and a Continue, a bought farm plot, and the
// farm's way back to the title and on. Every state is saved as a picture under the build folder's screens/.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backends/sdl/event_injection.h"
#include "backends/sdl/sdl_audio.h"
#include "backends/sdl/sdl_backend.h"
#include "engine/audio/recording_audio_output.h"
#include "engine/core/engine.h"
#include "engine/log.h"
#include "engine/services/desktop_overlay.h"
#include "engine/services/services.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"
#include "game/content/item_catalog.h"
#include "game/farming/land_controller.h"
#include "game/farming/tiles_controller.h"
#include "game/game_manager.h"
#include "game/item/inventory_manager.h"
#include "game/item/item_kinds.h"
#include "game/run/level_manager.h"
#include "game/save/save_data.h"
#include "game/scenes/farm_scene.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/title_scene.h"
#include "game/tutorial/tutorial_checkers.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/inventory/item_ui_controller.h"
#include "game/ui/inventory/tool_ui_controller.h"
#include "game/ui/menu/end_of_week_ui_controller.h"
#include "game/ui/menu/main_menu_controller.h"
#include "game/ui/menu/share_ui_controller.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/quest_ui_controller.h"
#include "game/ui/shop/item_shop_ui_controller.h"
#include "game/ui/shop_ui_controller.h"
#include "game/ui/ui_manager.h"
#include "game/ui/workshop/workshop_ui_controller.h"
#include "kaddo/inventory_controller.h"
#include "support/temp_folder.h"

namespace {

namespace inject = engine::sdl::inject;
using engine::SceneObject;
using engine::Vec2;
using STATE = game::TilesController::STATE;

/// The stored settings of one program start, in the data folder; installed first and removed last.
struct SettingsScope {
    explicit SettingsScope(const std::filesystem::path& folder) {
        (void)engine::StoredSettings::SetCurrent(std::make_unique<engine::FileSettings>(folder));
    }
    ~SettingsScope() { (void)engine::StoredSettings::SetCurrent(nullptr); }
    SettingsScope(const SettingsScope&) = delete;
    SettingsScope& operator=(const SettingsScope&) = delete;
};

/// One start of the program as its composition root makes it, with the desktop's ad and purchase screens, over
/// the offscreen window; ending it is the player closing the window.
/// The last frame of the offscreen window, for the share's picture.
class WindowCapture final : public engine::services::ScreenCapture {
public:
    explicit WindowCapture(engine::sdl::SdlBackend& backend) : backend_(backend) {}
    [[nodiscard]] std::vector<std::uint8_t> CapturePng() override { return backend_.ScreenshotPng(); }

private:
    engine::sdl::SdlBackend& backend_;
};

struct Program {
    Program(const std::filesystem::path& folder, int width, int height) : settings(folder), services(engine, folder) {
        engine::InstallUi(engine);
        (void)engine::services::DesktopServiceOverlay::Install(engine);
        game::RegisterGameScenes(engine);
        engine::sdl::BackendOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        backend = std::make_unique<engine::sdl::SdlBackend>(engine, options);
        // The share's screenshot is the last frame of this window, as the desktop's capture gives it.
        (void)services.InstallScreen(std::make_unique<WindowCapture>(*backend));
    }
    ~Program() { backend.reset(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    SettingsScope settings;
    // The desktop's own sound output without a device: every clip the run plays is read from its file, and a file
    // it cannot read is logged.
    engine::sdl::SdlAudioOutput audio{{}, /*openDevice=*/false};
    engine::ScopedAudioOutput installedAudio{audio};
    engine::Engine engine;
    engine::services::Services services;  ///< ends before its engine
    std::unique_ptr<engine::sdl::SdlBackend> backend;
};

bool Shown(const SceneObject* o) { return o && o->ActiveInHierarchy(); }

/// The window the playthrough is played in.
struct WindowSize {
    int width;
    int height;
};

/// "1600x900", for test and folder names.
std::string SizeName(const WindowSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

class PlaythroughTest : public ::testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override {
        const WindowSize size = GetParam();
        const bool first = size.width == 1280 && size.height == 720;
        // A folder of this run's own: another build's playthrough on the same machine keeps its saves apart.
        folder = data.Path();
        // The first size's pictures are the screens folder itself; any other size's lie beside it.
        screens = std::filesystem::path(std::string(FARM_SCREENS_DIR) + (first ? "" : "-" + SizeName(size)));
        std::filesystem::remove_all(screens);
        std::filesystem::create_directories(screens);
    }
    void TearDown() override { program.reset(); }

    void Start() {
        program = std::make_unique<Program>(folder, GetParam().width, GetParam().height);
        ASSERT_TRUE(program->backend->Ok());
        ASSERT_TRUE(E().LoadSceneNow(0));
    }
    void Quit() { program.reset(); }
    engine::Engine& E() { return program->engine; }

    // ---- frames, taps, pictures ----
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) program->backend->RunFrame();
        frames += n;
    }
    /// Frames until `done` holds; false when it never did within `max` frames.
    bool Until(const std::function<bool()>& done, int max = 600) {
        for (int i = 0; i < max; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    /// A press and a release at a screen point (engine coordinates, y up), through SDL's event queue.
    void Tap(Vec2 p) {
        const int x = static_cast<int>(std::lround(p.x));
        const int y = static_cast<int>(std::lround(static_cast<float>(E().Screen().height) - p.y));
        inject::MouseMove(x, y);
        inject::MouseButton(true, x, y);
        Frame();
        inject::MouseButton(false, x, y);
        Frame();
    }
    /// A press held at a point until `done` holds (at most two seconds), then released.
    void Hold(Vec2 p, const std::function<bool()>& done) {
        const int x = static_cast<int>(std::lround(p.x));
        const int y = static_cast<int>(std::lround(static_cast<float>(E().Screen().height) - p.y));
        inject::MouseMove(x, y);
        inject::MouseButton(true, x, y);
        Frame();
        (void)Until(done, 120);
        inject::MouseButton(false, x, y);
        Frame();
    }
    engine::Rect RectOf(const SceneObject& widget) {
        engine::InstallUi(E()).LayoutAll();
        return engine::RectTransform::Of(widget)->ScreenRect();
    }
    void TapOn(const SceneObject& widget) { Tap(RectOf(widget).Center()); }
    /// The active button of that name under `root`, or none.
    SceneObject* ButtonIn(const SceneObject& root, const std::string& name) {
        for (auto* b : root.GetComponentsInChildren<engine::Button>(false))
            if (b->GetObject().GetName() == name && b->GetObject().ActiveInHierarchy()) return &b->GetObject();
        return nullptr;
    }
    SceneObject* Named(const std::string& name) {
        for (auto* o : E().AllObjects())
            if (o->GetName() == name && o->ActiveInHierarchy()) return o;
        return nullptr;
    }
    /// Lets a pop-up's show animation play, then keeps the frame as the next numbered picture.
    void Shot(const std::string& name, int settle = kSettle) {
        Frame(settle);
        char file[128];
        std::snprintf(file, sizeof file, "%02d-%s.png", ++shots, name.c_str());
        EXPECT_TRUE(program->backend->SaveScreenshot((screens / file).string())) << file;
    }

    // ---- the game's objects ----
    game::LevelManager& Level() { return *game::LevelManager::instance.Get(); }
    game::PopUpManager& Pops() { return *game::PopUpManager::instance.Get(); }
    game::UIManager& UI() { return *game::UIManager::instance.Get(); }
    Torvane::Kaddo::InventoryController& Bag() { return *game::InventoryManager::instance->inventoryController(); }
    int Cash() { return game::GameManager::instance->intCash(); }
    SceneObject* Overlay(const char* panel) {
        SceneObject* root = E().FindObject("[ServiceOverlay]");
        return root ? root->Find(panel) : nullptr;
    }
    Vec2 ScreenOf(const game::TilesController& tile) {
        const engine::Vec3 p = engine::Camera::Main()->WorldToScreenPoint(tile.GetObject().Position());
        return {p.x, p.y};
    }
    std::vector<game::TilesController*> Tiles() {
        std::vector<game::TilesController*> out;
        for (auto* land : Level().arrLands())
            for (const auto& t : land->arrTiles)
                if (auto* tile = t.Get()) out.push_back(tile);
        return out;
    }
    /// The bar's slot showing an item that bears `flag` (or is `item`), tapped as the player picks it.
    bool Pick(const game::ToolUIController& bar, const std::string& flag,
              const Torvane::Kaddo::InventoryItem* item = nullptr) {
        for (const auto& handle : bar.listItems) {
            const game::ItemUIController* slot = handle.Get();
            if (!slot || !slot->HasStack() || !Shown(&slot->GetObject())) continue;
            const auto* it = slot->item()->Item();
            if (item ? it == item : it->GetFlag(flag)) {
                TapOn(slot->GetObject());
                return true;
            }
        }
        ADD_FAILURE() << "no slot for " << (item ? item->ItemName() : flag);
        return false;
    }
    /// What a bar shows, slot by slot in screen order: the item's name and the stack's amount.
    std::vector<std::string> BarShows(const game::ToolUIController& bar) {
        std::vector<std::pair<int, std::string>> slots;
        for (const auto& handle : bar.listItems)
            if (const game::ItemUIController* slot = handle.Get();
                slot && slot->HasStack() && Shown(&slot->GetObject()))
                slots.emplace_back(slot->GetObject().SiblingIndex(),
                                   slot->item()->Item()->ItemName() + " x" + std::to_string(slot->item()->Amount()));
        std::sort(slots.begin(), slots.end());
        std::vector<std::string> out;
        for (auto& s : slots) out.push_back(s.second);
        return out;
    }
    /// The bag's stacks that bear `flag`, as a bar lists them.
    std::vector<std::string> BagWith(const std::string& flag) {
        std::vector<std::string> out;
        for (const auto& stack : Bag().Items())
            if (stack && stack->Item() && stack->Item()->GetFlag(flag))
                out.push_back(stack->Item()->ItemName() + " x" + std::to_string(stack->Amount()));
        return out;
    }
    /// Two free grass tiles tilled, sown with the seed bar's first seed and watered, as a first morning goes, in any
    /// weather (the hoe may dig up clay, which keeps a tile from being sown: the next free tile is tilled then).
    void FarmALittle() {
        ASSERT_TRUE(Pick(*UI().toolUI.Get(), "Hoe"));
        std::vector<game::TilesController*> sown;
        for (auto* tile : Tiles()) {
            if (sown.size() == 2) break;
            if (tile->state() != STATE::GRASS || tile->forage() || tile->seed()) continue;
            Tap(ScreenOf(*tile));
            // A rainy morning waters a tile the moment it is tilled.
            const bool tilled = tile->state() == STATE::GROUND || tile->state() == STATE::WATERED;
            if (tilled && !tile->forage()) sown.push_back(tile);
        }
        ASSERT_EQ(sown.size(), 2u);
        const Torvane::Kaddo::InventoryItem* seed = nullptr;
        for (const auto& stack : Bag().Items())
            if (!seed && stack && stack->Item() && stack->Item()->GetFlag("Seed")) seed = stack->Item();
        ASSERT_NE(seed, nullptr);
        ASSERT_TRUE(Pick(*UI().seedUI.Get(), "", seed));
        for (auto* tile : sown) Tap(ScreenOf(*tile));
        ASSERT_TRUE(Pick(*UI().toolUI.Get(), "Water"));
        for (auto* tile : sown) Tap(ScreenOf(*tile));
        ASSERT_TRUE(Pick(*UI().toolUI.Get(), "Finger"));
        for (auto* tile : sown) {
            EXPECT_EQ(tile->seed(), seed) << tile->GetObject().GetName();
            EXPECT_EQ(tile->state(), STATE::WATERED) << tile->GetObject().GetName();
        }
    }

    // ---- the tutorial, step by step, from what the current step waits for ----
    void FinishTutorial() {
        ASSERT_TRUE(Until([&] { return E().ActiveSceneName() == game::kTutorialSceneName; }, 10));
        for (int guard = 0; guard < 20 && E().ActiveSceneName() == game::kTutorialSceneName; ++guard) {
            game::TutorialManager* manager = game::TutorialManager::instance.Get();
            ASSERT_NE(manager, nullptr);
            const int index = manager->intState();
            if (index >= static_cast<int>(manager->arrTutorial.size())) break;
            game::TutorialUIController* step = manager->arrTutorial[static_cast<std::size_t>(index)].Get();
            ASSERT_NE(step, nullptr);
            ASSERT_TRUE(Until([&] { return Shown(&step->GetObject()); }));
            Shot("tutorial-step" + std::to_string(index + 1));
            FollowStep(*step);
            ASSERT_TRUE(Until([&] {
                return E().ActiveSceneName() != game::kTutorialSceneName || manager->intState() != index;
            })) << "tutorial step "
                << index + 1 << " did not finish";
        }
        ASSERT_TRUE(Until([&] { return E().ActiveSceneName() == game::kFarmSceneName; }, 10));
        EXPECT_EQ(engine::StoredSettings::Current().GetInt("Tutorial"), 1);
    }
    void FollowStep(game::TutorialUIController& step) {
        SceneObject& object = step.GetObject();
        if (auto lands = object.GetComponentsInChildren<game::TutorialLandStateCheckerController>(true);
            !lands.empty()) {
            for (auto* checker : lands) {
                Pick(*UI().toolUI.Get(), checker->stateTarget == STATE::GROUND ? "Hoe" : "Water");
                for (const auto& t : checker->arrTiles)
                    if (auto* tile = t.Get(); tile && tile->state() != checker->stateTarget) Tap(ScreenOf(*tile));
            }
            return;
        }
        if (auto items = object.GetComponentsInChildren<game::InventoryTutorialCheckerController>(true);
            !items.empty()) {
            for (auto* checker : items)
                for (const auto& want : checker->arrItemsToCheck) {
                    if (!want.Item) continue;
                    if (want.Item == Level().itemCoin)
                        Sell(want.Amount);
                    else if (want.Item->GetFlag("Seed"))
                        Plant(*want.Item, want.Amount);
                    else
                        Harvest(*want.Item);
                }
            return;
        }
        for (auto* b : object.GetComponentsInChildren<engine::Button>(false)) {
            TapOn(b->GetObject());
            return;
        }
        ADD_FAILURE() << "a step with nothing to do: " << object.GetName();
    }
    void Plant(const Torvane::Kaddo::InventoryItem& seed, int leave) {
        Pick(*UI().seedUI.Get(), "", &seed);
        for (auto* tile : Tiles()) {
            if (Bag().GetItemAmount(&seed) <= leave) break;
            if (tile->state() != STATE::GRASS && !tile->seed() && !tile->forage()) Tap(ScreenOf(*tile));
        }
    }
    void Harvest(const Torvane::Kaddo::InventoryItem& yield) {
        Pick(*UI().toolUI.Get(), "Scythe");
        for (auto* tile : Tiles())
            if (tile->seed() && tile->seed()->itemHarvest == &yield) Tap(ScreenOf(*tile));
    }
    /// The statistics screen, each of its panels toggled away and back by its icon, then closed.
    void ToggleStatistics(const std::string& label) {
        TapOn(*Named("StatisticsButton"));
        SceneObject* screen = Named("Statistics");
        ASSERT_NE(screen, nullptr);
        Shot(label + "-statistics");
        SceneObject* panels[] = {screen->Find("Box/Statistic"), screen->Find("Box/Relation")};
        const char* toggles[] = {"ToggleStatistic", "ToggleRelation"};
        for (const char* toggle : toggles) TapOn(*ButtonIn(*screen, toggle));
        for (SceneObject* panel : panels) EXPECT_FALSE(Shown(panel));
        Shot(label + "-statistics-hidden");
        for (const char* toggle : toggles) TapOn(*ButtonIn(*screen, toggle));
        for (SceneObject* panel : panels) EXPECT_TRUE(Shown(panel));
        TapOn(*ButtonIn(*screen, "Close"));
        EXPECT_TRUE(Until([&] { return !Shown(screen); }));
    }
    void Sell(int coinsWanted) {
        TapOn(*Named("ShopButton"));
        SceneObject* shop = &UI().shopUI->GetObject();
        ASSERT_TRUE(Until([&] { return Shown(shop); }));
        TapOn(*ButtonIn(*shop, "SellTab"));
        Frame(10);
        Shot("shop-sell");
        for (const auto& handle : UI().shopUI->arrItemUISell) {
            if (Level().intCurrency() >= coinsWanted) break;
            game::ItemShopUIController* slot = handle.Get();
            if (!slot || !Shown(&slot->GetObject()) || !slot->item || !slot->item->Item()) continue;
            const auto* item = slot->item->Item();
            if (item->GetFlag("Seed") || item->GetFlag("Tool")) continue;
            // A sale is a press held on the slot: the first moment selects it, holding it sells one by one.
            const int before = Level().intCurrency();
            Hold(RectOf(slot->GetObject()).Center(), [&] { return Level().intCurrency() > before; });
        }
        if (SceneObject* close = ButtonIn(*shop, "Close")) TapOn(*close);
    }

    // ---- the farm's day start, closed pop-up by pop-up as they come ----
    void PlayDayStart(const std::string& label = {}) {
        std::vector<std::string> seen;
        auto first = [&](const std::string& what) {
            if (label.empty() || std::find(seen.begin(), seen.end(), what) != seen.end()) return false;
            seen.push_back(what);
            return true;
        };
        game::QuestUIController* quest = UI().questUI.Get();
        (void)Until([&] { return Level().IsDayStarting(); }, 10);  // a scene just loaded starts its day soon
        // Each pop-up is tapped once its show animation has played, and the next looked for once it has gone.
        auto close = [&](SceneObject* popUp, const char* what, const char* button) {
            if (first(what))
                Shot(label + "-" + what);
            else
                Frame(kSettle);
            if (SceneObject* b = ButtonIn(*popUp, button)) TapOn(*b);
            (void)Until([&] { return !Shown(popUp); }, 60);
        };
        for (int guard = 0; guard < 60 && Level().IsDayStarting(); ++guard) {
            Frame(2);  // an ad shown with a pop-up reaches the screen a frame after it
            if (Shown(Overlay("Ad"))) {
                close(Overlay("Ad"), "interstitial", "Close");
            } else if (Shown(&Pops().rent->GetObject())) {
                close(&Pops().rent->GetObject(), "rent-message", "Ok");
            } else if (Shown(Pops().objRentInfo.Get())) {
                close(Pops().objRentInfo.Get(), "rent-amount", "Ok");
            } else if (quest && Shown(&quest->GetObject())) {
                if (first("quest-selection")) Shot(label + "-quest-selection");
                if (SceneObject* take = ButtonIn(quest->GetObject(), "TakeButton"))
                    TapOn(*take);
                else
                    Tap({640, 360});  // the villager's lines go on with a tap
                Frame(kSettle);
            } else if (Shown(Pops().objNextDay.Get())) {
                close(Pops().objNextDay.Get(), "day-change", "Ok");
            } else if (Shown(&Pops().popNews->GetObject())) {
                close(&Pops().popNews->GetObject(), "news", "Ok");
            }
        }
        ASSERT_FALSE(Level().IsDayStarting()) << label;
        Frame(2);
    }
    /// Next day and Sleep, on a day that is not the week's last.
    void Sleep(const std::string& label = {}) {
        ASSERT_LT(Level().intDay, Level().intDayInWeek);
        TapOn(game::LastFarmScene().btnNextDay->GetObject());
        SceneObject* confirm = &Pops().popConfirmNextDay->GetObject();
        ASSERT_TRUE(Until([&] { return Shown(confirm); }));
        Frame(kSettle);
        sleepAt = RectOf(game::LastFarmScene().btnConfirmNextDay->GetObject()).Center();
        if (!label.empty()) Shot(label + "-confirm");
        Tap(sleepAt);
        PlayDayStart(label);
    }
    void SleepToLastDay() {
        for (int i = 0; i < 7 && Level().intDay < Level().intDayInWeek && !HasFatalFailure(); ++i) Sleep();
    }
    /// The week's last day: Next day opens the end of the week; a second tap where Sleep always was pays nothing.
    void OpenEndOfWeek(const std::string& label) {
        const int coins = Level().intCurrency(), cash = Cash();
        TapOn(game::LastFarmScene().btnNextDay->GetObject());
        SceneObject* week = &game::LastFarmScene().endOfWeek->GetObject();
        ASSERT_TRUE(Until([&] { return Shown(week); }));
        Frame(kSettle);
        Tap(sleepAt);
        Shot(label + "-end-of-week");
        EXPECT_TRUE(Shown(week)) << "the habit tap where Sleep was closed the end of the week";
        EXPECT_EQ(Level().intCurrency(), coins);
        EXPECT_EQ(Cash(), cash);
        EXPECT_EQ(Level().intDay, Level().intDayInWeek);
    }
    void Choose(const char* choice) {
        SceneObject* button = ButtonIn(game::LastFarmScene().endOfWeek->GetObject(), choice);
        ASSERT_NE(button, nullptr) << choice;
        TapOn(*button);
    }
    /// The shop's day happens to stock `name`, the coins for it were set aside, and the player buys one unit.
    void BuyExpansion(const std::string& name, const std::string& label) {
        auto* item = game::ItemCatalog::Game().As<game::EconomicItemController>(name);
        ASSERT_NE(item, nullptr) << name;
        Level().listItemInShop = {item};
        UI().shopUI->NextDay();
        Level().UpdateCurrency(item->intGetBuyPrice());
        const int coins = Level().intCurrency();
        TapOn(*Named("ShopButton"));
        SceneObject* shop = &UI().shopUI->GetObject();
        ASSERT_TRUE(Until([&] { return Shown(shop); }));
        const SceneObject& slot = UI().shopUI->arrItemUIBuy.front()->GetObject();
        TapOn(slot);  // the first touch tells what it is
        Shot(label + "-shop-expansion");
        Hold(RectOf(slot).Center(), [&] { return Level().intCurrency() < coins; });
        EXPECT_EQ(Level().intCurrency(), coins - item->intGetBuyPrice());
        Shot(label + "-shop-expansion-bought");
        TapOn(*ButtonIn(*shop, "Close"));
        Frame(10);
    }
    /// The farm's Title button, its question, the interstitial on the way, and Continue on the title.
    void BackToTitleAndContinue(const std::string& label) {
        TapOn(*Named("TitleButton"));
        SceneObject* question = nullptr;
        ASSERT_TRUE(Until([&] { return Shown(question = Named("ConfirmTitle")); }, 30));
        Shot(label + "-title-question");
        TapOn(*ButtonIn(*question, "Leave"));
        ASSERT_TRUE(Until([&] { return E().ActiveSceneName() == game::kTitleSceneName; }, 10));
        ASSERT_TRUE(Until([&] { return Shown(Overlay("Ad")); }, 30));
        Shot(label + "-title-interstitial", 5);
        TapOn(*ButtonIn(*Overlay("Ad"), "Close"));
        ASSERT_NO_FATAL_FAILURE(ContinueOnTheTitle(label + "-title", label + "-continued"));
    }
    /// The title with its Continue open, tapped, and the restored farm's day start played.
    void ContinueOnTheTitle(const std::string& titleShot, const std::string& dayStart) {
        Shot(titleShot, 5);
        auto* menu = E().FindComponent<game::MainMenuController>();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->btnContinue->interactable);
        TapOn(menu->btnContinue->GetObject());
        ASSERT_TRUE(Until([&] { return E().ActiveSceneName() == game::kFarmSceneName; }, 10));
        Frame(3);
        ASSERT_NO_FATAL_FAILURE(PlayDayStart(dayStart));
    }
    void Watch(const std::string& label) {
        // The store's rewarded card: an ad for a little premium cash.
        TapOn(*Named("StoreButton"));
        SceneObject* store = game::LastFarmScene().store.Get();
        ASSERT_TRUE(Until([&] { return Shown(store); }));
        Shot(label + "-store");
        SceneObject* card = store->Find("Entries") ? store->Find("Entries")->Find("FreeCash") : nullptr;
        ASSERT_NE(card, nullptr);
        TapOn(*ButtonIn(*card, "Button"));
        ASSERT_TRUE(Until([&] { return Shown(Overlay("Ad")); }, 30));
        Shot(label + "-rewarded-video", 5);
        TapOn(*ButtonIn(*Overlay("Ad"), "Close"));
        SceneObject* popups = nullptr;
        for (auto* o : E().AllObjects())
            if (o->GetName() == "StorePopups") popups = o;
        ASSERT_TRUE(Until([&] { return Shown(popups); }, 30));
        Shot(label + "-reward");
        TapOn(*ButtonIn(*popups, "Close"));
        Frame(30);
        TapOn(*ButtonIn(*store, "Close"));
        Frame(5);
    }

    // ---- the screens after a choice: what a player sees once they have picked something ----
    void Give(const char* item, int amount) {
        (void)Bag().AddItem(game::ItemCatalog::Game().Find(item), amount);
        UI().RefreshInventoryTools();
    }
    /// Opens a panel by its HUD button and waits for it.
    SceneObject* Open(const char* button, const char* panel) {
        TapOn(*Named(button));
        SceneObject* shown = nullptr;
        (void)Until([&] { return (shown = Named(panel)) != nullptr; }, 60);
        EXPECT_NE(shown, nullptr) << panel;
        Frame(kSettle);
        return shown;
    }
    void ChosenScreens(const std::string& label) {
        // An upgrade in the workshop, with just the price in the bag, and the choosing state it returns to.
        Give("Wood", 5);
        Give("Stone", 3);
        SceneObject* workshop = Open("WorkshopButton", "WorkshopScreen");
        ASSERT_NE(workshop, nullptr);
        auto* controller = workshop->GetComponent<game::WorkshopUIController>();
        TapOn(controller->arrItemUI[0]->GetObject());
        Shot(label + "-workshop-chosen");
        TapOn(controller->btnUpgrade->GetObject());
        ASSERT_TRUE(Until([&] { return Shown(controller->objResult.Get()); }, 120));
        Shot(label + "-workshop-upgraded");
        Tap({640, 360});
        Shot(label + "-workshop-after-upgrade");
        TapOn(*controller->objClose.Get());
        Frame(kSettle);

        // Food in the bag: each food slot shows its Eat button, clear of the slot under it.
        Give("Wheat", 2);
        Give("Carrot", 1);
        SceneObject* bag = Open("BagButton", "BagScreen");
        ASSERT_NE(bag, nullptr);
        Shot(label + "-bag-food");
        TapOn(*ButtonIn(*bag, "CloseButton"));
        Frame(kSettle);

        // A card chosen, then the stock refreshed: no card stays raised.
        SceneObject* shop = Open("ShopButton", "ShopPanel");
        ASSERT_NE(shop, nullptr);
        TapOn(UI().shopUI->arrItemUIBuy[1]->GetObject());
        Shot(label + "-shop-chosen", 20);
        TapOn(*ButtonIn(*shop, "Refresh"));
        Shot(label + "-shop-refreshed", 20);
        TapOn(*ButtonIn(*shop, "Close"));
        Frame(kSettle);

        // The purchase question, answered with Cancel: nothing is spent.
        SceneObject* store = Open("StoreButton", "StorePanel");
        ASSERT_NE(store, nullptr);
        TapOn(*ButtonIn(*store->Find("Entries/cash_150"), "Button"));
        ASSERT_TRUE(Until([&] { return Shown(Overlay("Purchase")); }, 30));
        Shot(label + "-purchase-asked", 5);
        TapOn(*ButtonIn(*Overlay("Purchase"), "Cancel"));
        SceneObject* results = Named("StorePopups");
        ASSERT_TRUE(Until([&] { return (results = Named("StorePopups")) != nullptr; }, 30));
        Shot(label + "-purchase-cancelled");
        TapOn(*ButtonIn(*results, "Close"));
        Frame(30);
        TapOn(*ButtonIn(*store, "Close"));
        Frame(kSettle);

        // A share: the screen says where the picture went.
        SceneObject* statistics = Open("StatisticsButton", "Statistics");
        ASSERT_NE(statistics, nullptr);
        TapOn(*ButtonIn(*statistics, "Share"));
        Shot(label + "-statistics-shared", 5);
        TapOn(*ButtonIn(*statistics, "Close"));
        Frame(kSettle);
    }
    /// The hand held on a growing crop, a dry one when the day's weather left one: its needs and its days left,
    /// over the tile.
    void TileInfo(const std::string& label) {
        ASSERT_TRUE(Pick(*UI().toolUI.Get(), "Finger"));
        std::vector<game::TilesController*> crops;
        for (auto* tile : Tiles())
            if (tile->seed()) crops.push_back(tile);
        std::stable_partition(crops.begin(), crops.end(), [](auto* t) { return t->state() == STATE::GROUND; });
        for (auto* tile : crops) {
            const Vec2 at = ScreenOf(*tile);
            const int x = static_cast<int>(std::lround(at.x));
            const int y = static_cast<int>(std::lround(static_cast<float>(E().Screen().height) - at.y));
            inject::MouseMove(x, y);
            inject::MouseButton(true, x, y);
            Shot(label + "-tile-info", 20);
            EXPECT_TRUE(tile->isPopShowing);
            inject::MouseButton(false, x, y);
            Frame(5);
            return;
        }
        ADD_FAILURE() << "no growing crop to look at";
    }

    engine::LogCapture log;             ///< first, so it hears every program start and end
    static constexpr int kSettle = 10;  ///< frames for a pop-up's show animation (0.15 s) to play out
    testing_support::TempFolder data;
    std::filesystem::path folder, screens;
    std::unique_ptr<Program> program;
    Vec2 sleepAt{};
    int shots = 0;
    long long frames = 0;
};

TEST_P(PlaythroughTest, TutorialAWeekToTheRentEachWayOutOfAWeekAndAQuitDuringTheNewWeek) {
    const auto began = std::chrono::steady_clock::now();
    ASSERT_NO_FATAL_FAILURE(Start());
    // A new player: the title sends them to the tutorial.
    Frame(2);
    ASSERT_NO_FATAL_FAILURE(FinishTutorial());

    // The first day of a new run: the landlord, the rent, a villager's request, the news.
    ASSERT_NO_FATAL_FAILURE(PlayDayStart("day1"));
    ASSERT_NO_FATAL_FAILURE(FarmALittle());
    Shot("day1-farm", 5);
    EXPECT_EQ(Level().intTotalDay, 1);
    // A meteor from the sky, as the meteor shower sends it: its embers burst over the struck tile.
    game::TilesController* struck = Tiles().front();
    struck->Meteor();
    Shot("day1-meteor", 15);

    ASSERT_NO_FATAL_FAILURE(ChosenScreens("day1"));

    // The first week to its rent, paid with coins.
    ASSERT_NO_FATAL_FAILURE(Sleep("day2"));
    ASSERT_NO_FATAL_FAILURE(TileInfo("day2"));
    ASSERT_NO_FATAL_FAILURE(SleepToLastDay());
    Shot("day7-farm", 5);
    ASSERT_NO_FATAL_FAILURE(ToggleStatistics("day7"));
    ASSERT_NO_FATAL_FAILURE(OpenEndOfWeek("week1"));
    const int coins = Level().intCurrency();
    ASSERT_GE(coins, Level().intRent);
    ASSERT_NO_FATAL_FAILURE(Choose("PayCoin"));
    ASSERT_TRUE(Until([&] { return Shown(&Pops().rent->GetObject()); }));
    Shot("week2-rent-message");
    TapOn(*ButtonIn(Pops().rent->GetObject(), "Ok"));
    ASSERT_TRUE(Until([&] { return Shown(Pops().objRentInfo.Get()); }));
    Shot("week2-rent-amount");
    TapOn(*ButtonIn(*Pops().objRentInfo.Get(), "Ok"));
    ASSERT_TRUE(Until([&] { return Shown(Overlay("Ad")); }, 120));
    Shot("week2-interstitial", 5);
    TapOn(*ButtonIn(*Overlay("Ad"), "Close"));
    ASSERT_TRUE(Until([&] { return Shown(Pops().objNextDay.Get()); }));
    Shot("week2-day-change-banner");
    EXPECT_TRUE(Shown(Overlay("Banner")));

    // The player closes the window while the new week's pop-ups show, and comes back to continue.
    const int cash = Cash();
    const std::vector<std::string> seedsBefore = BagWith("Seed");
    Quit();
    ASSERT_NO_FATAL_FAILURE(Start());
    Frame(2);
    ASSERT_NO_FATAL_FAILURE(ContinueOnTheTitle("title-continue", "continued"));
    EXPECT_EQ(Level().intWeek, 2);
    EXPECT_EQ(Level().intDay, 1);
    EXPECT_EQ(Level().intRent, 85);
    EXPECT_EQ(Level().intCurrency(), coins - 50);
    EXPECT_EQ(Cash(), cash);
    // The bars show the bag as it was restored.
    EXPECT_EQ(BarShows(*UI().toolUI.Get()), BagWith("Tool"));
    EXPECT_EQ(BarShows(*UI().seedUI.Get()), BagWith("Seed"));
    EXPECT_FALSE(BagWith("Seed").empty());
    EXPECT_EQ(BagWith("Seed"), seedsBefore);
    Shot("continued-farm-bars", 5);

    // A farm plot from the shop joins the lands; the next morning keeps it, and it is there after a way back to the
    // title and a Continue.
    ASSERT_NO_FATAL_FAILURE(BuyExpansion("Farm Plot", "week2"));
    EXPECT_EQ(Level().listLands.size(), 3u);
    Shot("week2-farm-plot", 5);
    ASSERT_NO_FATAL_FAILURE(Sleep("week2-day2"));
    ASSERT_NO_FATAL_FAILURE(BackToTitleAndContinue("week2-day2"));
    EXPECT_EQ(Level().intWeek, 2);
    EXPECT_EQ(Level().intDay, 2);
    EXPECT_EQ(Level().listLands.size(), 3u);
    const int coinsKept = Level().intCurrency();

    // The second week ends paid with premium cash, earned from the store's rewarded video; the rent is charged once.
    ASSERT_NO_FATAL_FAILURE(Watch("week2"));
    ASSERT_GE(Cash(), 1);
    const int cashBefore = Cash();
    // A stormy night: landslides and thunder on the trees play with the next morning's growth step.
    Level().fltLandSlideChance = 25;
    Level().fltThunderStrikeChance = 100;
    ASSERT_NO_FATAL_FAILURE(Sleep());
    Level().fltLandSlideChance = 0;
    Level().fltThunderStrikeChance = 0;
    Shot("week2-day2-storm", 20);  // the strikes come within half a second of the morning
    // The rest of the week as the first one went: the calendar goes straight to its last day.
    Level().intDay = Level().intDayInWeek;
    ASSERT_NO_FATAL_FAILURE(OpenEndOfWeek("week2"));
    ASSERT_NO_FATAL_FAILURE(Choose("PayCash"));
    ASSERT_NO_FATAL_FAILURE(PlayDayStart("week3"));
    EXPECT_EQ(Level().intWeek, 3);
    EXPECT_EQ(Level().intRent, 145);
    EXPECT_EQ(Cash(), cashBefore - 1);
    EXPECT_EQ(Level().intCurrency(), coinsKept);

    // The third week's rent is more than the coins: giving up is the way out, and the title can still continue.
    ASSERT_NO_FATAL_FAILURE(Sleep());
    Level().intDay = Level().intDayInWeek;
    ASSERT_LT(Level().intCurrency(), Level().intRent);
    // A land joins the farm: the camera frames all three anew.
    Level().AddLand();
    Shot("week3-third-land", 5);
    ASSERT_NO_FATAL_FAILURE(OpenEndOfWeek("week3"));
    EXPECT_EQ(ButtonIn(game::LastFarmScene().endOfWeek->GetObject(), "PayCoin"), nullptr);
    ASSERT_NO_FATAL_FAILURE(Choose("Surrender"));
    ASSERT_TRUE(Until([&] { return Shown(&Pops().rent->GetObject()); }));
    Shot("week3-farm-lost");
    TapOn(*ButtonIn(Pops().rent->GetObject(), "Ok"));
    ASSERT_TRUE(Until([&] { return E().ActiveSceneName() == game::kTitleSceneName; }, 10));
    Frame(2);
    Shot("title-after-giving-up", 5);
    EXPECT_TRUE(E().FindComponent<game::MainMenuController>()->btnContinue->interactable);

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    Quit();
    EXPECT_TRUE(log.Problems().empty()) << ::testing::PrintToString(log.Problems());
    std::printf("playthrough: %lld frames, %d pictures in %s, %.1f s\n", frames, shots, screens.c_str(), seconds);
}

// The window the game is laid out for, and a larger one of the same shape.
INSTANTIATE_TEST_SUITE_P(Windows, PlaythroughTest, ::testing::Values(WindowSize{1280, 720}, WindowSize{1600, 900}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) { return "At" + SizeName(info.param); });

}  // namespace
