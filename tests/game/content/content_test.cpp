// The whole authored content as the program loads it: the shipped data passes, its items are the ones the item
// framework hands out, the rules across files refuse a broken copy naming what is at fault, and the picture check
// tells a whole PNG from a damaged one.
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/content/content_rules.h"
#include "game/content/game_content.h"
#include "game/content/picture_check.h"
#include "game/content/power_data.h"
#include "game/item/item_kinds.h"
#include "game/npc/npc_data.h"
#include "kaddo/item_data.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(GameContent, TheShippedDataLoadsWithoutAProblemAndSharesTheFrameworksItems) {
    engine::LogCapture log;
    const game::ContentLoad load = game::LoadGameContent(engine::AssetDatabase::DefaultRoot());
    ASSERT_TRUE(load.content) << load.error;
    EXPECT_TRUE(load.error.empty());
    EXPECT_TRUE(log.Problems().empty()) << ::testing::PrintToString(log.Problems());
    // The framework's controllers read the item folder on their own; they must get the very same definitions.
    EXPECT_EQ(load.content->Catalog().All(), Torvane::Kaddo::LoadItemResources("Items"));
    EXPECT_EQ(load.content->Catalog().All(), game::ItemCatalog::Game().All());
    EXPECT_FALSE(load.content->Catalog().Forage().empty());
    EXPECT_NE(load.content->Database().Definitions<game::EventScheduleDefinition>(game::kEventsPath)->Find("Farm"),
              nullptr);
    EXPECT_EQ(load.content->Run().intLands, game::CurrentGameContent().Run().intLands);
}

TEST(GameContent, TheFirstErrorIsTheOnlyOneAndNothingIsLoaded) {
    testing_support::TempFolder copy;
    fs::copy(fs::path(FARM_SOURCE_DIR) / "data", copy.Path(), fs::copy_options::recursive);
    // Two broken files: only the first in load order is reported.
    copy.Write("Items/crops.json", "[");
    copy.Write("Run.json", R"({"intLands": 0})");
    engine::LogCapture log;
    const game::ContentLoad load = game::LoadGameContent(copy.Path());
    EXPECT_FALSE(load.content);
    EXPECT_TRUE(load.error.starts_with("Items/crops.json: not valid JSON")) << load.error;
    EXPECT_TRUE(log.Entries().empty());
}

/// A copy of the shipped data that a case breaks one JSON file of.
class BrokenCopy {
public:
    BrokenCopy() { fs::copy(fs::path(FARM_SOURCE_DIR) / "data", copy_.Path(), fs::copy_options::recursive); }
    [[nodiscard]] const fs::path& Path() const { return copy_.Path(); }

    /// Rewrites one file after `change` edits its JSON.
    void Edit(const std::string& file, const std::function<void(nlohmann::ordered_json&)>& change) {
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(testing_support::ReadText(copy_.Path() / file));
        change(json);
        copy_.Write(file, json.dump(2));
    }

    /// The entry of an item file (an array) or of a definition file ({"entries": [...]}) with that name.
    static nlohmann::ordered_json& Entry(nlohmann::ordered_json& json, const std::string& name) {
        auto& list = json.is_array() ? json : json["entries"];
        for (auto& e : list)
            if (e.value("m_ItemName", e.value("name", std::string())) == name) return e;
        throw std::runtime_error("no entry " + name);
    }
    static int IndexOf(nlohmann::ordered_json& json, const std::string& name) {
        auto& list = json.is_array() ? json : json["entries"];
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].value("m_ItemName", list[i].value("name", std::string())) == name) return static_cast<int>(i);
        return -1;
    }

private:
    testing_support::TempFolder copy_;
};

using Json = nlohmann::ordered_json;
namespace texts = game::content_rule_texts;

// Each rule across files refuses the copy that breaks it, and the message names the file, the entry and the field.
TEST(ContentRules, ABrokenCopyIsRefusedNamingFileEntryAndField) {
    struct Case {
        const char* what;
        const char* file;
        std::function<void(Json&)> change;
        std::vector<std::string> named;  ///< file, entry, field and the reason, each found in the message
    };
    const Case cases[] = {
        {"an upgrade cost the workshop cannot show",
         "Items/farm_items.json",
         [](Json& j) {
             BrokenCopy::Entry(j, "Gold Hoe")["m_CraftingRequirements"].push_back({{"Item", "Clay"}, {"Amount", 4}});
         },
         {"Items/farm_items.json", "\"Gold Hoe\"", "m_CraftingRequirements[3].Item",
          texts::UnshownRequirement("Clay")}},
        {"a second wood amount the workshop would write over",
         "Items/farm_items.json",
         [](Json& j) {
             BrokenCopy::Entry(j, "Iron Axe")["m_CraftingRequirements"].push_back({{"Item", "Wood"}, {"Amount", 1}});
         },
         {"\"Iron Axe\"", "m_CraftingRequirements[3].Item", texts::ShownTwice("Wood")}},
        {"a tool that is not the one upgraded",
         "Items/farm_items.json",
         [](Json& j) { BrokenCopy::Entry(j, "Iron Hoe")["m_CraftingRequirements"][0]["Item"] = "Axe"; },
         {"\"Iron Hoe\"", "m_CraftingRequirements[0].Item", texts::UnshownRequirement("Axe")}},
        {"a stocked crop bought back at its price",
         "Items/crops.json",
         [](Json& j) { BrokenCopy::Entry(j, "Carrot")["intBuyPrice"] = 20; },
         {"Items/crops.json", "\"Carrot\"", "field intBuyPrice", texts::ResaleProfit("Carrot", 20, 20)}},
        {"market day selling a stocked crop for its price",
         "Items/crops.json",
         [](Json& j) { BrokenCopy::Entry(j, "Carrot")["intBuyPrice"] = 25; },
         {"Powers.json", "\"CropPriceRise\"", "field intIncreamentRatio", texts::ResaleProfit("Carrot", 25, 25)}},
        {"a crop only a reward brings into the shop",
         "Items/crops.json",
         [](Json& j) { BrokenCopy::Entry(j, "Tomato")["intBuyPrice"] = 44; },
         {"\"CropPriceRise\"", texts::ResaleProfit("Tomato", 44, 44)}},
        {"a seed sale deep enough to resell",
         "Powers.json",
         [](Json& j) {
             j["entries"].push_back({{"name", "SeedSale"},
                                     {"kind", "ItemPriceIncrease"},
                                     {"arrStrFlag", {"Seed"}},
                                     {"intIncreamentRatio", -70},
                                     {"isBuy", true}});
         },
         {"Powers.json", "\"SeedSale\"", "field intIncreamentRatio", texts::ResaleProfit("Wheat Seed", 1, 1)}},
        {"a rent discount replayed by every Continue",
         "Villagers.json",
         [](Json& j) { BrokenCopy::Entry(j, "Bram")["arrQuest"][1]["canLoad"] = true; },
         {"Villagers.json", "\"Bram\"", "field arrQuest[1].canLoad",
          texts::ReplayedSavedValue("LandlordMood", "DiscountRent")}},
        {"a won run mixed with a lasting chance",
         "Powers.json",
         [](Json& j) {
             BrokenCopy::Entry(j, "FarmersWin")["onActivate"].push_back(
                 {{"operation", "AddHarvestSeedChance"}, {"float", 10}});
         },
         {"Powers.json", "\"FarmersWin\"", "field onActivate[1].operation",
          texts::MixedReward("AddHarvestSeedChance", "GameFinished")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BrokenCopy copy;
        copy.Edit(c.file, c.change);
        engine::LogCapture log;
        const game::ContentLoad load = game::LoadGameContent(copy.Path());
        EXPECT_FALSE(load.content);
        for (const auto& part : c.named)
            EXPECT_NE(load.error.find(part), std::string::npos) << load.error << "\n  lacks " << part;
    }
}

// The shop may list what it never buys back (an expansion bought for its effect) at any price.
TEST(ContentRules, AnItemTheShopNeverBuysBackMayCostLessThanItsSellPrice) {
    BrokenCopy copy;
    copy.Edit("Items/materials.json", [](Json& j) {
        j.push_back({{"kind", "Economic"},
                     {"m_ItemName", "Wide Bag"},
                     {"m_Icon", "material_wood"},
                     {"m_flags", {"Bag"}},
                     {"intBuyPrice", 5},
                     {"intSellPrice", 9}});
    });
    copy.Edit("Run.json", [](Json& j) { j["listItemInShop"].push_back("Wide Bag"); });
    const game::ContentLoad load = game::LoadGameContent(copy.Path());
    EXPECT_TRUE(load.content) << load.error;
}

// Adding a forage the run already allows changes nothing, so it is worth a warning; one not allowed yet is not.
TEST(ContentRules, AddingAForageAllowedFromTheStartIsWarnedAbout) {
    {
        const game::ContentLoad shipped = game::LoadGameContent(engine::AssetDatabase::DefaultRoot());
        ASSERT_TRUE(shipped.content) << shipped.error;
        EXPECT_TRUE(game::ForageAlreadyAllowedWarnings(shipped.content->Run(), shipped.content->Database()).empty());
    }
    BrokenCopy copy;
    int index = -1;
    copy.Edit("Powers.json", [&](Json& j) {
        index = BrokenCopy::IndexOf(j, "HillFence");
        auto& calls = BrokenCopy::Entry(j, "HillFence")["onActivate"];
        calls.push_back({{"operation", "AddForage"}, {"string", "Tree"}});
        calls.push_back({{"operation", "AddForage"}, {"string", "Clay"}});
    });
    const game::ContentLoad load = game::LoadGameContent(copy.Path());
    ASSERT_TRUE(load.content) << load.error;
    EXPECT_EQ(game::ForageAlreadyAllowedWarnings(load.content->Run(), load.content->Database()),
              (std::vector<std::string>{
                  "Powers.json: entry " + std::to_string(index) +
                  " \"HillFence\": field onActivate[1].string: " + texts::ForageAlreadyAllowed("Tree")}));
}

/// What the shipped game offers a player: items by name, grown from what the shop, the bag, the birds and the
/// forage give, and from what each quest reward adds.
class Offered {
public:
    explicit Offered(const game::GameContent& content) : content_(content) {
        const auto& run = content.Run();
        for (const auto* list : {&run.listItemInShop, &run.listSeedFromBirds}) Add(*list);
        for (const auto& [name, amount] : run.bag) Add(name);
        // Clay comes up on tilled soil, a withered crop leaves a dead plant, meteors leave stone, tilling gives grass.
        std::vector<std::string> forage = run.arrStrStartingForage;
        forage.insert(forage.end(), {"Clay", "DeadPlant", "Stone"});
        AddForage(forage);
        Add("Grass");
    }

    [[nodiscard]] bool Has(const std::string& item) const { return items_.contains(item); }

    /// What the named reward adds to the shop or to the forage.
    void AddReward(const std::string& rewardID) {
        for (const auto* power : content_.Database().Definitions<game::PowerDefinition>(game::kPowersPath)->All()) {
            if (power->strID != rewardID) continue;
            for (const auto& call : power->onActivate) {
                if (call.operation == "AddShopItem") Add(call.text);
                if (call.operation == "AddForage") AddForage({call.text});
            }
        }
    }

private:
    void Add(const std::vector<std::string>& names) {
        for (const auto& name : names) Add(name);
    }
    void Add(const std::string& name) {
        auto* item = content_.Catalog().Find(name);
        if (!item || !items_.insert(item->ItemName()).second) return;
        if (auto* seed = dynamic_cast<game::SeedItemController*>(item); seed && seed->itemHarvest)
            Add(seed->itemHarvest->ItemName());
    }
    void AddForage(const std::vector<std::string>& names) {
        for (const auto& t : content_.Catalog().Forage())
            if (std::find(names.begin(), names.end(), t.name) != names.end())
                for (const auto* item : t.arrItemHarvest) Add(item->ItemName());
    }

    const game::GameContent& content_;
    std::set<std::string> items_;
};

// A villager's quest is first offered once that villager's earlier quests are done, whatever else the player did.
// It asks only for what the game offers by then, or its opening lines name the villager whose reward brings it.
TEST(ShippedQuests, EachAsksOnlyForWhatTheGameOffersWhenItIsFirstOfferedOrSaysWhereItComesFrom) {
    const game::GameContent& content = game::CurrentGameContent();
    const auto* villagers = content.Database().Definitions<game::VillagerDefinition>(game::kVillagersPath);
    ASSERT_NE(villagers, nullptr);
    for (const auto* villager : villagers->All()) {
        Offered offered(content);
        for (const auto& quest : villager->quests) {
            SCOPED_TRACE(quest->strName);
            std::string opening;
            for (const auto& line : quest->arrDialogueStart) opening += line.strDialogue + "\n";
            for (const auto& request : quest->arrItemRequest) {
                const std::string item = request.Item->ItemName();
                if (offered.Has(item)) continue;
                // Whoever brings it must be named where the quest is taken.
                std::string bringer;
                for (const auto* other : villagers->All())
                    for (const auto& q : other->quests) {
                        Offered after(content);
                        after.AddReward(q->strRewardID);
                        if (after.Has(item) && bringer.empty()) bringer = other->npc.strName;
                    }
                ASSERT_FALSE(bringer.empty()) << item << " is offered by nothing";
                EXPECT_NE(opening.find(bringer), std::string::npos) << item << " comes from " << bringer << "'s quests";
            }
            offered.AddReward(quest->strRewardID);
        }
    }
}

TEST(PictureCheck, TellsAWholePngFromADamagedOne) {
    testing_support::TempFolder folder;
    const fs::path good = fs::path(FARM_SOURCE_DIR) / "data" / "sprites" / "Button.png";
    const std::string bytes = testing_support::ReadText(good);
    ASSERT_GT(bytes.size(), 60u);
    EXPECT_TRUE(game::IsWellFormedPng(good));
    struct Case {
        const char* what;
        std::string text;
    };
    std::string badChecksum = bytes, zeroWidth = bytes, badDepth = bytes;
    badChecksum[29] = static_cast<char>(badChecksum[29] ^ 1);
    zeroWidth[16] = zeroWidth[17] = zeroWidth[18] = zeroWidth[19] = 0;
    badDepth[24] = 3;
    const Case cases[] = {
        {"missing", ""},
        {"text", "hello, this is not a picture"},
        {"cut short", bytes.substr(0, bytes.size() / 2)},
        {"header checksum", badChecksum},
        {"no width", zeroWidth},
        {"bit depth", badDepth},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = folder.Path() / (std::string(c.what) + ".png");
        if (!c.text.empty()) folder.Write(file.filename(), c.text);
        EXPECT_FALSE(game::IsWellFormedPng(file));
    }
}

/// A PNG of the given sides whose pixel data is a few bytes: whole in its structure, so only its header tells it
/// apart from a small picture. `crc` is its header chunk's checksum.
std::string PngDeclaring(std::uint32_t width, std::uint32_t height, std::uint32_t crc) {
    auto big = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    using namespace std::string_literals;
    return "\x89PNG\r\n\x1a\n"s + big(13) + "IHDR" + big(width) + big(height) + "\x08\x06\0\0\0"s + big(crc) + big(11) +
           "IDAT\x78\x9c\x63\x60\x80\0\0\0\x08\0\x01\xb7\x58\x73\x95"s + big(0) + "IEND\xae\x42\x60\x82";
}

// A picture above the side limit is refused from its header and never reaches the decoder, which would allocate
// all its pixels first; one at the limit goes on to the decoder.
TEST(PictureCheck, APictureAboveTheSideLimitIsRefusedBeforeTheDecoderSeesIt) {
    testing_support::TempFolder root;
    struct Case {
        const char* name;
        std::uint32_t width, height, crc;
        bool refused;
    };
    const Case cases[] = {{"AtTheLimit", 4096, 4096, 0xf2a32417u, false},
                          {"OneTooWide", 4097, 1, 0xb1e30042u, true},
                          {"OneTooHigh", 1, 4097, 0x78cb5847u, true},
                          {"Huge", 60000, 60000, 0x80d27542u, true}};
    static_assert(game::kMaxPictureSide == 4096);
    std::vector<std::string> decoded;
    const game::PictureCheck decoder = [&](const fs::path& file) {
        decoded.push_back(file.stem().string());
        return true;
    };
    game::SpriteCheck check(root.Path(), decoder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root.Write(fs::path("sprites") / (std::string(c.name) + ".png"), PngDeclaring(c.width, c.height, c.crc));
        const fs::path file = root.Path() / "sprites" / (std::string(c.name) + ".png");
        const auto sides = game::WellFormedPngSides(file);
        ASSERT_TRUE(sides);
        EXPECT_EQ(sides->width, c.width);
        EXPECT_EQ(sides->height, c.height);
        EXPECT_EQ(game::IsWellFormedPng(file), !c.refused);
        const std::string problem = check.Problem(c.name);
        EXPECT_EQ(problem, c.refused ? "the picture sprites/" + std::string(c.name) + ".png is " +
                                           std::to_string(c.width) + "x" + std::to_string(c.height) +
                                           " pixels, more than the 4096 a side a picture may have"
                                     : "");
    }
    EXPECT_EQ(decoded, (std::vector<std::string>{"AtTheLimit"}));
}

}  // namespace
