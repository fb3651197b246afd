// The quest screens over a real run: the selection leaving one villager out, the cards, taking a quest once per
// showing, the dialogue with its typewriter, the quest window counting the bag, and completing a quest.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/local_analytics.h"
#include "engine/services/services.h"
#include "engine/ui/rect_transform.h"
#include "game/data_manager.h"
#include "game/item/inventory_manager.h"
#include "game/npc/npc_data.h"
#include "game/power/power_controller.h"
#include "game/power/power_manager.h"
#include "game/run/level_manager.h"
#include "game/support/run_start.h"
#include "game/support/shop_stock.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/quest/quest_hud_controller.h"
#include "game/ui/quest/quest_item_controller.h"
#include "game/ui/quest/quest_screen_builder.h"
#include "game/ui/quest/quest_texts.h"
#include "game/ui/quest_ui_controller.h"
#include "game/ui/ui_manager.h"
#include "kaddo/inventory_controller.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace {

using game::LevelManager;
using game::NPCData;
using game::QuestData;
using Torvane::Kaddo::InventoryItem;
using Torvane::Kaddo::InventoryItemSettings;

/// Four villagers with one quest each (Ana's asks for three kinds), the quest screen, the quest window, the
/// screen and pop-up managers, a reward power and both analytics services writing one journal. The run's own
/// start has finished before the screens exist, so each test opens the selection itself.
class QuestScreenTest : public ::testing::Test {
protected:
    QuestScreenTest() {
        services.InstallEvents(
            std::make_unique<engine::services::RecordingEventAnalytics>(services.Completions(), journal));
        services.InstallProgression(std::make_unique<engine::services::RecordingProgressionAnalytics>(journal));
        auto& e = h.engine;
        e.CreateObject("DataManager")->AddComponent<game::DataManager>();
        auto* bagObject = e.CreateObject("Bag");
        bag = bagObject->AddComponent<Torvane::Kaddo::InventoryController>();
        bag->SetLimit(false);
        bagObject->AddComponent<game::InventoryManager>();
        powers = e.CreateObject("Powers")->AddComponent<game::PowerManager>();
        reward = e.CreateObject("Fertile", &powers->GetObject())->AddComponent<game::PowerController>();
        reward->strID = "Fertile";
        reward->sprIcon = "IconFertile";
        reward->strDescription = "Crops grow faster";
        reward->onActivate.AddListener(
            [this] { journalGame.push_back("reward active, level " + std::to_string(ana.intLevel)); });
        powers->arrPowerController.emplace_back(reward);

        for (const auto& [npc, name] : std::initializer_list<std::pair<NPCData*, const char*>>{
                 {&ana, "Ana"}, {&bo, "Bo"}, {&cy, "Cy"}, {&dee, "Dee"}}) {
            npc->strName = name;
            npc->sprAvatar = std::string("Avatar") + name;
        }
        anaQuest.strRewardID = "Fertile";
        anaQuest.arrItemRequest = {{&carrot, 3}, {&wood, 2}, {&stone, 1}};
        anaQuest.arrDialogueStart = {{"AnaHappy", &ana, "Bring me carrots."}, {"AnaWink", &ana, "Thanks!"}};
        anaQuest.arrDialogueSuccess = {{"AnaHappy", &ana, "Wonderful."}};
        ana.arrQuest = {&anaQuest};
        boQuest.strRewardID = "Fertile";
        boQuest.arrItemRequest = {{&carrot, 3}, {&wood, 1}};
        bo.arrQuest = {&boQuest};
        cy.arrQuest = {&cyQuest};
        dee.arrQuest = {&deeQuest};

        // The run starts before the screens below exist; its set-up only needs the shop's stock.
        testing_support::AddShopStock(e);
        level = e.CreateObject("LevelManager")->AddComponent<LevelManager>();
        level->itemCoin = &coin;
        level->arrNPCs = {&ana, &bo, &cy, &dee};
        testing_support::FinishRunStart(h, *level);

        h.Build([&](engine::Engine& engine) {
            canvas = engine.CreateObject("Canvas");
            canvas->AddComponent<engine::RectTransform>();
            canvas->AddComponent<engine::Canvas>();
            hudTop = engine.CreateObject("TopBar", canvas);
            hudTop->AddComponent<engine::RectTransform>();
            ui = canvas->AddComponent<game::UIManager>();
            ui->arrObjHUD = {hudTop};
            ui->onRefreshInventoryTools.AddListener([this] { journalGame.push_back("tools refreshed"); });
            screen = game::BuildQuestScreen(*canvas, {});
            ui->questUI = screen;
            window = game::BuildQuestHUD(*hudTop);
            pops = engine.CreateObject("PopUps")->AddComponent<game::PopUpManager>();
            auto* rewardObject = engine.CreateObject("Reward", canvas);
            rewardObject->AddComponent<engine::RectTransform>();
            pops->popReward = &game::PopUpController::AddTo(*rewardObject);
            rewardObject->SetActive(false);
        });
        h.Step();
        journal->clear();
    }
    ~QuestScreenTest() override { game::DataManager::instance.Reset(); }

    /// Opens the selection with `leftOut` as the villager left out.
    void Open(int leftOut) {
        engine::Random::ScriptInts({leftOut});
        screen->Initialize();
    }
    [[nodiscard]] game::QuestItemController& Card(std::size_t i) const { return *screen->arrQuestItem.at(i).Get(); }
    [[nodiscard]] std::vector<std::string> Shown(const game::QuestItemController& card) const {
        std::vector<std::string> out;
        for (const auto& line : card.listRequest)
            out.push_back(line->imgIcon->sprite + " " + line->txtAmount->GetText());
        return out;
    }
    /// The analytics events the event service recorded since the last call.
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const auto& line : *journal)
            if (line.rfind("events.Record", 0) == 0) out.push_back(line.substr(std::string("events.Record ").size()));
        journal->clear();
        return out;
    }
    void Tap() {
        h.Press({5, 5});
        h.Step();
        h.Release();
        h.Step();
    }
    /// Taps until the dialogue is over: each line once to finish its typing, once to move on.
    void FinishDialog() {
        for (int i = 0; i < 20 && screen->IsInDialog(); ++i) Tap();
        ASSERT_FALSE(screen->IsInDialog());
    }
    [[nodiscard]] std::string Dialog() const { return screen->txtDialog->GetText(); }
    void Hold(int count, const InventoryItem& item) {
        const int have = bag->GetItemAmount(&item);
        if (count > have) bag->AddItem(const_cast<InventoryItem*>(&item), count - have);
        if (count < have) bag->RemoveItem(const_cast<InventoryItem*>(&item), have - count);
    }

    testing_support::TempFolder folder;
    testing_support::Harness h;
    engine::services::Services services{h.engine, folder.Path()};
    std::shared_ptr<engine::services::AnalyticsJournal> journal =
        std::make_shared<engine::services::AnalyticsJournal>();
    std::vector<std::string> journalGame;
    InventoryItem coin{InventoryItemSettings{.ItemName = "Coin", .MaxAmount = 9999}};
    InventoryItem carrot{InventoryItemSettings{.ItemName = "Carrot", .Icon = "IconCarrot", .MaxAmount = 99}};
    InventoryItem wood{InventoryItemSettings{.ItemName = "Wood", .Icon = "IconWood", .MaxAmount = 99}};
    InventoryItem stone{InventoryItemSettings{.ItemName = "Stone", .Icon = "IconStone", .MaxAmount = 99}};
    NPCData ana, bo, cy, dee;
    QuestData anaQuest, boQuest, cyQuest, deeQuest;
    Torvane::Kaddo::InventoryController* bag = nullptr;
    game::PowerManager* powers = nullptr;
    game::PowerController* reward = nullptr;
    LevelManager* level = nullptr;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* hudTop = nullptr;
    game::UIManager* ui = nullptr;
    game::QuestUIController* screen = nullptr;
    game::QuestHUDController* window = nullptr;
    game::PopUpManager* pops = nullptr;
};

TEST_F(QuestScreenTest, TheSelectionLeavesOneVillagerOutAndKeepsTheListOrder) {
    const std::vector<std::vector<NPCData*>> expected = {
        {&bo, &cy, &dee}, {&ana, &cy, &dee}, {&ana, &bo, &dee}, {&ana, &bo, &cy}};
    for (int leftOut = 0; leftOut < 4; ++leftOut) {
        Open(leftOut);
        std::vector<NPCData*> shown;
        for (std::size_t i = 0; i < 3; ++i) shown.push_back(Card(i).npc());
        EXPECT_EQ(shown, expected[static_cast<std::size_t>(leftOut)]) << leftOut;
        EXPECT_TRUE(screen->GetObject().ActiveSelf());
        EXPECT_TRUE(screen->popPanelQuest->GetObject().ActiveSelf());
        EXPECT_FALSE(screen->objPanelDialog->ActiveSelf());
        EXPECT_EQ(screen->questSelected.Get(), nullptr);
    }
    // Left to chance, each villager is left out about a quarter of the time.
    std::vector<int> outCount(4, 0);
    for (int i = 0; i < 4000; ++i) {
        screen->Initialize();
        for (int v = 0; v < 4; ++v)
            if (std::find(screen->listOffered.begin(), screen->listOffered.end(),
                          level->arrNPCs[static_cast<std::size_t>(v)]) == screen->listOffered.end())
                ++outCount[static_cast<std::size_t>(v)];
    }
    for (int count : outCount) EXPECT_NEAR(count, 1000, 120);
}

TEST_F(QuestScreenTest, ACardShowsTheRelationTheRewardAndTheNeededAmounts) {
    struct Case {
        int level;
        const char* frame;
        const char* subLevel;
    };
    for (const Case& c : {Case{0, "QuestFrame0", "1"}, Case{4, "QuestFrame1", "2"}, Case{20, "QuestFrame5", "3"}}) {
        ana.intLevel = c.level;
        Open(3);  // Dee left out: Ana is on the first card
        game::QuestItemController& card = Card(0);
        ASSERT_EQ(card.npc(), &ana);
        EXPECT_EQ(card.imgFrame->sprite, c.frame) << c.level;
        EXPECT_EQ(card.txtRelationLevel->GetText(), c.subLevel) << c.level;
        EXPECT_EQ(card.imgAvatar->sprite, "AvatarAna");
        EXPECT_EQ(card.imgIcon->sprite, "IconFertile");
        EXPECT_EQ(card.txtRewardInfo->GetText(), "Crops grow faster");
        // Refilled, not appended to; card lines show the need and never count.
        EXPECT_EQ(Shown(card), (std::vector<std::string>{"IconCarrot 3", "IconWood 2", "IconStone 1"})) << c.level;
    }
    Hold(7, carrot);
    h.Step(2);
    EXPECT_EQ(Shown(Card(0)).front(), "IconCarrot 3");
    EXPECT_EQ(Shown(Card(1)), (std::vector<std::string>{"IconCarrot 3", "IconWood 1"}));
}

TEST_F(QuestScreenTest, ACardTakesItsQuestOncePerShowing) {
    Open(3);
    Card(1).OnClick();  // Bo
    Card(1).OnClick();
    Card(0).OnClick();
    screen->OnChoose(&Card(2));
    screen->OnTakeRequest(&cy);
    EXPECT_EQ(level->npcSelected, &bo);
    EXPECT_EQ(level->questSelected, &boQuest);
    EXPECT_EQ(screen->questSelected.Get(), &Card(1));
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            R"({"event":"QuestStart","parameters":{"characterName":"Bo","level":0,"totalDay":1}})"}));
    // Bo's quest has no start lines: the screen closes at once, with the tool bars refreshed and the HUD back.
    EXPECT_FALSE(screen->GetObject().ActiveSelf());
    EXPECT_EQ(journalGame, std::vector<std::string>{"tools refreshed"});
    EXPECT_TRUE(hudTop->ActiveSelf());

    // A new showing takes again, and replaces the taken quest.
    ana.intLevel = 2;
    Open(1);
    Card(0).OnClick();
    EXPECT_EQ(level->npcSelected, &ana);
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            R"({"event":"QuestStart","parameters":{"characterName":"Ana","level":2,"totalDay":1}})"}));
}

TEST_F(QuestScreenTest, TheDialogueTypesEachLineAndMovesOnOnAPressAndRelease) {
    screen->typewriter->charactersPerSecond = 10;  // "Bring me carrots." takes well over a second
    Open(3);
    Card(0).OnClick();
    ASSERT_TRUE(screen->IsInDialog());
    EXPECT_FALSE(hudTop->ActiveSelf());
    EXPECT_TRUE(screen->popPanelDialog->GetObject().ActiveSelf());
    EXPECT_EQ(screen->txtNPCName->GetText(), "Ana");
    EXPECT_EQ(screen->imgAvatar->sprite, "AnaHappy");
    EXPECT_EQ(screen->imgHeart->sprite, "Hearts0");
    h.Step(2);
    ASSERT_TRUE(screen->typewriter->IsTyping());
    EXPECT_NE(Dialog(), "Bring me carrots.");

    Tap();  // finishes the typing, stays on the line
    EXPECT_EQ(Dialog(), "Bring me carrots.");
    EXPECT_FALSE(screen->typewriter->IsTyping());

    h.Press({5, 5});  // held over several frames: the line stays until the release
    h.Step(4);
    EXPECT_EQ(screen->imgAvatar->sprite, "AnaHappy");
    h.Release();
    h.Step();
    EXPECT_EQ(screen->imgAvatar->sprite, "AnaWink");
    EXPECT_TRUE(screen->typewriter->IsTyping());

    Tap();  // skip
    Tap();  // next: the last line is done
    EXPECT_FALSE(screen->IsInDialog());
    EXPECT_FALSE(screen->GetObject().ActiveSelf());
    EXPECT_TRUE(hudTop->ActiveSelf());
    EXPECT_EQ(journalGame, std::vector<std::string>{"tools refreshed"});
    h.Step(30);
    EXPECT_FALSE(screen->popPanelDialog->GetObject().ActiveSelf());
    EXPECT_TRUE(h.log.Problems().empty()) << ::testing::PrintToString(h.log.Problems());
}

TEST_F(QuestScreenTest, TheQuestWindowCountsTheBagAndFolds) {
    Open(3);
    Card(0).OnClick();  // Ana: three kinds
    FinishDialog();
    h.Step();  // the head-up display, hidden while the villager spoke, is back
    ASSERT_EQ(window->questSelected, &anaQuest);
    EXPECT_EQ(window->imgAvatar->sprite, "AvatarAna");
    struct Case {
        int carrots, wood, stone;
        bool folded;
        const char* carrotText;
        bool submit, dot;
    };
    const Case cases[] = {
        {0, 0, 0, false, "0/3", false, false},
        {4, 2, 1, false, "4/3", true, false},
        {4, 2, 1, true, "4/3", true, true},
        {2, 2, 1, true, "2/3", false, false},
    };
    for (const Case& c : cases) {
        Hold(c.carrots, carrot);
        Hold(c.wood, wood);
        Hold(c.stone, stone);
        window->SetShow(!c.folded);
        h.Step();
        EXPECT_EQ(window->listRequest.at(0)->txtAmount->GetText(), c.carrotText);
        EXPECT_EQ(window->btnSubmit->interactable, c.submit) << c.carrotText;
        EXPECT_EQ(window->objNotif->ActiveSelf(), c.dot) << c.carrotText << c.folded;
    }
    // Folding sets the height by the number of lines; the window's animation events keep isShow.
    auto* rect = window->rectOpenQuest.Get();
    window->isShow = true;
    window->ToggleWindow();
    EXPECT_EQ(rect->sizeDelta.y, game::quest_texts::kWindowHeightLong);
    h.AdvanceSeconds(0.5f);
    EXPECT_FALSE(window->isShow);
    window->ToggleWindow();
    h.AdvanceSeconds(0.5f);
    EXPECT_TRUE(window->isShow);

    Open(0);
    Card(0).OnClick();  // Bo: two kinds, no lines
    h.Step(2);
    EXPECT_EQ(window->listRequest.size(), 2u);
    window->ToggleWindow();
    EXPECT_EQ(rect->sizeDelta.y, game::quest_texts::kWindowHeightShort);
}

TEST_F(QuestScreenTest, ACompletedQuestPlaysItsSuccessLinesBeforeTheReward) {
    Open(3);
    Card(0).OnClick();
    FinishDialog();
    h.Step();
    Events();
    journalGame.clear();
    Hold(3, carrot);
    Hold(2, wood);
    Hold(1, stone);

    level->CheckQuest();
    EXPECT_EQ(bag->GetItemAmount(&carrot), 0);
    EXPECT_TRUE(screen->GetObject().ActiveSelf());
    EXPECT_FALSE(screen->popPanelQuest->GetObject().ActiveSelf());
    EXPECT_TRUE(screen->objPanelDialog->ActiveSelf());
    EXPECT_EQ(screen->typewriter->FullText(), "Wonderful.");
    EXPECT_EQ(Events(),
              (std::vector<std::string>{
                  R"({"event":"QuestCompleted","parameters":{"characterName":"Ana","level":0,"totalDay":1}})"}));
    EXPECT_TRUE(journalGame.empty());  // no reward while the villager speaks
    Tap();
    Tap();
    EXPECT_EQ(journalGame, (std::vector<std::string>{"reward active, level 0", "tools refreshed"}));
    EXPECT_EQ(ana.intLevel, 1);
    EXPECT_TRUE(pops->popReward->GetObject().ActiveSelf());
    EXPECT_EQ(pops->strRewardDescription, "Crops grow faster");
    EXPECT_EQ(level->questSelected, nullptr);
    EXPECT_FALSE(screen->GetObject().ActiveSelf());
    // The window keeps its last quest after the quest has ended.
    h.Step();
    EXPECT_EQ(window->questSelected, &anaQuest);
}

TEST_F(QuestScreenTest, RefusedAndBrokenPathsChangeNothingOrSkipThePiece) {
    // Handing in too little: nothing is taken, no dialogue.
    Open(3);
    Card(0).OnClick();
    FinishDialog();
    Events();
    Hold(2, carrot);
    Hold(2, wood);
    Hold(1, stone);
    level->CheckQuest();
    EXPECT_EQ(bag->GetItemAmount(&carrot), 2);
    EXPECT_FALSE(screen->GetObject().ActiveSelf());
    EXPECT_TRUE(Events().empty());

    // The current-quest card with no quest is left empty and cannot take anything.
    auto* card = game::BuildQuestCard(*canvas, screen);
    card->Initialize(&ana);
    card->Initialize(nullptr);
    EXPECT_EQ(card->npc(), nullptr);
    EXPECT_TRUE(card->listRequest.empty());
    EXPECT_EQ(card->txtRewardInfo->GetText(), "");
    EXPECT_EQ(card->imgAvatar->sprite, "");
    Open(3);
    card->OnClick();
    EXPECT_TRUE(screen->IsChoiceOpen());
    EXPECT_EQ(level->npcSelected, &ana);

    // A line without a speaker still shows its text, and the skipped name is logged.
    cy.arrQuest = {&cyQuest};
    cyQuest.arrDialogueStart = {{"Nobody", nullptr, "..."}};
    Open(3);
    Card(2).OnClick();
    EXPECT_EQ(screen->typewriter->FullText(), "...");
    EXPECT_EQ(h.log.Problems(), std::vector<std::string>{std::string(game::quest_texts::kNoSpeaker)});
}

TEST_F(QuestScreenTest, WithoutTheScreenTheRewardFollowsAtOnce) {
    level->SelectNPC(&ana);
    Hold(3, carrot);
    Hold(2, wood);
    Hold(1, stone);
    h.engine.Destroy(&screen->GetObject());
    h.Step();
    level->CheckQuest();
    EXPECT_EQ(ana.intLevel, 1);
    EXPECT_EQ(level->questSelected, nullptr);
}

}  // namespace
