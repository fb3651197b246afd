// The pool registry's lookups and its move to the top of the scene.
#include "game/module/pooler_manager.h"

namespace game {

// Finds pools through the handles in arrPools and takes objects from them; the instance handle is
// replaced by whichever manager ran Awake last.
engine::Handle<PoolerManager> PoolerManager::instance;

void PoolerManager::Awake() { instance = this; }

void PoolerManager::Start() { GetObject().SetParent(nullptr); }

PoolerContainer* PoolerManager::GetPooler(const std::string& _strPoolName) const {
    // Handles that give null are passed over; of two pools sharing a name, the earlier entry wins.
    for (const auto& h : arrPools)
        if (PoolerContainer* pool = h.Get(); pool && pool->GetObject().GetName() == _strPoolName) return pool;
    return nullptr;
}

engine::SceneObject* PoolerManager::Pop(const std::string& _strPoolName) {
    PoolerContainer* pool = GetPooler(_strPoolName);
    if (!pool) {
        engine::Log::Warning(pooler_texts::UnknownPool(_strPoolName), this);
        return nullptr;
    }
    return pool->Pop(false);
}

}  // namespace game
