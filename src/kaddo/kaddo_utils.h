// The item framework's static utilities: unbiased draws from a cryptographic source, list picks, child ordering,
// get-or-add of a component and null tests that log.
#pragma once
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string_view>
#include <type_traits>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/log.h"
#include "kaddo/framework_texts.h"

namespace Torvane::Kaddo {

/// A pair of integers, for the integer form of the vector range draw.
struct Vector2Int {
    int x = 0, y = 0;
};

/// Static utilities; the process-wide state is the cryptographic byte source, a general generator (both made on
/// first use and kept for the process) and the width of the last integer draw. Main thread only.
class KaddoUtils {
public:
    using ByteSource = std::function<void(std::uint8_t* out, std::size_t count)>;

    KaddoUtils() = delete;

    /// Uniform, without bias, from the lower bound up to but not including the upper one, whichever order the
    /// bounds come in; equal bounds return that value without a draw.
    [[nodiscard]] static int RandomRange(int minValue, int maxValue);
    /// A value on a grid of 0.001 from the lower bound up to but not including the upper one; the bounds are cut
    /// to three decimals first.
    [[nodiscard]] static float RandomRange(float minValue, float maxValue);
    [[nodiscard]] static float RandomRange(engine::Vec2 range) { return RandomRange(range.x, range.y); }
    [[nodiscard]] static int RandomRange(Vector2Int range) { return RandomRange(range.x, range.y); }

    /// True 51 times in 100: the draw is RandomRange(0, 100) < 51.
    [[nodiscard]] static bool RandomBool();
    [[nodiscard]] static int RandomBoolInt() { return RandomBool() ? 1 : 0; }
    /// A double in [0, 1) from the general generator.
    [[nodiscard]] static double Random();

    /// An index into any list with a size; 0 for an empty list, without a draw.
    template <class List>
    [[nodiscard]] static int RandomIndex(const List& list) {
        return list.size() == 0 ? 0 : RandomRange(0, CountOf(list));
    }
    /// A point in the cube of half-side `radius` (not the ball): x, y and z drawn in this order, then clamped.
    [[nodiscard]] static engine::Vec3 RandomInsideSphere(float radius);
    /// The x and y of one RandomInsideSphere (three draws): a point in the square.
    [[nodiscard]] static engine::Vec2 RandomInsideCircle(float radius);

    /// One element, or the element type's default with a logged error when the list is empty.
    template <class List>
    [[nodiscard]] static auto GetRandomValue(const List& list) -> std::remove_cvref_t<decltype(*std::begin(list))> {
        if (list.size() == 0) {
            engine::Log::Error(texts::NoRandomElement);
            return {};
        }
        return *std::next(std::begin(list), RandomRange(0, CountOf(list)));
    }

    /// Orders the container's children by name (case ignored first, lower case first on ties); only the sibling
    /// order changes, so no child passes through "no parent" and nothing is enabled or moved.
    static void SortChildrenByName(engine::SceneObject* container);

    /// The object's component of that type, or a new one added to it; none for no object.
    template <class T>
    static T* GetOrAddComponent(engine::SceneObject* object) {
        if (!object) return nullptr;
        if (T* found = object->GetComponent<T>()) return found;
        return object->AddComponent<T>();
    }
    template <class T>
    static T* GetOrAddComponent(const engine::Component* component) {
        return component ? GetOrAddComponent<T>(component->GetSceneObject()) : nullptr;
    }

    /// True when the object is missing (never set or destroyed); otherwise warns and answers false.
    static bool IsNull(engine::Handle<const engine::Object> check);
    /// True when the object is present; otherwise logs (information level) and answers false.
    static bool IsNotNull(engine::Handle<const engine::Object> check, std::string_view checkedFor = {});

    /// Replaces the cryptographic byte source (tests script it); an empty source restores the system's.
    static void SetByteSource(ByteSource source);
    /// The width of the last integer draw that drew.
    [[nodiscard]] static std::int64_t LastDrawWidth();

private:
    template <class List>
    [[nodiscard]] static int CountOf(const List& list) {
        return list.size() > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(list.size());
    }
};

}  // namespace Torvane::Kaddo
