// The engine random source.
#include "engine/random.h"

#include <cmath>
#include <fstream>

#include "engine/errors.h"

namespace engine {
namespace {

// Serves the game's random draws from one process-wide state: a generator and two queues of
// scripted values. Range and Percent empty the matching queue before they generate, and Value,
// Chance and InsideUnitCircle build on them, so scripts steer those too. The crypto methods bypass
// this state and read from the operating system.
struct State {
    std::mt19937 gen{0x5eed5eedu};
    std::deque<int> ints;
    std::deque<float> floats;
};

State& S() {
    static State s;
    return s;
}

// A 24-bit draw in [0, 1) with exact steps, so Value can include 1 by using the closed variant.
float Unit01Open() { return static_cast<float>(S().gen() >> 8) * (1.0f / 16777216.0f); }
// The modulus is 2^24 + 1, so the remainder can reach 16777216, which scales to exactly 1.
float Unit01Closed() { return static_cast<float>(S().gen() % 16777217u) * (1.0f / 16777216.0f); }

}  // namespace

// Folds the high half into the low one, so seeds below 2^32 are used unchanged. Queued scripted
// values stay in place.
void Random::Seed(std::uint64_t seed) { S().gen.seed(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32))); }

int Random::Range(int min, int max) {
    // A scripted value is returned as it is, without a check against min and max.
    if (!S().ints.empty()) {
        int v = S().ints.front();
        S().ints.pop_front();
        return v;
    }
    if (max <= min) return min;
    // Computed in 64 bits because the distance between two ints can overflow an int. Range(2, 5)
    // has span 3, draws 0 to 2 and returns 2 to 4.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    std::uniform_int_distribution<std::uint64_t> d(0, span - 1);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(d(S().gen)));
}

float Random::Range(float min, float max) {
    if (!S().floats.empty()) {
        float v = S().floats.front();
        S().floats.pop_front();
        return v;
    }
    return min + (max - min) * Unit01Closed();
}

float Random::Value() { return Range(0.0f, 1.0f); }

float Random::Percent() {
    // Scripted floats count as percentages here, unscaled: a queued 30 makes Chance(50) succeed.
    if (!S().floats.empty()) {
        float v = S().floats.front();
        S().floats.pop_front();
        return v;
    }
    return Unit01Open() * 100.0f;
}

bool Random::Chance(float percent) { return Percent() < percent; }

Vec2 Random::InsideUnitCircle() {
    float a = Range(0.0f, 6.2831853f);
    // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5, which
    // encloses a quarter of the disc. Scripts must queue the angle in radians first, then this
    // draw.
    float r = std::sqrt(Value());
    return {r * std::cos(a), r * std::sin(a)};
}

// Appends to whatever is still queued instead of replacing it.
void Random::ScriptInts(std::vector<int> values) { S().ints.insert(S().ints.end(), values.begin(), values.end()); }
void Random::ScriptFloats(std::vector<float> values) {
    S().floats.insert(S().floats.end(), values.begin(), values.end());
}
void Random::ClearScript() {
    S().ints.clear();
    S().floats.clear();
}
std::size_t Random::ScriptedLeft() { return S().ints.size() + S().floats.size(); }

// Draws made through this reference advance the same sequence that Range and Value use.
std::mt19937& Random::Generator() { return S().gen; }

void Random::CryptoBytes(std::uint8_t* out, std::size_t count) {
    std::ifstream f("/dev/urandom", std::ios::binary);
    // A short read fails just like a file that did not open, so a normal return means all count
    // bytes were filled.
    if (!f.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count)))
        throw EngineError("the system's random source cannot be read");
}

int Random::CryptoRange(int min, int max) {
    if (max <= min) return min;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection sampling keeps the draw uniform.
    std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t v;
    // Values from the limit up are redrawn, since they would favour small remainders. For span 10
    // the limit ends in 610 and the largest value in 615, so the top six are rejected.
    do {
        CryptoBytes(reinterpret_cast<std::uint8_t*>(&v), sizeof v);
    } while (v >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(v % span));
}

}  // namespace engine
