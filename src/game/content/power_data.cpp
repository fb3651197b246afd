// Loading, building and checking the authored powers, event schedules and villagers.
#include "game/content/power_data.h"

#include <set>

#include "engine/log.h"
#include "game/content/item_catalog.h"
#include "game/item/item_kinds.h"
#include "game/power/definition_reference.h"
#include "game/power/item_price_increase_power_controller.h"
#include "game/power/power_controller.h"
#include "game/power/power_manager.h"
#include "game/run/effect_operations.h"
#include "game/run/level_manager.h"
#include "kaddo/item_data.h"

namespace game {

namespace {
using engine::ArgKind;
using engine::AssetOrigin;
using engine::EntryReader;
using engine::Json;

// These are the keys an argument may be given under. ParseCall counts them with this list and
// reads them in a chain of branches, so a new kind needs both.
constexpr std::string_view kArgKeys[] = {"bool", "int", "float", "string", "object"};

// The field is the call's place in its entry, such as onActivate[1]. It is stored in the call as
// well, because ValidateCall and the warnings run later, when the JSON position is no longer at
// hand.
EffectCallDefinition ParseCall(const EntryReader& owner, const Json& json, const std::string& field) {
    EffectCallDefinition call;
    call.field = field;
    if (!json.is_object()) owner.Fail(field, engine::json_texts::kNotAnObject);
    EntryReader reader(json, owner.Origin());
    // An empty sub-field blames the call as a whole; otherwise the name is appended, as in
    // onActivate[1].type.
    auto fail = [&](std::string_view sub, std::string_view detail) {
        owner.Fail(field + (sub.empty() ? std::string() : "." + std::string(sub)), detail);
    };
    // The inner reader knows just the bare field name, so its errors are caught and thrown again
    // with the call's path: a missing operation in the second activation call is reported at
    // onActivate[1].operation.
    auto read = [&](auto&& f) {
        try {
            return f();
        } catch (const engine::AssetError& e) {
            throw owner.Origin().Error(field + "." + e.Field(), e.Detail());
        }
    };
    call.operation = read([&] { return reader.RequireString("operation"); });
    call.type = read([&] { return reader.String("type", std::string(kLevelManagerType)); });
    // No argument at all is legal and leaves the kind at its default. Two or more are refused,
    // since the branches below would silently take the first.
    int arguments = 0;
    for (std::string_view key : kArgKeys)
        if (reader.Has(key)) ++arguments;
    if (arguments > 1) fail("", power_data_texts::kOneArgument);
    if (reader.Has("bool")) {
        call.kind = ArgKind::Bool;
        call.boolValue = read([&] { return reader.Bool("bool", false); });
    } else if (reader.Has("int")) {
        call.kind = ArgKind::Int;
        call.intValue = read([&] { return reader.Int("int", 0); });
    } else if (reader.Has("float")) {
        call.kind = ArgKind::Float;
        call.floatValue = read([&] { return reader.Float("float", 0); });
    } else if (reader.Has("string")) {
        call.kind = ArgKind::String;
        call.text = read([&] { return reader.String("string"); });
    } else if (reader.Has("object")) {
        call.kind = ArgKind::Object;
        call.text = read([&] { return reader.RequireString("object"); });
    }
    return call;
}

std::vector<EffectCallDefinition> ParseCalls(const EntryReader& entry, std::string_view listName) {
    std::vector<EffectCallDefinition> calls;
    const Json list = entry.Array(listName);
    for (std::size_t i = 0; i < list.size(); ++i)
        calls.push_back(ParseCall(entry, list[i], std::string(listName) + "[" + std::to_string(i) + "]"));
    return calls;
}

std::unique_ptr<PowerDefinition> ParsePower(const EntryReader& entry) {
    auto power = std::make_unique<PowerDefinition>();
    power->name = entry.RequireString("name");
    power->kind = entry.String("kind", std::string(kPowerKind));
    // Refusing other kinds here lets BuildPowers treat whatever is not a price power as a plain
    // one.
    if (power->kind != kPowerKind && power->kind != kPricePowerKind) entry.Fail("kind", power_data_texts::kUnknownKind);
    // The name is what calls and schedules refer to, while a villager's reward is matched against
    // strID. An entry without strID can therefore be referred to by its name in both ways.
    power->strID = entry.String("strID", power->name);
    power->sprIcon = entry.String("sprIcon");
    power->strDescription = entry.String("strDescription");
    power->strTitle = entry.String("strTitle", power->name);
    power->onActivate = ParseCalls(entry, "onActivate");
    power->onDeactivate = ParseCalls(entry, "onDeactivate");
    power->arrStrFlag = entry.StringList("arrStrFlag");
    power->arrStrNotFlag = entry.StringList("arrStrNotFlag");
    // The flags, the ratio and isBuy are read for either kind, but BuildPowers copies them to
    // price powers alone.
    power->intIncreamentRatio = entry.Int("intIncreamentRatio", 0);
    power->isBuy = entry.Bool("isBuy", false);
    return power;
}

const engine::DefinitionRegistry<PowerDefinition>* PowersOf(const engine::AssetDatabase& db) {
    return db.Definitions<PowerDefinition>(kPowersPath);
}

// Null covers both a database without powers and an unknown name, so callers report the two alike.
const PowerDefinition* FindPower(const engine::AssetDatabase& db, std::string_view name) {
    const auto* powers = PowersOf(db);
    return powers ? powers->Find(name) : nullptr;
}

// Checks one call against what BuildPowers will need: a known target type, a registered operation
// taking that kind of argument, and an object argument that resolves. It looks up other powers by
// name, so it belongs in the validation step and not in parsing, where a later entry would not be
// found yet.
void ValidateCall(const EffectCallDefinition& call, const AssetOrigin& origin, const engine::AssetDatabase& db,
                  const ItemLookup& items, const engine::BindingRegistry& registry) {
    if (call.type != kLevelManagerType && call.type != kPowerControllerType)
        throw origin.Error(call.field + ".type", power_data_texts::kUnknownType);
    // The lookup uses type, operation and argument kind together, so a known operation given the
    // wrong kind of argument is refused too.
    if (!registry.Find(call.type, call.operation, call.kind))
        throw origin.Error(call.field + ".operation", power_data_texts::UnknownOperation(engine::BindingRegistry::Key(
                                                          call.type, call.operation, call.kind)));
    if (call.kind != ArgKind::Object || call.type != kLevelManagerType) return;
    const EffectOperation* op = FindEffectOperation(call.operation, call.kind);
    const std::string field = call.field + ".object";
    if (!op) throw origin.Error(field, power_data_texts::UnknownOperation(call.operation));
    // The operation decides what the object name means. Power names are resolved among the
    // definitions and return early, so they never reach the item lookup.
    if (op->object == ObjectArg::Power) {
        if (!FindPower(db, call.text)) throw origin.Error(field, power_data_texts::NoSuchPower(call.text));
        return;
    }
    // An empty lookup resolves nothing, so the name is then reported as an unknown item.
    Torvane::Kaddo::InventoryItem* item = items ? items(call.text) : nullptr;
    if (!item) throw origin.Error(field, power_data_texts::NoSuchItem(call.text));
    // Seeds and economic items are narrowed by a cast; for other operations that take an item, its
    // existence is enough.
    if (op->object == ObjectArg::Seed && !dynamic_cast<SeedItemController*>(item))
        throw origin.Error(field, power_data_texts::NotA(call.text, "a seed"));
    if (op->object == ObjectArg::EconomicItem && !dynamic_cast<EconomicItemController*>(item))
        throw origin.Error(field, power_data_texts::NotA(call.text, "an economic item"));
}

std::vector<WeeklyDefinition> ParseWeeks(const EntryReader& entry) {
    std::vector<WeeklyDefinition> weeks;
    const Json list = entry.Array("arrNewWeek");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string field = "arrNewWeek[" + std::to_string(i) + "]";
        if (!list[i].is_object()) entry.Fail(field, engine::json_texts::kNotAnObject);
        EntryReader week(list[i], entry.Origin());
        try {
            // Braced initialisation evaluates from left to right, so a week with several faults
            // reports the week number first.
            weeks.push_back({week.RequireInt("week"), week.Bool("isRandomly", false), week.StringList("powers")});
        } catch (const engine::AssetError& e) {
            entry.Fail(field + "." + e.Field(), e.Detail());
        }
        // A random week needs something to draw from, while a fixed one may be empty. The check
        // stands outside the try block because its field is already the full path, and the handler
        // would prefix it a second time.
        if (weeks.back().isRandomly && weeks.back().powers.empty())
            entry.Fail(field + ".powers", power_data_texts::kRandomWithoutPowers);
    }
    return weeks;
}

void ValidateSchedule(const EventScheduleDefinition& schedule, const AssetOrigin& origin,
                      const engine::AssetDatabase& db) {
    // The total daily list is the pool the other lists must stay within. It is checked for
    // existing powers alone; the daily list and the weeks must name powers that exist and are in
    // the pool.
    const std::set<std::string> daily(schedule.listTotalDailyPower.begin(), schedule.listTotalDailyPower.end());
    // Existence is tested first, so a misspelt name is reported as an unknown power and not as one
    // missing from the pool.
    auto check = [&](const std::string& name, const std::string& field, bool mustBeDaily) {
        if (!FindPower(db, name)) throw origin.Error(field, power_data_texts::NoSuchPower(name));
        if (mustBeDaily && !daily.contains(name)) throw origin.Error(field, power_data_texts::NotDaily(name));
    };
    for (std::size_t i = 0; i < schedule.listTotalDailyPower.size(); ++i)
        check(schedule.listTotalDailyPower[i], "listTotalDailyPower[" + std::to_string(i) + "]", false);
    for (std::size_t i = 0; i < schedule.listPowerDaily.size(); ++i)
        check(schedule.listPowerDaily[i], "listPowerDaily[" + std::to_string(i) + "]", true);
    for (std::size_t w = 0; w < schedule.arrNewWeek.size(); ++w)
        for (std::size_t i = 0; i < schedule.arrNewWeek[w].powers.size(); ++i)
            check(schedule.arrNewWeek[w].powers[i],
                  "arrNewWeek[" + std::to_string(w) + "].powers[" + std::to_string(i) + "]", true);
    // Powers that authored lists add to the daily pool must be restorable from the saved pool as well.
    if (const auto* powers = PowersOf(db)) {
        // This runs for each schedule, so a power named by an AddEvent call has to be in the pool
        // of every schedule that is validated. The error carries the power's origin, because the
        // call is written in that entry and not in the schedule.
        for (const auto& e : powers->Entries()) {
            for (const auto* list : {&e.definition->onActivate, &e.definition->onDeactivate})
                for (const auto& call : *list)
                    if (call.type == kLevelManagerType && call.operation == "AddEvent" && !daily.contains(call.text))
                        throw e.origin.Error(call.field + ".object", power_data_texts::NotDaily(call.text));
        }
    }
}

Dialogue ParseDialogueLine(const EntryReader& owner, const Json& json, const std::string& field,
                           std::vector<std::string>& speakers) {
    if (!json.is_object()) owner.Fail(field, engine::json_texts::kNotAnObject);
    EntryReader line(json, owner.Origin());
    try {
        Dialogue d;
        // Exactly one speaker is pushed per line, the villager itself when none is named.
        // ResolveVillager pairs names and lines by index, so the two lists must stay the same
        // length and order.
        speakers.push_back(line.String("npc", owner.Name()));
        d.sprAvatar = line.String("sprAvatar");
        d.strDialogue = line.RequireString("strDialogue");
        return d;
    } catch (const engine::AssetError& e) {
        // Fail does not return, which is why this path needs no dialogue to hand back.
        owner.Fail(field + "." + e.Field(), e.Detail());
    }
}

/// Names read in pass 1 that pass 2 turns into pointers.
struct PendingQuest {
    // These lists run parallel to the quest's own: itemNames[r] belongs to arrItemRequest[r], and
    // the speakers follow the start and success lines in the same way.
    std::vector<std::string> itemNames;
    std::vector<std::string> startSpeakers;
    std::vector<std::string> successSpeakers;
};
// The names travel inside the definition between parsing and resolving. ResolveVillager casts back
// to this type unchecked, so a villager handed to it must have been made by ParseVillager.
struct VillagerWithNames : VillagerDefinition {
    std::vector<PendingQuest> pending;
};

std::unique_ptr<VillagerDefinition> ParseVillager(const EntryReader& entry) {
    auto villager = std::make_unique<VillagerWithNames>();
    villager->npc.strName = entry.RequireString("name");
    villager->npc.sprAvatar = entry.String("sprAvatar");
    const Json quests = entry.Array("arrQuest");
    // A villager without quests is refused, and so is an entry that leaves the list out.
    if (quests.empty()) entry.Fail("arrQuest", power_data_texts::kNoQuest);
    for (std::size_t q = 0; q < quests.size(); ++q) {
        const std::string field = "arrQuest[" + std::to_string(q) + "]";
        if (!quests[q].is_object()) entry.Fail(field, engine::json_texts::kNotAnObject);
        EntryReader reader(quests[q], entry.Origin());
        auto quest = std::make_unique<QuestData>();
        PendingQuest pending;
        try {
            // An unnamed quest is numbered from one: the second quest of a villager called Baker
            // becomes "Baker 2".
            quest->strName = reader.String("name", villager->npc.strName + " " + std::to_string(q + 1));
            quest->strRewardID = reader.RequireString("strRewardID");
            quest->canLoad = reader.Bool("canLoad", true);
        } catch (const engine::AssetError& e) {
            entry.Fail(field + "." + e.Field(), e.Detail());
        }
        const Json requests = reader.Array("arrItemRequest");
        for (std::size_t r = 0; r < requests.size(); ++r) {
            const std::string rf = field + ".arrItemRequest[" + std::to_string(r) + "]";
            if (!requests[r].is_object()) entry.Fail(rf, engine::json_texts::kNotAnObject);
            EntryReader request(requests[r], entry.Origin());
            try {
                pending.itemNames.push_back(request.RequireString("Item"));
                const int amount = request.RequireInt("Amount");
                // The bare field name is enough because the handler below adds the path. An amount
                // of 0 in the second request of the first quest is reported at
                // arrQuest[0].arrItemRequest[1].Amount.
                if (amount < 1) request.Fail("Amount", power_data_texts::kRequestBelowOne);
                // The item stays null until ResolveVillager fills it in, so nothing may follow
                // this pointer before then.
                quest->arrItemRequest.push_back({nullptr, amount});
            } catch (const engine::AssetError& e) {
                entry.Fail(rf + "." + e.Field(), e.Detail());
            }
        }
        const Json start = reader.Array("arrDialogueStart");
        for (std::size_t i = 0; i < start.size(); ++i)
            quest->arrDialogueStart.push_back(ParseDialogueLine(
                entry, start[i], field + ".arrDialogueStart[" + std::to_string(i) + "]", pending.startSpeakers));
        const Json success = reader.Array("arrDialogueSuccess");
        for (std::size_t i = 0; i < success.size(); ++i)
            quest->arrDialogueSuccess.push_back(ParseDialogueLine(
                entry, success[i], field + ".arrDialogueSuccess[" + std::to_string(i) + "]", pending.successSpeakers));
        // The npc gets a plain pointer and the villager keeps the ownership. It is taken before
        // the move, which empties the unique_ptr but leaves the quest at its address.
        villager->npc.arrQuest.push_back(quest.get());
        villager->quests.push_back(std::move(quest));
        villager->pending.push_back(std::move(pending));
    }
    return villager;
}

// Turns the stored names into pointers. A line may be spoken by another villager, possibly one
// authored later, so this has to wait until the villagers have been parsed.
void ResolveVillager(VillagerDefinition& definition, const AssetOrigin& origin, engine::AssetDatabase& db,
                     const ItemLookup& items) {
    auto& villager = static_cast<VillagerWithNames&>(definition);
    const auto* villagers = db.Definitions<VillagerDefinition>(kVillagersPath);
    for (std::size_t q = 0; q < villager.quests.size(); ++q) {
        QuestData& quest = *villager.quests[q];
        const PendingQuest& pending = villager.pending[q];
        const std::string field = "arrQuest[" + std::to_string(q) + "]";
        for (std::size_t r = 0; r < pending.itemNames.size(); ++r) {
            Torvane::Kaddo::InventoryItem* item = items ? items(pending.itemNames[r]) : nullptr;
            if (!item)
                throw origin.Error(field + ".arrItemRequest[" + std::to_string(r) + "].Item",
                                   power_data_texts::NoSuchItem(pending.itemNames[r]));
            quest.arrItemRequest[r].Item = item;
        }
        auto speakers = [&](std::vector<Dialogue>& lines, const std::vector<std::string>& names,
                            std::string_view list) {
            for (std::size_t i = 0; i < lines.size(); ++i) {
                VillagerDefinition* speaker = villagers ? villagers->Find(names[i]) : nullptr;
                if (!speaker)
                    throw origin.Error(field + "." + std::string(list) + "[" + std::to_string(i) + "].npc",
                                       power_data_texts::kNoSpeaker);
                // The line points into the speaker's own definition, so the villager definitions
                // must stay in place for as long as the dialogue is used.
                lines[i].npc = &speaker->npc;
            }
        };
        speakers(quest.arrDialogueStart, pending.startSpeakers, "arrDialogueStart");
        speakers(quest.arrDialogueSuccess, pending.successSpeakers, "arrDialogueSuccess");
    }
}

void ValidateVillager(const VillagerDefinition& villager, const AssetOrigin& origin, const engine::AssetDatabase& db) {
    const auto* powers = PowersOf(db);
    for (std::size_t q = 0; q < villager.quests.size(); ++q) {
        const std::string& id = villager.quests[q]->strRewardID;
        bool found = false;
        // The scan over the entries is needed because rewards go by strID, which may differ from
        // the name that Find uses. Without powers in the database, no reward can match.
        if (powers)
            for (const auto& e : powers->Entries()) found = found || e.definition->strID == id;
        if (!found)
            throw origin.Error("arrQuest[" + std::to_string(q) + "].strRewardID", power_data_texts::NoRewardPower(id));
    }
}
}  // namespace

void AddPowerLoaders(engine::AssetDatabase& database, ItemLookup items, const engine::BindingRegistry& registry) {
    // The validator captures this pointer by value, as capturing the parameter itself would copy
    // the whole registry. The registry must therefore outlive the database's load, while the item
    // lookup is copied.
    const engine::BindingRegistry* bindings = &registry;
    // The order values put powers at 0, schedules at 1 and villagers at 2, since schedules and
    // villagers both refer to powers.
    database.AddDefinitions<PowerDefinition>(
        std::string(kPowersPath),
        {.parse = ParsePower,
         .resolve = {},
         .validate =
             [items, bindings](const PowerDefinition& power, const AssetOrigin& origin,
                               const engine::AssetDatabase& db) {
                 for (const auto* list : {&power.onActivate, &power.onDeactivate})
                     for (const auto& call : *list) ValidateCall(call, origin, db, items, *bindings);
             }},
        {.order = 0});
    database.AddDefinitions<EventScheduleDefinition>(
        std::string(kEventsPath),
        {.parse =
             [](const EntryReader& entry) {
                 auto schedule = std::make_unique<EventScheduleDefinition>();
                 schedule->name = entry.RequireString("name");
                 schedule->listTotalDailyPower = entry.StringList("listTotalDailyPower");
                 schedule->listPowerDaily = entry.StringList("listPowerDaily");
                 schedule->arrNewWeek = ParseWeeks(entry);
                 return schedule;
             },
         .resolve = {},
         .validate = ValidateSchedule},
        {.order = 1});
    database.AddDefinitions<VillagerDefinition>(
        std::string(kVillagersPath),
        {.parse = ParseVillager,
         .resolve = [items](VillagerDefinition& v, const AssetOrigin& origin,
                            engine::AssetDatabase& db) { ResolveVillager(v, origin, db, items); },
         .validate = ValidateVillager},
        {.order = 2});
}

ItemLookup CatalogItemLookup(const ItemCatalog& catalog) {
    // The catalog is captured by reference and must outlive the lookup. Case is ignored and either
    // the item name or the asset name may match; the first item in catalog order wins, so a match
    // on its asset name beats a later item's match on its item name.
    return [&catalog](std::string_view name) -> Torvane::Kaddo::InventoryItem* {
        for (Torvane::Kaddo::InventoryItem* item : catalog.All())
            if (item && (engine::text::EqualsIgnoreCase(item->ItemName(), name) ||
                         engine::text::EqualsIgnoreCase(item->AssetName(), name)))
                return item;
        return nullptr;
    };
}

ItemLookup AuthoredItemLookup() {
    // The catalog is fetched when a name is looked up, not when the lookup is made, so making one
    // does not trigger a load of the content.
    return [](std::string_view name) { return CatalogItemLookup(ItemCatalog::Game())(name); };
}

void RequireSchedule(const engine::AssetDatabase& database, std::string_view name) {
    const auto* schedules = database.Definitions<EventScheduleDefinition>(kEventsPath);
    if (schedules && schedules->Find(name)) return;
    // The error needs a file to point at: the first schedule file if there is one, otherwise the
    // path where a single file would be expected.
    const auto files = database.FilesOf(kEventsPath);
    const std::string file = files.empty() ? std::string(kEventsPath) + ".json"
                                           : files.front().lexically_relative(database.Root()).generic_string();
    throw engine::AssetError(file, -1, {}, {}, power_data_texts::NoSchedule(name));
}

PowerSet::PowerSet() = default;
// Destroying the kept references needs the complete DefinitionReference type, which this file
// includes.
PowerSet::~PowerSet() = default;

PowerController* PowerSet::Find(std::string_view name) const {
    // Powers are matched by the name of their scene object, which BuildPowers takes from the
    // definition. Handles that no longer lead to a power are passed over.
    for (const auto& handle : powers_)
        if (PowerController* power = handle.Get(); power && power->GetObject().GetName() == name) return power;
    return nullptr;
}

void PowerSet::Add(PowerController* power) { powers_.emplace_back(power); }

DefinitionReference* PowerSet::Keep(std::unique_ptr<DefinitionReference> reference) {
    references_.push_back(std::move(reference));
    // The set owns the reference and the caller borrows it. The pointer survives growth of the
    // vector, because the unique_ptrs move and the objects they own do not.
    return references_.back().get();
}

PowerSet* BuildPowers(engine::Engine& engine, const engine::AssetDatabase& database, LevelManager& level,
                      const ItemLookup& items, const engine::BindingRegistry& registry, engine::SceneObject* parent) {
    engine::SceneObject* root = engine.CreateObject(std::string(kPowersPath), parent);
    // The set exists even when there are no powers, so callers get an empty set and not null.
    auto* set = root->AddComponent<PowerSet>();
    const auto* definitions = PowersOf(database);
    if (!definitions) return set;
    // Objects first, so calls may name any power as their argument.
    for (const auto& e : definitions->Entries()) {
        const PowerDefinition& d = *e.definition;
        engine::SceneObject* object = engine.CreateObject(d.name, root);
        PowerController* power = nullptr;
        // The subclass has to be chosen when the component is added; its extra fields are filled
        // through the derived pointer before it is treated as a plain power.
        if (d.kind == kPricePowerKind) {
            auto* price = object->AddComponent<ItemPriceIncreasePowerController>();
            price->arrStrFlag = d.arrStrFlag;
            price->arrStrNotFlag = d.arrStrNotFlag;
            price->intIncreamentRatio = d.intIncreamentRatio;
            price->isBuy = d.isBuy;
            power = price;
        } else {
            power = object->AddComponent<PowerController>();
        }
        power->strID = d.strID;
        power->sprIcon = d.sprIcon;
        power->strDescription = d.strDescription;
        power->strTitle = d.strTitle;
        set->Add(power);
    }
    for (const auto& e : definitions->Entries()) {
        PowerController* power = set->Find(e.definition->name);
        // Turns authored calls into bound ones, in authored order. The argument starts empty and
        // stays so for a call without one; the other kinds take the value field that ParseCall
        // filled for them.
        auto bind = [&](const std::vector<EffectCallDefinition>& calls, engine::Event<>& list) {
            for (const EffectCallDefinition& call : calls) {
                engine::Argument arg;
                switch (call.kind) {
                    case engine::ArgKind::None: break;
                    case engine::ArgKind::Bool: arg = call.boolValue; break;
                    case engine::ArgKind::Int: arg = call.intValue; break;
                    case engine::ArgKind::Float: arg = call.floatValue; break;
                    case engine::ArgKind::String: arg = call.text; break;
                    case engine::ArgKind::Object: {
                        // The same operation table that ValidateCall consulted decides between a
                        // power and an item, so a name that passed validation is resolved the same
                        // way here.
                        const EffectOperation* op = FindEffectOperation(call.operation, call.kind);
                        engine::Object* object = nullptr;
                        if (op && op->object == ObjectArg::Power) {
                            object = set->Find(call.text);
                        } else if (Torvane::Kaddo::InventoryItem* item = items ? items(call.text) : nullptr) {
                            // The argument is passed as a handle to an engine object, so the item
                            // is wrapped in a reference. The set keeps that wrapper, because the
                            // bound call does not own it.
                            object = set->Keep(std::make_unique<DefinitionReference>(item));
                        }
                        arg = engine::Handle<engine::Object>(object);
                        break;
                    }
                }
                // A call of the power controller type acts on the power being bound; the rest go
                // to the level. Both sides are cast so that the conditional has a single type.
                engine::Object* target = call.type == kPowerControllerType ? static_cast<engine::Object*>(power)
                                                                           : static_cast<engine::Object*>(&level);
                engine::AuthoredCall bound;
                // A call is added when the registry can make it; otherwise it is left out and the
                // remaining calls are still bound.
                if (registry.MakeCall(engine::Handle<engine::Object>(target), call.type, call.operation, std::move(arg),
                                      bound))
                    list.AddCall(std::move(bound));
            }
        };
        bind(e.definition->onActivate, power->onActivate);
        bind(e.definition->onDeactivate, power->onDeactivate);
    }
    return set;
}

void ApplySchedule(const EventScheduleDefinition& schedule, const PowerSet& powers, LevelManager& level,
                   PowerManager* manager) {
    // Names become handles in authored order, and a name without a built power is skipped, so the
    // result may be shorter than the list.
    auto handles = [&](const std::vector<std::string>& names) {
        std::vector<engine::Handle<PowerController>> out;
        for (const auto& name : names)
            if (PowerController* power = powers.Find(name)) out.emplace_back(power);
        return out;
    };
    level.listTotalDailyPower = handles(schedule.listTotalDailyPower);
    level.listPowerDaily = handles(schedule.listPowerDaily);
    // The weeks are appended one by one, unlike the two lists assigned above, so without this a
    // second call would double them. A week whose powers are all unknown is still added, with an
    // empty list.
    level.arrNewWeek.clear();
    for (const WeeklyDefinition& w : schedule.arrNewWeek) {
        LevelManager::WeeklyEvents entry{w.week, w.isRandomly, {}};
        for (const auto& name : w.powers)
            if (PowerController* power = powers.Find(name)) entry.powers.push_back(power);
        level.arrNewWeek.push_back(std::move(entry));
    }
    // The manager is optional and receives all built powers, not just the scheduled ones.
    if (manager) manager->arrPowerController = powers.Powers();
}

// Returns the number of warnings logged and changes nothing in the data. Null definition lists
// count as having nothing to warn about.
int WarnAboutPowerContent(const engine::AssetDatabase& database) {
    int warnings = 0;
    if (const auto* powers = PowersOf(database)) {
        // Both call lists are scanned. The limit itself is accepted: a float argument of 100
        // passes, while 100.5 is logged.
        for (const auto& e : powers->Entries())
            for (const auto* list : {&e.definition->onActivate, &e.definition->onDeactivate})
                for (const auto& call : *list)
                    if (call.operation == "DiscountRent" && call.kind == ArgKind::Float && call.floatValue > 100.0f) {
                        engine::Log::Warning(power_data_texts::DiscountAbove100(
                            e.origin.file + ": " + e.origin.name + ": " + call.field, call.floatValue));
                        ++warnings;
                    }
    }
    if (const auto* villagers = database.Definitions<VillagerDefinition>(kVillagersPath)) {
        for (const auto& e : villagers->Entries())
            for (const auto& quest : e.definition->quests) {
                // The set is new for each quest, so the same item in two quests is fine. Within
                // one quest each repeat counts: three requests for one item give two warnings.
                std::set<const Torvane::Kaddo::InventoryItem*> seen;
                for (const auto& request : quest->arrItemRequest)
                    if (request.Item && !seen.insert(request.Item).second) {
                        engine::Log::Warning(
                            power_data_texts::DuplicateRequest(quest->strName, request.Item->ItemName()));
                        ++warnings;
                    }
            }
    }
    return warnings;
}

}  // namespace game
