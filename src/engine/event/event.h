// Events: authored calls first, then code listeners, raised synchronously over a snapshot.
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/object.h"
#include "engine/event/authored.h"

namespace engine {

// Raises authored calls and then code listeners, each list copied first so that handlers may add
// or remove entries while it runs. Event arguments go to the listeners only; an authored call uses
// its own stored constant. Listeners with an owner are checked when their turn comes, and dead
// ones are purged from the live list at the end.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// A listener that lives until removed.
    int AddListener(Listener fn) { return Add(nullptr, false, std::move(fn)); }
    /// A listener tied to `owner`: dropped once the owner has been destroyed.
    int AddListener(const Object* owner, Listener fn) { return Add(owner, true, std::move(fn)); }
    // An unknown id is ignored. A listener removed during a raise can still run in it, from the
    // copy.
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    /// Removes the code listeners; authored calls stay.
    void RemoveAllListeners() { listeners_.clear(); }
    void AddCall(AuthoredCall call) { calls_.push_back(std::move(call)); }
    [[nodiscard]] std::vector<AuthoredCall>& Calls() { return calls_; }
    [[nodiscard]] const std::vector<AuthoredCall>& Calls() const { return calls_; }
    [[nodiscard]] std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) {
        if (!calls_.empty()) {
            auto calls = calls_;
            for (auto& c : calls) c.Invoke();
        }
        if (listeners_.empty()) return;
        // Copied after the authored calls ran, so a listener they add is heard in this raise; one
        // added by a listener waits for the next.
        auto snapshot = listeners_;
        bool dropped = false;
        for (auto& e : snapshot) {
            const Object* owner = nullptr;
            if (e.owned) {
                // Looked up per entry, so an owner destroyed by an earlier listener is already
                // skipped.
                owner = e.owner.Get();
                if (!owner) {
                    dropped = true;
                    continue;
                }
            }
            // Arguments are passed on as they are, not moved, because the next listener needs them
            // too.
            Guarded("event listener", owner, [&] { e.fn(args...); });
        }
        // Tests the live list afresh, since it may differ from the copy by now.
        if (dropped) std::erase_if(listeners_, [](const Entry& e) { return e.owned && !e.owner; });
    }

private:
    struct Entry {
        int id;
        // Tells a listener without an owner from one whose owner is gone; both have an empty
        // handle.
        bool owned;
        Handle<const Object> owner;
        Listener fn;
    };
    int Add(const Object* owner, bool owned, Listener fn) {
        int id = next_++;
        listeners_.push_back(Entry{id, owned, Handle<const Object>(owner), std::move(fn)});
        return id;
    }
    std::vector<AuthoredCall> calls_;
    std::vector<Entry> listeners_;
    // Ids start at 1 and are not handed out again after removal, so an old id cannot hit a newer
    // listener.
    int next_ = 1;
};

}  // namespace engine
