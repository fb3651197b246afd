// Villagers and quests: the relation formulas, the offered quest, and taking, checking and completing a quest
// against the bag with its reward.
#include <gtest/gtest.h>

#include "../power/power_fixture.h"
#include "game/npc/npc_data.h"
#include "game/power/power_controller.h"
#include "game/power/power_manager.h"
#include "game/power/power_texts.h"

namespace {

using game::NPCData;
using game::QuestData;
using Torvane::Kaddo::InventoryItem;
using Torvane::Kaddo::InventoryItemSettings;

// Three levels make one relation level, capped at 5, and the step counts 1 to 3 within it: 14
// gives 14 / 3 = 4 and 14 % 3 + 1 = 3, while 20 would give 6 and is held at 5. Levels below 0 read
// 0 for both.
TEST(NPCDataTest, RelationLevelAndStepAtTheirBounds) {
    struct Case {
        int level, relation, step;
    };
    const Case cases[] = {{0, 0, 1},  {1, 0, 2},  {2, 0, 3},  {3, 1, 1},  {14, 4, 3},
                          {15, 5, 1}, {20, 5, 3}, {-1, 0, 0}, {-2, 0, 0}, {-4, 0, 0}};
    NPCData npc;
    for (const Case& c : cases) {
        npc.intLevel = c.level;
        EXPECT_EQ(npc.intRelationLevel(), c.relation) << c.level;
        EXPECT_EQ(npc.intRelationSubLevel(), c.step) << c.level;
    }
}

// The level serves as an index clamped to the list: 3 and 5 stay on the last of three quests, and
// -1 gives the first. With no quests there is nothing to clamp to, so the result is null.
TEST(NPCDataTest, TheLastQuestIsOfferedAgainOnceTheOthersAreDone) {
    NPCData npc;
    EXPECT_EQ(npc.getActiveQuest(), nullptr);
    QuestData a, b, c;
    npc.arrQuest = {&a, &b, &c};
    const std::pair<int, QuestData*> cases[] = {{0, &a}, {1, &b}, {2, &c}, {3, &c}, {5, &c}, {-1, &a}};
    for (const auto& [level, quest] : cases) {
        npc.intLevel = level;
        EXPECT_EQ(npc.getActiveQuest(), quest) << level;
    }
}

// Sets up a villager with two quests, the first of which asks for 3 carrots and 2 wood and pays
// with a rent discount. The reward is tied to the quest only by its ID, which the power manager
// looks up, so both strings must match.
class QuestTest : public ::testing::Test, public power_testing::FarmFixture {
protected:
    QuestTest() {
        manager = h.engine.CreateObject("PowerManager")->AddComponent<game::PowerManager>();
        reward = h.engine.CreateObject("LandlordMood")->AddComponent<game::PowerController>();
        reward->strID = "LandlordMood";
        reward->sprIcon = "reward_rent";
        reward->strDescription = "Rent 10% lower";
        engine::AuthoredCall call;
        // The reward's effect is bound by class and method name with 10 as its argument; the check
        // catches a name the registry does not know.
        EXPECT_TRUE(
            registry.MakeCall(engine::Handle<engine::Object>(level), "LevelManager", "DiscountRent", 10.0f, call));
        reward->onActivate.AddCall(call);
        manager->arrPowerController.emplace_back(reward);
        // Ten percent off 85 leaves 76.5, which ends up as 76 once the reward is granted.
        level->intRent = 85;

        quest.strRewardID = "LandlordMood";
        quest.arrItemRequest = {{&carrot, 3}, {&wood, 2}};
        npc.strName = "Mira";
        // The second quest lets tests see the villager move on when the level rises.
        npc.arrQuest = {&quest, &next};
    }

    InventoryItem carrot{InventoryItemSettings{.ItemName = "Carrot", .MaxAmount = 99}};
    InventoryItem wood{InventoryItemSettings{.ItemName = "Wood", .MaxAmount = 99}};
    InventoryItem fiber{InventoryItemSettings{.ItemName = "Fiber", .MaxAmount = 99}};
    game::PowerManager* manager = nullptr;
    game::PowerController* reward = nullptr;
    QuestData quest, next;
    NPCData npc;
};

// Level 1 picks the second quest. The icon and description of a quest are not stored in it but
// come from the power named by its reward ID.
TEST_F(QuestTest, TakingAQuestSelectsTheVillagersActiveQuest) {
    npc.intLevel = 1;
    level->SelectNPC(&npc);
    EXPECT_EQ(level->npcSelected, &npc);
    EXPECT_EQ(level->questSelected, &next);
    EXPECT_EQ(quest.sprIcon(), "reward_rent");
    EXPECT_EQ(quest.strRewardDescription(), "Rent 10% lower");
}

// Wood is one short while the carrots suffice, so the whole request must be checked before
// anything is removed; otherwise the 3 carrots would already be gone.
TEST_F(QuestTest, OneUnitShortTakesNothingAndShowsNothing) {
    (void)bag->AddItem(&carrot, 3);
    (void)bag->AddItem(&wood, 1);
    (void)bag->AddItem(&fiber, 5);
    level->SelectNPC(&npc);
    EXPECT_FALSE(level->CheckQuestResult());
    level->CheckQuest();
    EXPECT_EQ(bag->GetItemAmount(&carrot), 3);
    EXPECT_EQ(bag->GetItemAmount(&wood), 1);
    EXPECT_TRUE(h.log.Entries().empty());
    // The quest stays selected, so the player can come back with the missing item.
    EXPECT_EQ(level->questSelected, &quest);
}

// The screens' part (success lines first, the reward pop-up, the tool bars) is played with the real screens in
// the quest screen's tests; here there are none, which is said once, and the reward follows at once.
TEST_F(QuestTest, CompletingRemovesTheRequestThenRewardsAndRaisesTheLevel) {
    (void)bag->AddItem(&carrot, 4);
    (void)bag->AddItem(&wood, 2);
    (void)bag->AddItem(&fiber, 5);
    level->SelectNPC(&npc);
    ASSERT_TRUE(level->CheckQuestResult());
    level->CheckQuest();
    // Four carrots were held and three asked for.
    EXPECT_EQ(bag->GetItemAmount(&carrot), 1);  // the surplus stays
    EXPECT_EQ(bag->GetItemAmount(&wood), 0);
    EXPECT_EQ(bag->GetItemAmount(&fiber), 5);
    EXPECT_EQ(h.log.Messages(engine::LogLevel::Info), std::vector<std::string>{"Quest Complete"});
    EXPECT_EQ(level->intRent, 76);
    // Raising the level is what retires this quest, as it indexes the villager's list.
    EXPECT_EQ(npc.intLevel, 1);
    EXPECT_EQ(level->questSelected, nullptr);
    EXPECT_EQ(level->npcSelected, nullptr);
    // Granting the reward and closing the quest must still happen when neither screen exists; each
    // is reported once, in this order.
    EXPECT_EQ(h.log.Problems(), (std::vector<std::string>{std::string(game::power_texts::kNoQuestScreen),
                                                          std::string(game::power_texts::kNoPopUps)}));
    // Selecting the same villager again now offers the second quest.
    level->SelectNPC(&npc);
    EXPECT_EQ(level->questSelected, &next);
}

// Both selections are cleared, but the level stays at 0, so the same quest would be offered again.
TEST_F(QuestTest, EndingWithoutSuccessGrantsNothingButStillClosesTheQuest) {
    level->SelectNPC(&npc);
    level->EndQuestDialog(false);
    EXPECT_EQ(level->intRent, 85);
    EXPECT_EQ(npc.intLevel, 0);
    EXPECT_EQ(level->questSelected, nullptr);
    EXPECT_EQ(level->npcSelected, nullptr);
}

// A reward ID without a power must not block the villager: the level still rises to 1 and the rent
// stays at 85. No pop-up warning appears, since there is no reward to show.
TEST_F(QuestTest, AnUnknownRewardIsWarnedAboutAndTheVillagerStillMovesOn) {
    quest.strRewardID = "Nowhere";
    level->SelectNPC(&npc);
    level->EndQuestDialog(true);
    EXPECT_EQ(h.log.Problems(), (std::vector<std::string>{game::power_texts::NoRewardPower("Nowhere"),
                                                          std::string(game::power_texts::kNoQuestScreen)}));
    EXPECT_EQ(npc.intLevel, 1);
    EXPECT_EQ(level->intRent, 85);
    EXPECT_EQ(quest.sprIcon(), "");
}

// CheckQuestResult answers false and CheckQuest takes nothing, with one log entry for the two
// calls together.
TEST_F(QuestTest, NoSelectedQuestDoesNothing) {
    (void)bag->AddItem(&carrot, 9);
    EXPECT_FALSE(level->CheckQuestResult());
    level->CheckQuest();
    EXPECT_EQ(bag->GetItemAmount(&carrot), 9);
    EXPECT_EQ(h.log.Problems(), std::vector<std::string>{std::string(game::power_texts::kNoQuestSelected)});
}

}  // namespace
