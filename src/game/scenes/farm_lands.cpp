// The farm's tiles and lands, built in one place so the farm scene, its land template and the small farm test
// scene cannot drift apart.
#include "game/scenes/farm_lands.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_effect.h"
#include "engine/tween/tween_animation.h"
#include "engine/world/world.h"
#include "game/content/item_catalog.h"
#include "game/farming/harvest_effect_controller.h"
#include "game/farming/land_controller.h"
#include "game/farming/tiles_controller.h"
#include "game/module/audio_sfx_player_controller.h"
#include "game/module/pooler_container.h"
#include "game/sound_clips.h"
#include "game/ui/hud/tile_pop_up_placement.h"

namespace game {

namespace {

// Draw layers: the ground under everything the tile holds, the pop-up and the effects above all tiles.
constexpr int kOrderGround = 0;
constexpr int kOrderHeld = 2;  ///< crop and forage
constexpr int kOrderTag = 3;
constexpr int kOrderPopUp = 10;
constexpr int kOrderEffect = 20;
constexpr int kEffectsPerTile = 3;
constexpr engine::Vec2 kBannerSize{1.1f, 0.42f};  ///< "no energy" and "bag full", over the whole row

engine::SpriteRenderer* AddSprite(engine::SceneObject& o, const std::string& sprite, int order,
                                  engine::Vec2 size = {1, 1}) {
    auto* r = o.AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->sortingOrder = order;
    r->size = size;
    return r;
}

void AddSfx(engine::Engine& engine, engine::SceneObject& under, std::string_view clip,
            engine::Handle<AudioSFXPlayerController>& into, std::string_view name = {}, float pitchSpread = 0.1f) {
    auto* o = engine.CreateObject(std::string(name.empty() ? clip : name), &under);
    o->AddComponent<engine::AudioSource>();
    auto* sfx = o->AddComponent<AudioSFXPlayerController>();
    sfx->arrClips = {std::string(clip)};
    sfx->fltMinPitch = 1 - pitchSpread;
    sfx->fltMaxPitch = 1 + pitchSpread;
    into = sfx;
}

const engine::Prefab& EffectPrefab() {
    static const engine::Prefab prefab{
        "HarvestEffect", [](engine::SceneObject& root) {
            AddSprite(root, std::string(), kOrderEffect, {0.5f, 0.5f});
            auto* fx = root.AddComponent<HarvestEffectController>();
            fx->fltSpawnRadius = 0.3f;
            // Pops up, holds while it flies, shrinks into the bag.
            fx->animCurveScale = engine::AnimationCurve::Polyline({{0, 1.2f}, {0.7f, 1}, {1, 0.4f}});
            auto& engine = root.GetEngine();
            AddSfx(engine, root, sound_clips::kHarvest, fx->audioSFX);
        }};
    return prefab;
}

/// A one-shot burst over the tile: `count` particles thrown out at `speed` units a second, pulled by `gravity`.
engine::ParticleEffect* AddBurst(engine::Engine& engine, engine::SceneObject& tile, const std::string& name,
                                 engine::Color colour, int count, float speed, float gravity, float size,
                                 float lifetime) {
    auto* fx = engine.CreateObject(name, &tile)->AddComponent<engine::ParticleEffect>();
    fx->duration = 0.05f;
    fx->burst = count;
    fx->maxParticles = count;
    fx->speed = speed;
    fx->gravity = {0, gravity, 0};
    fx->size = size;
    fx->lifetime = lifetime;
    fx->color = colour;
    return fx;
}

engine::TweenAnimation* AddTween(engine::SceneObject& on, engine::SceneObject& target, engine::TweenKind kind,
                                 float duration) {
    auto* a = on.AddComponent<engine::TweenAnimation>();
    a->kind = kind;
    a->target = &target;
    a->duration = duration;
    return a;
}

}  // namespace

TilesController* BuildTile(engine::Engine& engine, engine::SceneObject* land, const std::string& name,
                           engine::Vec3 pos) {
    const auto& catalog = ItemCatalog::Game();
    auto* o = engine.CreateObject(name, land);
    o->localPosition = pos;
    auto* ground = AddSprite(*o, std::string(), kOrderGround);
    o->AddComponent<engine::BoxCollider2D>();
    auto* tile = o->AddComponent<TilesController>();
    tile->renderer = ground;
    tile->arrSprGrass = {"Grass0", "Grass1", "Grass2"};
    tile->itemGrass = catalog.As<EconomicItemController>("Grass");

    auto* crop = engine.CreateObject("Crop", o);
    tile->rendererCrop = AddSprite(*crop, std::string(), kOrderHeld, {0.8f, 0.8f});
    auto* tag = engine.CreateObject("Tag", o);
    tag->localPosition = {0.32f, 0.32f, 0};
    tag->SetActive(false);
    tile->objTag = tag;
    AddSprite(*tag, "CropTag", kOrderTag, {0.36f, 0.36f});
    auto* tagIcon = engine.CreateObject("TagIcon", tag);
    tile->rendererIconTag = AddSprite(*tagIcon, std::string(), kOrderTag + 1, {0.28f, 0.28f});

    // The interaction's scale punch, and the crop darkening away when a day start destroys it.
    auto* punch = AddTween(*o, *o, engine::TweenKind::Scale, 0.2f);
    punch->useFrom = true;
    punch->fromVector = {1.15f, 1.15f, 1};
    punch->toVector = {1, 1, 1};
    tile->tweenOnInteract = punch;
    auto* wilt = AddTween(*o, *crop, engine::TweenKind::Color, 0.6f);
    wilt->toColor = {0.35f, 0.25f, 0.15f, 1};
    engine::Handle<TilesController> self(tile);
    wilt->onComplete.AddListener([self] {
        if (auto* t = self.Get()) t->DestroyCrops();
    });
    tile->tweenOnCrops = wilt;

    auto* pop = engine.CreateObject("Pop", o);
    pop->localPosition = {0, 0.85f, 0};
    pop->localScale = {0, 0, 0};
    tile->transPop = pop;
    auto* show = AddTween(*o, *pop, engine::TweenKind::Scale, 0.15f);
    show->useFrom = true;
    show->fromVector = {0, 0, 0};
    show->toVector = {1, 1, 1};
    tile->dtPopShow = show;
    // The pictures hang from a face the placement scales up when zoomed out and moves under the tile when the HUD
    // covers the space above it.
    auto* face = engine.CreateObject("Face", pop);
    auto* placement = pop->AddComponent<TilePopUpPlacement>();
    placement->face = face;
    placement->fltWideWidth = kBannerSize.x;
    for (int k = 0; k < 4; ++k) {
        auto* frame = engine.CreateObject("IconFrame" + std::to_string(k), face);
        frame->localPosition = {(static_cast<float>(k) - 1.5f) * 0.45f, 0, 0};
        frame->SetActive(false);
        AddSprite(*frame, "PopFrame", kOrderPopUp, {0.42f, 0.42f});
        auto* icon = engine.CreateObject("Icon", frame);
        tile->arrImageIcon.emplace_back(AddSprite(*icon, std::string(), kOrderPopUp + 1, {0.34f, 0.34f}));
    }
    auto hidden = [&](const char* n) {
        auto* x = engine.CreateObject(n, face);
        x->SetActive(false);
        return x;
    };
    auto* energy = hidden("EnergyInfo");
    AddSprite(*energy, "PopNeedEnergy", kOrderPopUp + 2, kBannerSize);
    tile->objEnergyInfo = energy;
    auto* full = hidden("BagInfo");
    AddSprite(*full, "PopBagFull", kOrderPopUp + 2, kBannerSize);
    tile->objBagInfo = full;
    // The days left stand in the row as one more framed cell, so the pop-up stays one row high over its tile.
    auto* days = hidden("DaysLeft");
    AddSprite(*days, "PopFrame", kOrderPopUp, {0.42f, 0.42f});
    tile->objDaysLeft = days;
    tile->txtDaysLeft = days->AddComponent<WorldText>();
    tile->txtDaysLeft->size = {0.38f, 0.38f};
    tile->txtDaysLeft->fontSize = 0.2f;

    auto* fx = engine.CreateObject("Effects", o);
    auto* pool = fx->AddComponent<PoolerContainer>();
    pool->prefabs = {&EffectPrefab()};
    pool->poolSize = kEffectsPerTile;
    tile->poolHarvestVFX = pool;
    // Embers of the stone that lands, a spray of earth, and white-hot sparks.
    tile->vfxMeteor = AddBurst(engine, *o, "MeteorVFX", {1, 0.5f, 0.12f, 1}, 28, 3, -4, 0.22f, 0.8f);
    AddSfx(engine, *o, sound_clips::kMeteor, tile->sfxMeteor);
    tile->vfxLandSlide = AddBurst(engine, *o, "LandSlideVFX", {0.5f, 0.34f, 0.18f, 1}, 24, 2, -3, 0.22f, 0.9f);
    AddSfx(engine, *o, sound_clips::kLandSlide, tile->sfxLandSlide);
    tile->vfxThunderStrike = AddBurst(engine, *o, "ThunderStrikeVFX", {1, 0.97f, 0.6f, 1}, 22, 3.5f, 0, 0.14f, 0.5f);
    AddSfx(engine, *o, sound_clips::kThunderStrike, tile->sfxThunderStrike);

    // Each tool's hit: one player per tool word on the tile, shared by its own actions and its forage's hits.
    std::map<std::string, engine::Handle<AudioSFXPlayerController>, std::less<>> hits;
    auto soundOf = [&](std::string_view word) {
        auto& player = hits[std::string(word)];
        // At one pitch: a tap's sound draws nothing from the random source the tap's own outcome comes from.
        if (!player) AddSfx(engine, *o, word, player, "Hit" + std::string(word), 0);
        return player;
    };
    auto playOn = [](engine::Event<>& event, const engine::Object* owner,
                     engine::Handle<AudioSFXPlayerController> player) {
        event.AddListener(owner, [player] {
            if (auto* p = player.Get()) p->PlaySFX();
        });
    };
    playOn(tile->onHoeing, tile, soundOf(sound_clips::kTill));
    playOn(tile->onWatering, tile, soundOf(sound_clips::kWater));
    playOn(tile->onHarvesting, tile, soundOf(sound_clips::kReap));
    playOn(tile->onSeeding, tile, soundOf(sound_clips::kSow));

    for (const auto& t : catalog.Forage()) {
        auto* fo = engine.CreateObject(t.name, o);
        fo->SetActive(false);
        AddSprite(*fo, t.sprite, kOrderHeld, {0.9f, 0.9f});
        auto* f = fo->AddComponent<ForageController>();
        f->intMinHarvest = t.intMinHarvest;
        f->intMaxHarvest = t.intMaxHarvest;
        f->maxHealth = t.maxHealth;
        f->type = t.type;
        f->arrItemHarvest = t.arrItemHarvest;
        f->toolToHarvest = t.toolToHarvest;
        if (t.toolToHarvest && t.toolToHarvest->Flags().size() >= 2)
            playOn(f->onHarvest, f, soundOf(t.toolToHarvest->Flags()[1]));
        tile->arrForagePossibility.emplace_back(f);
        if (t.name == "Clay") tile->forageClay = f;
        if (t.name == "DeadPlant") tile->forageDead = f;
    }
    return tile;
}

LandController* FillLand(engine::SceneObject& landObject, int side) {
    auto& engine = landObject.GetEngine();
    auto* land = landObject.AddComponent<LandController>();
    land->fltDistance = static_cast<float>(side) + 0.5f;
    for (int i = 0; i < side * side; ++i) {
        const float x = static_cast<float>(i % side) - static_cast<float>(side - 1) / 2;
        const float y = static_cast<float>(side - 1) / 2 - static_cast<float>(i / side);
        land->arrTiles.emplace_back(BuildTile(engine, &landObject, "Tile" + std::to_string(i), {x, y, 0}));
    }
    return land;
}

LandController* BuildLand(engine::Engine& engine, engine::SceneObject* parent, int side, const std::string& name) {
    return FillLand(*engine.CreateObject(name, parent), side);
}

const engine::Prefab& LandPrefab() {
    static const engine::Prefab prefab{"Land",
                                       [](engine::SceneObject& root) { (void)FillLand(root, kFarmTilesPerSide); }};
    return prefab;
}

}  // namespace game
