// The level manager's life in the scene: registration and the start of the run.
#include "game/level_manager.h"

namespace game {

engine::Handle<LevelManager> LevelManager::instance;

void LevelManager::Awake() { instance = this; }

void LevelManager::Start() {}

}  // namespace game
