// Fixed log texts of the sound area, named so tests compare them exactly.
#pragma once
#include <string>
#include <string_view>

namespace engine::texts {

inline std::string AudioSourceInactive(std::string_view object) {
    return "Can not play a disabled audio source on '" + std::string(object) + "'";
}

}  // namespace engine::texts
