// The share sheet port: offer a text and a screenshot to the platform's share chooser.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine::services {

/// What to share: a text and a screenshot, as PNG bytes or as the path of a PNG file (bytes win when both are set).
struct ShareRequest {
    std::string text;
    std::vector<std::uint8_t> png;
    std::filesystem::path screenshotPath;
    std::string chooserTitle;
};

enum class ShareStatus { Shared, Failed, Cancelled };

struct ShareResult {
    ShareStatus status = ShareStatus::Failed;
    std::string message;
    std::vector<std::filesystem::path> files;  ///< what a local sheet wrote, PNG first
};

/// The platform's share chooser. The completion runs on the main thread through the completion queue; one given a
/// set target is skipped when the target has been destroyed.
class ShareSheet {
public:
    using ShareCallback = std::function<void(const ShareResult&)>;

    ShareSheet() = default;
    virtual ~ShareSheet() = default;
    ShareSheet(const ShareSheet&) = delete;
    ShareSheet& operator=(const ShareSheet&) = delete;

    virtual void Share(ShareRequest request, ShareCallback done = {}, Handle<Object> target = {}) = 0;
};

/// The platform's picture of the frame on screen, for the share sheet's screenshot.
class ScreenCapture {
public:
    ScreenCapture() = default;
    virtual ~ScreenCapture() = default;
    ScreenCapture(const ScreenCapture&) = delete;
    ScreenCapture& operator=(const ScreenCapture&) = delete;

    /// The frame last shown as PNG bytes; empty when there is no screen to take it from.
    [[nodiscard]] virtual std::vector<std::uint8_t> CapturePng() = 0;
};

/// Where nothing is drawn on a screen (headless runs) there is no picture to take.
class NoScreenCapture final : public ScreenCapture {
public:
    [[nodiscard]] std::vector<std::uint8_t> CapturePng() override { return {}; }
};

}  // namespace engine::services
