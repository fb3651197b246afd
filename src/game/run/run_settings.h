// The authored starting values of a new farm run (data/Run.json) and how a scene builder applies them.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json.h"

namespace game {

class LevelManager;

inline constexpr std::string_view kRunSettingsFile = "Run.json";

/// The starting values of a run: the level manager's authored fields, the lands to build and the starting bag.
/// Items are kept by name so the settings read without the item catalog; ApplyRunSettings resolves them.
struct RunSettings {
    int intStarterRent = 50;
    int intStarterCurrency = 0;
    int intMaxEnergy = 35;
    int intDayInWeek = 7;
    int intEventToShow = 4;
    float fltForageSpawnChanceBase = 40;
    int intLands = 1;  ///< lands a new farm scene is built with
    std::vector<std::string> arrStrStartingForage;
    std::vector<std::string> listSeedFromBirds;  ///< seed names
    std::vector<std::string> listItemInShop;     ///< economic item names
    std::vector<std::pair<std::string, int>> bag;  ///< (item name, amount), in bag order
};

namespace run_settings_texts {
inline constexpr std::string_view kNotPositive = "must be at least 1";
inline std::string NotA(std::string_view name, std::string_view what) {
    return "\"" + std::string(name) + "\" is not " + std::string(what);
}
}  // namespace run_settings_texts

/// Reads the settings text; absent fields keep their defaults. A wrong type, a non-positive week length, energy or
/// land count, or a bag amount below 1 fails the whole text.
[[nodiscard]] engine::JsonResult<RunSettings> ParseRunSettings(std::string_view text);
/// Reads data/Run.json under the asset root.
[[nodiscard]] engine::JsonResult<RunSettings> LoadRunSettings();

/// Sets the level manager's authored starting fields; item names resolve in the game's catalog, and a name that is
/// not of the needed kind is skipped with a warning. Call before the level manager's first frame.
void ApplyRunSettings(LevelManager& level, const RunSettings& settings);
/// The same with data/Run.json; when it cannot be read the level manager keeps its fields and an error is logged.
void ApplyRunSettings(LevelManager& level);

}  // namespace game
