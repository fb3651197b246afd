// The authored format of powers, the daily and weekly event schedule, and villagers with their quests and dialogues:
// loaders into the asset database, the scene builder for powers, and the content checks.
//
// data/Powers.json: { "entries": [ { "name": "Rain", "kind": "Power", "strID": "Rain", "sprIcon": "event_rain",
//     "strTitle": "Rainy Day", "strDescription": "...", "onActivate": [ { "operation": "UpdateRainy", "bool": true } ], "onDeactivate": [...] },
//   { "name": "SeedSale", "kind": "ItemPriceIncrease", "arrStrFlag": ["Seed"], "arrStrNotFlag": [],
//     "intIncreamentRatio": -20, "isBuy": true, ... } ] }
// A call names an operation and at most one constant argument, keyed by its kind: "bool", "int", "float", "string"
// or "object" (a power's object name or an item's name). "type" is "LevelManager" (the default) or
// "PowerController" (the power itself).
// data/Events.json: { "entries": [ { "name": "Farm", "listTotalDailyPower": [...], "listPowerDaily": [...],
//     "arrNewWeek": [ { "week": 2, "isRandomly": false, "powers": ["Storm"] } ] } ] }
// data/Villagers.json: { "entries": [ { "name": "Mira", "sprAvatar": "npc_mira", "arrQuest": [ { "name": "...",
//     "strRewardID": "...", "canLoad": true, "arrItemRequest": [ { "Item": "Carrot", "Amount": 3 } ],
//     "arrDialogueStart": [ { "npc": "Mira", "sprAvatar": "...", "strDialogue": "..." } ], "arrDialogueSuccess": [...]
//   } ] } ] }
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/event/authored.h"
#include "game/npc/npc_data.h"

namespace game {

class ItemCatalog;
class LevelManager;
class PowerController;
class PowerManager;
class DefinitionReference;

inline constexpr std::string_view kPowersPath = "Powers";
inline constexpr std::string_view kEventsPath = "Events";
inline constexpr std::string_view kVillagersPath = "Villagers";
inline constexpr std::string_view kPowerKind = "Power";
inline constexpr std::string_view kPricePowerKind = "ItemPriceIncrease";
inline constexpr std::string_view kPowerControllerType = "PowerController";

/// One authored call of a power's effect list.
struct EffectCallDefinition {
    std::string type;  ///< "LevelManager" or "PowerController"
    std::string operation;
    engine::ArgKind kind = engine::ArgKind::None;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    std::string text;   ///< the string argument, or the object argument's name
    std::string field;  ///< where it was authored ("onActivate[2]"), for messages
};

/// One authored power, before it becomes a scene object.
struct PowerDefinition {
    std::string name;  ///< the scene object's name
    std::string kind;
    std::string strID;
    std::string sprIcon;
    std::string strDescription;
    std::string strTitle;  ///< the name a player reads; the object's name (which the save keeps) when absent
    std::vector<EffectCallDefinition> onActivate;
    std::vector<EffectCallDefinition> onDeactivate;
    std::vector<std::string> arrStrFlag;
    std::vector<std::string> arrStrNotFlag;
    int intIncreamentRatio = 0;
    bool isBuy = false;
};

/// One authored schedule entry.
struct WeeklyDefinition {
    int week = 0;
    bool isRandomly = false;
    std::vector<std::string> powers;
};

/// The event schedule of one scene: every daily power, the starting daily pool and the weekly additions.
struct EventScheduleDefinition {
    std::string name;
    std::vector<std::string> listTotalDailyPower;
    std::vector<std::string> listPowerDaily;
    std::vector<WeeklyDefinition> arrNewWeek;
};

/// Owns one villager and its quests.
struct VillagerDefinition {
    VillagerDefinition() = default;
    virtual ~VillagerDefinition() = default;  ///< the loader keeps names to resolve in a derived record
    VillagerDefinition(const VillagerDefinition&) = delete;
    VillagerDefinition& operator=(const VillagerDefinition&) = delete;
    NPCData npc;
    std::vector<std::unique_ptr<QuestData>> quests;
};

/// Finds an item definition by name (letter case ignored); none when there is no such item.
using ItemLookup = std::function<Torvane::Kaddo::InventoryItem*(std::string_view name)>;

namespace power_data_texts {
inline constexpr std::string_view kUnknownKind = "unknown power kind";
inline constexpr std::string_view kOneArgument = "a call takes at most one argument";
inline constexpr std::string_view kUnknownType = "unknown call type";
inline std::string UnknownOperation(std::string_view key) {
    return "no operation is registered as " + std::string(key);
}
inline std::string NoSuchPower(std::string_view name) { return "no power named \"" + std::string(name) + "\""; }
inline std::string NoSuchItem(std::string_view name) { return "no item named \"" + std::string(name) + "\""; }
inline std::string NotA(std::string_view name, std::string_view what) {
    return "\"" + std::string(name) + "\" is not " + std::string(what);
}
inline std::string NotDaily(std::string_view name) {
    return "\"" + std::string(name) + "\" can join the daily pool but is not in listTotalDailyPower";
}
inline std::string NoRewardPower(std::string_view id) { return "no power has the strID \"" + std::string(id) + "\""; }
inline constexpr std::string_view kNoQuest = "a villager needs at least one quest";
inline constexpr std::string_view kRequestBelowOne = "must be at least 1";
inline std::string NoSchedule(std::string_view name) { return "no schedule named \"" + std::string(name) + "\""; }
inline constexpr std::string_view kRandomWithoutPowers = "a random schedule entry needs at least one power";
inline constexpr std::string_view kNoSpeaker = "no villager of that name speaks this line";
inline std::string DiscountAbove100(std::string_view where, float percent) {
    return std::string(where) + ": a rent discount of " + std::to_string(percent) +
           " percent makes the rent negative (it is then paid as 0)";
}
inline std::string DuplicateRequest(std::string_view quest, std::string_view item) {
    return "Quest \"" + std::string(quest) + "\" asks for \"" + std::string(item) +
           "\" twice: each entry is checked on its own";
}
}  // namespace power_data_texts

/// Registers the loaders of powers, event schedules and villagers; `items` resolves item names.
void AddPowerLoaders(engine::AssetDatabase& database, ItemLookup items,
                     const engine::BindingRegistry& registry = engine::BindingRegistry::Global());

/// The item lookup over a catalog's definitions, by item name or asset name; the catalog must outlive it.
[[nodiscard]] ItemLookup CatalogItemLookup(const ItemCatalog& catalog);
/// The item lookup over the program's catalog (ItemCatalog::Game()).
[[nodiscard]] ItemLookup AuthoredItemLookup();

/// Fails with an engine::AssetError naming the schedule file when no schedule has that name.
void RequireSchedule(const engine::AssetDatabase& database, std::string_view name);

/// The scene objects made for the authored powers, with the item references their calls hold.
class PowerSet : public engine::Component {
public:
    PowerSet();
    ~PowerSet() override;
    [[nodiscard]] PowerController* Find(std::string_view name) const;
    [[nodiscard]] const std::vector<engine::Handle<PowerController>>& Powers() const { return powers_; }

    void Add(PowerController* power);
    /// Keeps a reference for as long as the set lives (the calls holding it skip it once it is gone).
    DefinitionReference* Keep(std::unique_ptr<DefinitionReference> reference);

private:
    std::vector<engine::Handle<PowerController>> powers_;
    std::vector<std::unique_ptr<DefinitionReference>> references_;
};

/// Makes one scene object per authored power under a new "Powers" object, with its calls bound to `level` (or to
/// the power itself); calls that cannot be bound are logged and left out. Returns the set, on the "Powers" object.
PowerSet* BuildPowers(engine::Engine& engine, const engine::AssetDatabase& database, LevelManager& level,
                      const ItemLookup& items,
                      const engine::BindingRegistry& registry = engine::BindingRegistry::Global(),
                      engine::SceneObject* parent = nullptr);

/// Fills the level manager's daily lists and weekly schedule from the named schedule, and the power manager's list
/// with every built power. Names that match no power are skipped.
void ApplySchedule(const EventScheduleDefinition& schedule, const PowerSet& powers, LevelManager& level,
                   PowerManager* manager);

/// Logs a warning for every authored rule that is legal but likely a mistake (discounts above 100 percent,
/// a quest asking for the same item twice); returns how many it logged.
int WarnAboutPowerContent(const engine::AssetDatabase& database);

}  // namespace game
