// A check of picture files in plain C++, for the content check where no picture decoder is at hand.
#pragma once
#include <filesystem>
#include <functional>

namespace game {

/// Tells whether the picture file at `path` decodes. The program passes its backend's decoder.
using PictureCheck = std::function<bool(const std::filesystem::path& path)>;

/// True when the file is a PNG that a decoder can start on and that is not cut short: the signature, a header
/// chunk with sane values and a matching checksum, and the end chunk as the file's last bytes.
[[nodiscard]] bool IsWellFormedPng(const std::filesystem::path& path);

}  // namespace game
