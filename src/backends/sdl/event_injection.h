// Pushes synthetic window events into SDL's queue, so tests drive the real event path without including SDL.
#pragma once
#include <cstdint>

namespace engine::sdl::inject {

/// Window coordinates: pixels from the top-left, as the operating system reports them.
void MouseMove(int x, int y);
void MouseButton(bool down, int x, int y, bool left = true);
void Wheel(float steps);
/// A touch from a real touch screen, with the synthesised mouse event the system sends along with it.
void Finger(bool down, float nx, float ny, std::int64_t fingerId = 1);
void FingerMove(float nx, float ny, std::int64_t fingerId = 1);
void CloseWindow();

}  // namespace engine::sdl::inject
