// The shop's sound players: the static instance.
#include "game/ui/shop/audio_sfx_manager.h"

namespace game {

engine::Handle<AudioSFXManager> AudioSFXManager::instance;

}  // namespace game
