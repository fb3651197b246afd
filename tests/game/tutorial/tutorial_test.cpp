// The tutorial: stepping through the steps, the two checkers frame by frame, the presetters, and a whole run of
// the authored sequence over the farm ending with the stored finished mark.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/settings/stored_settings.h"
#include "game/content/item_catalog.h"
#include "game/data_manager.h"
#include "game/farming/tiles_controller.h"
#include "game/item/inventory_manager.h"
#include "game/item/item_kinds.h"
#include "game/run/level_manager.h"
#include "game/tutorial/tutorial_builder.h"
#include "game/tutorial/tutorial_checkers.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_presetters.h"
#include "game/tutorial/tutorial_texts.h"
#include "kaddo/inventory_controller.h"
#include "support/farm_test_scene.h"
#include "support/harness.h"

namespace {

using game::TilesController;
using game::TutorialManager;
using game::TutorialUIController;
using Torvane::Kaddo::InventoryItem;
using Torvane::Kaddo::InventoryItemSettings;
using STATE = TilesController::STATE;

// Drives the manager directly, with a shared journal recording the order in which the steps' show
// and hide events arrive.
TEST(TutorialManagerTest, StepsAdvanceOneAtATimeAndStopPastTheLast) {
    testing_support::Harness h;
    std::vector<std::string> journal;
    auto* manager = h.engine.CreateObject("Tutorial")->AddComponent<TutorialManager>();
    std::vector<TutorialUIController*> steps;
    for (int i = 0; i < 3; ++i) {
        auto* step = h.engine.CreateObject("Step" + std::to_string(i))->AddComponent<TutorialUIController>();
        // Listeners see the step shown in both events.
        step->onShow.AddListener([&journal, step, i] {
            // The "!" suffix marks an event raised while the step's object was inactive. The
            // expected lists hold no "!", so showing must activate the object before onShow, and
            // hiding must raise onHide before deactivating it.
            journal.push_back("show" + std::to_string(i) + (step->GetObject().ActiveSelf() ? "" : "!"));
        });
        step->onHide.AddListener([&journal, step, i] {
            journal.push_back("hide" + std::to_string(i) + (step->GetObject().ActiveSelf() ? "" : "!"));
        });
        // Just the first step starts active, matching the index 0 the manager starts from.
        step->GetObject().SetActive(i == 0);
        manager->arrTutorial.emplace_back(step);
        steps.push_back(step);
    }
    ASSERT_EQ(TutorialManager::instance.Get(), manager);

    steps[2]->Next();  // a hidden step's button does nothing
    EXPECT_TRUE(journal.empty());
    // One advance comes through a step's button and the next through the manager. Both must hide
    // the current step before showing the following one, and take the index from 0 to 2.
    steps[0]->Next();
    manager->NextTutorial();
    EXPECT_EQ(journal, (std::vector<std::string>{"hide0", "show1", "hide1", "show2"}));
    EXPECT_EQ(manager->intState(), 2);
    manager->HideTutorial();  // hides without moving on
    EXPECT_EQ(manager->intState(), 2);
    EXPECT_FALSE(steps[2]->GetObject().ActiveSelf());
    // HideTutorial left the last step hidden, so it is switched back on to give the final advance
    // something to hide. The index then reaches 3, the number of steps, which means finished.
    steps[2]->GetObject().SetActive(true);
    manager->NextTutorial();
    EXPECT_EQ(manager->intState(), 3);
    // Clearing the journal here leaves it to catch events raised past the end; with the index at
    // 3, both calls must change nothing.
    journal.clear();
    manager->NextTutorial();
    manager->HideTutorial();
    EXPECT_EQ(manager->intState(), 3);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(steps[0]->GetObject().ActiveSelf() || steps[1]->GetObject().ActiveSelf() ||
                 steps[2]->GetObject().ActiveSelf());

    // A later copy takes over.
    auto* later = h.engine.CreateObject("Tutorial2")->AddComponent<TutorialManager>();
    EXPECT_EQ(TutorialManager::instance.Get(), later);
}

// Each case gets a harness of its own, so whether a checker is armed cannot carry over from one
// row to the next.
TEST(InventoryCheckerTest, FiresOnEveryChangeToHolding) {
    struct Case {
        const char* name;
        bool isSame;
        int asked;
        std::vector<int> amounts;  ///< held in frames 1, 2, ...
        std::vector<int> fires;    ///< the frames onComplete was raised in
    };
    // In the first row, asking for at least 3: 0 is too few, 3 fires in frame 2, 5 still holds and
    // stays quiet, 2 breaks the condition, 3 fires again in frame 5, and 4 stays quiet.
    const Case cases[] = {
        {"at least: rises, stays quiet, re-arms", false, 3, {0, 3, 5, 2, 3, 4}, {2, 5}},
        {"exact: 3 to 4 re-arms, back to 3 fires", true, 3, {3, 4, 3}, {1, 3}},
        {"exact: 5 never satisfies 3", true, 3, {5, 5, 5}, {}},
        {"empty list passes at once", false, 0, {0, 1}, {1}},
    };
    for (const Case& c : cases) {
        testing_support::Harness h;
        InventoryItem carrot{InventoryItemSettings{.ItemName = "Carrot", .MaxAmount = 99}};
        auto* object = h.engine.CreateObject("Checker");
        auto* bag = object->AddComponent<Torvane::Kaddo::InventoryController>();
        auto* checker = object->AddComponent<game::InventoryTutorialCheckerController>();
        checker->inventoryController = bag;
        checker->isSame = c.isSame;
        // With nothing asked the list stays empty, and an empty list counts as satisfied from the
        // first frame.
        if (c.asked > 0) checker->arrItemsToCheck = {{&carrot, c.asked}};
        int frame = 0;
        std::vector<int> fires;
        // The listener reads the frame counter by reference, and the counter rises before each
        // Step, so the recorded numbers match the 1-based frames in the table.
        checker->onComplete.AddListener([&] { fires.push_back(frame); });
        for (int amount : c.amounts) {
            ++frame;
            // The table holds totals, not changes, so the difference is worked out here: going
            // from 5 to 2 removes 3, and an unchanged total leaves the bag untouched.
            const int have = bag->GetItemAmount(&carrot);
            if (amount > have) bag->AddItem(&carrot, amount - have);
            if (amount < have) bag->RemoveItem(&carrot, have - amount);
            h.Step();
        }
        EXPECT_EQ(fires, c.fires) << c.name;
    }
}

/// A farm of one land of nine tiles, with the item catalog's definitions.
class TutorialFarmTest : public ::testing::Test {
protected:
    // Settings held in memory give every test an empty store, so a finished mark written by one
    // cannot hide the tutorial in another.
    TutorialFarmTest() { engine::StoredSettings::SetCurrent(std::make_unique<engine::MemorySettings>()); }
    // The body runs before the members are destroyed, so the static handle is let go while the
    // engine still exists.
    ~TutorialFarmTest() override {
        game::DataManager::instance.Reset();
        engine::StoredSettings::SetCurrent(nullptr);
    }
    // Kept out of the constructor so that a test can create objects ahead of the farm, as the full
    // run does with its data manager.
    void Build() { farm = game::FarmTestScene::Build(h.engine); }
    [[nodiscard]] TilesController* Tile(int i) const { return farm.Tile(0, i); }

    testing_support::Harness h;
    game::FarmTestScene farm;
    const game::ItemCatalog& catalog = game::ItemCatalog::Game();
};

// Unlike the inventory checker, this one does not re-arm: once it has fired, losing and regaining
// the state must not raise the event again.
TEST_F(TutorialFarmTest, TheTileCheckerFiresOnceWhenEveryTileHasTheState) {
    Build();
    h.Step(2);
    for (int i = 0; i < 4; ++i) Tile(i)->SpawnForage("");  // bare grass to start from
    auto* checker = h.engine.CreateObject("Till")->AddComponent<game::TutorialLandStateCheckerController>();
    for (int i = 0; i < 4; ++i) checker->arrTiles.emplace_back(Tile(i));
    // The empty handle lands between the second and third tiles. It must be skipped; treating it
    // as an unmet tile would keep the checker from ever firing.
    checker->arrTiles.insert(checker->arrTiles.begin() + 2, engine::Handle<TilesController>());  // an empty entry
    int fires = 0;
    int firedAt = -1;
    int frame = 0;
    checker->onComplete.AddListener([&] {
        ++fires;
        firedAt = frame;
    });
    // One tile changes per frame, so frames 1 to 3 still have unmet tiles and frame 4 is the
    // earliest in which the checker may fire.
    for (frame = 1; frame <= 4; ++frame) {
        Tile(frame - 1)->SetState(STATE::GROUND);
        h.Step();
    }
    EXPECT_EQ(fires, 1);
    EXPECT_EQ(firedAt, 4);
    // The condition is broken for one frame and then restored, with the count expected to stay at
    // 1.
    Tile(0)->SetState(STATE::GRASS);
    h.Step();
    Tile(0)->SetState(STATE::GROUND);
    h.Step(2);
    EXPECT_EQ(fires, 1);

    // No tiles: it fires in its first frame; switched off, it never looks.
    auto* empty = h.engine.CreateObject("Empty")->AddComponent<game::TutorialLandStateCheckerController>();
    int emptyFires = 0;
    empty->onComplete.AddListener([&] { ++emptyFires; });
    auto* idle = h.engine.CreateObject("Idle");
    auto* off = idle->AddComponent<game::TutorialLandStateCheckerController>();
    // Switched off before the next Step, so this checker never gets a frame, although its empty
    // list would pass at once.
    idle->SetActive(false);
    int offFires = 0;
    off->onComplete.AddListener([&] { ++offFires; });
    h.Step(3);
    EXPECT_EQ(emptyFires, 1);
    EXPECT_EQ(offFires, 0);
}

/// A slot whose own form of Initialize is the one the presetter must reach.
class RecordingSlot : public game::ItemUIController {
public:
    void Initialize(Stack _item) override {
        // The copy has to be taken first, because the next line moves the stack out of the
        // parameter.
        shown = _item;
        ItemUIController::Initialize(std::move(_item));
    }
    Stack shown;
};

TEST_F(TutorialFarmTest, PresettersPutACropAForageAndAStackInPlace) {
    Build();
    auto* turnip = catalog.As<game::SeedItemController>("Turnip Seed");
    ASSERT_NE(turnip, nullptr);
    RecordingSlot* slot = nullptr;
    // The results are read without a Step, so the presetters must have done their work by the time
    // Build returns.
    h.Build([&](engine::Engine& e) {
        auto* crop = Tile(0)->GetObject().AddComponent<game::TileTutorialHelperController>();
        crop->seed = turnip;
        auto* stone = Tile(1)->GetObject().AddComponent<game::TileTutorialHelperController>();
        stone->strForage = "Stone";
        auto* slotObject = e.CreateObject("Slot");
        slot = slotObject->AddComponent<RecordingSlot>();
        // The helper sits on the same object as the slot and must go through the virtual
        // Initialize; a call bound to the base class would leave `shown` empty.
        slotObject->AddComponent<game::UIToolTutorialHelperController>()->_item =
            std::make_shared<Torvane::Kaddo::InventoryItemInstance>(turnip, 4);
        // This object has no tile beside the helper. That must end in the one kNoTile message
        // compared at the end, not in a crash.
        e.CreateObject("Stray")->AddComponent<game::TileTutorialHelperController>();
    });
    EXPECT_EQ(Tile(0)->seed(), turnip);
    // A preset crop counts as just planted: already watered, with no growth days and no forage on
    // its tile.
    EXPECT_EQ(Tile(0)->state(), STATE::WATERED);
    EXPECT_EQ(Tile(0)->intGrowDays(), 0);
    EXPECT_EQ(Tile(0)->forage(), nullptr);
    ASSERT_NE(Tile(1)->forage(), nullptr);
    EXPECT_EQ(Tile(1)->forage()->GetObject().GetName(), "Stone");
    EXPECT_EQ(Tile(1)->seed(), nullptr);
    ASSERT_TRUE(slot->shown);
    EXPECT_EQ(slot->shown->Item(), turnip);
    EXPECT_EQ(slot->shown->Amount(), 4);
    EXPECT_EQ(h.log.Problems(), std::vector<std::string>{std::string(game::tutorial_texts::kNoTile)});
}

TEST_F(TutorialFarmTest, TheAuthoredSequenceRunsFromWelcomeToTheStoredMark) {
    // Finishing the tutorial asks for a scene load, and this empty scene gives it something to
    // open.
    h.engine.RegisterScene(0, "Title", [](engine::Engine&) {});
    h.engine.CreateObject("DataManager")->AddComponent<game::DataManager>();
    Build();
    auto* seedItem = catalog.As<game::SeedItemController>("Turnip Seed");
    auto* coin = catalog.Find("Coin");
    ASSERT_NE(seedItem, nullptr);
    ASSERT_NE(coin, nullptr);
    auto* canvas = h.engine.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    Torvane::Kaddo::InventoryController* bag = farm.manager->inventoryController();
    game::TutorialSceneObjects objects;
    objects.canvas = canvas;
    objects.bag = bag;
    objects.tilesToWork = {Tile(0), Tile(1), Tile(2)};
    objects.seedItem = seedItem;
    objects.intSeedsAfterPlanting = 2;
    objects.cropTile = Tile(4);
    objects.cropSeed = seedItem;
    objects.harvestItem = seedItem->itemHarvest;
    objects.coin = coin;
    objects.intCoinsAfterSelling = 60;
    objects.forageTile = Tile(5);
    // The presetters act during this call, which is why the crop on tile 4 and the stone on tile 5
    // are checked before any frame runs.
    const game::TutorialControllers tutorial = game::BuildTutorial(objects);
    ASSERT_EQ(tutorial.steps.size(), 7u);
    ASSERT_NE(objects.harvestItem, nullptr);
    EXPECT_EQ(Tile(4)->seed(), seedItem);
    EXPECT_EQ(Tile(5)->forage()->GetObject().GetName(), "Stone");
    h.Step(2);
    for (int i = 0; i < 3; ++i) Tile(i)->SpawnForage("");
    EXPECT_EQ(tutorial.manager->intState(), 0);
    EXPECT_TRUE(tutorial.steps[0]->GetObject().ActiveSelf());
    EXPECT_FALSE(tutorial.steps[1]->GetObject().ActiveSelf());

    const auto state = [&] { return tutorial.manager->intState(); };
    // A button moves the tutorial at once, whereas the steps driven by a checker need a Step
    // before the index changes.
    tutorial.steps[0]->GetObject().GetComponentInChildren<engine::Button>()->Click();
    EXPECT_EQ(state(), 1);
    h.Step();
    EXPECT_EQ(state(), 1);  // three tiles to till
    for (int i = 0; i < 3; ++i) Tile(i)->SetState(STATE::GROUND);
    h.Step();
    EXPECT_EQ(state(), 2);
    // Brings the seeds down to the 2 set in intSeedsAfterPlanting, whatever the bag started with:
    // holding 9 would remove 7.
    const int seeds = bag->GetItemAmount(seedItem);
    bag->RemoveItem(seedItem, seeds - 2);
    h.Step();
    EXPECT_EQ(state(), 3);
    for (int i = 0; i < 3; ++i) Tile(i)->SetState(STATE::WATERED);
    h.Step();
    EXPECT_EQ(state(), 4);
    bag->AddItem(objects.harvestItem, 2);
    h.Step();
    EXPECT_EQ(state(), 5);
    const int coins = bag->GetItemAmount(coin);
    // Tops the coins up to the 60 set in intCoinsAfterSelling, allowing for any already in the
    // bag.
    bag->AddItem(coin, 60 - coins);
    h.Step();
    EXPECT_EQ(state(), 6);
    // The harvest checker, now hidden with its step, does not move the tutorial again when the items come back.
    bag->RemoveItem(objects.harvestItem, 2);
    h.Step();
    bag->AddItem(objects.harvestItem, 1);
    h.Step();
    EXPECT_EQ(state(), 6);
    EXPECT_FALSE(engine::StoredSettings::Current().Has("Tutorial"));

    // The last step's button takes the index from 6 to 7, the number of steps, and that is what
    // writes the mark and requests the load.
    tutorial.steps[6]->GetObject().GetComponentInChildren<engine::Button>()->Click();
    EXPECT_EQ(state(), 7);
    EXPECT_EQ(engine::StoredSettings::Current().GetInt("Tutorial", 0), 1);
    EXPECT_TRUE(h.engine.LoadPending());
    // Read after the scene change, so the data manager has to outlive the load and see the mark
    // just stored.
    EXPECT_FALSE(game::DataManager::instance->ShowTutorial());
}

}  // namespace
