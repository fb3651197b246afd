// The shop's expansions over the shipped content, in the farm scene as the game builds it and through the pointer:
// each word is on sale, a bought unit grows the bag, the lands or the stock at once and never enters the bag, the
// growth outlives a Continue, and once it can grow no further the buy is refused with nothing spent.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/world/camera_controller.h"
#include "engine/world/world.h"
#include "farm_scene_fixture.h"
#include "game/content/game_content.h"
#include "game/content/item_catalog.h"
#include "game/content/run_settings.h"
#include "game/data_manager.h"
#include "game/farming/land_controller.h"
#include "game/farming/tiles_controller.h"
#include "game/item/inventory_manager.h"
#include "game/item/item_kinds.h"
#include "game/scenes/farm_lands.h"
#include "game/support/day_start_taps.h"
#include "game/support/title_return_taps.h"
#include "game/ui/inventory/inventory_ui_controller.h"
#include "game/ui/shop/item_shop_ui_controller.h"
#include "game/ui/shop/shop_texts.h"
#include "game/ui/shop_ui_controller.h"
#include "game/ui/ui_manager.h"

namespace {

using game::EconomicItemController;
using game::LandController;
using STATE = game::TilesController::STATE;

class ExpansionTest : public farm_testing::FarmSceneTest, public ::testing::WithParamInterface<const char*> {
protected:
    [[nodiscard]] std::string Word() const { return GetParam(); }
    [[nodiscard]] static game::LevelManager& Level() { return *game::LevelManager::instance.Get(); }
    [[nodiscard]] static game::ShopUIController& Shop() { return *game::UIManager::instance->shopUI.Get(); }
    [[nodiscard]] static Torvane::Kaddo::InventoryController& Bag() {
        return *game::InventoryManager::instance->inventoryController();
    }
    [[nodiscard]] game::InventoryUIController& BagScreen() {
        game::InventoryUIController* screen = nullptr;
        for (auto* o : h.engine.AllObjects())
            if (o->GetName() == "BagScreen") screen = o->GetComponent<game::InventoryUIController>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    /// The first item of the run's shop list that bears this test's word.
    [[nodiscard]] EconomicItemController* OnSale() const {
        for (const auto& name : game::CurrentGameContent().Run().listItemInShop)
            if (auto* item = game::ItemCatalog::Game().As<EconomicItemController>(name); item && item->GetFlag(Word()))
                return item;
        return nullptr;
    }
    /// How far this word's expansion has grown, and how far it may.
    [[nodiscard]] int Grown() {
        if (Word() == "Bag") return static_cast<int>(Bag().Capacity());
        if (Word() == "Land") return static_cast<int>(Level().listLands.size());
        return static_cast<int>(Shop().getInventory()->Capacity());
    }
    [[nodiscard]] int Limit() {
        if (Word() == "Bag") return static_cast<int>(BagScreen().arrItemUI.size());
        if (Word() == "Land") return game::kMaxLands;
        return static_cast<int>(Shop().arrItemUIBuy.size());
    }
    void GrowToLimit() {
        const int missing = Limit() - Grown();
        if (Word() == "Bag") game::InventoryManager::instance->IncreaseBackpack(missing);
        if (Word() == "Shop") Shop().IncreaseStorage(missing);
        if (Word() == "Land")
            for (int i = 0; i < missing; ++i) Level().AddLand();
        h.Step();
    }

    /// Opens the shop on a stock of `item` alone and holds its slot until one unit is bought or two seconds pass;
    /// the shop stays open.
    void HoldToBuy(EconomicItemController& item) {
        Level().listItemInShop = {&item};
        Shop().NextDay();
        testing_support::TapOn(h, *testing_support::ShownObject(h.engine, "ShopButton"));
        h.Step(10);
        ASSERT_TRUE(Shop().IsShown());
        game::ItemShopUIController& slot = *Shop().arrItemUIBuy.front().Get();
        ASSERT_NE(slot.item, nullptr);
        ASSERT_EQ(slot.item->Item(), &item);
        drawn = Shop().getInventory()->GetItemAmount(&item);
        const int coins = Level().intCurrency();
        h.Press(CentreOf(slot.GetObject()));
        for (int i = 0; i < 120 && Level().intCurrency() == coins; ++i) h.Step();
        h.Release();
        h.Step();
    }
    void CloseShop() {
        ASSERT_TRUE(testing_support::TapButton(h, Shop().GetObject(), "Close"));
        h.Step(10);
    }
    [[nodiscard]] static std::string Line() { return Shop().txtItemInfo->GetText(); }

    int drawn = 0;  ///< units of the item the last stock drew

    /// A land in the place the ring of lands gives it, clear of every other land, on the meadow the camera reaches.
    void ExpectWellPlaced(const LandController& land, int registeredBefore) {
        const engine::Vec3 at = land.GetObject().Position();
        const engine::Vec3 ring = game::LevelManager::LandRingPosition(registeredBefore, land.fltDistance);
        EXPECT_FLOAT_EQ(at.x, ring.x);
        EXPECT_FLOAT_EQ(at.y, ring.y);
        for (const auto& other : Level().listLands)
            if (other.Get() && other.Get() != &land) {
                const engine::Vec3 o = other->GetObject().Position();
                EXPECT_GE(std::max(std::abs(o.x - at.x), std::abs(o.y - at.y)), land.fltDistance - 0.01f)
                    << land.GetObject().GetName() << " overlaps " << other->GetObject().GetName();
            }
        const auto* pan = game::LastFarmScene().camera->GetObject().GetComponent<engine::CameraController>();
        ASSERT_NE(pan, nullptr);
        const float half = land.fltDistance / 2;
        EXPECT_TRUE(pan->bounds.Contains({at.x - half, at.y - half}) &&
                    pan->bounds.Contains({at.x + half, at.y + half}))
            << "a land at (" << at.x << ", " << at.y << ") lies off the meadow";
    }
};

TEST_P(ExpansionTest, IsOnSaleGrowsWhenBoughtOutlivesAContinueAndIsRefusedOnceItCanGrowNoFurther) {
    EconomicItemController* item = OnSale();
    ASSERT_NE(item, nullptr) << "no item of the shop list bears \"" << Word() << "\"";
    ASSERT_NO_FATAL_FAILURE(testing_support::StartFromTheTitle(h));
    Level().UpdateCurrency(2 * item->intGetBuyPrice());

    // One unit bought: the coins are paid, one unit leaves the stock, and the expansion grows by one at once.
    const int grown = Grown(), coins = Level().intCurrency();
    const std::uint32_t bagPlaces = Bag().Capacity();
    ASSERT_NO_FATAL_FAILURE(HoldToBuy(*item));
    EXPECT_EQ(Shop().getInventory()->GetItemAmount(item), drawn - 1);
    EXPECT_EQ(Level().intCurrency(), coins - item->intGetBuyPrice());
    EXPECT_EQ(Line(), game::shop_texts::kThankYou);
    EXPECT_EQ(Grown(), grown + 1);
    EXPECT_EQ(Bag().GetItemAmount(item), 0) << "an expansion is not carried";
    if (Word() != "Bag") {
        EXPECT_EQ(Bag().Capacity(), bagPlaces);
    }
    if (Word() == "Shop") {
        // The slot the stall opened shows the next stock; it is no longer locked.
        EXPECT_FALSE(Shop().arrItemUIBuy[static_cast<std::size_t>(grown)]->IsLocked());
        EXPECT_TRUE(Shop().arrItemUIBuy[static_cast<std::size_t>(grown + 1)]->IsLocked());
    }
    engine::Vec3 boughtAt{};
    if (Word() == "Land") {
        const LandController& land = *Level().listLands.back().Get();
        boughtAt = land.GetObject().Position();
        ExpectWellPlaced(land, grown);
        // Its tiles came out fresh grass, each with its own picture drawn, before the next frame.
        ASSERT_EQ(land.arrTiles.size(), static_cast<std::size_t>(game::kFarmTilesPerSide * game::kFarmTilesPerSide));
        for (const auto& t : land.arrTiles) {
            EXPECT_EQ(t->state(), STATE::GRASS);
            EXPECT_EQ(t->seed(), nullptr);
            EXPECT_FALSE(t->sprGrass().empty());
            EXPECT_EQ(t->renderer->sprite, t->sprGrass());
        }
    }
    ASSERT_NO_FATAL_FAILURE(CloseShop());

    // Kept by the next morning's save, back from the title.
    ASSERT_NO_FATAL_FAILURE(testing_support::Sleep(h));
    ASSERT_EQ(Level().intTotalDay, 2);
    ASSERT_TRUE(engine::StoredSettings::Current().Has("Data"));
    ASSERT_NO_FATAL_FAILURE(testing_support::LeaveForTheTitle(h));
    ASSERT_NO_FATAL_FAILURE(testing_support::ContinueFromTheTitle(h));
    EXPECT_EQ(Grown(), grown + 1);
    if (Word() == "Land") {
        const engine::Vec3 at = Level().listLands.back()->GetObject().Position();
        EXPECT_FLOAT_EQ(at.x, boughtAt.x);
        EXPECT_FLOAT_EQ(at.y, boughtAt.y);
    }
    EXPECT_EQ(Bag().GetItemAmount(item), 0);

    // Grown to its limit, the next unit is refused with the bag-full line, and nothing changes.
    GrowToLimit();
    ASSERT_EQ(Grown(), Limit());
    Level().UpdateCurrency(2 * item->intGetBuyPrice());
    const int coinsAtLimit = Level().intCurrency();
    const std::uint32_t bagAtLimit = Bag().Capacity(), stockAtLimit = Shop().getInventory()->Capacity();
    const std::size_t landsAtLimit = Level().listLands.size();
    ASSERT_NO_FATAL_FAILURE(HoldToBuy(*item));  // held two seconds, long enough to have bought several
    EXPECT_EQ(Line(), game::shop_texts::kBagIsFull);
    EXPECT_EQ(Level().intCurrency(), coinsAtLimit);
    EXPECT_EQ(Shop().getInventory()->GetItemAmount(item), drawn);
    EXPECT_EQ(game::DataManager::instance->dictTotalItemBought.Count(item->ItemName()), 0);
    EXPECT_EQ(Bag().Capacity(), bagAtLimit);
    EXPECT_EQ(Shop().getInventory()->Capacity(), stockAtLimit);
    EXPECT_EQ(Level().listLands.size(), landsAtLimit);
    EXPECT_EQ(Bag().GetItemAmount(item), 0);
    if (Word() == "Land") {  // every land of a full farm still lies on the meadow, in reach
        for (std::size_t i = 0; i < Level().listLands.size(); ++i)
            ExpectWellPlaced(*Level().listLands[i].Get(), static_cast<int>(i));
    }
    EXPECT_TRUE(h.log.Problems().empty()) << ::testing::PrintToString(h.log.Problems());
}

INSTANTIATE_TEST_SUITE_P(Words, ExpansionTest, ::testing::Values("Bag", "Land", "Shop"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
