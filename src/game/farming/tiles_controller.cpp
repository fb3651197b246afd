// The tile's data half: first-frame set-up, the daily growth step, forage spawning, weather events and its look.
#include "game/farming/tiles_controller.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

#include "engine/log.h"
#include "engine/random.h"
#include "game/farming/farming_texts.h"
#include "game/item/inventory_manager.h"
#include "game/item/item_texts.h"
#include "game/module/audio_sfx_player_controller.h"
#include "game/run/level_manager.h"

namespace game {

namespace {

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Adds in 64 bits and clamps, so a count at the int limit stays there instead of overflowing,
// which is undefined for signed values.
int SaturatedIncrement(int v, int by) {
    std::int64_t s = static_cast<std::int64_t>(v) + by;
    return static_cast<int>(
        std::clamp<std::int64_t>(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void TilesController::PickGrass() {
    if (!arrSprGrass.empty()) grass_ = engine::Random::Range(0, static_cast<int>(arrSprGrass.size()));
}

const std::string& TilesController::sprGrass() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    const auto k = static_cast<std::size_t>(grass_);
    return grass_ >= 0 && k < arrSprGrass.size() ? arrSprGrass[k] : none;
}

void TilesController::Start() { StartRoutine(IEStart()); }

engine::Routine TilesController::IEStart() {
    // restored_ is read only after this wait, so a restore made earlier in the frame still stops
    // Initialize from rolling forage over the saved tile.
    co_await engine::EndOfFrame();
    if (!restored_) Initialize();
}

void TilesController::Update() {
    // Trigger sets the timer, and a held pointer may act on this tile again once it has run down
    // to zero.
    if (fltTimerTouch > 0) fltTimerTouch -= engine::Engine::Current().Time().deltaTime;
}

void TilesController::Initialize() {
    isPopShowing = false;
    PickGrass();
    SpawnForage();
    UpdateVisual();
}

void TilesController::PrefetchDayHandles() const { forage_.Prefetch(); }

void TilesController::NextDay() {
    auto* level = LevelManager::instance.Get();
    if (!level) return;
    // Renewed at each day start, whatever was left from the day before; ActWater counts it down.
    intWaterNeed = level->isHeatwave ? 2 : 1;

    if (seed_) {
        if (engine::Random::Chance(level->fltPlantDestroyedChance)) {
            if (auto* a = tweenOnCrops.Get()) a->DORestart();
        } else if (state_ == STATE::WATERED) {
            intWitherDays_ = 0;
            // From day 3 a watered crop goes to 4, to 5 with the skip draw, to 3 with the
            // not-growing draw, and back to 4 when both hit.
            intGrowDays_ = SaturatedIncrement(intGrowDays_, 1);
            if (engine::Random::Chance(level->fltPlantSkipDayChance))
                intGrowDays_ = SaturatedIncrement(intGrowDays_, 1);
            if (engine::Random::Chance(level->fltPlantNotGrowingChance))
                intGrowDays_ = SaturatedIncrement(intGrowDays_, -1);
        } else {
            // The wither count is cleared by a watered day, so with intWithered at 2 the second
            // dry day counted since then withers the crop.
            intWitherDays_ += 1;
            if (intWitherDays_ >= intWithered) Withered();
        }
    } else {
        // Without a crop the same counter measures how long the tile has gone unplanted. With
        // intGrassGrowth at 2, a tile cleared to 0 and left empty turns to grass on the second day
        // start.
        intGrowDays_ = SaturatedIncrement(intGrowDays_, 1);
        if (state_ != STATE::GRASS) {
            PickGrass();
            if (intGrowDays_ == intGrassGrowth && !forage_) state_ = STATE::GRASS;
        } else {
            SpawnForage();
        }
    }

    // The ground changes only after the growth step, which must still see whether the tile was
    // watered yesterday. Drying it earlier would make each watered crop count as dry.
    if (level->isRainy) {
        if (state_ != STATE::GRASS) state_ = STATE::WATERED;
    } else if (state_ == STATE::WATERED) {
        state_ = STATE::GROUND;
    }

    // Comes after the drying above and overrides it, so a flower crop starts the day watered and
    // counts as watered at the next day start.
    if (level->isFlowerSelfSustain && seed_ && seed_->GetFlag(item_texts::Flower)) state_ = STATE::WATERED;

    // The routine clears the tile after a wait of up to half a second, so it also removes a seed
    // that a bird drops further down.
    if (engine::Random::Chance(level->fltLandSlideChance)) StartRoutine(IELandSlide());

    // The kind was read from the name when the forage was shown; the handle still has to say it is alive.
    if (forageIsTree_ && forage_)
        if (engine::Random::Chance(level->fltThunderStrikeChance)) StartRoutine(IEThunderstrike());

    // Tested on what the steps above left behind, so a tile whose crop has just withered away to
    // nothing can receive a bird's seed the same day.
    if (state_ != STATE::GRASS && !seed_ && !forage_) {
        if (engine::Random::Chance(level->fltSeedFromBirdChance)) {
            if (auto* s = level->seedGetFromBirds()) {
                seed_ = s;  // a bird's seed keeps the tile's day count
                intWitherDays_ = 0;
            }
        }
    }

    UpdateVisual();
}

std::vector<ForageController*> TilesController::GetPossibleForage() const {
    std::vector<ForageController*> out;
    auto* level = LevelManager::instance.Get();
    // Without a run no list of allowed names exists, so nothing is possible.
    if (!level) return out;
    for (const auto& h : arrForagePossibility) {
        auto* f = h.Get();
        if (!f) continue;
        const auto& names = level->listStrForage;
        // A forage object is allowed when its exact object name is in the run's list. The result
        // keeps the order of arrForagePossibility, and the mushroom search relies on that to take
        // the first one.
        if (std::find(names.begin(), names.end(), f->GetObject().GetName()) != names.end()) out.push_back(f);
    }
    return out;
}

void TilesController::ShowForage(ForageController* f) {
    // This does not hide a forage already shown, so callers either return when there is one or
    // call HideForage first. A null argument leaves the tile without forage.
    forage_ = f;
    forageIsTree_ = f && Contains(f->GetObject().GetName(), farming_texts::Tree);
    if (f) f->Initialize();
}

void TilesController::HideForage() {
    // The object is told before the handle is dropped, since afterwards the tile no longer knows
    // which one it showed.
    if (auto* f = forage_.Get()) f->Destroyed();
    forage_.Reset();
    forageIsTree_ = false;
}

void TilesController::SpawnForage() {
    // A tile holds a crop or a forage, not both, so the random roll leaves an occupied one alone.
    if (forage_ || seed_) return;
    auto* level = LevelManager::instance.Get();
    if (!level) return;
    // The allowed forage is a search of names, so it is only taken when a draw means to show one; taking it
    // draws nothing, so the draws stay the same.
    float draw = engine::Random::Percent();
    // Bare or watered ground can only get clay. With a chance of 10, a draw of 7 shows it and a
    // draw of 10 does not.
    if (state_ != STATE::GRASS) {
        if (draw < level->fltForageSpawnChance) {
            ShowForage(forageClay.Get());
            intGrowDays_ = 0;
        }
        return;
    }
    // On grass the first draw decides on a mushroom. When it hits, the roll ends here even if no
    // mushroom is allowed, so other forage is not tried in the same call.
    if (draw < level->fltMushroomChance) {
        auto possible = GetPossibleForage();
        auto it = std::find_if(possible.begin(), possible.end(), [](ForageController* f) {
            return Contains(f->GetObject().GetName(), farming_texts::Mushroom);
        });
        if (it != possible.end()) ShowForage(*it);
        intGrowDays_ = 0;
        return;
    }
    // A fresh draw, so the chance of other forage does not depend on how close the mushroom draw
    // came.
    if (engine::Random::Percent() < level->fltForageSpawnChance) {
        // With no forage allowed there is nothing to draw, but the day count restarts all the same.
        auto possible = GetPossibleForage();
        if (!possible.empty())
            ShowForage(possible[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(possible.size())))]);
        intGrowDays_ = 0;
    }
}

void TilesController::SpawnForage(const std::string& _strName) {
    seed_ = nullptr;
    intWitherDays_ = 0;
    // Forage asked for by name stands on grass, whatever the ground was before.
    state_ = STATE::GRASS;
    intGrowDays_ = 0;
    HideForage();
    // The name is looked up among the tile's own forage only, without asking the run's list of
    // allowed names. When none matches, the tile ends as empty grass.
    for (const auto& h : arrForagePossibility) {
        if (auto* f = h.Get(); f && f->GetObject().GetName() == _strName) {
            ShowForage(f);
            break;
        }
    }
    UpdateVisual();
}

// Unlike the form that takes a name, this one leaves the ground as it is. A null forage still
// clears the tile and logs a warning.
void TilesController::SpawnForage(ForageController* _forage) {
    seed_ = nullptr;
    intWitherDays_ = 0;
    intGrowDays_ = 0;
    HideForage();
    if (_forage)
        ShowForage(_forage);
    else
        engine::Log::Warning(std::string(farming_texts::NoForage));
    UpdateVisual();
}

void TilesController::SpawnForageOfType(ForageController::Type _forageType) {
    seed_ = nullptr;
    intWitherDays_ = 0;
    intGrowDays_ = 0;
    HideForage();
    auto possible = GetPossibleForage();
    // Other types are removed before the draw, so the index falls only on allowed forage of the
    // wanted type. When none is left, the tile stays cleared.
    std::erase_if(possible, [&](ForageController* f) { return f->getType() != _forageType; });
    if (!possible.empty())
        ShowForage(possible[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(possible.size())))]);
    UpdateVisual();
}

// Plants directly, with no energy, bag or ground test, and waters the tile so that the next day
// start counts as a watered one. The look is not refreshed here; a later UpdateVisual shows the
// crop.
void TilesController::PlantSeed(SeedItemController* _seed) {
    seed_ = _seed;
    intWitherDays_ = 0;
    state_ = STATE::WATERED;
    intGrowDays_ = 0;
}

void TilesController::Withered() {
    if (seed_) {
        // A crop with no growth to show disappears; one that has grown leaves the dead forage,
        // whose spawn also clears the seed.
        if (intGrowDays_ <= 0)
            DestroyCrops();
        else
            SpawnForage(forageDead.Get());
    }
    intWitherDays_ = 0;
}

void TilesController::DestroyCrops() {
    if (auto* crop = rendererCrop.Get()) {
        // Position and tint are put back by hand because UpdateVisual writes only the crop's
        // picture.
        crop->GetObject().localPosition = {0, 0, 0};
        crop->color = engine::Color::White();
    }
    seed_ = nullptr;
    intGrowDays_ = 0;
    intWitherDays_ = 0;
    UpdateVisual();
}

void TilesController::Meteor() {
    if (auto* vfx = vfxMeteor.Get()) vfx->Play();
    if (auto* sfx = sfxMeteor.Get()) sfx->PlaySFX();
    // The spawn by name also removes the crop and turns the ground to grass.
    SpawnForage(std::string(farming_texts::Stone));
}

void TilesController::ResetScale() { GetObject().localScale = {1, 1, 1}; }

void TilesController::ClearTile(STATE ground) {
    HideForage();
    state_ = ground;
    seed_ = nullptr;
    intGrowDays_ = 0;
    intWitherDays_ = 0;
    UpdateVisual();
}

engine::Routine TilesController::IELandSlide() {
    co_await engine::Seconds(engine::Random::Range(0.0f, 0.5f));
    if (auto* vfx = vfxLandSlide.Get()) vfx->Play();
    if (auto* sfx = sfxLandSlide.Get()) sfx->PlaySFX();
    // Clearing comes after the wait and acts on the tile as it is by then, not as it was when the
    // day started.
    ClearTile(STATE::GROUND);
}

engine::Routine TilesController::IEThunderstrike() {
    co_await engine::Seconds(engine::Random::Range(0.0f, 0.5f));
    if (auto* vfx = vfxThunderStrike.Get()) vfx->Play();
    if (auto* sfx = sfxThunderStrike.Get()) sfx->PlaySFX();
    ClearTile(STATE::WATERED);
}

int TilesController::CropStage(int days, int growth, int count) {
    // No pictures means no stage, and UpdateVisual then shows an empty crop picture.
    if (count <= 0) return -1;
    // Day 3 of 4 with 4 pictures gives 0.75 * 3 = 2.25, so stage 2. Day 1 of 2 gives 1.5 with 4
    // pictures, so stage 2, but 0.5 with 2 pictures, so stage 0.
    float v = static_cast<float>(days) / static_cast<float>(growth) * static_cast<float>(count - 1);
    // Halves go to the even neighbour; a NaN (growth 0 on day 0) reads as stage 0, infinities saturate.
    float r = std::nearbyint(v);
    int stage = 0;
    // Converting a NaN or an out-of-range float to int is undefined, so both are caught before the
    // cast.
    if (std::isnan(r))
        stage = 0;
    else if (r >= static_cast<float>(std::numeric_limits<int>::max()))
        stage = std::numeric_limits<int>::max();
    else if (r <= static_cast<float>(std::numeric_limits<int>::min()))
        stage = std::numeric_limits<int>::min();
    else
        stage = static_cast<int>(r);
    // A crop past its growth days keeps the last picture, and a negative day count keeps the
    // first.
    return std::clamp(stage, 0, count - 1);
}

void TilesController::UpdateVisual() {
    // Only what differs from the look last put up is written: the renderers are the tile's own and only this
    // changes their pictures, and a day start that changes nothing then touches none of them.
    const std::string& ground = state_ == STATE::GRASS ? sprGrass() : state_ == STATE::GROUND ? sprGround : sprWatered;
    const int stage =
        seed_ ? CropStage(intGrowDays_, seed_->intGrowth, static_cast<int>(seed_->arrSprGrowth.size())) : -1;
    // The tag is up only while the crop still grows; it goes down on the day the crop is ripe.
    const bool tagShown = seed_ && intGrowDays_ < seed_->intGrowth;
    const bool all = !look_.shown;
    // The ground is told apart by its kind and grass picture, not by name, so a day start reads no picture list.
    if (all || look_.ground != state_ || (state_ == STATE::GRASS && look_.grass != grass_)) {
        if (auto* r = renderer.Get()) r->sprite = ground;
        look_.ground = state_;
        look_.grass = grass_;
    }
    // The seed is compared as well as the stage, because two different crops can be at the same
    // stage number.
    if (all || look_.seed != seed_ || look_.stage != stage) {
        auto* crop = rendererCrop.Get();
        if (seed_) {
            if (crop) crop->sprite = stage < 0 ? std::string() : seed_->arrSprGrowth[static_cast<std::size_t>(stage)];
            if (auto* icon = rendererIconTag.Get())
                icon->sprite = seed_->itemHarvest ? seed_->itemHarvest->Icon() : std::string();
        } else if (crop) {
            // The tag's icon may keep its old picture here, since without a seed the tag itself is
            // hidden.
            crop->sprite.clear();
        }
        look_.seed = seed_;
        look_.stage = stage;
    }
    if (all || look_.tagShown != tagShown) {
        if (auto* tag = objTag.Get()) tag->SetActive(tagShown);
        look_.tagShown = tagShown;
    }
    // From now on only differences are written, so code that changes these pictures elsewhere
    // would not be corrected until look_ differs again.
    look_.shown = true;
}

}  // namespace game
