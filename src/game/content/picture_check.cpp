// The PNG signature, header and end checks, and the look-up of the pictures under sprites/.
#include "game/content/picture_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/assets/assets.h"
#include "game/content/content_texts.h"
#include "game/content/scene_pictures.h"

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The end chunk carries no data, so its bytes, checksum included, do not vary between files and
// can be compared whole.
constexpr std::array<std::uint8_t, 12> kEndChunk = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
constexpr std::size_t kHeaderLength = 13;
constexpr std::size_t kHeaderChunk = 8 + kHeaderLength + 4;  ///< length, type, data, checksum
constexpr std::uint32_t kMaxSide = 0x7FFFFFFF;

std::uint32_t BigEndian(const std::uint8_t* p) {
    // Each byte is widened before the shift, because a plain byte would be promoted to a signed
    // int and a high first byte would overflow it. The bytes 0, 0, 1, 0 give 256.
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | std::uint32_t{p[3]};
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // constant is mixed in or left out without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// The bit depths each colour type allows.
bool DepthFits(std::uint8_t colour, std::uint8_t depth) {
    switch (colour) {
        case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6: return depth == 8 || depth == 16;
        default: return false;
    }
}

}  // namespace

std::optional<PictureSides> WellFormedPngSides(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The smallest accepted size is 8 + 25 + 12 = 45 bytes. This check must come first, since it
    // keeps the fixed offsets read below inside the buffer.
    if (bytes.size() < kSignature.size() + kHeaderChunk + kEndChunk.size()) return std::nullopt;
    if (!std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) return std::nullopt;
    const std::uint8_t* chunk = bytes.data() + kSignature.size();
    if (BigEndian(chunk) != kHeaderLength || std::string_view(reinterpret_cast<const char*>(chunk + 4), 4) != "IHDR")
        return std::nullopt;
    const std::uint8_t* header = chunk + 8;
    // The checksum covers the type and the data but not the length, so it runs over 4 + 13 = 17
    // bytes from the type on and is stored right after the data.
    if (Crc32(chunk + 4, 4 + kHeaderLength) != BigEndian(header + kHeaderLength)) return std::nullopt;
    const std::uint32_t width = BigEndian(header), height = BigEndian(header + 4);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    const std::uint8_t depth = header[8], colour = header[9];
    if (!DepthFits(colour, depth) || header[10] != 0 || header[11] != 0 || header[12] > 1) return std::nullopt;
    // Comparing the file's tail refuses both a truncated picture and one with bytes after its end
    // chunk. The chunks in between are not examined.
    if (!std::equal(kEndChunk.begin(), kEndChunk.end(), bytes.end() - static_cast<std::ptrdiff_t>(kEndChunk.size())))
        return std::nullopt;
    return PictureSides{width, height};
}

bool IsWellFormedPng(const std::filesystem::path& path) {
    const auto sides = WellFormedPngSides(path);
    return sides && sides->width <= kMaxPictureSide && sides->height <= kMaxPictureSide;
}

// ---- the pictures under sprites/ ----

std::string SpriteCheck::Relative(std::string_view sprite) {
    return std::string(content_texts::kSpriteFolder) + "/" + std::string(sprite) +
           std::string(content_texts::kPictureExtension);
}

const SpriteCheck::Look& SpriteCheck::LookAt(const std::string& sprite) {
    // A name is examined once and its verdict reused, so a change on disk during the load goes
    // unnoticed. The returned reference stays valid as more names are added, because map nodes do
    // not move.
    if (auto it = seen_.find(sprite); it != seen_.end()) return it->second;
    const fs::path file = root_ / Relative(sprite);
    Look look;
    std::error_code ec;
    // With an error code, exists returns false when the query itself fails, so such a file counts
    // as absent. A file whose header yields no sides skips the size branch, and the decoder
    // function gives the verdict on it.
    if (!fs::exists(file, ec)) {
        look.fault = Fault::NoFile;
    } else if (!fs::is_regular_file(file, ec)) {
        look.fault = Fault::NotAFile;
    } else if (const auto sides = WellFormedPngSides(file);
               sides && (sides->width > kMaxPictureSide || sides->height > kMaxPictureSide)) {
        look = {Fault::TooLarge, *sides};  // never handed to the decoder, which would allocate it whole
    } else if (!decodes_(file)) {
        look.fault = Fault::Undecodable;
    }
    return seen_.emplace(sprite, look).first->second;
}

std::string SpriteCheck::Problem(const std::string& sprite) {
    // The name is recorded before the look and whatever its outcome; a load that finishes has
    // thrown on each problem, so its names are all drawable.
    named_.insert(sprite);
    const Look& look = LookAt(sprite);
    const std::string relative = Relative(sprite);
    switch (look.fault) {
        case Fault::None: return {};
        case Fault::NoFile:
        case Fault::NotAFile: return content_texts::NoPicture(relative);
        case Fault::TooLarge: return "the picture " + relative + " " + FileDetail(look);
        case Fault::Undecodable: return content_texts::Undecodable(relative);
    }
    return {};
}

std::string SpriteCheck::FileDetail(const Look& look) {
    switch (look.fault) {
        case Fault::TooLarge: return picture_texts::TooLarge(look.sides.width, look.sides.height);
        case Fault::NotAFile: return std::string(picture_texts::kSceneNotAFile);
        case Fault::NoFile: return std::string(picture_texts::kSceneNoFile);
        case Fault::Undecodable:
        case Fault::None: break;
    }
    return std::string(content_texts::kUndecodable);
}

void SpriteCheck::AllFilesDecode() {
    std::error_code ec;
    std::vector<fs::path> files;
    // When the folder cannot be opened, the iterator starts at its end and the sweep finds nothing
    // instead of throwing.
    for (const auto& entry : fs::directory_iterator(root_ / content_texts::kSpriteFolder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == content_texts::kPictureExtension)
            files.push_back(entry.path());
    // Directory order is unspecified, so sorting makes the same file the first one reported on
    // each run.
    std::sort(files.begin(), files.end());
    // The stem is the name the data would use, so pictures already looked at come from the cache
    // and are not decoded again.
    for (const auto& file : files)
        if (const Look& look = LookAt(file.stem().string()); look.fault != Fault::None)
            throw engine::AssetError(file.lexically_relative(root_).generic_string(), -1, {}, {}, FileDetail(look));
}

void SpriteCheck::ScenePicturesDraw() {
    for (const std::string_view name : kScenePictures) {
        named_.emplace(name);
        if (const Look& look = LookAt(std::string(name)); look.fault != Fault::None)
            throw engine::AssetError(Relative(name), -1, {}, {}, FileDetail(look));
    }
}

}  // namespace game
