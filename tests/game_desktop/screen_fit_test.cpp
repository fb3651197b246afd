// The farm's and the tutorial's screens as the desktop draws them: in every state each label fits its box at the
// real font and no sprite falls back to a placeholder; every authored text is tried in the box that shows it.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "backends/sdl/offscreen_presenter.h"
#include "engine/services/desktop_overlay.h"
#include "engine/services/local_purchases.h"
#include "engine/services/services.h"
#include "game/item/inventory_manager.h"
#include "game/npc/npc_data.h"
#include "game/power/power_controller.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/iap/iap_manager.h"
#include "game/ui/inventory/inventory_ui_controller.h"
#include "game/ui/menu/end_of_week_ui_controller.h"
#include "game/ui/menu/share_ui_controller.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/quest_ui_controller.h"
#include "game/ui/quest/quest_item_controller.h"
#include "game/ui/ui_manager.h"
#include "game/ui/workshop/workshop_ui_controller.h"
#include "game/scenes/farm_scene_fixture.h"
#include "game_desktop/screen_check.h"

namespace {

/// What a state's arranging step works on.
struct Farm {
    testing_support::Harness& h;
    game::FarmScene& scene;
};

/// One state of the farm's screens, arranged from a quiet first day.
struct ScreenState {
    const char* name;
    std::function<void(Farm&)> arrange;
};
void PrintTo(const ScreenState& state, std::ostream* out) { *out << state.name; }

game::PowerController* AnyPower() { return game::LevelManager::instance->listTotalDailyPower.front().Get(); }

/// Taps the centre of the first active widget of that name through the pointer, as a player would.
void TapNamed(Farm& t, const std::string& name) {
    for (engine::SceneObject* o : t.h.engine.AllObjects())
        if (o->GetName() == name && o->ActiveInHierarchy()) {
            engine::InstallUi(t.h.engine).LayoutAll();
            const engine::Rect r = engine::RectTransform::Of(*o)->ScreenRect();
            t.h.Tap({r.x + r.width / 2, r.y + r.height / 2});
            return;
        }
    ADD_FAILURE() << "no active widget named " << name;
}

void TakeFirstQuest(Farm& t) {
    game::UIManager::instance->ShowQuestSelection();
    t.h.Step(30);
    TapNamed(t, "TakeButton");
}

/// Taps through the villager's lines until the dialogue has ended.
void FinishDialogue(Farm& t) {
    for (int i = 0; i < 600 && game::UIManager::instance->questUI->IsInDialog(); ++i) t.h.Tap({640, 360});
}

const std::vector<ScreenState>& FarmStates() {
    static const std::vector<ScreenState> states = {
        {"Field", [](Farm&) {}},
        {"Shop", [](Farm&) { game::UIManager::instance->shopUI->Toggle(); }},
        {"ShopSelling",
         [](Farm& t) {
             game::UIManager::instance->shopUI->Toggle();
             t.h.Step(30);
             game::UIManager::instance->shopUI->ShowSell();
         }},
        {"Bag", [](Farm& t) { TapNamed(t, "BagButton"); }},
        {"BagSlotChosen",
         [](Farm& t) {
             TapNamed(t, "BagButton");
             t.h.Step(30);
             TapNamed(t, "Slot0");
         }},
        {"Workshop", [](Farm& t) { TapNamed(t, "WorkshopButton"); }},
        {"Store", [](Farm& t) { t.scene.store->SetActive(true); }},
        {"Statistics", [](Farm& t) { t.scene.share->Show(); }},
        {"QuestSelection", [](Farm&) { game::UIManager::instance->ShowQuestSelection(); }},
        {"VillagerDialogue", TakeFirstQuest},
        {"QuestTaken",
         [](Farm& t) {
             TakeFirstQuest(t);
             FinishDialogue(t);
         }},
        {"RentMessage", [](Farm&) { game::PopUpManager::instance->rent->ShowStarting(); }},
        {"RentFailed", [](Farm&) { game::PopUpManager::instance->rent->ShowFailed(); }},
        {"RentAmount", [](Farm&) { game::PopUpManager::instance->ShowRentAmount(); }},
        {"DayChange", [](Farm&) { game::PopUpManager::instance->ShowDayChange(); }},
        {"News", [](Farm&) { game::PopUpManager::instance->ShowNews(AnyPower()); }},
        {"Gift",
         [](Farm& t) {
             const auto& stacks = t.scene.bag->GetObject().GetComponent<Torvane::Kaddo::InventoryController>()->Items();
             game::PopUpManager::instance->ShowGift(*stacks.front());
         }},
        {"Reward", [](Farm&) { game::PopUpManager::instance->ShowReward(AnyPower()); }},
        {"CurrentQuest",
         [](Farm& t) {
             TakeFirstQuest(t);
             FinishDialogue(t);
             game::PopUpManager::instance->ShowCurrentQuest();
         }},
        {"NextDayConfirmation", [](Farm&) { game::PopUpManager::instance->ShowNextDayConfirmation(); }},
        {"EndOfWeek", [](Farm&) { game::PopUpManager::instance->popEndOfWeek->Show(); }},
        {"PurchaseQuestion",
         [](Farm& t) {
             (void)engine::services::DesktopServiceOverlay::Install(t.h.engine);
             t.scene.store->SetActive(true);
             t.h.Step();
             game::IAPManager::instance->BuyProduct(game::product::cash_150);
         }},
    };
    return states;
}

/// With FARM_SCREENSHOT_DIR set, each checked state is also painted there as <suite>_<state>.png to look at.
void SaveShot(engine::sdl::OffscreenPresenter& desk, engine::Engine& engine, const std::string& name) {
    const char* dir = std::getenv("FARM_SCREENSHOT_DIR");
    if (!dir || !*dir) return;
    EXPECT_TRUE(engine::sdl::SavePicture(desk.Paint(engine.Draw()), std::string(dir) + "/" + name + ".png"));
}

class FarmScreensFit : public farm_testing::FarmSceneTest, public ::testing::WithParamInterface<ScreenState> {
protected:
    engine::sdl::OffscreenPresenter measurer;
};

TEST_P(FarmScreensFit, EveryTextFitsItsBoxAndEverySpriteHasAPicture) {
    ASSERT_TRUE(measurer.Ok());
    Start();
    Farm farm{h, scene};
    GetParam().arrange(farm);
    h.Step(90);  // show animations and typewriters settle
    SaveShot(measurer, h.engine, std::string("Farm_") + GetParam().name);
    const auto faults = desktop_check::ScreenFaults(h.engine, measurer);
    EXPECT_TRUE(faults.empty()) << GetParam().name << ":\n" << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(Farm, FarmScreensFit, ::testing::ValuesIn(FarmStates()),
                         [](const ::testing::TestParamInfo<ScreenState>& info) { return std::string(info.param.name); });

}  // namespace
