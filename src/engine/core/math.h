// Small value types shared by the whole engine: vectors, colours and rectangles.
#pragma once
#include <cmath>

namespace engine {

// Plain float pair passed by value; operators return new values and none checks its operand, so
// dividing by zero yields infinities or NaN.
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    // Exact per-component comparison without tolerance: values reached by different arithmetic can
    // differ in the last bit, and a NaN component makes a vector unequal even to itself.
    constexpr bool operator==(const Vec2&) const = default;
    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vec2 can be passed wherever a Vec3 is expected, landing at z = 0; the way
    // back is the explicit XY(), which drops z.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    [[nodiscard]] constexpr Vec2 XY() const { return {x, y}; }
    [[nodiscard]] static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // t is not clamped: from x = 0 to x = 10, t = 0.5 gives 5 and t = 1.5 overshoots to 15.
    [[nodiscard]] static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    [[nodiscard]] static Color Lerp(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Transparent black, so a Lerp from here to White() also passes through grey: halfway is {0.5,
    // 0.5, 0.5, 0.5}.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

/// An axis-aligned rectangle given by its lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    // All four edges count as inside, so rectangles with x = 0 and x = 10, both 10 wide, share
    // points at x = 10. A negative width or height contains nothing.
    [[nodiscard]] constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    [[nodiscard]] constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
};

}  // namespace engine
