// Inside the desktop backend only: SDL, SDL_image and SDL_ttf started once for every backend and sound output alive.
#pragma once
#include <string>

namespace engine::sdl {

/// Holds one reference on the SDL libraries; the last one released shuts them down.
class SdlLibrary {
public:
    /// `subsystems` are SDL_INIT_* flags; `forceOffscreen` selects the offscreen video driver before video starts.
    explicit SdlLibrary(unsigned subsystems, bool forceOffscreen = false);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    [[nodiscard]] bool Ok() const { return ok_; }
    [[nodiscard]] const std::string& Error() const { return error_; }

private:
    unsigned subsystems_;
    bool ok_ = false;
    std::string error_;
};

}  // namespace engine::sdl
