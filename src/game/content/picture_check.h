// The check of picture files for the content check: their structure and size read from the bytes alone (no
// decoder is at hand there), and the look-up of every picture the data or a scene names under sprites/.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace game {

/// Tells whether the picture file at `path` decodes. The program passes its backend's decoder.
using PictureCheck = std::function<bool(const std::filesystem::path& path)>;

/// The longest side a picture may have, well above any the game ships (the largest is a few hundred pixels). A
/// decoder allocates a picture's pixels from its header before it reads them, so a larger one is refused from the
/// header alone: a tiny file may declare gigabytes.
inline constexpr std::uint32_t kMaxPictureSide = 4096;

namespace picture_texts {
inline std::string TooLarge(std::uint32_t width, std::uint32_t height) {
    return "is " + std::to_string(width) + "x" + std::to_string(height) + " pixels, more than the " +
           std::to_string(kMaxPictureSide) + " a side a picture may have";
}
inline constexpr std::string_view kSceneNoFile = "a scene draws this picture, and there is no such file";
inline constexpr std::string_view kSceneNotAFile = "a scene draws this picture, and it is not a file";
}  // namespace picture_texts

/// The sides a PNG's header declares.
struct PictureSides {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

/// The sides of a PNG that a decoder can start on and that is not cut short (the signature, a header chunk with
/// sane values and a matching checksum, and the end chunk as the file's last bytes); nothing when it is not one.
[[nodiscard]] std::optional<PictureSides> WellFormedPngSides(const std::filesystem::path& path);

/// True when the file is such a PNG and neither side is above kMaxPictureSide.
[[nodiscard]] bool IsWellFormedPng(const std::filesystem::path& path);

/// Looks at each picture under sprites/ once: whether its file is there, is not too large and decodes. Only a
/// picture within the size limit is handed to the decoder.
class SpriteCheck {
public:
    SpriteCheck(std::filesystem::path root, const PictureCheck& decodes) : root_(std::move(root)), decodes_(decodes) {}

    /// Why the picture named by the data cannot be drawn, as the data's own error detail; empty when it can.
    [[nodiscard]] std::string Problem(const std::string& sprite);

    /// Every picture file there, named by the data or not, must decode; the first that does not is thrown as an
    /// engine::AssetError naming the file.
    void AllFilesDecode();

    /// Every picture the shipped scenes draw by name must be there and decode; the first that does not is thrown
    /// as an engine::AssetError naming the file.
    void ScenePicturesDraw();

    /// The pictures asked for by name so far (by the data, or as a scene's), not those only found in the folder.
    [[nodiscard]] const std::set<std::string>& Names() const { return named_; }

private:
    enum class Fault { None, NoFile, NotAFile, TooLarge, Undecodable };
    struct Look {
        Fault fault = Fault::None;
        PictureSides sides;
    };
    /// The file's relative path, as messages name it.
    [[nodiscard]] static std::string Relative(std::string_view sprite);
    const Look& LookAt(const std::string& sprite);
    /// The detail of a file-level error for a fault that is not about the file's absence.
    [[nodiscard]] static std::string FileDetail(const Look& look);

    std::filesystem::path root_;
    const PictureCheck& decodes_;
    std::map<std::string, Look, std::less<>> seen_;
    std::set<std::string> named_;
};

}  // namespace game
