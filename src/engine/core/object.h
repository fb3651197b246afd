// The base of everything a handle can point at, the generation-checked slot table, and Handle<T>.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

class Object;

/// Slot table behind every Handle: a slot's generation moves on when its object dies, so old handles read empty.
class ObjectTable {
public:
    struct Id {
        std::uint32_t index = 0;  ///< 0 is never used, so a default Id is "none"
        std::uint32_t generation = 0;
        constexpr bool operator==(const Id&) const = default;
    };
    static Id Register(Object* object);
    static void Unregister(Id id);
    /// Inline, straight into the slots: handles are resolved on every hot path (a day start walks every tile).
    [[nodiscard]] static Object* Resolve(Id id) {
        if (id.index >= size_) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    /// Asks the processor to fetch a slot ahead of its Resolve, for loops over many handles.
    static void Prefetch(Id id) {
        if (id.index != 0 && id.index < size_) __builtin_prefetch(&slots_[id.index]);
    }

private:
    struct Storage;
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    // A view of the slot storage, refreshed whenever it grows; constant-initialised, so it reads as empty even
    // before the first object registers.
    static inline const Slot* slots_ = nullptr;
    static inline std::uint32_t size_ = 0;
};

/// Anything that lives in a scene: scene objects and their components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] ObjectTable::Id GetId() const { return id_; }
    [[nodiscard]] virtual const std::string& GetName() const = 0;

private:
    ObjectTable::Id id_;
};

/// A weak, generation-checked reference; reads empty once its object has been destroyed at the end of a frame.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : id_(object ? object->GetId() : ObjectTable::Id{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    [[nodiscard]] T* Get() const {
        if (id_.index == 0) return nullptr;
        Object* o = ObjectTable::Resolve(id_);
        if constexpr (std::is_same_v<T, Object>) {
            return o;
        } else {
            return static_cast<T*>(o);
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    [[nodiscard]] bool IsSet() const { return id_.index != 0; }
    /// Fetches what Get will read ahead of time; it changes nothing.
    void Prefetch() const { ObjectTable::Prefetch(id_); }
    void Reset() { id_ = {}; }

    template <class U>
    [[nodiscard]] U* As() const {
        return dynamic_cast<U*>(static_cast<Object*>(Get()));
    }

    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

    [[nodiscard]] ObjectTable::Id RawId() const { return id_; }

private:
    ObjectTable::Id id_;
};

}  // namespace engine
