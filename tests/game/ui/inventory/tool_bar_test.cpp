// The tool and seed bars: the hand first, stacks by flag then bag order on pooled slots, removals, highlight, hint.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "game/ui/inventory/bag_fixture.h"
#include "game/ui/inventory/bag_screen_builder.h"

namespace {

using bag_test::Look;
using game::ToolUIController;
using Looks = std::vector<std::string>;

struct Bars : bag_test::Scene {
    explicit Bars(std::vector<std::string> flags = {"Hoe", "Water"}) : flags_(std::move(flags)) {}
    /// Builds the bars over the bag as it is now and lets their start and the pools' first frame run.
    void Build() {
        h.Build([&](engine::Engine& e) {
            auto* canvas = e.CreateObject("Canvas");
            canvas->AddComponent<engine::RectTransform>();
            canvas->AddComponent<engine::Canvas>();
            tools = game::BuildToolBar(*canvas, *bag, flags_);
            seeds = game::BuildSeedBar(*canvas, *bag);
        });
        screens->toolUI = tools;
        screens->seedUI = seeds;
        h.Step();
    }
    void Refresh() const {
        for (ToolUIController* bar : {tools, seeds}) {
            bar->RefreshToolItem();
            bar->UpdateSelectedTool();
        }
    }
    /// The bar's slots as the row shows them: active children in sibling order.
    [[nodiscard]] static Looks Row(const ToolUIController& bar) {
        Looks out;
        for (auto* child : bar.GetObject().Find("Slots")->Children())
            if (auto* slot = child->GetComponent<game::ItemUIController>(); slot && child->ActiveSelf())
                out.push_back(Look(*slot));
        return out;
    }
    [[nodiscard]] game::ItemUIController* SlotOf(const ToolUIController& bar, const std::string& name) const {
        for (auto& s : bar.listItems)
            if (s->HasStack() && s->item()->Item()->ItemName() == name) return s.Get();
        return nullptr;
    }

    std::vector<std::string> flags_;
    ToolUIController* tools = nullptr;
    ToolUIController* seeds = nullptr;
};

TEST(ToolBarTest, TheHandLeadsThenStacksFollowFlagOrderThenBagOrder) {
    Bars s;
    game::ToolItemController both{bag_test::Named("Combo", {"Hoe", "Water"}, 1)};
    s.Put(s.items.can, 1);
    s.Put(both, 1);
    s.Put(s.items.hand, 1);
    s.Put(s.items.hoe, 1);
    s.Put(s.items.berry, 2);
    s.Build();
    // The set-up alone fills in bag order within each flag; the first refresh brings the flag order.
    EXPECT_EQ(Bars::Row(*s.tools), (Looks{"Hand", "Combo", "Hoe", "Watering Can"}));
    s.Refresh();
    // A stack with two of the flags ends at its later flag's place; the hand bears neither and stays in front.
    EXPECT_EQ(Bars::Row(*s.tools), (Looks{"Hand", "Hoe", "Watering Can", "Combo"}));
    EXPECT_EQ(s.tools->listItems.size(), 4u);
    s.Refresh();
    EXPECT_EQ(Bars::Row(*s.tools), (Looks{"Hand", "Hoe", "Watering Can", "Combo"}));
    EXPECT_TRUE(s.tools->isStart);
    s.bag->Items().clear();
}

TEST(ToolBarTest, ToolsThatLeftTheBagGiveTheirSlotsBackAndAnUpgradeTakesItsFlagsPlace) {
    Bars s({"Hoe", "Water", "Axe"});
    game::ToolItemController axe{bag_test::Named("Axe", {"Tool", "Axe"}, 1)};
    s.Put(s.items.hand, 1);
    s.Put(s.items.hoe, 1);
    s.Put(s.items.can, 1);
    s.Put(axe, 1);
    s.Build();
    s.Refresh();
    ASSERT_EQ(Bars::Row(*s.tools), (Looks{"Hand", "Hoe", "Watering Can", "Axe"}));
    game::PoolerContainer& pool = *s.tools->poolItem.Get();
    const auto idle = pool.IdleCount();

    // Two neighbours leave in one refresh; the upgrade arrives at the end of the bag.
    (void)s.bag->RemoveItem(&s.items.hoe, 1);
    (void)s.bag->RemoveItem(&s.items.can, 1);
    (void)s.bag->AddItem(&s.items.ironHoe, 1);
    s.Refresh();
    EXPECT_EQ(Bars::Row(*s.tools), (Looks{"Hand", "Iron Hoe", "Axe"}));
    EXPECT_EQ(s.tools->listItems.size(), 3u);
    EXPECT_EQ(pool.IdleCount(), idle + 1);  // one copy went back, one was taken by the upgrade
    s.bag->Items().clear();
}

TEST(ToolBarTest, TheSelectedToolIsHighlightedAndAClosedBarIgnoresRefreshes) {
    Bars s;
    s.Put(s.items.hand, 1);
    s.Put(s.items.hoe, 1);
    s.Build();
    s.manager->SetTools(&s.items.hoe);  // refreshes both bars through the seam
    EXPECT_EQ(s.SlotOf(*s.tools, "Hoe")->imgBg->sprite, "slot_selected");
    EXPECT_EQ(s.SlotOf(*s.tools, "Hand")->imgBg->sprite, "slot_default");

    s.tools->GetObject().SetActive(false);
    (void)s.bag->AddItem(&s.items.can, 1);
    s.manager->SetTools(&s.items.hand);
    EXPECT_EQ(s.tools->listItems.size(), 2u);
    EXPECT_EQ(s.SlotOf(*s.tools, "Watering Can"), nullptr);
    EXPECT_EQ(s.SlotOf(*s.tools, "Hand")->imgBg->sprite, "slot_selected");  // the highlight still follows
    EXPECT_EQ(s.SlotOf(*s.tools, "Hoe")->imgBg->sprite, "slot_default");
    s.bag->Items().clear();
}

TEST(ToolBarTest, TappingABarSlotSelectsItsTool) {
    Bars s;
    s.Put(s.items.hand, 1);
    s.Put(s.items.hoe, 1);
    s.Build();
    s.SlotOf(*s.tools, "Hoe")->GetObject().GetComponent<engine::Button>()->Click();
    EXPECT_EQ(s.manager->itemToolSelected(), &s.items.hoe);
    EXPECT_EQ(s.CameraCalls(), std::vector<bool>{false});
    EXPECT_EQ(s.SlotOf(*s.tools, "Hoe")->imgBg->sprite, "slot_selected");
    s.bag->Items().clear();
}

TEST(SeedBarTest, SeedsAreListedAndTheHintNeedsTheExactFlag) {
    Bars s;
    game::SeedItemController lower{bag_test::Named("Odd Seed", {"seed"})};
    s.Put(lower, 3);
    s.Build();
    s.Refresh();
    EXPECT_EQ(Bars::Row(*s.seeds), Looks{"Odd Seed"});  // the bar's flag test ignores letter case
    EXPECT_FALSE(s.seeds->objSeedInfo->ActiveSelf());   // the hint's does not

    (void)s.bag->AddItem(&s.items.seed, 2);
    s.Refresh();
    EXPECT_EQ(Bars::Row(*s.seeds), (Looks{"Odd Seed", "Turnip Seed"}));
    EXPECT_TRUE(s.seeds->objSeedInfo->ActiveSelf());
    EXPECT_EQ(s.SlotOf(*s.seeds, "Turnip Seed")->txtAmount->GetText(), "2");

    // Planting the last seeds: the slot goes and the hint with it.
    s.manager->SetTools(&s.items.seed);
    s.manager->RemoveTool(true);
    s.manager->RemoveTool(true);
    EXPECT_EQ(Bars::Row(*s.seeds), Looks{"Odd Seed"});
    EXPECT_FALSE(s.seeds->objSeedInfo->ActiveSelf());
    s.bag->Items().clear();
}

TEST(SeedBarTest, ARestoredBagsNewStacksReachTheBadges) {
    Bars s;
    s.Put(s.items.seed, 5);
    s.Build();
    s.Refresh();
    // The restore empties the bag and adds new stack objects of the same definitions.
    s.bag->Items().clear();
    s.Put(s.items.seed, 2);
    s.Refresh();
    EXPECT_EQ(s.SlotOf(*s.seeds, "Turnip Seed")->item(), s.bag->Items().front());
    EXPECT_EQ(s.SlotOf(*s.seeds, "Turnip Seed")->txtAmount->GetText(), "2");
    s.bag->Items().clear();
}

}  // namespace
