// Objects of one class kept side by side in shared blocks.
#pragma once
#include <cstddef>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_POOLED_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOLED_ASAN 1
#endif
#endif
#ifdef ENGINE_POOLED_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

/// Derive `T` from `Pooled<T>` and every `new T` takes its memory from blocks that hold only `T`s. A loop over
/// many of them (a day start over every tile) then reads a few pages, where objects made among everything else a
/// scene builds would each sit on a page of their own and the loop would wait on address translation.
/// A class derived from `T` is larger and goes to the ordinary heap. Not for use from several threads, like the
/// rest of a scene. A freed place is poisoned for AddressSanitizer until it is handed out again.
template <class T, std::size_t PerBlock = 64>
class Pooled {
public:
    static void* operator new(std::size_t size) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "an over-aligned class would need aligned new");
        if (size != sizeof(T)) return ::operator new(size);
        auto& pool = The();
        if (pool.free.empty()) pool.Grow();
        void* p = pool.free.back();
        pool.free.pop_back();
#ifdef ENGINE_POOLED_ASAN
        ASAN_UNPOISON_MEMORY_REGION(p, sizeof(T));
#endif
        return p;
    }

    static void operator delete(void* p, std::size_t size) noexcept {
        if (!p) return;
        if (size != sizeof(T)) {
            ::operator delete(p);  // the unsized form: clang offers the sized one only when asked to
            return;
        }
#ifdef ENGINE_POOLED_ASAN
        ASAN_POISON_MEMORY_REGION(p, sizeof(T));
#endif
        The().free.push_back(p);
    }

private:
    struct Pool {
        std::vector<std::byte*> blocks;
        std::vector<void*> free;

        void Grow() {
            // Default alignment is enough: operator new refuses over-aligned classes.
            auto* block = static_cast<std::byte*>(::operator new(PerBlock * sizeof(T)));
            blocks.push_back(block);
            // Room for every place there is, so a delete never has to allocate.
            free.reserve(blocks.size() * PerBlock);
            // Handed out from the block's start, so objects made one after another sit one after another.
            for (std::size_t i = PerBlock; i-- > 0;) free.push_back(block + i * sizeof(T));
#ifdef ENGINE_POOLED_ASAN
            ASAN_POISON_MEMORY_REGION(block, PerBlock * sizeof(T));
#endif
        }
    };

    // Never destroyed: an object that outlives static destruction (one held by a static engine) still has a
    // pool to go back to. Its blocks stay reachable, so they are not reported as leaks.
    static Pool& The() {
        static Pool* pool = new Pool;
        return *pool;
    }
};

}  // namespace engine
