// The program manager's creation step, premium cash, click, scene changes and music fade.
#include "game/game_manager.h"

#include "engine/event/authored.h"
#include "engine/log.h"
#include "engine/settings/stored_settings.h"
#include "engine/text/text.h"
#include "game/const_data.h"

namespace game {

// Keeps one manager alive across scene loads and routes cash, clicks, scene changes and music
// changes through it. The first copy to wake claims this handle, loads the stored balance and
// survives later loads; bound events look the handle up at call time, so they reach that copy
// whichever one they were wired to. Fades run as a routine on the manager.
engine::Handle<GameManager> GameManager::instance;

void GameManager::Awake() {
    if (GameManager* live = instance.Get(); live && live != this) {
        // A reloaded title scene brings its own copy; it must not read "Cash" over the balance in memory.
        GetObject().GetEngine().Destroy(&GetObject());
        // Leaves before the handle is claimed and the balance loaded, so the live manager stays in
        // charge.
        return;
    }
    instance = this;
    Initialize();
    GetObject().GetEngine().DontDestroyOnLoad(&GetObject());
}

void GameManager::Initialize() { intCash_ = engine::StoredSettings::Current().GetInt(ConstData::CASH, 0); }

void GameManager::UpdateCash(int _intCash) {
    // Saturation keeps a gain at the int maximum from wrapping to a negative balance: 2147483647
    // plus 1 stays 2147483647.
    const int total = engine::text::SaturatingAdd(intCash_, _intCash);
    engine::StoredSettings::Current().SetInt(ConstData::CASH, total);
    intCash_ = total;
}

void GameManager::PlayClick(bool _isContinue) {
    // Every click overwrites the flag, even when no click sound is set, so a later click passing
    // false clears an earlier true.
    isContinue_ = _isContinue;
    if (AudioSFXPlayerController* click = sfxClick.Get()) click->PlaySFX();
}

void GameManager::Restart() { ChangeScene(GetObject().GetEngine().ActiveSceneIndex()); }

void GameManager::ChangeScene(const std::string& _strScene) { (void)GetObject().GetEngine().LoadScene(_strScene); }

void GameManager::ChangeScene(int _intScene) { (void)GetObject().GetEngine().LoadScene(_intScene); }

void GameManager::ChangeVolume(float _fltVolume) {
    // Two fades running together would each write the volume every frame. This ends every routine
    // on this component, so any other routine started here would stop as well.
    StopAllRoutines();
    StartRoutine(IEChangeVolume(_fltVolume));
}

void GameManager::ChangePitch(float _fltPitch) {
    if (engine::AudioSource* music = audioBGM.Get()) music->SetPitch(_fltPitch);
}

engine::Routine GameManager::IEChangeVolume(float _fltVolume) {
    engine::AudioSource* music = audioBGM.Get();
    if (!music) co_return;
    // The source may be destroyed while the routine waits for a frame, so the handle is tested
    // after each wait and the raw pointer is used only before the first one.
    engine::Handle<engine::AudioSource> source(music);
    // A zero or negative duration skips the loop, which avoids the division by zero and jumps
    // straight to the target.
    if (fltVolumeTime > 0) {
        float t = 0;
        const float start = music->GetVolume();
        while (t < 1) {
            if (!source) co_return;
            source->SetVolume(start + (_fltVolume - start) * t);
            // With a 0.5 second fade and frames of 0.125 seconds, t grows by 0.25: a fade from 1
            // to 0 sets 1, 0.75, 0.5 and 0.25, then leaves the loop and sets 0.
            t = t + GetObject().GetEngine().Time().deltaTime / fltVolumeTime;
            co_await engine::NextFrame();
        }
    }
    // An unstopped fade ends exactly on its target rather than one step short of it.
    if (source) source->SetVolume(_fltVolume);
}

void GameManager::RegisterBindings(engine::BindingRegistry& registry) {
    using engine::ArgKind;
    using engine::Argument;
    // Falls back to the bound object only while no live manager exists.
    auto live = [](GameManager& bound) -> GameManager& {
        GameManager* kept = instance.Get();
        return kept ? *kept : bound;
    };
    registry.RegisterFn<GameManager>("GameManager", "Restart", ArgKind::None,
                                     [live](GameManager& m, const Argument&) { live(m).Restart(); });
    registry.RegisterFn<GameManager>(
        "GameManager", "ChangeScene", ArgKind::Int,
        [live](GameManager& m, const Argument& a) { live(m).ChangeScene(std::get<int>(a)); });
    registry.RegisterFn<GameManager>(
        "GameManager", "ChangeScene", ArgKind::String,
        [live](GameManager& m, const Argument& a) { live(m).ChangeScene(std::get<std::string>(a)); });
    registry.RegisterFn<GameManager>(
        "GameManager", "PlayClick", ArgKind::Bool,
        [live](GameManager& m, const Argument& a) { live(m).PlayClick(std::get<bool>(a)); });
    registry.RegisterFn<GameManager>(
        "GameManager", "ChangeVolume", ArgKind::Float,
        [live](GameManager& m, const Argument& a) { live(m).ChangeVolume(std::get<float>(a)); });
    registry.RegisterFn<GameManager>(
        "GameManager", "ChangePitch", ArgKind::Float,
        [live](GameManager& m, const Argument& a) { live(m).ChangePitch(std::get<float>(a)); });
}

}  // namespace game
