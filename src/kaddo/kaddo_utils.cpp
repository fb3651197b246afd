// The utilities: integer draws by rejection sampling on cryptographic bytes, the draws built on them, child
// ordering and the null tests.
#include "kaddo/kaddo_utils.h"

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "engine/random.h"
#include "engine/text/text.h"

namespace Torvane::Kaddo {
namespace {

struct UtilsState {
    KaddoUtils::ByteSource _rng;            ///< made on first use; the system's source unless a test replaced it
    std::unique_ptr<std::mt19937_64> rand;  ///< made on first use, seeded by the platform
    std::int64_t diff = 0;
};

UtilsState& State() {
    static UtilsState state;
    return state;
}

KaddoUtils::ByteSource& Bytes() {
    auto& rng = State()._rng;
    if (!rng) rng = [](std::uint8_t* out, std::size_t count) { engine::Random::CryptoBytes(out, count); };
    return rng;
}

/// Case ignored first; on a tie the first differing letter decides, lower case before upper case.
bool NameLess(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char la = engine::text::ToLower(a[i]), lb = engine::text::ToLower(b[i]);
        if (la != lb) return static_cast<unsigned char>(la) < static_cast<unsigned char>(lb);
    }
    if (a.size() != b.size()) return a.size() < b.size();
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return a[i] == engine::text::ToLower(a[i]);
    return false;
}

/// A bound times 1000 in single precision, cut toward zero (and saturated), as the 0.001 grid asks.
int Thousandths(float value) { return engine::text::SaturateToInt32(value * 1000.0f); }

}  // namespace

int KaddoUtils::RandomRange(int minValue, int maxValue) {
    ByteSource& source = Bytes();
    std::uint8_t buffer[4] = {};
    if (minValue > maxValue) std::swap(minValue, maxValue);
    if (minValue == maxValue) return minValue;
    // The width is taken in 64 bits, so even the widest pair of bounds draws uniformly instead of wrapping.
    const std::int64_t diff = std::int64_t{maxValue} - minValue;
    State().diff = diff;
    const std::uint64_t span = static_cast<std::uint64_t>(diff);
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t r = 0;
    do {
        source(buffer, sizeof buffer);
        r = std::uint64_t{buffer[0]} | std::uint64_t{buffer[1]} << 8 | std::uint64_t{buffer[2]} << 16 |
            std::uint64_t{buffer[3]} << 24;
    } while (r >= limit);
    return static_cast<int>(std::int64_t{minValue} + static_cast<std::int64_t>(r % span));
}

float KaddoUtils::RandomRange(float minValue, float maxValue) {
    return static_cast<float>(RandomRange(Thousandths(minValue), Thousandths(maxValue))) / 1000.0f;
}

bool KaddoUtils::RandomBool() { return RandomRange(0, 100) < 51; }

double KaddoUtils::Random() {
    auto& rand = State().rand;
    if (!rand) rand = std::make_unique<std::mt19937_64>(std::random_device{}());
    // The top 53 bits as a fraction: never 1, unlike some library distributions.
    return static_cast<double>((*rand)() >> 11) * 0x1.0p-53;
}

engine::Vec3 KaddoUtils::RandomInsideSphere(float radius) {
    const int lo = Thousandths(radius * -1.0f);
    const int hi = Thousandths(radius);
    auto draw = [&] {
        const float v = static_cast<float>(RandomRange(lo, hi)) / 1000.0f;
        // Not std::clamp: a negative radius would make its bounds cross.
        return v < -radius ? -radius : (v > radius ? radius : v);
    };
    const float x = draw();
    const float y = draw();
    const float z = draw();
    return {x, y, z};
}

engine::Vec2 KaddoUtils::RandomInsideCircle(float radius) { return RandomInsideSphere(radius).XY(); }

void KaddoUtils::SortChildrenByName(engine::SceneObject* container) {
    if (!container) {
        engine::Log::Warning(texts::SortWithoutContainer);
        return;
    }
    std::vector<engine::SceneObject*> children = container->Children();
    std::stable_sort(children.begin(), children.end(), [](const engine::SceneObject* a, const engine::SceneObject* b) {
        return NameLess(a->GetName(), b->GetName());
    });
    for (engine::SceneObject* child : children) child->SetAsLastSibling();
}

bool KaddoUtils::IsNull(engine::Handle<const engine::Object> check) {
    const engine::Object* object = check.Get();
    if (!object) return true;
    engine::Log::Warning(texts::IsNullFailed(object->GetName()));
    return false;
}

bool KaddoUtils::IsNotNull(engine::Handle<const engine::Object> check, std::string_view checkedFor) {
    if (check.Get()) return true;
    if (checkedFor.empty())
        engine::Log::Info(texts::IsNotNullUnlabelled);
    else
        engine::Log::Info(texts::IsNotNullFailed(checkedFor));
    return false;
}

void KaddoUtils::SetByteSource(ByteSource source) { State()._rng = std::move(source); }

std::int64_t KaddoUtils::LastDrawWidth() { return State().diff; }

}  // namespace Torvane::Kaddo
