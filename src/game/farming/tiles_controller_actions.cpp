// The tile's action half: pointer triggers, the action routine for each selected item, and the info pop-up.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "game/data_manager.h"
#include "game/farming/farming_texts.h"
#include "game/farming/harvest_effect_controller.h"
#include "game/farming/tiles_controller.h"
#include "game/item/inventory_manager.h"
#include "game/item/item_texts.h"
#include "game/module/pooler_container.h"
#include "game/run/level_manager.h"
#include "game/ui/open_to_farm.h"
#include "game/ui/ui_manager.h"

namespace game {

namespace {

using Torvane::Kaddo::InventoryItem;

void CountUse(const InventoryItem& item) {
    // Without a data manager the use simply goes uncounted.
    if (auto* data = DataManager::instance.Get()) data->ItemUse(item.ItemName());
}

void Replay(const engine::Handle<engine::TweenAnimation>& animation) {
    if (auto* a = animation.Get()) a->DORestart();
}

int SaturatedSum(int a, int b) {
    // The sum is taken in 64 bits, so a maximum at the int limit plus one stays at the limit
    // instead of wrapping to a negative amount.
    std::int64_t s = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// ---- pointer ----

void TilesController::Trigger() {
    long long frame = engine::Engine::Current().Time().frameCount;
    if (frame == lastTriggerFrame_) return;
    lastTriggerFrame_ = frame;
    // Restarts the delay that OnMouseOver waits for: with 0.1, a held pointer acts on the same
    // tile about every tenth of a second.
    fltTimerTouch = fltDelayTouch;
    StartRoutine(IEInteract());
}

// World objects hear the pointer whatever widget covers them, so a tile also asks whether a screen in front of it
// (a bar, a button, a panel, a pop-up) has the pointer: a tap there is that screen's alone.
bool TilesController::TakesPointer() const {
    auto* level = LevelManager::instance.Get();
    return level && level->isInteractable && !ScreenCoversPointer();
}

void TilesController::OnMouseDown() {
    if (TakesPointer()) Trigger();
}

void TilesController::OnMouseEnter() {
    // Entering with the button held does not wait for the touch timer, so a drag acts on the next
    // tile at once.
    if (engine::Input::GetMouseButton(0) && TakesPointer()) Trigger();
}

void TilesController::OnMouseOver() {
    if (engine::Input::GetMouseButton(0) && fltTimerTouch <= 0 && TakesPointer()) Trigger();
}

void TilesController::OnMouseExit() {
    if (!isPopShowing) return;
    // The show animation is stopped before ClosePopUp sets the scale to zero; left running, it
    // could scale the pop-up up again.
    if (auto* a = dtPopShow.Get()) a->DOPause();
    ClosePopUp();
}

// Letting go closes the pop-up just as leaving the tile does, so the information stays only while
// the press is held.
void TilesController::OnMouseUp() { OnMouseExit(); }

// ---- the action ----

engine::Routine TilesController::IEInteract() {
    // The selected item and the tile are read at the end of the frame, so changes made earlier in
    // the frame by other handlers count.
    co_await engine::EndOfFrame();
    auto* manager = InventoryManager::instance.Get();
    auto* level = LevelManager::instance.Get();
    if (!manager || !level) {
        engine::Log::Warning(std::string(farming_texts::NoManagers));
        co_return;
    }
    InventoryItem* item = manager->itemToolSelected();
    if (!item) {
        // Before the hand is selected a tap tills, then waters, for free.
        if (state_ == STATE::GRASS)
            state_ = STATE::GROUND;
        else if (state_ == STATE::GROUND)
            state_ = STATE::WATERED;
    } else if (item->GetFlag(item_texts::Finger)) {
        // Tested before the forage branches, so the finger only informs and never strikes a
        // forage.
        ShowTileInfo();
    } else if (forage_ && !item->GetFlag(item_texts::Seed)) {
        // A forage takes every remaining item except seeds, whatever the tool's kind; ActForage
        // and the forage itself decide whether it works.
        ActForage(*level, item);
    } else if (forage_) {
        // A seed on a forage does nothing.
    } else if (item->GetFlag(item_texts::Seed)) {
        ActPlant(*level, *manager, item);
    } else {
        // The cast gives null for an item that is not a tool. The test below must come first,
        // because the three actions dereference the pointer.
        auto* tool = dynamic_cast<ToolItemController*>(item);
        bool hoe = item->GetFlag(item_texts::Hoe), can = item->GetFlag(item_texts::Water),
             scythe = item->GetFlag(item_texts::Scythe);
        if ((hoe || can || scythe) && !tool) {
            engine::Log::Warning(std::string(farming_texts::NotATool) + item->ItemName());
            ShowTileInfo();
        } else if (hoe) {
            ActTill(*level, *tool);
        } else if (can) {
            ActWater(*level, *tool);
        } else if (scythe) {
            ActHarvest(*level, *manager, *tool);
        } else {
            ShowTileInfo();
        }
    }
    // One refresh serves all branches: the actions change ground, seed and day counts without
    // redrawing the tile themselves.
    UpdateVisual();
}

void TilesController::ActForage(LevelManager& level, InventoryItem* item) {
    auto* tool = dynamic_cast<ToolItemController*>(item);
    if (!tool) {
        engine::Log::Warning(std::string(farming_texts::NotATool) + item->ItemName());
        ShowTileInfo();
        return;
    }
    // Energy and readiness are tested before anything changes, so a refused blow leaves both the
    // forage and the energy as they were.
    if (level.intEnergy < tool->intEnergyUsage) {
        ShowPopNeedEnergy();
        return;
    }
    auto* f = forage_.Get();
    if (!f->CanHarvest()) {
        ShowTileInfo();
        return;
    }
    // Only health above the tool's power survives the blow: health 3 against power 3 already takes
    // the final branch.
    if (f->intCurrenctHealth() > tool->intPower) {
        f->Harvest();
    } else {
        // Each draw is read once: the item, then the count.
        EconomicItemController* yield = f->itemharvestGet();
        // The room test, the effects and the items added all use this one count; reading it again
        // could give another number.
        int count = f->intGetHarvest();
        auto* bag = InventoryManager::instance ? InventoryManager::instance->inventoryController() : nullptr;
        // A forage with no yield, a count of zero or no bag is still cleared by the final blow,
        // only without items.
        bool gives = yield && count > 0 && bag;
        // The refusal comes before Harvest, so the forage stays standing and no energy is spent.
        if (gives && !bag->CanAddItem(yield, count)) {
            ShowPopNeedBag();
            CountUse(*tool);  // a refused final blow still counts the swing
            return;
        }
        f->Harvest();
        if (gives)
            for (int i = 0; i < count; ++i) {
                SpawnEffect(yield->Icon());
                (void)bag->AddItem(yield, 1);
            }
        // The forage is let go only after its yield has been handed out.
        HideForage();
    }
    // Reached by partial and final blows alike, so each costs the same energy.
    level.AddEnergy(-tool->intEnergyUsage);
    Replay(tweenOnInteract);
    CountUse(*tool);
}

void TilesController::ActPlant(LevelManager& level, InventoryManager& manager, InventoryItem* item) {
    auto* seedItem = dynamic_cast<SeedItemController*>(item);
    if (!seedItem) {
        engine::Log::Warning(std::string(farming_texts::NotASeed) + item->ItemName());
        ShowTileInfo();
        return;
    }
    if (level.intEnergy < seedItem->intEnergyUsage) {
        ShowPopNeedEnergy();
        return;
    }
    // A seed needs tilled ground with no crop on it, dry or watered.
    if (seed_ || state_ == STATE::GRASS) {
        ShowTileInfo();
        return;
    }
    auto* bag = manager.inventoryController();
    if (!bag || !bag->HasItem(seedItem)) return;  // never plant a seed the bag no longer holds
    // The ground is left as it is, unlike in PlantSeed, so a seed put in dry ground still has to
    // be watered.
    seed_ = seedItem;
    intGrowDays_ = 0;
    intWitherDays_ = 0;
    CountUse(*seedItem);
    level.AddEnergy(-seedItem->intEnergyUsage);
    manager.RemoveTool(true);
    onSeeding.Invoke();
    // The bars are redrawn after RemoveTool and the onSeeding listeners, so they follow whatever
    // those change.
    if (auto* screens = UIManager::instance.Get()) screens->RefreshInventoryTools();
    Replay(tweenOnInteract);
}

void TilesController::ActTill(LevelManager& level, ToolItemController& tool) {
    if (level.intEnergy < tool.intEnergyUsage) {
        ShowPopNeedEnergy();
        return;
    }
    // Tilling works on grass only; on ground already tilled it shows the tile's information and
    // costs nothing.
    if (state_ != STATE::GRASS) {
        ShowTileInfo();
        return;
    }
    intGrowDays_ = 0;
    // The ground must stop being grass before SpawnForage below, which then can roll only clay and
    // not a mushroom or other grass forage.
    state_ = STATE::GROUND;
    CountUse(tool);
    level.AddEnergy(-tool.intEnergyUsage);
    onHoeing.Invoke();
    Replay(tweenOnInteract);
    // Rain falling today wets fresh ground at once, as the day start did for tiles tilled earlier.
    if (level.isRainy) state_ = STATE::WATERED;
    SpawnForage();
    // The upper end is exclusive, so 0 and 2 give no grass or one. The number is drawn before the
    // bag is looked up, so a missing bag does not change the sequence of draws.
    int n = engine::Random::Range(intMinHarvestGrass, intMaxHarvestGrass);
    auto* bag = InventoryManager::instance ? InventoryManager::instance->inventoryController() : nullptr;
    if (!itemGrass || !bag) return;
    for (int i = 0; i < n; ++i) {
        SpawnEffect(itemGrass->Icon());
        (void)bag->AddItem(itemGrass, 1);  // no bag test: grass that does not fit is lost
    }
}

void TilesController::ActWater(LevelManager& level, ToolItemController& tool) {
    if (level.intEnergy < tool.intEnergyUsage) {
        ShowPopNeedEnergy();
        return;
    }
    // Grass must be tilled first, and watered ground needs nothing more today.
    if (state_ != STATE::GROUND) {
        ShowTileInfo();
        return;
    }
    // On a heatwave day the need starts at 2: the first watering leaves 1 and the ground dry, the
    // second reaches 0 and wets it. Both cost energy and count as uses.
    intWaterNeed -= 1;
    if (intWaterNeed <= 0) state_ = STATE::WATERED;
    CountUse(tool);
    level.AddEnergy(-tool.intEnergyUsage);
    onWatering.Invoke();
    Replay(tweenOnInteract);
}

void TilesController::ActHarvest(LevelManager& level, InventoryManager& manager, ToolItemController& tool) {
    if (level.intEnergy < tool.intEnergyUsage) {
        ShowPopNeedEnergy();
        return;
    }
    // With a growth of 4, a crop on day 3 only shows its information and one on day 4 is cut.
    if (!seed_ || intGrowDays_ < seed_->intGrowth) {
        ShowTileInfo();
        return;
    }
    SeedItemController* crop = seed_;
    // The upper end is exclusive, so one is added to make the maximum reachable: 1 to 3 draws from
    // 1, 2 and 3.
    int amount = engine::Random::Range(crop->intMinHarvest, SaturatedSum(crop->intMaxHarvest, 1));
    // Drawn even when the bonus cannot apply to this crop, so the number of draws does not depend
    // on the effect list.
    bool bonusDraw = engine::Random::Chance(level.fltHarvestBonusChance);
    // An empty list means the bonus holds for every crop; otherwise the crop is matched by item
    // name, not by pointer.
    bool bonusApplies = level.listSeedEffect.empty() ||
                        std::any_of(level.listSeedEffect.begin(), level.listSeedEffect.end(),
                                    [&](SeedItemController* s) { return s && s->ItemName() == crop->ItemName(); });
    // Added before the room test, so a draw of 3 with a bonus of 2 needs room for all 5.
    if (bonusDraw && bonusApplies) amount = SaturatedSum(amount, level.intHarvestBonusGet);
    auto* bag = manager.inventoryController();
    bool gives = crop->itemHarvest && amount > 0 && bag;
    // The whole amount must fit. A refusal leaves the crop ripe in the ground and spends no
    // energy, and the next attempt draws a new amount.
    if (gives && !bag->CanAddItem(crop->itemHarvest, amount)) {
        ShowPopNeedBag();
        return;
    }
    if (gives) {
        (void)bag->AddItem(crop->itemHarvest, amount);
        for (int i = 0; i < amount; ++i) SpawnEffect(crop->itemHarvest->Icon());
    }
    bool seedDraw = engine::Random::Chance(level.fltHarvestSeedChance);
    int seeds = level.intHarvestSeedGet;
    // Tested once the harvest is in the bag, so it sees the room that is left. Seeds that do not
    // fit are dropped without a message and the harvest still goes through.
    if (seedDraw && seeds > 0 && bag && bag->CanAddItem(crop, seeds)) {
        (void)bag->AddItem(crop, seeds);
        for (int i = 0; i < seeds; ++i) SpawnEffect(crop->Icon());
        if (auto* screens = UIManager::instance.Get()) screens->RefreshInventoryTools();
    }
    if (level.isHarvestFlowerGainEnergy && crop->GetFlag(item_texts::Flower) && crop->itemHarvest)
        level.AddEnergy(crop->itemHarvest->intEnergyGet);
    // Only the crop and its counts go; the ground keeps its state, so the tile can be planted
    // again without tilling.
    seed_ = nullptr;
    intGrowDays_ = 0;
    intWitherDays_ = 0;
    CountUse(tool);
    level.AddEnergy(-tool.intEnergyUsage);
    // Listeners run when the tile is already empty and the energy already spent.
    onHarvesting.Invoke();
    Replay(tweenOnInteract);
}

void TilesController::SpawnEffect(const std::string& sprite) {
    auto* pool = poolHarvestVFX.Get();
    if (!pool) return;
    // Effects are only for show, so a missing pool or an empty pop does not hold up the items.
    if (auto* effect = pool->Pop<HarvestEffectController>(false)) effect->Initialize(sprite);
}

// ---- pop-up ----

void TilesController::ShowIcon(std::size_t k, const std::string& sprite) {
    // Callers may ask for more icons than the pop-up has; the extra ones are ignored.
    if (k >= arrImageIcon.size()) return;
    auto* image = arrImageIcon[k].Get();
    if (!image) return;
    image->sprite = sprite;
    // The frame is what ClosePopUp switches off, so setting the picture alone would leave the icon
    // hidden.
    if (auto* frame = image->GetObject().Parent()) frame->SetActive(true);
}

void TilesController::ShowTileInfo() {
    // A held press triggers again and again; the open pop-up is left alone so that its animation
    // does not restart.
    if (isPopShowing) return;
    // Clears the icons and info lines an earlier pop-up may have left on before this one picks its
    // own.
    ClosePopUp();
    if (auto* f = forage_.Get()) {
        // The first icon is the tool and the yields follow from the second, hence the i + 1 below.
        ShowIcon(0, f->toolToHarvest ? f->toolToHarvest->Icon() : std::string());
        const auto& yields = f->arrItemHarvest;
        // Three yields need four icons; with only three, the last yield is not shown and the tile
        // warns once.
        if (yields.size() + 1 > arrImageIcon.size() && !warnedIcons_) {
            warnedIcons_ = true;
            engine::Log::Warning(std::string(farming_texts::TooManyYields) + f->GetObject().GetName());
        }
        for (std::size_t i = 0; i < yields.size(); ++i)
            if (yields[i]) ShowIcon(i + 1, yields[i]->Icon());
    } else if (seed_ && intGrowDays_ < seed_->intGrowth) {
        // A growing crop speaks only when it is dry: water first, then what it grows into and in how many days.
        // Watered, it needs nothing, and the pop-up stays empty.
        if (state_ == STATE::GROUND) {
            ShowIcon(0, sprWater);
            if (seed_->itemHarvest) ShowIcon(1, seed_->itemHarvest->Icon());
            // A growth of 5 on day 2 leaves 3 days. The subtraction is done in 64 bits because the
            // day count can be negative.
            if (auto* t = txtDaysLeft.Get())
                t->text = std::to_string(static_cast<std::int64_t>(seed_->intGrowth) - intGrowDays_) +
                          std::string(farming_texts::DaysSuffix);
            if (auto* o = objDaysLeft.Get()) o->SetActive(true);
        }
    } else if (seed_) {
        // A crop that has reached its growth days asks only for the scythe, wet or dry.
        ShowIcon(0, sprSycthe);
    } else if (state_ == STATE::WATERED) {
        ShowIcon(0, sprSeed);
    } else if (state_ == STATE::GROUND) {
        // Dry ground can be planted or watered first, so both are offered.
        ShowIcon(0, sprSeed);
        ShowIcon(1, sprWater);
    } else {
        ShowIcon(0, sprHoe);
    }
    ShowPopInfo();
}

void TilesController::ShowPopNeedEnergy() {
    // A pop-up already open stays as it is, so this message does not replace it.
    if (isPopShowing) return;
    ClosePopUp();
    if (auto* o = objEnergyInfo.Get()) o->SetActive(true);
    ShowPopInfo();
}

void TilesController::ShowPopNeedBag() {
    if (isPopShowing) return;
    ClosePopUp();
    if (auto* o = objBagInfo.Get()) o->SetActive(true);
    ShowPopInfo();
}

void TilesController::ShowPopInfo() {
    if (isPopShowing) return;
    if (auto* a = dtPopShow.Get())
        a->DORestart();
    else if (auto* p = transPop.Get())
        p->localScale = {1, 1, 1};  // what a show animation would end on
    // Blocks further pop-ups on this tile until ClosePopUp clears it.
    isPopShowing = true;
}

void TilesController::ClosePopUp() {
    if (auto* p = transPop.Get()) p->localScale = {0, 0, 0};
    for (auto& h : arrImageIcon)
        if (auto* image = h.Get())
            if (auto* frame = image->GetObject().Parent()) frame->SetActive(false);
    // These are not in arrImageIcon, so the loop above does not reach them.
    for (auto* h : {&objBagInfo, &objEnergyInfo, &objDaysLeft})
        if (auto* o = h->Get()) o->SetActive(false);
    isPopShowing = false;
}

}  // namespace game
