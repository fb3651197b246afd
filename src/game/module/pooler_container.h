// Object pools: a pool that fills itself from templates one copy per frame, and the component on every copy.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"

namespace game {

class PoolerContainer;

namespace pooler_texts {
inline constexpr std::string_view kNoTemplates = "PoolerContainer has no templates: nothing is handed out";
inline constexpr std::string_view kEmptyTemplate = "PoolerContainer skips an empty template entry";
}  // namespace pooler_texts

/// Sits on every template and copy; owns nothing, and ties a copy to its pool through a weak handle.
class PoolerObject : public engine::Component {
public:
    PoolerObject() = default;
    PoolerObject(const PoolerObject&) = delete;
    PoolerObject& operator=(const PoolerObject&) = delete;

    /// The pool this copy belongs to; none for a template, and none once the pool is gone.
    [[nodiscard]] PoolerContainer* container() const { return container_.Get(); }
    /// Ties the copy to `pool` and activates it.
    virtual void Init(PoolerContainer* pool);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Handle<PoolerContainer> container_;
};

/// Owns the idle list of its copies; copies live under `parent` and are idle exactly while they are inactive.
class PoolerContainer : public engine::Component {
public:
    PoolerContainer() = default;
    PoolerContainer(const PoolerContainer&) = delete;
    PoolerContainer& operator=(const PoolerContainer&) = delete;

    std::vector<const engine::Prefab*> prefabs;  ///< the templates; each copy's root carries a PoolerObject
    engine::Handle<engine::SceneObject> parent;  ///< where copies go; the pool's own object when left empty
    int poolSize = 5;                            ///< copies made of each template when the pool fills
    bool sequence = false;                       ///< fill order: templates in turn, or all copies of one first
    std::vector<engine::Handle<PoolerObject>> collection;  ///< idle copies, in the order they became idle

    template <class T>
    T* Pop(bool randomize) {
        engine::SceneObject* object = Pop(randomize);
        return object ? object->GetComponent<T>() : nullptr;
    }
    /// Hands out an idle copy, or a new one when the rules call for it; none when the pool has no templates.
    virtual engine::SceneObject* Pop(bool randomize);
    /// Hands out an idle copy whose name contains `find` (case ignored), else a copy of a matching template.
    virtual engine::SceneObject* Pop(const std::string& find);
    /// Keeps a text literal from choosing the flag overload.
    engine::SceneObject* Pop(const char* find) { return Pop(std::string(find ? find : "")); }
    /// Whether Pop(find) would find something (idle names compared with case); makes nothing.
    [[nodiscard]] virtual bool Check(const std::string& find) const;
    virtual void Add(PoolerObject* pooler);
    virtual void Remove(PoolerObject* pooler);

    /// The latest copy made of template `index`, or none; lets a registry ask what a template carries.
    [[nodiscard]] engine::SceneObject* SampleOf(std::size_t index) const;
    [[nodiscard]] std::int64_t IdleCount() const;  ///< copies that can be handed out now

protected:
    void Awake() override;
    virtual void FillPool();

private:
    engine::Routine IEFillPool();
    PoolerObject* MakeCopy(std::size_t index);
    [[nodiscard]] bool TemplateMatches(std::size_t index, const std::string& find) const;
    /// Live entries whose own switch is off: an in-use copy under a switched-off parent also lands on the list.
    [[nodiscard]] std::vector<PoolerObject*> Available() const;
    PoolerObject* HandOut(PoolerObject* chosen);
    void Prune();

    std::vector<engine::Handle<engine::SceneObject>> samples_;
};

}  // namespace game
