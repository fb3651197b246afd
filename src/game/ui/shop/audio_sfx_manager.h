// The shop's sound players for buying and selling, reachable from every slot.
#pragma once
#include "engine/core/engine.h"
#include "game/module/audio_sfx_player_controller.h"

namespace game {

/// Owns nothing but the references to the buy and sell sound players; the last copy started is `instance`.
class AudioSFXManager : public engine::Component {
public:
    AudioSFXManager() = default;
    AudioSFXManager(const AudioSFXManager&) = delete;
    AudioSFXManager& operator=(const AudioSFXManager&) = delete;

    static engine::Handle<AudioSFXManager> instance;

    engine::Handle<AudioSFXPlayerController> sfxBuy;
    engine::Handle<AudioSFXPlayerController> sfxSell;

    [[nodiscard]] AudioSFXPlayerController* sfxGetBuy() const { return sfxBuy.Get(); }
    [[nodiscard]] AudioSFXPlayerController* sfxGetSell() const { return sfxSell.Get(); }

protected:
    void Start() override { instance = this; }
};

}  // namespace game
