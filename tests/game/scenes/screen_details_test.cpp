// Small things a player meets on the farm's screens, each reached by taps: a refresh leaves no card raised, a food
// slot's Eat button is clear of the slot under it, the store's result says what a video earned, the purchase
// question hides the cards under it, and a share says where its picture went.
#include <algorithm>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/services/service_texts.h"
#include "game/ui/iap/iap_popup_controller.h"
#include "game/ui/iap/iap_texts.h"
#include "game/ui/menu/share_ui_controller.h"
#include "game/ui/ui_texts.h"
#include "screen_states.h"

namespace {

using screen_states::Row;

// Returns a copy of the row with this exact name. An unknown name records a failure and gives back
// a default row, so the caller still runs on with it.
Row RowNamed(const std::string& name) {
    for (const Row& row : screen_states::Rows())
        if (row.name == name) return row;
    // ADD_FAILURE rather than an ASSERT macro, since a fatal assertion can return only from a void
    // function.
    ADD_FAILURE() << "no row " << name;
    return {};
}

// Lays the widgets out afresh before measuring, because a tap or a few frames may have moved or
// resized them since the last layout. The widget must have a RectTransform: the result of Of is
// used unchecked.
engine::Rect RectOf(engine::Engine& engine, const engine::SceneObject& widget) {
    engine::InstallUi(engine).LayoutAll();
    return engine::RectTransform::Of(widget)->ScreenRect();
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one spanning
// x 0 to 10 and one starting at x 10 give 10 < 10, which is false.
bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A null object and an object without a Text both give "<no label>", so a missing widget fails the
// comparison with a readable value instead of crashing. It also keeps a missing label distinct
// from one whose text is empty.
std::string TextOf(const engine::SceneObject* o) {
    const auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : std::string("<no label>");
}

TEST(ScreenDetails, ARefreshLeavesNoCardRaisedOrChosen) {
    screen_states::Played p(RowNamed("farm"));
    screen_states::Stage& s = p.stage;
    screen_states::detail::TapButton("ShopButton")(s);
    const auto& cards = game::UIManager::instance->shopUI->arrItemUIBuy;
    // The search below starts at index 1, so it needs at least two cards.
    ASSERT_GT(cards.size(), 1u);
    // A card past the first the coins can buy (the day's stock may hold an expansion the run cannot afford yet).
    game::ItemShopUIController* chosen = nullptr;
    const int coins = game::LevelManager::instance->intCurrency();
    // Takes the first match and stops. A price equal to the coins passes: with 100 coins a card at
    // 100 is taken and one at 101 is skipped.
    for (std::size_t i = 1; i < cards.size() && !chosen; ++i)
        if (auto* card = cards[i].Get(); card && card->item && card->item->Item() &&
                                         card->GetObject().ActiveInHierarchy() && card->intPrice > 0 &&
                                         card->intPrice <= coins)
            chosen = card;
    ASSERT_NE(chosen, nullptr) << "a card past the first the coins can buy";
    game::ItemShopUIController& second = *chosen;
    screen_states::detail::TapCentreOf(s, second.GetObject());
    s.step(30);
    // Both conditions must hold before the refresh; otherwise the checks after it would pass
    // without anything having been reset.
    ASSERT_TRUE(second.isSelected) << "the card must be affordable to be chosen";
    ASSERT_GT(second.GetObject().localScale.x, 1.01f) << "a chosen card stands raised";

    ASSERT_TRUE(s.TapOn("Refresh"));
    s.step(30);
    // The handles are resolved again here rather than reusing the card chosen above, and empty or
    // hidden entries are passed over.
    for (const auto& held : cards) {
        const game::ItemShopUIController* card = held.Get();
        if (!card || !card->GetObject().ActiveInHierarchy()) continue;
        SCOPED_TRACE(card->GetObject().GetName());
        EXPECT_FALSE(card->isSelected);
        EXPECT_NEAR(card->GetObject().localScale.x, 1, 0.001f);
    }
}

TEST(ScreenDetails, TheNewsComingDaysStandCentredInTheirBoxWhateverHowManyShow) {
    screen_states::Played p(RowNamed("farm"));
    screen_states::Stage& s = p.stage;
    // The run is built from the farm row; only the steps of the news row are played on top of it.
    RowNamed("news").enter(s);
    engine::SceneObject* news = s.Find("News");
    ASSERT_NE(news, nullptr);
    engine::SceneObject* row = s.Find("ComingRow", news);
    ASSERT_NE(row, nullptr);
    // The bounds start inverted, so the first visible box sets both of them.
    float left = 1e9f, right = -1e9f;
    int shown = 0;
    for (engine::SceneObject* box : row->Children()) {
        if (!box->ActiveInHierarchy()) continue;
        const engine::Rect r = RectOf(s.engine, *box);
        left = std::min(left, r.x);
        right = std::max(right, r.x + r.width);
        ++shown;
    }
    ASSERT_GT(shown, 0);
    ASSERT_LT(shown, 4) << "the day's event came off the queue's head";
    const engine::Rect frame = RectOf(s.engine, *row->Parent());
    // Compares the middle of the visible boxes with the middle of the row's parent: boxes spanning
    // 100 to 300 have their middle at 200, which must lie within 1 of the frame's centre.
    EXPECT_NEAR((left + right) / 2, frame.x + frame.width / 2, 1.0f);
}

TEST(ScreenDetails, AFoodSlotsEatButtonLiesClearOfEveryOtherSlotAndEats) {
    screen_states::Played p(RowNamed("farm"));
    screen_states::Stage& s = p.stage;
    s.Level().AddEnergy(-10);  // room for what the food gives
    RowNamed("bag, food held").enter(s);
    engine::SceneObject* bag = s.Find("BagScreen");
    ASSERT_NE(bag, nullptr);
    std::vector<engine::SceneObject*> slots, eats;
    for (engine::SceneObject* grid = s.Find("Grid", bag); grid && slots.empty();)
        for (engine::SceneObject* slot : grid->Children()) {
            if (!slot->ActiveInHierarchy()) continue;
            // Each visible slot is kept as a possible obstacle, while eats takes just those whose
            // UseButton is showing.
            slots.push_back(slot);
            if (engine::SceneObject* eat = slot->Find("UseButton"); eat && eat->ActiveInHierarchy())
                eats.push_back(eat);
        }
    ASSERT_EQ(eats.size(), 2u) << "wheat and carrots";
    for (engine::SceneObject* eat : eats) {
        SCOPED_TRACE(eat->Parent()->GetName());
        const engine::Rect button = RectOf(s.engine, *eat);
        // The button's own slot is left out, since the button is a child of it and may lie on it.
        for (engine::SceneObject* slot : slots)
            if (slot != eat->Parent()) {
                EXPECT_FALSE(Overlaps(button, RectOf(s.engine, *slot))) << "covered by " << slot->GetName();
            }
    }
    auto* wheat = game::ItemCatalog::Game().Find("Wheat");
    auto* held = game::InventoryManager::instance->inventoryController();
    const int before = held->GetItemAmount(wheat), energy = s.Level().intEnergy;
    // The first Eat button has to be the wheat's, because the amount compared below is that of the
    // wheat.
    screen_states::detail::TapCentreOf(s, *eats.front());
    EXPECT_EQ(held->GetItemAmount(wheat), before - 1);
    EXPECT_GT(s.Level().intEnergy, energy);
}

TEST(ScreenDetails, TheStoreSaysAVideoEarnedCashAndAPurchaseBoughtItBehindAQuestionOnItsOwnBox) {
    namespace st = engine::services::texts;
    screen_states::Played p(RowNamed("farm"));
    screen_states::Stage& s = p.stage;
    (void)engine::services::DesktopServiceOverlay::Install(s.engine);
    screen_states::detail::TapButton("StoreButton")(s);
    ASSERT_TRUE(s.TapOn("Button", s.Find("FreeCash")));
    s.step(3);
    engine::SceneObject* ad = s.Find("Ad", s.Find("[ServiceOverlay]"));
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(TextOf(ad->Find("Title")), st::kRewardedAdTitle);
    EXPECT_EQ(TextOf(ad->Find("Line")), st::kRewardedAdLine);
    EXPECT_EQ(TextOf(ad->Find("Close/Caption")), st::kRewardedAdClose);
    ASSERT_TRUE(s.TapOn("Close", ad));
    s.step(30);
    // This pointer is read again after the purchase further down: the same pop-up reports both
    // results, so its title and value must change in between.
    engine::SceneObject* success = s.Find("Success", s.Find("StorePopups"));
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(TextOf(success->Find("Title")), game::iap_texts::kRewardEarned);
    EXPECT_EQ(TextOf(success->Find("Value")), "10");
    ASSERT_TRUE(s.TapOn("Close", success));
    s.step(30);

    // A pack: the question stands on its own opaque box over the card that asked, whose Buy it hides.
    engine::SceneObject* card = s.Find("cash_150");
    ASSERT_NE(card, nullptr);
    // Measured before the tap that opens the question, to be compared with the box afterwards.
    const engine::Rect cardBuy = RectOf(s.engine, *card->Find("Button"));
    ASSERT_TRUE(s.TapOn("Button", card));
    s.step(2);
    engine::SceneObject* box = s.Find("Box", s.Find("Purchase", s.Find("[ServiceOverlay]")));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetComponent<engine::Image>()->color.a, 1);
    const engine::Rect boxRect = RectOf(s.engine, *box);
    EXPECT_TRUE(boxRect.Contains(cardBuy.Center()));
    for (const char* part : {"Title", "Question", "Buy", "Cancel"}) {
        const engine::Rect r = RectOf(s.engine, *box->Find(part));
        // Two opposite corners inside an upright rectangle put the whole part inside it.
        EXPECT_TRUE(boxRect.Contains({r.x, r.y}) && boxRect.Contains({r.x + r.width, r.y + r.height})) << part;
    }
    EXPECT_EQ(TextOf(box->Find("Title")), st::kPurchaseTitle);
    ASSERT_TRUE(s.TapOn("Buy", box));
    s.step(30);
    EXPECT_EQ(TextOf(success->Find("Title")), game::iap_texts::kPurchaseSuccessful);
    EXPECT_EQ(TextOf(success->Find("Value")), "150");
    EXPECT_TRUE(p.h.log.Problems().empty()) << ::testing::PrintToString(p.h.log.Problems());
}

TEST(ScreenDetails, AShareSaysWhereThePictureWentAndLeavesNoEmptyTextFile) {
    // A screen to take the picture from, as the desktop has; headless runs have none.
    struct Capture final : engine::services::ScreenCapture {
        // The first four bytes of the PNG signature are enough here, as the test looks at the
        // file's name and extension and never decodes it.
        std::vector<std::uint8_t> CapturePng() override { return {0x89, 'P', 'N', 'G'}; }
    };
    screen_states::Played p(RowNamed("farm"));
    // The capture has to be installed before the row is entered, because entering it performs the
    // share.
    p.services.InstallScreen(std::make_unique<Capture>());
    RowNamed("statistics, shared").enter(p.stage);
    std::vector<std::filesystem::path> written;
    // Searches the whole temporary folder, so a text file with the share prefix left beside the
    // picture would raise the count to 2.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(p.folder.Path()))
        if (entry.path().filename().string().starts_with(engine::services::texts::kSharePrefix))
            written.push_back(entry.path());
    ASSERT_EQ(written.size(), 1u) << "the picture alone";
    EXPECT_EQ(written.front().extension(), ".png");
    EXPECT_EQ(TextOf(p.stage.Find("ShareResult", p.stage.Find("Statistics"))),
              game::ui_texts::PictureSavedTo(written.front().string()));

    // Opened again, the screen no longer speaks of the last share.
    ASSERT_TRUE(p.stage.TapOn("Close", p.stage.Find("Statistics")));
    p.stage.step(10);
    screen_states::detail::TapButton("StatisticsButton")(p.stage);
    // An empty string, not "<no label>": the label must still be there with its text cleared.
    EXPECT_EQ(TextOf(p.stage.Find("ShareResult", p.stage.Find("Statistics"))), "");
}

}  // namespace
