// The WAV header walk and the check of every clip the game plays.
#include "game/content/sound_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/assets/assets.h"
#include "game/content/item_catalog.h"
#include "game/sound_clips.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// Decides whether the game's sounds are present and readable. IsWellFormedWav walks one file's
// chunks without decoding samples, and PlayedClips gathers the clip names used by scenes and
// harvest tools. CheckSounds looks for the file of each such name first, then passes the files of
// the sound folder to the decoder test its caller supplies. Clip names become paths through one
// helper, so lookups and messages agree.
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint32_t kMaxRate = 384000;
constexpr std::uint16_t kMaxChannels = 8;

// Builds the value byte by byte, lowest first, so neither the host's byte order nor the alignment
// of `p` matters: 24 08 00 00 in hex gives 2084. The caller must make sure four bytes are there.
std::uint32_t Little32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}
std::uint16_t Little16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
bool Tag(const std::uint8_t* p, const char (&tag)[5]) { return std::equal(tag, tag + 4, p); }

/// The relative name of a clip's file, as the messages show it.
std::string ClipFile(std::string_view clip) {
    return std::string(sound_clips::kFolder) + "/" + std::string(clip) + std::string(sound_clips::kExtension);
}

}  // namespace

bool IsWellFormedWav(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The length test has to come first, as the two tag tests read up to byte 12.
    if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE")) return false;
    // A RIFF size past the end of the file means the file was cut short.
    const std::uint64_t end = std::uint64_t{Little32(bytes.data() + 4)} + 8;
    // The stored size leaves out the first 8 bytes, so 36 means an end at 44. Bytes beyond that
    // end are tolerated and not walked.
    if (end > bytes.size()) return false;
    std::uint16_t blockAlign = 0;
    for (std::uint64_t at = 12; at + 8 <= end;) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::uint64_t size = Little32(chunk + 4);
        // Keeps every later read of this chunk inside the file; the sum is 64-bit, so a huge size
        // cannot wrap past the test.
        if (at + 8 + size > end) return false;
        if (Tag(chunk, "fmt ")) {
            // The fields read below take up the first 16 bytes of the chunk's body.
            if (size < 16) return false;
            const std::uint16_t format = Little16(chunk + 8), channels = Little16(chunk + 10);
            const std::uint32_t rate = Little32(chunk + 12);
            const std::uint16_t bits = Little16(chunk + 22);
            blockAlign = Little16(chunk + 20);
            const bool pcm = format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool real = format == kFloat && bits == 32;
            // A frame must be exactly one sample per channel: 16-bit stereo needs a blockAlign of
            // 2 * (16 / 8) = 4.
            if ((!pcm && !real) || channels == 0 || channels > kMaxChannels || rate == 0 || rate > kMaxRate ||
                blockAlign != channels * (bits / 8))
                return false;
        } else if (Tag(chunk, "data")) {
            // The samples come after their format, and hold whole frames.
            return blockAlign != 0 && size > 0 && size % blockAlign == 0;
        }
        // A chunk of size 5 moves the walk on by 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);  // chunks are padded to an even length
    }
    return false;
}

std::vector<std::string> PlayedClips(const ItemCatalog& catalog) {
    std::vector<std::string> clips(sound_clips::kScenes.begin(), sound_clips::kScenes.end());
    for (const auto& forage : catalog.Forage()) {
        const auto* tool = forage.toolToHarvest;
        // The clip name is the tool's second flag word, so a tool with fewer than two has no clip
        // to add.
        if (!tool || tool->Flags().size() < 2) continue;
        if (std::find(clips.begin(), clips.end(), tool->Flags()[1]) == clips.end()) clips.push_back(tool->Flags()[1]);
    }
    return clips;
}

void CheckSounds(const fs::path& root, const ItemCatalog& catalog, const SoundCheck& decodes) {
    std::error_code ec;
    // With the error code overload a path that cannot be examined counts as missing instead of
    // throwing.
    auto missing = [&](std::string_view clip) { return !fs::is_regular_file(root / ClipFile(clip), ec); };
    for (std::string_view clip : sound_clips::kScenes)
        if (missing(clip))
            throw engine::AssetError(ClipFile(clip), -1, {}, {}, std::string(sound_texts::kSceneClipMissing));
    const auto& forage = catalog.Forage();
    for (std::size_t i = 0; i < forage.size(); ++i) {
        const auto* tool = forage[i].toolToHarvest;
        // Repeats the two-flag rule of PlayedClips, because the error needs the forage's index and
        // name; change both together.
        if (tool && tool->Flags().size() >= 2 && missing(tool->Flags()[1]))
            throw engine::AssetError(std::string(ItemCatalog::ForageFile), static_cast<int>(i), forage[i].name,
                                     "toolToHarvest", sound_texts::NoSound(ClipFile(tool->Flags()[1])));
    }
    // Every file is heard by some clip or could be; a broken one is refused even if nothing names it yet.
    std::vector<fs::path> files;
    // If the folder cannot be opened, the error code form gives an empty walk.
    for (const auto& entry : fs::directory_iterator(root / sound_clips::kFolder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == sound_clips::kExtension)
            files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the first failure reported the same on each
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        if (!decodes(file))
            throw engine::AssetError(file.lexically_relative(root).generic_string(), -1, {}, {},
                                     std::string(sound_texts::kUndecodable));
}

}  // namespace game
