// A registry of pools by object name or by what their first template carries.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "game/module/pooler_container.h"

namespace game {

namespace pooler_texts {
inline std::string UnknownPool(std::string_view name) {
    return "PoolerManager has no pool named '" + std::string(name) + "'";
}
inline constexpr std::string_view kUnknownPoolType = "PoolerManager has no pool whose template carries that component";
}  // namespace pooler_texts

/// Owns only its list of pool references; the newest manager is the instance.
class PoolerManager : public engine::Component {
public:
    enum class POOLER_NAME { NONE = 0 };

    PoolerManager() = default;
    PoolerManager(const PoolerManager&) = delete;
    PoolerManager& operator=(const PoolerManager&) = delete;

    static engine::Handle<PoolerManager> instance;
    std::vector<engine::Handle<PoolerContainer>> arrPools;

    /// The first pool whose object name equals `_strPoolName` exactly, or none.
    [[nodiscard]] PoolerContainer* GetPooler(const std::string& _strPoolName) const;
    /// The first pool whose first template (as its copies show) carries a T, or none.
    template <class T>
    [[nodiscard]] PoolerContainer* GetPooler() const {
        for (const auto& h : arrPools) {
            PoolerContainer* pool = h.Get();
            if (!pool) continue;
            engine::SceneObject* sample = pool->SampleOf(0);
            if (sample && sample->GetComponent<T>()) return pool;
        }
        return nullptr;
    }
    engine::SceneObject* Pop(const std::string& _strPoolName);
    template <class T>
    T* Pop() {
        PoolerContainer* pool = GetPooler<T>();
        if (!pool) {
            engine::Log::Warning(pooler_texts::kUnknownPoolType, this);
            return nullptr;
        }
        return pool->Pop<T>(false);
    }
    template <class T>
    T* Pop(const std::string& _strPoolName) {
        engine::SceneObject* object = Pop(_strPoolName);
        return object ? object->GetComponent<T>() : nullptr;
    }

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
