// The one random source of the game: seedable, scriptable in tests, plus a cryptographic byte source.
#pragma once
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Engine-style draws. Scripted values, when queued, are returned before any generated one (ints and floats apart).
class Random {
public:
    static void Seed(std::uint64_t seed);
    /// Integer in [min, max); min when max <= min.
    [[nodiscard]] static int Range(int min, int max);
    /// Float in [min, max], both ends included.
    [[nodiscard]] static float Range(float min, float max);
    /// Float in [0, 1], both ends included.
    [[nodiscard]] static float Value();
    /// Float in [0, 100): the draw for a percentage chance.
    [[nodiscard]] static float Percent();
    /// True when a percentage chance succeeds: 100 or more always, 0 or less never.
    [[nodiscard]] static bool Chance(float percent);
    [[nodiscard]] static Vec2 InsideUnitCircle();

    // Test scripting: the next draws of each kind return these values (then generated ones again).
    static void ScriptInts(std::vector<int> values);
    static void ScriptFloats(std::vector<float> values);
    static void ClearScript();
    [[nodiscard]] static std::size_t ScriptedLeft();

    /// A general generator for utilities that want one (seeded from the same source).
    [[nodiscard]] static std::mt19937& Generator();
    /// Cryptographically strong bytes from the operating system.
    static void CryptoBytes(std::uint8_t* out, std::size_t count);
    /// A uniformly drawn integer in [min, max) from the cryptographic source; min when max <= min.
    [[nodiscard]] static int CryptoRange(int min, int max);
};

}  // namespace engine
