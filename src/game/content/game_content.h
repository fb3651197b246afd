// The authored content of the game, loaded and checked whole before any scene is built: the item folder, the
// forage, the starting values of a run, the powers, schedules and villagers, and every picture they or the scenes
// name.
#pragma once
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/assets/assets.h"
#include "game/content/item_catalog.h"
#include "game/content/picture_check.h"
#include "game/content/run_settings.h"
#include "game/content/sound_check.h"

namespace game {

/// Everything authored, as the scenes use it; lives for the rest of the program once installed, since scenes
/// hold plain pointers to its definitions.
class GameContent {
public:
    GameContent() = default;
    GameContent(const GameContent&) = delete;
    GameContent& operator=(const GameContent&) = delete;

    [[nodiscard]] const std::filesystem::path& Root() const { return root_; }
    [[nodiscard]] const ItemCatalog& Catalog() const { return catalog_; }
    /// The powers, event schedules and villagers.
    [[nodiscard]] const engine::AssetDatabase& Database() const { return *database_; }
    [[nodiscard]] const RunSettings& Run() const { return run_; }
    /// Every picture the check looked up by name and found drawable: those the data names and those the scenes draw.
    [[nodiscard]] const std::set<std::string>& CheckedPictures() const { return pictures_; }

private:
    friend class ContentLoader;
    std::filesystem::path root_;
    ItemCatalog catalog_;
    std::unique_ptr<engine::AssetDatabase> database_;
    RunSettings run_;
    std::set<std::string> pictures_;
};

/// The outcome of a load: the content, or the one line that says why the data cannot be used.
struct ContentLoad {
    std::unique_ptr<GameContent> content;  ///< null when the data cannot be used
    std::string error;                     ///< names the file, the entry and the field at fault
};

/// Loads and checks the authored data under `root`, stopping at the first error so no message follows from
/// another. `pictures` and `sounds` tell whether a picture or sound file decodes. Changes nothing global but the
/// item framework's cache of a folder that loaded.
[[nodiscard]] ContentLoad LoadGameContent(const std::filesystem::path& root,
                                          const PictureCheck& pictures = IsWellFormedPng,
                                          const SoundCheck& sounds = IsWellFormedWav);

/// The program's start: loads the data under the asset root and installs it for every scene. Returns the error,
/// empty when the content is installed; nothing is installed or logged on an error.
[[nodiscard]] std::string StartGameContent(const PictureCheck& pictures, const SoundCheck& sounds = IsWellFormedWav);

/// The installed content. When the program did not start it (tests, benchmarks), the data under the asset root is
/// loaded on first use; an error there is logged and thrown as an engine::EngineError.
[[nodiscard]] const GameContent& CurrentGameContent();

}  // namespace game
