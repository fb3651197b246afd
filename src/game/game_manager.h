// The program-wide manager: premium cash, the continue flag, the music fade and pitch, the click, scene changes.
#pragma once
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/event/authored.h"
#include "game/module/audio_sfx_player_controller.h"

namespace game {

/// Owns the premium cash balance (stored under "Cash" on every change) and the continue flag; one lives for the
/// whole program, and any later copy destroys its own object before it reads or changes anything.
class GameManager : public engine::Component {
public:
    GameManager() = default;
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    static engine::Handle<GameManager> instance;

    engine::Handle<engine::AudioSource> audioBGM;  ///< the music; only its volume and pitch are changed here
    float fltVolumeTime = 0.5f;                    ///< seconds of a music volume fade
    engine::Handle<AudioSFXPlayerController> sfxClick;

    [[nodiscard]] int intCash() const { return intCash_; }
    /// True when the farm scene must restore the saved run before its first day.
    [[nodiscard]] bool isContinue() const { return isContinue_; }

    void Initialize();
    /// Adds a signed change (saturated to the int range) and stores the new total at once, also for 0; inside an
    /// open settings batch it is committed with the batch's other writes.
    void UpdateCash(int _intCash);
    void PlayClick(bool _isContinue);
    void Restart();
    /// Requests the load; the caller goes on running. Unknown scenes are refused by the loader with a logged error.
    void ChangeScene(const std::string& _strScene);
    void ChangeScene(int _intScene);
    /// Stops a running fade where it is and fades from there to `_fltVolume`.
    void ChangeVolume(float _fltVolume);
    void ChangePitch(float _fltPitch);

    /// Registers the bindable operations under "GameManager"; bound calls act on the live instance.
    static void RegisterBindings(engine::BindingRegistry& registry);

protected:
    void Awake() override;
    engine::Routine IEChangeVolume(float _fltVolume);

private:
    int intCash_ = 0;
    bool isContinue_ = false;
};

}  // namespace game
