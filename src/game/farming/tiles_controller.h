// A tile of a land: its ground, its crop or forage, the daily growth step, its look, and what a tool does to it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/pooled.h"
#include "engine/event/event.h"
#include "engine/particles/particle_effect.h"
#include "engine/tween/tween_animation.h"
#include "engine/world/world.h"
#include "game/farming/forage_controller.h"
#include "game/farming/world_text.h"
#include "game/item/item_kinds.h"

namespace game {
namespace save {
struct TileData;
}

class PoolerContainer;
class AudioSFXPlayerController;

/// Owns one tile's ground state, its single crop or shown forage with their day counts, its info pop-up and its
/// touch timer. The forage objects are its hidden children, shown and hidden, never made at run time. The pointer
/// reaches it through a box collider on its object. Tiles are pooled: a day start walks all of them.
class TilesController : public engine::Component,
                        public engine::WorldPointerHandler,
                        public engine::Pooled<TilesController> {
public:
    enum class STATE : std::int32_t { GRASS = 0, GROUND = 1, WATERED = 2 };

    TilesController() = default;
    TilesController(const TilesController&) = delete;
    TilesController& operator=(const TilesController&) = delete;

private:
    /// What UpdateVisual last put on the renderers.
    struct Look {
        STATE ground = STATE::GRASS;
        int grass = -1;  ///< the grass picture's place in arrSprGrass, when the ground is grass
        const SeedItemController* seed = nullptr;
        int stage = -1;
        bool tagShown = false;
        bool shown = false;  ///< false until the first UpdateVisual, which writes everything
    };
    // A day start reads these (and the two authored numbers after them) of every tile and little else of it, so
    // they sit together: on a large farm a tile's day costs the cache lines it fetches.
    Look look_;
    SeedItemController* seed_ = nullptr;
    engine::Handle<ForageController> forage_;  ///< set and cleared only through ShowForage and HideForage
    int intGrowDays_ = 0;
    int intWitherDays_ = 0;
    STATE state_ = STATE::GRASS;
    bool forageIsTree_ = false;
    int grass_ = -1;  ///< which of arrSprGrass the grass shows; none when it is out of range

public:
    // ---- authored ----
    int intWaterNeed = 1;  ///< waterings still needed today
    int intGrassGrowth = 2;
    std::vector<std::string> arrSprGrass;
    std::string sprGround = "Ground";
    std::string sprWatered = "Watered";
    engine::Handle<engine::SpriteRenderer> renderer;
    engine::Handle<engine::SpriteRenderer> rendererCrop;
    engine::Handle<engine::SpriteRenderer> rendererIconTag;
    engine::Handle<engine::SceneObject> objTag;
    engine::Handle<PoolerContainer> poolHarvestVFX;  ///< copies carry a HarvestEffectController
    float fltDelayTouch = 0.1f;
    int intMinHarvestGrass = 0;
    int intMaxHarvestGrass = 2;  ///< exclusive
    EconomicItemController* itemGrass = nullptr;
    std::vector<engine::Handle<ForageController>> arrForagePossibility;
    engine::Handle<ForageController> forageClay;
    engine::Handle<ForageController> forageDead;
    engine::Event<> onSeeding, onHoeing, onHarvesting, onWatering;
    engine::Handle<engine::TweenAnimation> tweenOnCrops;
    engine::Handle<engine::TweenAnimation> tweenOnInteract;
    engine::Handle<engine::SceneObject> transPop;
    engine::Handle<engine::TweenAnimation> dtPopShow, dtPopHide;
    std::vector<engine::Handle<engine::SpriteRenderer>> arrImageIcon;  ///< each icon's parent object is its frame
    engine::Handle<engine::SceneObject> objEnergyInfo, objBagInfo, objDaysLeft;
    engine::Handle<WorldText> txtDaysLeft;
    std::string sprHoe = "IconHoe", sprWater = "IconWater", sprSycthe = "IconScythe", sprSeed = "IconSeed";
    engine::Handle<engine::ParticleEffect> vfxMeteor;
    engine::Handle<AudioSFXPlayerController> sfxMeteor;
    engine::Handle<engine::ParticleEffect> vfxLandSlide;
    engine::Handle<AudioSFXPlayerController> sfxLandSlide;
    engine::Handle<engine::ParticleEffect> vfxThunderStrike;
    engine::Handle<AudioSFXPlayerController> sfxThunderStrike;

    // ---- run-time state ----
    [[nodiscard]] SeedItemController* seed() const { return seed_; }
    [[nodiscard]] ForageController* forage() const { return forage_.Get(); }
    /// Whether the shown forage is a tree (its name says so), read once when it was shown: thunder strikes those.
    [[nodiscard]] bool forageIsTree() const { return forageIsTree_ && forage_; }
    [[nodiscard]] int intGrowDays() const { return intGrowDays_; }
    [[nodiscard]] int intWitherDays() const { return intWitherDays_; }
    [[nodiscard]] STATE state() const { return state_; }
    /// The grass picture drawn when the ground is grass; empty when arrSprGrass has none.
    [[nodiscard]] const std::string& sprGrass() const;
    static constexpr int intWithered = 2;
    float fltTimerTouch = 0;
    bool isPopShowing = false;

    // ---- the tile's life ----
    void Initialize();
    void NextDay();
    /// Fetch ahead for a day start over many tiles: the slot of its forage handle. It changes nothing.
    void PrefetchDayHandles() const;
    void SpawnForage();
    void SpawnForage(const std::string& _strName);
    void SpawnForage(ForageController* _forage);
    /// The by-type form under its own name, so a binding's int argument never meets the other forms.
    void SpawnForageOfType(ForageController::Type _forageType);
    [[nodiscard]] std::vector<ForageController*> GetPossibleForage() const;
    void PlantSeed(SeedItemController* _seed);
    void Withered();
    void DestroyCrops();
    void Meteor();
    void ResetScale();
    /// Restores the tile from its saved record; the tile then skips its own first-frame set-up.
    void LoadData(const save::TileData& _data);
    /// Sets the ground directly, as the restore and scene presets do.
    void SetState(STATE _state) { state_ = _state; }
    void SetGrowDays(int _days) { intGrowDays_ = _days; }

    /// The growth stage shown for `days` of `growth` with `count` pictures, rounded half to even.
    [[nodiscard]] static int CropStage(int days, int growth, int count);

    // ---- info pop-up ----
    void ShowTileInfo();
    void ClosePopUp();
    void UpdateVisual();

protected:
    void Start() override;
    void Update() override;
    engine::Routine IEInteract();
    engine::Routine IELandSlide();
    engine::Routine IEThunderstrike();
    void ShowPopNeedEnergy();
    void ShowPopNeedBag();
    void ShowPopInfo();
    // ---- pointer input, from the world's dispatch ----
    void OnMouseDown() override;
    void OnMouseEnter() override;

private:
    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnMouseUp() override;
    engine::Routine IEStart();
    /// Tile input is on and no screen in front of the farm has the pointer.
    [[nodiscard]] bool TakesPointer() const;
    void Trigger();
    void ShowForage(ForageController* f);
    void HideForage();
    /// Draws a new place in the grass list; with none to draw from the current one stays.
    void PickGrass();
    void SpawnEffect(const std::string& sprite);
    void ShowIcon(std::size_t k, const std::string& sprite);
    void ClearTile(STATE ground);
    void ActForage(class LevelManager& level, Torvane::Kaddo::InventoryItem* item);
    void ActPlant(class LevelManager& level, class InventoryManager& manager, Torvane::Kaddo::InventoryItem* item);
    void ActTill(class LevelManager& level, ToolItemController& tool);
    void ActWater(class LevelManager& level, ToolItemController& tool);
    void ActHarvest(class LevelManager& level, class InventoryManager& manager, ToolItemController& tool);

    long long lastTriggerFrame_ = -1;  ///< one touch is one action, however many handlers fire in its frame
    bool warnedIcons_ = false;
    bool restored_ = false;  ///< restored before its first-frame set-up, which must not roll forage over it
};

}  // namespace game
