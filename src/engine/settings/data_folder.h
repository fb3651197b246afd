// Where per-user files (stored settings, analytics lines, screenshots) live, and how it is chosen.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kDataDirEnv = "FARM_DATA_DIR";
inline constexpr std::string_view kDataFolderName = "farm";

inline std::string DataFolderNotCreated(const std::filesystem::path& folder, std::string_view reason) {
    return "Data folder '" + folder.string() + "' could not be created: " + std::string(reason);
}

/// The folder given on the command line (--data-dir); an empty path takes the choice back.
void SetDataFolderOverride(std::filesystem::path folder);

/// The per-user data folder, created when missing: the command-line folder if set, else $FARM_DATA_DIR,
/// else $XDG_DATA_HOME/farm, else ~/.local/share/farm. Empty or relative values of the two XDG-style
/// variables are ignored, as the base-directory rules ask. A folder that cannot be created is logged and
/// still returned (writes there then fail with their own logged errors).
[[nodiscard]] std::filesystem::path DataFolder();

}  // namespace engine
