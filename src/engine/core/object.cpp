// The slot table that makes handles weak.
#include "engine/core/object.h"

#include <vector>

namespace engine {

struct ObjectTable::Storage {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
    std::vector<std::uint32_t> free;

    // Built on first use, so objects constructed during static initialisation in other translation
    // units can already register.
    static Storage& The() {
        static Storage storage;
        return storage;
    }
};

ObjectTable::Id ObjectTable::Register(Object* object) {
    auto& t = Storage::The();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
        // push_back may have moved the slots; without this refresh Resolve would read released
        // memory. Reusing a free slot moves nothing.
        slots_ = t.slots.data();
        size_ = static_cast<std::uint32_t>(t.slots.size());
    }
    t.slots[index].object = object;
    return Id{index, t.slots[index].generation};
}

void ObjectTable::Unregister(Id id) {
    auto& t = Storage::The();
    if (id.index == 0 || id.index >= t.slots.size()) return;
    Slot& s = t.slots[id.index];
    // A stale id stops here, so an index cannot enter the free list twice and be given to two
    // objects.
    if (s.generation != id.generation) return;
    s.object = nullptr;
    ++s.generation;
    t.free.push_back(id.index);
}

Object::Object() : id_(ObjectTable::Register(this)) {}
// Runs after derived destructors, so handles still resolve while those execute.
Object::~Object() { ObjectTable::Unregister(id_); }

}  // namespace engine
