// Reference-counted start and shutdown of SDL and its picture and font libraries.
#include "backends/sdl/sdl_library.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine::sdl {
namespace {
int g_users = 0;  ///< main thread only, like every SDL start-up call
}

SdlLibrary::SdlLibrary(unsigned subsystems, bool forceOffscreen) : subsystems_(subsystems) {
    if (forceOffscreen && (subsystems & SDL_INIT_VIDEO) != 0 && SDL_WasInit(SDL_INIT_VIDEO) == 0)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(subsystems) != 0) {
        error_ = SDL_GetError();
        subsystems_ = 0;
        return;
    }
    if (g_users++ == 0) {
        if (TTF_Init() != 0) error_ = TTF_GetError();
        IMG_Init(IMG_INIT_PNG);
    }
    ok_ = error_.empty();
}

SdlLibrary::~SdlLibrary() {
    if (subsystems_ == 0) return;
    SDL_QuitSubSystem(subsystems_);
    if (--g_users == 0) {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
}

}  // namespace engine::sdl
