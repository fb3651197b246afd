// Synthetic mouse, touch and window events for driving the desktop backend in tests.
#include "backends/sdl/event_injection.h"

#include <SDL.h>

namespace engine::sdl::inject {

// Each input is built as a zeroed SDL_Event, so unset fields read as 0, and SDL_PushEvent copies
// it into SDL's queue, where the program's next poll finds it. A finger press or release queues
// two events, the touch and then a left mouse button; a finger move queues the touch alone.
void MouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void MouseButton(bool down, int x, int y, bool left) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = left ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void Wheel(float steps) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // The whole-step field truncates toward zero: 0.5 steps arrive as y 0 with preciseY 0.5, so
    // code that reads only y sees no scroll.
    e.wheel.y = static_cast<Sint32>(steps);
    e.wheel.preciseY = steps;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
}

namespace {
void PushFinger(Uint32 type, float nx, float ny, std::int64_t fingerId) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = fingerId;
    e.tfinger.x = nx;
    e.tfinger.y = ny;
    SDL_PushEvent(&e);
}
void PushTouchMouse(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    // This id is how a receiver tells a touch-made click from a real mouse.
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 1;
    e.button.y = 1;
    SDL_PushEvent(&e);
}
}  // namespace

void Finger(bool down, float nx, float ny, std::int64_t fingerId) {
    PushFinger(down ? SDL_FINGERDOWN : SDL_FINGERUP, nx, ny, fingerId);
    PushTouchMouse(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP);
}

void FingerMove(float nx, float ny, std::int64_t fingerId) { PushFinger(SDL_FINGERMOTION, nx, ny, fingerId); }

void CloseWindow() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

}  // namespace engine::sdl::inject
