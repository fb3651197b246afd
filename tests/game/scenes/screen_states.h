// The farm's and the tutorial's screen states, each with the way a player (or the day cycle) gets there, for every
// test that walks them: taps reaching their targets, and texts and pictures with the real font.
#pragma once
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/services/desktop_overlay.h"
#include "engine/services/services.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "game/content/item_catalog.h"
#include "game/game_manager.h"
#include "game/item/inventory_manager.h"
#include "game/power/power_controller.h"
#include "game/power/power_manager.h"
#include "game/run/level_manager.h"
#include "game/scenes/farm_scene.h"
#include "game/scenes/game_scenes.h"
#include "game/support/run_start.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/quest_ui_controller.h"
#include "game/ui/shop/item_shop_ui_controller.h"
#include "game/ui/shop_ui_controller.h"
#include "game/ui/ui_manager.h"
#include "game/ui/workshop/workshop_ui_controller.h"
#include "kaddo/inventory_controller.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace screen_states {

/// A built scene and the backend's pointer: what a state's way in needs. The backend taps by pressing on one frame
/// and releasing on the next, so every way in goes through the engine's real pointer dispatch.
struct Stage {
    engine::Engine& engine;
    std::function<void(engine::Vec2)> tap;
    std::function<void(int)> step;
    game::FarmScene scene;

    /// The active object of that name, searched in creation order.
    [[nodiscard]] engine::SceneObject* Find(const std::string& name, const engine::SceneObject* under = nullptr) const {
        for (auto* o : engine.AllObjects()) {
            if (o->GetName() != name || !o->ActiveInHierarchy()) continue;
            if (!under) return o;
            for (auto* p = o->Parent(); p; p = p->Parent())
                if (p == under) return o;
        }
        return nullptr;
    }
    [[nodiscard]] static engine::Vec2 CentreOf(const engine::SceneObject& widget) {
        const engine::Rect r = engine::RectTransform::Of(widget)->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    /// Taps the centre of a widget; false when it is not shown.
    bool TapOn(const std::string& name, const engine::SceneObject* under = nullptr) {
        engine::InstallUi(engine).LayoutAll();
        engine::SceneObject* o = Find(name, under);
        if (!o) return false;
        tap(CentreOf(*o));
        return true;
    }
    /// Steps until the object is shown or hidden as asked (animations take a few frames).
    void StepUntil(const std::function<bool()>& done, int maxFrames = 240) {
        for (int i = 0; i < maxFrames && !done(); ++i) step(1);
    }
    [[nodiscard]] game::PopUpManager& PopUps() const { return *scene.popUps.Get(); }
    [[nodiscard]] game::LevelManager& Level() const { return *scene.level.Get(); }
    [[nodiscard]] game::QuestUIController& QuestScreen() const { return *game::UIManager::instance->questUI.Get(); }
    [[nodiscard]] game::PowerController* AnyPower() const {
        auto* powers = game::PowerManager::instance.Get();
        if (!powers) return nullptr;
        for (const auto& p : powers->arrPowerController)
            if (p.Get() && !p->strDescription.empty()) return p.Get();
        return nullptr;
    }
};

/// One state: where it is built, whether it must keep the farm from taking taps, how to get there, and the
/// screens in front, every shown button and slot of which must take a tap at its centre.
struct Row {
    std::string name;
    bool isTutorial = false;
    bool blocksTiles = false;  ///< an open panel or a pop-up that switches tile input off
    std::function<void(Stage&)> enter;
    std::function<std::vector<engine::SceneObject*>(Stage&)> front;
    bool bannerShown = false;  ///< the day start's ad banner is on screen (the desktop's strip draws it)
};

/// A failing row names itself in the test's report.
inline void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

namespace detail {

inline std::vector<engine::SceneObject*> Only(engine::SceneObject* o) {
    return o ? std::vector<engine::SceneObject*>{o} : std::vector<engine::SceneObject*>{};
}
inline std::function<std::vector<engine::SceneObject*>(Stage&)> Named(std::string name) {
    return [name](Stage& s) { return Only(s.Find(name)); };
}
inline std::function<void(Stage&)> TapButton(std::string name) {
    return [name](Stage& s) {
        s.TapOn(name);
        s.step(30);  // opening animations settle
    };
}
/// Taps the villagers' button and takes the first card, as a player picks a request.
inline void TakeFirstQuest(Stage& s) {
    s.TapOn("Villagers");
    s.step(30);
    s.TapOn("TakeButton", &s.QuestScreen().GetObject());
    s.step(10);
}
/// Taps through the villager's lines until the quest screen closes.
inline void EndDialogue(Stage& s) {
    const engine::SceneObject& screen = s.QuestScreen().GetObject();
    for (int i = 0; i < 60 && screen.ActiveInHierarchy(); ++i) {
        s.tap({640, 360});
        s.step(5);
    }
    s.step(10);
}
/// A player past the first day has a quest taken: its window lies under every panel opened after it.
inline std::function<void(Stage&)> WithQuest(std::function<void(Stage&)> then) {
    return [then](Stage& s) {
        TakeFirstQuest(s);
        EndDialogue(s);
        then(s);
    };
}
/// The pop-ups the day cycle opens come through the pop-up manager's own calls.
inline std::function<void(Stage&)> Shows(std::function<void(game::PopUpManager&, Stage&)> show) {
    return [show](Stage& s) {
        show(s.PopUps(), s);
        s.step(30);
    };
}

}  // namespace detail

namespace detail {

/// Puts units of a catalogue item into the bag, as a harvest or a purchase would.
inline void Give(const std::string& item, int amount) {
    auto* bag = game::InventoryManager::instance->inventoryController();
    (void)bag->AddItem(game::ItemCatalog::Game().Find(item), amount);
    if (auto* ui = game::UIManager::instance.Get()) ui->RefreshInventoryTools();
}
/// Taps the centre of a widget found by its component, as TapOn does by name.
inline void TapCentreOf(Stage& s, const engine::SceneObject& widget) {
    engine::InstallUi(s.engine).LayoutAll();
    s.tap(Stage::CentreOf(widget));
    s.step(10);
}

/// States a player reaches after choosing something on a screen: food in the bag, a card before a refresh, an
/// upgrade done, a video watched, a picture shared.
inline std::vector<Row> AfterAChoiceRows() {
    return {
        {"bag, food held", false, true,
         [](Stage& s) {
             Give("Wheat", 3);
             Give("Carrot", 2);
             TapButton("BagButton")(s);
         },
         Named("BagScreen")},
        {"shop, refreshed after a choice", false, true,
         [](Stage& s) {
             TapButton("ShopButton")(s);
             const auto& cards = game::UIManager::instance->shopUI->arrItemUIBuy;
             if (cards.size() > 1 && cards[1].Get()) TapCentreOf(s, cards[1]->GetObject());
             s.step(20);
             TapButton("Refresh")(s);
         },
         Named("ShopPanel")},
        {"workshop, after an upgrade", false, true,
         [](Stage& s) {
             Give("Wood", 20);
             Give("Stone", 20);
             TapButton("WorkshopButton")(s);
             auto* workshop = s.engine.FindComponent<game::WorkshopUIController>();
             if (!workshop || workshop->arrItemUI.empty() || !workshop->arrItemUI[0].Get()) return;
             TapCentreOf(s, workshop->arrItemUI[0]->GetObject());
             TapCentreOf(s, workshop->btnUpgrade->GetObject());
             s.StepUntil([workshop] { return workshop->objResult->ActiveSelf(); });
             s.step(5);
             s.tap({640, 360});
             s.step(10);
         },
         Named("WorkshopScreen")},
        {"store, a video watched", false, true,
         [](Stage& s) {
             (void)engine::services::DesktopServiceOverlay::Install(s.engine);
             TapButton("StoreButton")(s);
             s.TapOn("Button", s.Find("FreeCash"));
             s.step(3);
             s.TapOn("Close", s.Find("Ad", s.Find("[ServiceOverlay]")));
             s.step(30);
         },
         Named("StorePopups")},
        {"statistics, shared", false, true,
         [](Stage& s) {
             TapButton("StatisticsButton")(s);
             s.TapOn("Share", s.Find("Statistics"));
             s.step(5);
         },
         Named("Statistics")},
    };
}

}  // namespace detail

/// The steps of the tutorial as it is authored now; a row each. Extend this list when a step is added.
inline const std::vector<std::string>& TutorialSteps() {
    static const std::vector<std::string> steps = {"welcome", "till", "plant", "water", "harvest", "sell", "done"};
    return steps;
}

/// The states a day start shows with its ad banner up, reached through the day cycle itself with the desktop's
/// strip drawing the banner: a new day's sunrise, and a paid week's rent message and new rent.
inline std::vector<Row> BannerRows() {
    using namespace detail;
    auto sleep = [](Stage& s) {
        (void)engine::services::DesktopServiceOverlay::Install(s.engine);
        TapButton("NextDay")(s);
    };
    auto payTheWeek = [sleep](Stage& s) {
        s.Level().intDay = s.Level().intDayInWeek;
        sleep(s);
        TapButton("PayCoin")(s);
    };
    return {
        {"day change under the banner", false, true,
         [sleep](Stage& s) {
             sleep(s);
             TapButton("Yes")(s);
         },
         Named("DayChange"), true},
        {"rent message under the banner", false, true, payTheWeek, Named("RentMessage"), true},
        {"rent amount under the banner", false, false,
         [payTheWeek](Stage& s) {
             payTheWeek(s);
             s.TapOn("Ok", s.Find("RentMessage"));
             s.step(30);
         },
         Named("RentAmount"), true},
    };
}

/// Every state, farm first, then the tutorial's steps, then the day start's states under the banner.
inline std::vector<Row> Rows() {
    using namespace detail;
    auto hud = [](Stage& s) { return Only(s.scene.layers.hud.Get()); };
    std::vector<Row> rows = {
        {"farm", false, false, [](Stage&) {}, hud},
        {"farm with a quest taken", false, false, WithQuest([](Stage&) {}), hud},
        {"shop, buying", false, true, WithQuest(TapButton("ShopButton")), Named("ShopPanel")},
        {"shop, selling", false, true, WithQuest([](Stage& s) {
             TapButton("ShopButton")(s);
             TapButton("SellTab")(s);
         }),
         Named("ShopPanel")},
        {"bag", false, true, WithQuest(TapButton("BagButton")), Named("BagScreen")},
        {"bag, a slot chosen", false, true, WithQuest([](Stage& s) {
             TapButton("BagButton")(s);
             s.TapOn("Slot0", s.Find("BagScreen"));
             s.step(10);
         }),
         Named("BagScreen")},
        {"workshop", false, true, WithQuest(TapButton("WorkshopButton")), Named("WorkshopScreen")},
        {"store", false, true, WithQuest(TapButton("StoreButton")), Named("StorePanel")},
        // The desktop asks before it takes money; its question covers the store until answered.
        {"store, a purchase asked", false, true, WithQuest([](Stage& s) {
             (void)engine::services::DesktopServiceOverlay::Install(s.engine);
             TapButton("StoreButton")(s);
             s.TapOn("Button", s.Find("cash_150"));
             s.step(2);
         }),
         [](Stage& s) { return Only(s.Find("Purchase", s.Find("[ServiceOverlay]"))); }},
        {"statistics", false, true, WithQuest(TapButton("StatisticsButton")), Named("Statistics")},
        {"statistics, both panels hidden", false, true, WithQuest([](Stage& s) {
             for (const char* name : {"StatisticsButton", "ToggleStatistic", "ToggleRelation"}) TapButton(name)(s);
         }),
         Named("Statistics")},
        {"store, after a paid video", false, true, WithQuest([](Stage& s) {
             TapButton("StoreButton")(s);
             s.TapOn("Button", s.Find("FreeCash"));
             s.step(30);
             s.TapOn("Close", s.Find("Success"));  // the reward's pop-up, seen
             s.StepUntil([&s] { return !s.Find("StorePopups"); });
         }),
         Named("StorePanel")},
        // The shop's ad card, tapped: the desktop opens the advertiser's page over everything.
        {"shop, the ad's page", false, true, WithQuest([](Stage& s) {
             (void)engine::services::DesktopServiceOverlay::Install(s.engine);
             TapButton("ShopButton")(s);
             TapButton("NativeAd")(s);
         }),
         [](Stage& s) { return Only(s.Find("AdPage", s.Find("[ServiceOverlay]"))); }},
        {"quest selection", false, true, TapButton("Villagers"), Named("QuestScreen")},
        {"quest dialogue", false, true, TakeFirstQuest, Named("QuestScreen")},
        {"next-day confirmation", false, false, TapButton("NextDay"), Named("ConfirmNextDay")},
        {"back-to-title question", false, true, WithQuest(TapButton("TitleButton")), Named("ConfirmTitle")},
        {"current quest card", false, false, WithQuest(TapButton("QuestCard")), Named("CurrentQuest")},
        {"end of the week", false, false,
         [](Stage& s) {
             s.Level().intDay = s.Level().intDayInWeek;
             TapButton("NextDay")(s);
         },
         Named("EndOfWeek")},
        {"rent message", false, true, Shows([](game::PopUpManager& p, Stage&) { p.rent->ShowStarting(); }),
         Named("RentMessage")},
        {"rent failed", false, true, Shows([](game::PopUpManager& p, Stage&) { p.rent->ShowFailed(); }),
         Named("RentMessage")},
        {"rent amount", false, false, Shows([](game::PopUpManager& p, Stage&) { p.ShowRentAmount(); }),
         Named("RentAmount")},
        {"day change", false, true, Shows([](game::PopUpManager& p, Stage&) { p.ShowDayChange(); }),
         Named("DayChange")},
        {"news", false, true, Shows([](game::PopUpManager& p, Stage& s) { p.ShowNews(s.AnyPower()); }), Named("News")},
        {"gift", false, true, Shows([](game::PopUpManager& p, Stage& s) {
             p.ShowGift(Torvane::Kaddo::InventoryItemInstance(s.Level().itemCoin, 25));
         }),
         Named("Gift")},
        {"quest reward", false, true, Shows([](game::PopUpManager& p, Stage& s) { p.ShowReward(s.AnyPower()); }),
         Named("Reward")},
    };
    for (Row& row : detail::AfterAChoiceRows()) rows.push_back(std::move(row));
    const auto& steps = TutorialSteps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The manager's own call moves the lesson on, as each step's checker does once its task is done.
        rows.push_back({"tutorial: " + steps[i], true, false,
                        [i](Stage& s) {
                            for (std::size_t k = 0; k < i; ++k) game::TutorialManager::instance->NextTutorial();
                            s.step(30);
                        },
                        [i](Stage& s) {
                            std::vector<engine::SceneObject*> front = Only(s.scene.layers.hud.Get());
                            const auto& all = game::TutorialManager::instance->arrTutorial;
                            if (i < all.size() && all[i].Get()) front.push_back(&all[i]->GetObject());
                            return front;
                        }});
    }
    // The lesson's last word with the shop still open from the sale.
    rows.push_back({"tutorial: done, the shop left open", true, false,
                    [](Stage& s) {
                        constexpr std::size_t kSell = 5;
                        for (std::size_t k = 0; k < kSell; ++k) game::TutorialManager::instance->NextTutorial();
                        s.step(30);
                        detail::TapButton("ShopButton")(s);
                        game::TutorialManager::instance->NextTutorial();
                        s.step(30);
                    },
                    [](Stage& s) {
                        std::vector<engine::SceneObject*> front = detail::Only(s.scene.layers.hud.Get());
                        const auto& all = game::TutorialManager::instance->arrTutorial;
                        if (!all.empty() && all.back().Get()) front.push_back(&all.back()->GetObject());
                        return front;
                    }});
    for (Row& row : BannerRows()) rows.push_back(std::move(row));
    return rows;
}

/// Builds the row's scene into the engine (inside one construction, as the scene loader does).
inline game::FarmScene Build(const Row& row, engine::Engine& engine) {
    return row.isTutorial ? game::BuildTutorialScene(engine) : game::BuildFarmScene(engine, true);
}

/// One fresh scene of a row on the headless backend, its run started and the clouds parted, before the row's way in.
struct Played {
    explicit Played(const Row& row, int width = 1280, int height = 720) : h(width, height) {
        engine::StoredSettings::SetCurrent(std::make_unique<engine::MemorySettings>());
        engine::StoredSettings::Current().SetInt("Tutorial", 1);
        game::RegisterGameScenes(h.engine);
        h.Build([](engine::Engine& e) { e.CreateObject("GameManager")->AddComponent<game::GameManager>(); });
        stage.scene = Build(row, h.engine);
        testing_support::FinishRunStart(h, *stage.scene.level.Get());
        h.Step(40);
    }
    ~Played() { engine::StoredSettings::SetCurrent(nullptr); }
    Played(const Played&) = delete;
    Played& operator=(const Played&) = delete;

    testing_support::TempFolder folder;
    testing_support::Harness h;
    engine::services::Services services{h.engine, folder.Path()};
    Stage stage{h.engine, [this](engine::Vec2 p) { h.Tap(p); }, [this](int n) { h.Step(n); }, {}};
};

}  // namespace screen_states
