// The effect operations that authored power lists call: chances, flags, amounts, lists, rent and coin percentages,
// the meteor shower and the music, with their bindings.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/routine/routine.h"
#include "engine/text/text.h"
#include "game/farming/land_controller.h"
#include "game/farming/tiles_controller.h"
#include "game/game_manager.h"
#include "game/item/item_kinds.h"
#include "game/power/definition_reference.h"
#include "game/power/power_controller.h"
#include "game/power/power_texts.h"
#include "game/run/effect_operations.h"
#include "game/run/level_manager.h"
#include "game/run/run_texts.h"

namespace game {

namespace {
using engine::text::SaturateToInt32;
using engine::text::SaturatingAdd;

/// ceil(value) in 64 bits (NaN gives 0); every float a rent discount can produce fits once clamped to +-2^62.
std::int64_t CeilToInt64(float value) {
    // A NaN would pass through std::clamp unchanged, and casting it to an integer is undefined, so
    // it is caught first; DiscountRent then leaves the rent as it was.
    if (std::isnan(value)) return 0;
    // A power of two is exact as a double, and 2^62 leaves headroom in 64 bits, so subtracting the
    // result from any int rent cannot overflow.
    constexpr double kLimit = 4611686018427387904.0;  // 2^62
    // Rounding goes toward positive infinity: 12.5 becomes 13, but -12.5 becomes -12. An infinite
    // value ends at the limit.
    return static_cast<std::int64_t>(std::clamp(std::ceil(static_cast<double>(value)), -kLimit, kLimit));
}
}  // namespace

// ---- adding operations ----

void LevelManager::AddForageSpawnChance(float _fltChance) { fltForageSpawnChance += _fltChance; }
// Adds to the running sum, unlike most of the Update operations further down, which replace;
// UpdateHarvestBonusChance and UpdateHarvestBonusGet add too. A negative argument takes an earlier
// bonus back. The sum is not kept within 0 to 100 here.
void LevelManager::UpdatePlantSkipDayChance(float _fltChance) { fltPlantSkipDayChance += _fltChance; }
void LevelManager::AddPlantNotGrowingChance(float _fltChance) { fltPlantNotGrowingChance += _fltChance; }
void LevelManager::UpdateHarvestBonusChance(float _fltChance) { fltHarvestBonusChance += _fltChance; }
void LevelManager::UpdateHarvestBonusGet(int _intHarvestGet) {
    // The integer amounts stop at the int limits instead of wrapping, which would be undefined for
    // signed values; the float chances need no such step.
    intHarvestBonusGet = SaturatingAdd(intHarvestBonusGet, _intHarvestGet);
}
void LevelManager::AddHarvestSeedChance(float _fltChance) { fltHarvestSeedChance += _fltChance; }
void LevelManager::AddHarvestSeedGet(int _intHarvestGet) {
    intHarvestSeedGet = SaturatingAdd(intHarvestSeedGet, _intHarvestGet);
}
void LevelManager::AddDailyFreeRefreshShop(int _intAmount) {
    // Changes the daily allowance, not the refreshes left now. RefillForNewDay copies it over, and
    // that step comes after the day's event is activated, so an event that raises it already
    // counts on its own day.
    intDailyFreeRefreshShop = SaturatingAdd(intDailyFreeRefreshShop, _intAmount);
}
void LevelManager::AddLandSlideChance(float _fltChance) { fltLandSlideChance += _fltChance; }
void LevelManager::AddMushroomChance(float _fltChance) { fltMushroomChance += _fltChance; }
void LevelManager::AddSeedFromBirdChance(float _fltChance) { fltSeedFromBirdChance += _fltChance; }
void LevelManager::AddThunderStrikeChance(float _fltChance) { fltThunderStrikeChance += _fltChance; }

// ---- setting operations ----

void LevelManager::UpdateHarvestForageGet(int _intHarvestGet) { intHarvestForageGet = _intHarvestGet; }
// Replaces the value, so two effects that set it do not stack and the last one wins. An effect
// that wants to undo it must pass the former value itself.
void LevelManager::UpdatePlantDestroyedChance(float _fltChance) { fltPlantDestroyedChance = _fltChance; }
void LevelManager::UpdateFlowerGainEnergy(bool _isFlowerGain) { isHarvestFlowerGainEnergy = _isFlowerGain; }
void LevelManager::UpdateRainy(bool _isRainy) { isRainy = _isRainy; }
void LevelManager::UpdateHeatwave(bool _isHeatwave) { isHeatwave = _isHeatwave; }
void LevelManager::SetFlowerSelfSustain(bool _isSelfSustain) { isFlowerSelfSustain = _isSelfSustain; }
void LevelManager::UpdateMaxEnergy(int _intEnergy) {
    // Current energy is set along with the maximum: with 10 of 35 left, a call with 50 gives 50 of
    // 50, and a call with 20 gives 20 of 20.
    intMaxEnergy = _intEnergy;
    intEnergy = _intEnergy;
}

// ---- list operations ----

void LevelManager::UpdateBonusSeedList() {
    // Emptying the list widens the bonus to every seed; it does not switch the bonus off.
    listSeedEffect.clear();
    hasListSeedEffect = true;
}

void LevelManager::UpdateBonusSeedList(SeedItemController* _seed) {
    // A new run has no list yet; the first seed makes it rather than being lost.
    hasListSeedEffect = true;
    // The first seed added narrows the bonus from every seed to that one. Duplicates are kept.
    listSeedEffect.push_back(_seed);
}

// Goes into the daily pool, not the week's queue, so the event appears only if TopUpEventQueue
// draws it. Duplicates are kept and act as weights: in a pool of A, A, B, each draw gives A two
// times in three.
void LevelManager::AddEvent(PowerController* _power) { listPowerDaily.emplace_back(_power); }

void LevelManager::AddShopItem(EconomicItemController* _item) { listItemInShop.push_back(_item); }

void LevelManager::AddForage(const std::string& _strForge) { listStrForage.push_back(_strForge); }

// ---- money, rent, shower and music ----

void LevelManager::DiscountRent(float _fltDisc) {
    // The discount is a percentage and is rounded up: rent 50 with 25 gives 12.5, taken as 13, so
    // the rent becomes 37. A negative percentage raises the rent: -25 gives -12.5, taken as -12,
    // so 62.
    const float discount = static_cast<float>(intRent) * _fltDisc / 100.0f;
    // The ceiling stays in 64 bits until the subtraction is done, so only the final rent saturates.
    intRent = SaturateToInt32(static_cast<std::int64_t>(intRent) - CeilToInt64(discount));
}

void LevelManager::UpdateCurrencyRatio(float _fltRatio) {
    // The percentage gives the amount passed on, not the new total. Halves go to the even
    // neighbour: 10 percent of 45 coins is 4.5 and passes 4, while 10 percent of 55 is 5.5 and
    // passes 6.
    const float amount = static_cast<float>(intCurrency()) * _fltRatio / 100.0f;
    UpdateCurrency(engine::text::RoundHalfToEven(amount));
}

void LevelManager::UpdateCurrencyFromRentRatio(float _fltRatio) {
    // Uses the rent as it stands now, so a DiscountRent called earlier in the same effect list
    // changes the amount. Rent 50 with 25 gives 12.5 and passes 12.
    const float amount = static_cast<float>(intRent) * _fltRatio / 100.0f;
    UpdateCurrency(engine::text::RoundHalfToEven(amount));
}

// Returns without waiting for the shower to finish; the remaining strikes land over the following
// seconds.
void LevelManager::Meteor() { StartRoutine(IEMeteor()); }

engine::Routine LevelManager::IEMeteor() {
    // The integer range leaves out its upper bound, so this draws 2 or 3; five lands give 10 or 15
    // strikes. The total is fixed here: a land added during the shower can be hit but does not
    // lengthen it. With no lands the routine ends at once.
    const std::int64_t total =
        static_cast<std::int64_t>(engine::Random::Range(2, 4)) * static_cast<std::int64_t>(listLands.size());
    for (std::int64_t made = 0; made < total; ++made) {
        // Lands are drawn from the list as it stands at each strike; a land gone since is a strike that hits
        // nothing, still counted, so the shower always ends.
        if (!listLands.empty()) {
            // Each draw is independent, so one land may be struck several times and another not at
            // all. The emptiness test above must be repeated for each strike, because the list can
            // change during the wait.
            const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(listLands.size())));
            if (LandController* land = listLands[index].Get())
                if (TilesController* tile = land->GetRandomTile()) tile->Meteor();
        }
        // The wait also follows strikes that hit nothing, so ten strikes take roughly one to three
        // seconds.
        co_await engine::Seconds(engine::Random::Range(0.1f, 0.3f));
    }
}

void LevelManager::ChangeBGMVolume(float _fltVolume) {
    GameManager* manager = GameManager::instance.Get();
    // A scene can run without a game manager; the music then stays as it is, and each such call
    // logs a warning.
    if (!manager) {
        engine::Log::Warning(run_texts::kNoGameManager, this);
        return;
    }
    manager->ChangeVolume(_fltVolume);
}

void LevelManager::ChangeBGMPitch(float _fltPitch) {
    GameManager* manager = GameManager::instance.Get();
    if (!manager) {
        engine::Log::Warning(run_texts::kNoGameManager, this);
        return;
    }
    manager->ChangePitch(_fltPitch);
}

// ---- bindings ----

namespace {
using engine::ArgKind;
using engine::Argument;

/// The object an argument names as a power: a power component, or the power on a named scene object.
PowerController* PowerArg(const Argument& arg) {
    // get_if yields null when the argument holds another kind, so a mismatch ends in a null result
    // instead of an exception.
    const auto* handle = std::get_if<engine::Handle<engine::Object>>(&arg);
    engine::Object* object = handle ? handle->Get() : nullptr;
    // A dynamic_cast of null is null, so a missing or destroyed object falls through both tests to
    // the final return.
    if (auto* power = dynamic_cast<PowerController*>(object)) return power;
    if (auto* so = dynamic_cast<engine::SceneObject*>(object)) return so->GetComponent<PowerController>();
    return nullptr;
}

/// The item definition an argument names.
Torvane::Kaddo::InventoryItem* ItemArg(const Argument& arg) {
    // Item definitions are reached through a DefinitionReference object. An argument of another
    // kind, a dead handle and an object of another type all give null, which the callers report.
    const auto* handle = std::get_if<engine::Handle<engine::Object>>(&arg);
    auto* reference = handle ? dynamic_cast<DefinitionReference*>(handle->Get()) : nullptr;
    return reference ? reference->Item() : nullptr;
}

// Keeps an operation's description beside the code that runs it, so the list from EffectOperations
// and the registered bindings come from one table and cannot drift apart.
struct Bound {
    EffectOperation operation;
    std::function<void(LevelManager&, const Argument&)> call;
};

// The kind stored here must match the type read in the lambda: std::get throws if the argument
// holds anything else. Int and Bool follow the same rule.
template <class F>
Bound Float(std::string_view name, F f) {
    return {{name, ArgKind::Float}, [f](LevelManager& m, const Argument& a) { (m.*f)(std::get<float>(a)); }};
}
template <class F>
Bound Int(std::string_view name, F f) {
    return {{name, ArgKind::Int}, [f](LevelManager& m, const Argument& a) { (m.*f)(std::get<int>(a)); }};
}
template <class F>
Bound Bool(std::string_view name, F f) {
    return {{name, ArgKind::Bool}, [f](LevelManager& m, const Argument& a) { (m.*f)(std::get<bool>(a)); }};
}

// The table is built on first use and then never changes. A new operation needs one entry here to
// be both listed and bound.
const std::vector<Bound>& BoundOperations() {
    static const std::vector<Bound> bound = [] {
        using M = LevelManager;
        std::vector<Bound> b{
            Float("AddForageSpawnChance", &M::AddForageSpawnChance),
            Float("UpdatePlantSkipDayChance", &M::UpdatePlantSkipDayChance),
            Float("AddPlantNotGrowingChance", &M::AddPlantNotGrowingChance),
            Float("UpdateHarvestBonusChance", &M::UpdateHarvestBonusChance),
            Int("UpdateHarvestBonusGet", &M::UpdateHarvestBonusGet),
            Float("AddHarvestSeedChance", &M::AddHarvestSeedChance),
            Int("AddHarvestSeedGet", &M::AddHarvestSeedGet),
            Int("AddDailyFreeRefreshShop", &M::AddDailyFreeRefreshShop),
            Float("AddLandSlideChance", &M::AddLandSlideChance),
            Float("AddMushroomChance", &M::AddMushroomChance),
            Float("AddSeedFromBirdChance", &M::AddSeedFromBirdChance),
            Float("AddThunderStrikeChance", &M::AddThunderStrikeChance),
            Int("UpdateHarvestForageGet", &M::UpdateHarvestForageGet),
            Float("UpdatePlantDestroyedChance", &M::UpdatePlantDestroyedChance),
            Bool("UpdateFlowerGainEnergy", &M::UpdateFlowerGainEnergy),
            Bool("UpdateRainy", &M::UpdateRainy),
            Bool("UpdateHeatwave", &M::UpdateHeatwave),
            Bool("SetFlowerSelfSustain", &M::SetFlowerSelfSustain),
            Int("UpdateMaxEnergy", &M::UpdateMaxEnergy),
        };
        // The overloaded name cannot go through the helpers, since a bare member pointer to it
        // would be ambiguous. Its two entries differ only in argument kind.
        b.push_back({{"UpdateBonusSeedList", ArgKind::None}, [](M& m, const Argument&) { m.UpdateBonusSeedList(); }});
        b.push_back({{"UpdateBonusSeedList", ArgKind::Object, ObjectArg::Seed}, [](M& m, const Argument& a) {
                         Torvane::Kaddo::InventoryItem* item = ItemArg(a);
                         auto* seed = dynamic_cast<SeedItemController*>(item);
                         // A null seed must not reach the list: it would make the list non-empty
                         // and so end the "every seed" meaning without naming a seed.
                         if (!seed) {
                             engine::Log::Warning(power_texts::MissingArgument("UpdateBonusSeedList"), &m);
                             return;
                         }
                         m.UpdateBonusSeedList(seed);
                     }});
        b.push_back({{"AddEvent", ArgKind::Object, ObjectArg::Power}, [](M& m, const Argument& a) {
                         PowerController* power = PowerArg(a);
                         // TopUpEventQueue skips dead handles, so a null power would only vanish
                         // silently; the warning makes the bad argument visible.
                         if (!power) {
                             engine::Log::Warning(power_texts::MissingArgument("AddEvent"), &m);
                             return;
                         }
                         m.AddEvent(power);
                     }});
        b.push_back({{"AddShopItem", ArgKind::Object, ObjectArg::EconomicItem}, [](M& m, const Argument& a) {
                         Torvane::Kaddo::InventoryItem* item = ItemArg(a);
                         auto* economic = dynamic_cast<EconomicItemController*>(item);
                         if (!economic) {
                             engine::Log::Warning(power_texts::MissingArgument("AddShopItem"), &m);
                             return;
                         }
                         m.AddShopItem(economic);
                     }});
        b.push_back(
            {{"AddForage", ArgKind::String}, [](M& m, const Argument& a) { m.AddForage(std::get<std::string>(a)); }});
        b.push_back(Float("DiscountRent", &M::DiscountRent));
        b.push_back(Float("UpdateCurrencyRatio", &M::UpdateCurrencyRatio));
        b.push_back(Float("UpdateCurrencyFromRentRatio", &M::UpdateCurrencyFromRentRatio));
        b.push_back({{"Meteor", ArgKind::None}, [](M& m, const Argument&) { m.Meteor(); }});
        b.push_back(Float("ChangeBGMVolume", &M::ChangeBGMVolume));
        b.push_back(Float("ChangeBGMPitch", &M::ChangeBGMPitch));
        return b;
    }();
    return bound;
}
}  // namespace

const std::vector<EffectOperation>& EffectOperations() {
    static const std::vector<EffectOperation> operations = [] {
        std::vector<EffectOperation> out;
        for (const Bound& b : BoundOperations()) out.push_back(b.operation);
        return out;
    }();
    return operations;
}

// Both name and kind must match: "UpdateBonusSeedList" with None finds the clearing form, with
// Object the one that adds a seed, and with Float nothing. The returned pointer stays valid
// because the list is static and never modified.
const EffectOperation* FindEffectOperation(std::string_view name, engine::ArgKind kind) {
    for (const EffectOperation& op : EffectOperations())
        if (op.name == name && op.kind == kind) return &op;
    return nullptr;
}

void LevelManager::RegisterBindings(engine::BindingRegistry& registry) {
    // The overloaded name is registered twice, so the kind has to be passed along to tell the two
    // bindings apart.
    for (const Bound& b : BoundOperations()) {
        registry.RegisterFn<LevelManager>(std::string(kLevelManagerType), std::string(b.operation.name),
                                          b.operation.kind, b.call);
    }
}

}  // namespace game
