// The pool's fill, hand-out and idle-list rules, and the copy's side of them.
#include "game/module/pooler_container.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/text/text.h"

namespace game {

// Keeps copies of templates ready for reuse and a list of the idle ones. Switching a copy on or
// off drives that list: OnEnable takes it off and OnDisable puts it back, so a user returns a copy
// by deactivating it. Awake starts the gradual fill, and both forms of Pop choose or make a copy
// and pass it through HandOut. Init has to set the pool before activating, because OnEnable reads
// it.
void PoolerObject::Init(PoolerContainer* pool) {
    container_ = pool;
    GetObject().SetActive(true);
}

void PoolerObject::OnEnable() {
    if (PoolerContainer* pool = container_.Get()) pool->Remove(this);
}

void PoolerObject::OnDisable() {
    // A copy on its way to destruction must not join the idle list again.
    if (GetObject().IsDestroyRequested() || IsDestroyRequested()) return;
    if (PoolerContainer* pool = container_.Get()) pool->Add(this);
}

void PoolerObject::OnDestroy() {
    if (PoolerContainer* pool = container_.Get()) pool->Remove(this);
}

void PoolerContainer::Awake() {
    if (!parent) parent = &GetObject();
    FillPool();
}

void PoolerContainer::FillPool() { StartRoutine(IEFillPool()); }

engine::Routine PoolerContainer::IEFillPool() {
    // Both counts are read once, so changing poolSize or prefabs during the fill does not change
    // how many copies it attempts. The first attempt waits for no frame: 2 templates with a size
    // of 5 make 10 attempts with 9 waits.
    const std::size_t templates = prefabs.size();
    const int size = poolSize;
    bool first = true;
    auto makeOne = [this](std::size_t index) {
        PoolerObject* copy = MakeCopy(index);
        if (!copy) return;
        // Init comes first so that the deactivation after it finds the pool and lists the copy as
        // idle.
        copy->Init(this);
        copy->GetObject().SetActive(false);
    };
    // With templates A and B and a size of 2, this branch makes A, B, A, B; the other makes A, A,
    // B, B.
    if (sequence) {
        for (int i = 0; i < size; ++i)
            for (std::size_t j = 0; j < templates; ++j) {
                if (!first) co_await engine::EndOfFrame();
                first = false;
                makeOne(j);
            }
    } else {
        for (std::size_t i = 0; i < templates; ++i)
            for (int k = 0; k < size; ++k) {
                if (!first) co_await engine::EndOfFrame();
                first = false;
                makeOne(i);
            }
    }
}

PoolerObject* PoolerContainer::MakeCopy(std::size_t index) {
    if (index >= prefabs.size() || !prefabs[index]) {
        engine::Log::Warning(pooler_texts::kEmptyTemplate, this);
        return nullptr;
    }
    engine::SceneObject* under = parent.Get();
    // The parent is held by a handle and may be gone by now, so the pool's own object takes its
    // place.
    if (!under) under = &GetObject();
    engine::SceneObject* copy = GetObject().GetEngine().Instantiate(*prefabs[index], under);
    if (!copy) return nullptr;
    PoolerObject* pooler = copy->GetComponent<PoolerObject>();
    if (!pooler) pooler = copy->AddComponent<PoolerObject>();
    if (samples_.size() < prefabs.size()) samples_.resize(prefabs.size());
    samples_[index] = copy;
    return pooler;
}

void PoolerContainer::Prune() {
    std::erase_if(collection, [](const engine::Handle<PoolerObject>& h) { return !h; });
}

std::vector<PoolerObject*> PoolerContainer::Available() const {
    std::vector<PoolerObject*> out;
    for (const auto& h : collection) {
        PoolerObject* p = h.Get();
        if (p && !p->IsDestroyRequested() && !p->GetObject().IsDestroyRequested() && !p->GetObject().ActiveSelf())
            out.push_back(p);
    }
    return out;
}

std::int64_t PoolerContainer::IdleCount() const { return static_cast<std::int64_t>(Available().size()); }

PoolerObject* PoolerContainer::HandOut(PoolerObject* chosen) {
    if (!chosen) return nullptr;
    // Init is virtual and activation can run other components' code, which may destroy the copy;
    // the handle notices that before the pointer is used again.
    engine::Handle<PoolerObject> keep(chosen);
    chosen->Init(this);
    if (!keep) return nullptr;
    // Under an inactive parent the activation may not reach OnEnable, so the copy is taken off the
    // list here as well.
    Remove(chosen);
    return chosen;
}

engine::SceneObject* PoolerContainer::Pop(bool randomize) {
    if (prefabs.empty()) {
        engine::Log::Error(pooler_texts::kNoTemplates, this);
        return nullptr;
    }
    Prune();
    const std::vector<PoolerObject*> idle = Available();
    const auto n = static_cast<std::int64_t>(idle.size());
    // The size of a complete fill: 5 copies of 3 templates give 15. A random request picks among
    // idle copies only when more than 15 are idle, and otherwise makes a copy of a random
    // template. A plain request takes the longest idle copy and makes one only when none is idle.
    const std::int64_t filled = static_cast<std::int64_t>(poolSize) * static_cast<std::int64_t>(prefabs.size());
    PoolerObject* chosen = nullptr;
    if (n >= 1 && !randomize) {
        chosen = idle.front();
    } else if (randomize && n > filled) {
        chosen = idle[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(n)))];
    } else {
        chosen = MakeCopy(static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(prefabs.size()))));
    }
    PoolerObject* handed = HandOut(chosen);
    return handed ? &handed->GetObject() : nullptr;
}

bool PoolerContainer::TemplateMatches(std::size_t index, const std::string& find) const {
    const engine::Prefab* p = prefabs[index];
    if (!p) return false;
    if (p->name.find(find) != std::string::npos) return true;
    // Lets a copy's name find its template: "Coin(Clone)" matches the template "Coin", although
    // the template's name does not contain it.
    return find.find("Clone") != std::string::npos && find.find(p->name) != std::string::npos;
}

engine::SceneObject* PoolerContainer::Pop(const std::string& find) {
    Prune();
    PoolerObject* chosen = nullptr;
    // Idle names ignore case but template names do not: "coin" finds an idle "Coin(Clone)" but
    // makes no copy from "Coin".
    for (PoolerObject* p : Available())
        if (engine::text::ContainsIgnoreCase(p->GetObject().GetName(), find)) {
            chosen = p;
            break;
        }
    if (!chosen)
        for (std::size_t i = 0; i < prefabs.size(); ++i)
            if (TemplateMatches(i, find)) {
                chosen = MakeCopy(i);
                break;
            }
    PoolerObject* handed = HandOut(chosen);
    return handed ? &handed->GetObject() : nullptr;
}

bool PoolerContainer::Check(const std::string& find) const {
    for (PoolerObject* p : Available())
        if (p->GetObject().GetName().find(find) != std::string::npos) return true;
    for (std::size_t i = 0; i < prefabs.size(); ++i)
        if (TemplateMatches(i, find)) return true;
    return false;
}

void PoolerContainer::Add(PoolerObject* pooler) {
    if (!pooler) return;
    // Keeps one entry per copy, so the same copy cannot be offered twice.
    if (std::ranges::any_of(collection, [pooler](const auto& h) { return h.Get() == pooler; })) return;
    collection.emplace_back(pooler);
}

void PoolerContainer::Remove(PoolerObject* pooler) {
    if (!pooler) return;
    // An absent copy is no error, which lets OnEnable, OnDestroy and HandOut all call this.
    // Erasing keeps the order of the rest.
    auto it = std::ranges::find_if(collection, [pooler](const auto& h) { return h.Get() == pooler; });
    if (it != collection.end()) collection.erase(it);
}

engine::SceneObject* PoolerContainer::SampleOf(std::size_t index) const {
    return index < samples_.size() ? samples_[index].Get() : nullptr;
}

}  // namespace game
