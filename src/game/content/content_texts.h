// The fixed lines of the authored-content check.
#pragma once
#include <string>
#include <string_view>

namespace game::content_texts {

inline constexpr std::string_view kItemFolder = "Items";
inline constexpr std::string_view kNoItems = "no item definitions";
inline constexpr std::string_view kSpriteFolder = "sprites";
inline constexpr std::string_view kPictureExtension = ".png";
/// The schedule every farm run needs; the tutorial falls back to it.
inline constexpr std::string_view kFarmSchedule = "Farm";

inline std::string Unreadable(std::string_view reason) { return "could not be read: " + std::string(reason); }
inline std::string NoPicture(std::string_view file) { return "no picture " + std::string(file); }
inline std::string Undecodable(std::string_view file) {
    return "the picture " + std::string(file) + " cannot be decoded";
}
inline constexpr std::string_view kUndecodable = "cannot be decoded as a picture";

}  // namespace game::content_texts
