// The sound files of the content check: every clip the scenes play must have a WAV file under audio/ that decodes.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ItemCatalog;

namespace sound_texts {
inline std::string NoSound(std::string_view file) { return "no sound " + std::string(file); }
inline constexpr std::string_view kSceneClipMissing = "no such sound, and a scene plays it";
inline constexpr std::string_view kUndecodable = "cannot be decoded as a sound";
}  // namespace sound_texts

/// Tells whether the sound file at `path` decodes. The program passes its backend's decoder.
using SoundCheck = std::function<bool(const std::filesystem::path& path)>;

/// True when the file is a WAV a decoder can read whole: the RIFF and WAVE marks, a PCM (or 32-bit float) format
/// chunk with sane values and a non-empty data chunk, none of them reaching past the file's end.
[[nodiscard]] bool IsWellFormedWav(const std::filesystem::path& path);

/// The clips the shipped scenes play: the scenes' own and, for each forage, the flag word of the tool that
/// breaks it.
[[nodiscard]] std::vector<std::string> PlayedClips(const ItemCatalog& catalog);

/// Throws an engine::AssetError for the first clip the game plays that has no file, naming the file (and, for a
/// forage's hit, the forage and its field), then for the first file under audio/ that does not decode.
void CheckSounds(const std::filesystem::path& root, const ItemCatalog& catalog, const SoundCheck& decodes);

}  // namespace game
