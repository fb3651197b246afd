// The PNG signature, header and end checks.
#include "game/content/picture_check.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace game {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 12> kEndChunk = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
constexpr std::size_t kHeaderLength = 13;
constexpr std::size_t kHeaderChunk = 8 + kHeaderLength + 4;  ///< length, type, data, checksum
constexpr std::uint32_t kMaxSide = 0x7FFFFFFF;

std::uint32_t BigEndian(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | std::uint32_t{p[3]};
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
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

bool IsWellFormedPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < kSignature.size() + kHeaderChunk + kEndChunk.size()) return false;
    if (!std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) return false;
    const std::uint8_t* chunk = bytes.data() + kSignature.size();
    if (BigEndian(chunk) != kHeaderLength || std::string_view(reinterpret_cast<const char*>(chunk + 4), 4) != "IHDR")
        return false;
    const std::uint8_t* header = chunk + 8;
    if (Crc32(chunk + 4, 4 + kHeaderLength) != BigEndian(header + kHeaderLength)) return false;
    const std::uint32_t width = BigEndian(header), height = BigEndian(header + 4);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return false;
    const std::uint8_t depth = header[8], colour = header[9];
    if (!DepthFits(colour, depth) || header[10] != 0 || header[11] != 0 || header[12] > 1) return false;
    return std::equal(kEndChunk.begin(), kEndChunk.end(), bytes.end() - static_cast<std::ptrdiff_t>(kEndChunk.size()));
}

}  // namespace game
