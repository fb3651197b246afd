// The authored starting values of a new farm run (data/Run.json) and how a scene builder applies them.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json.h"

namespace game {

class ItemCatalog;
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
    std::vector<std::string> listSeedFromBirds;    ///< seed names
    std::vector<std::string> listItemInShop;       ///< economic item names
    std::vector<std::pair<std::string, int>> bag;  ///< (item name, amount), in bag order
};

/// Bounds far past any sensible run that keep an authoring slip from eating the machine: each land is a grid of
/// tiles built at once, and the event queue is topped up to its length every day.
inline constexpr int kMaxLands = 64;
inline constexpr int kMaxEventsToShow = 64;
inline constexpr int kMaxDaysInWeek = 365;
inline constexpr int kMaxEnergy = 99999;

namespace run_settings_texts {
inline constexpr std::string_view kNotPositive = "must be at least 1";
inline constexpr std::string_view kNegative = "must not be negative";
inline std::string AtMost(int bound) { return "must be at most " + std::to_string(bound); }
inline std::string NotA(std::string_view name, std::string_view what) {
    return "\"" + std::string(name) + "\" is not " + std::string(what);
}
inline std::string Unreadable(std::string_view path) { return "cannot read " + std::string(path); }
/// The one line that reports a settings error: the file, the reason and the field.
inline std::string Message(const engine::JsonError& error) {
    return std::string(kRunSettingsFile) + ": " + error.message + (error.field.empty() ? "" : " (" + error.field + ")");
}
}  // namespace run_settings_texts

/// Reads the settings text; absent fields keep their defaults. A wrong type, a number outside its bounds (a week
/// length, energy, event count or land count below 1 or above its bound, a negative starting rent or coin count) or
/// a bag amount below 1 fails the whole text.
[[nodiscard]] engine::JsonResult<RunSettings> ParseRunSettings(std::string_view text);
/// Reads Run.json under `root` (the asset root by default).
[[nodiscard]] engine::JsonResult<RunSettings> LoadRunSettings(const std::filesystem::path& root);
[[nodiscard]] engine::JsonResult<RunSettings> LoadRunSettings();
/// The names the settings hold, checked against the catalog: bag items exist, bird seeds are seeds, shop items are
/// economic items and the starting forage names authored forage. The error names the list entry at fault.
[[nodiscard]] std::optional<engine::JsonError> CheckRunSettings(const RunSettings& settings,
                                                                const ItemCatalog& catalog);

/// Sets the level manager's authored starting fields; item names resolve in the game's catalog, and a name that is
/// not of the needed kind is skipped with a warning. Call before the level manager's first frame.
void ApplyRunSettings(LevelManager& level, const RunSettings& settings);
/// The same with data/Run.json; when it cannot be read the level manager keeps its fields and an error is logged.
void ApplyRunSettings(LevelManager& level);

}  // namespace game
