// Fixed keys and log lines of the saved run and the day cycle, named so tests compare them exactly.
#pragma once
#include <string>
#include <string_view>

namespace game::save_texts {

// Names the settings keys of the saved run and words the messages about saving and restoring it.
// Fixed lines are constants, while those quoting a name or a count are built by small functions
// that return a new string. Writer and readers share the key constants, so renaming one cuts the
// game off from runs already stored under the old key.
inline constexpr std::string_view kKeyData = "Data";
// There is a single backup slot: each failed load that writes it replaces the text kept before.
inline constexpr std::string_view kKeyDataBackup = "DataBackup";
inline constexpr std::string_view kKeyTutorial = "Tutorial";
// A prefix with a trailing space; the cause is appended directly.
inline constexpr std::string_view kLoadFailed = "Load Failed: ";
inline constexpr std::string_view kLoadFailedData = "Load Failed, Data To Load => ";
inline constexpr std::string_view kNoLevelManager = "DataManager found no level manager: nothing is saved or restored";
inline constexpr std::string_view kNoStoredRun = "no stored run";
// States the limit that Read tests, so the two have to change together.
inline constexpr std::string_view kBadCalendar = "totalDays below 2 was never saved";
inline constexpr std::string_view kNegativeCapacity = "a capacity extra below 0 was never saved";
inline constexpr std::string_view kNegativeAmount = "a stack amount below 0 was never saved";

inline std::string SkippedEntry(std::string_view list) {
    return "Save skipped a destroyed entry of " + std::string(list);
}
// Both counts have the same type, so swapping them compiles silently: the saved count comes first,
// as in MissingLevels(3, 5) for 3 levels and 5 villagers.
inline std::string MissingLevels(std::size_t saved, std::size_t villagers) {
    return "Load found " + std::to_string(saved) + " villager levels for " + std::to_string(villagers) +
           " villagers: the missing levels restore 0";
}
inline std::string MissingTiles(std::size_t saved, std::size_t tiles) {
    return "Load found " + std::to_string(saved) + " saved tiles for a land of " + std::to_string(tiles) +
           " tiles: the others keep their fresh state";
}
// Takes the raw number because a value outside 0 to 2 has no ground state to name.
inline std::string BadGround(int value) {
    return "Load found the ground state " + std::to_string(value) + ": the tile restores as grass";
}
inline std::string UnknownPower(std::string_view name) {
    return "Load found no power named \"" + std::string(name) + "\"";
}
inline std::string UnknownItem(std::string_view name) {
    return "Load found no item named \"" + std::string(name) + "\"";
}
inline std::string NotASeed(std::string_view name) {
    return "Load found no seed named \"" + std::string(name) + "\": the tile keeps no crop";
}
// Also logged when names were saved but none of them could be found.
inline constexpr std::string_view kEmptyPool = "Load restored an empty daily pool: the authored pool stays";

}  // namespace game::save_texts
