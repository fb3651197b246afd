// The local share sheet.
#include "engine/services/local_share.h"

#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <system_error>

#include "engine/services/service_texts.h"

namespace engine::services {
namespace {
// Share takes the next scripted outcome, writes files through Write only when that outcome is
// Shared, and posts the result to the completion queue instead of calling back directly. Write
// asks FreeBaseName for an unused name, stamped with the clock's local time, and puts the picture
// down before the text. The files are therefore on disk before the completion is queued, and a
// failed write turns a scripted Shared into Failed.
[[nodiscard]] std::string Stamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The remainder keeps the milliseconds within the second: a count of 1700000000045 gives 45,
    // which the width and fill below print as 045.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::ostringstream out;
    out << std::put_time(&local, "%Y%m%d-%H%M%S") << '-' << std::setw(3) << std::setfill('0') << millis;
    return out.str();
}

[[nodiscard]] bool WriteBytes(const std::filesystem::path& path, const char* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(data, static_cast<std::streamsize>(size));
    // Buffered bytes may fail only on their way to the file, so flush before reading the stream's
    // state; otherwise a full disk could pass as success.
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace

LocalShareSheet::LocalShareSheet(CompletionQueue& queue, std::filesystem::path folder, Clock clock)
    : queue_(queue), folder_(std::move(folder)), clock_(std::move(clock)) {
    // Calling an empty std::function throws, so a missing clock is replaced before FreeBaseName
    // can use it.
    if (!clock_) clock_ = [] { return std::chrono::system_clock::now(); };
}

// If stem.png or stem.txt exists, tries stem-2, then stem-3; one taken extension rules the name
// out for both files, so a pair shares one base name.
std::filesystem::path LocalShareSheet::FreeBaseName() const {
    const std::string stem = std::string(texts::kSharePrefix) + Stamp(clock_());
    std::filesystem::path base = folder_ / stem;
    // Two shares in one millisecond (or a stopped test clock) must not overwrite each other.
    for (int n = 2; std::filesystem::exists(base.string() + ".png") || std::filesystem::exists(base.string() + ".txt");
         ++n)
        base = folder_ / (stem + "-" + std::to_string(n));
    return base;
}

ShareResult LocalShareSheet::Write(const ShareRequest& request) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::filesystem::path base = FreeBaseName();
    const std::filesystem::path png = base.string() + ".png";
    const std::filesystem::path txt = base.string() + ".txt";

    bool pngOk = true;
    if (!request.png.empty()) {
        pngOk = WriteBytes(png, reinterpret_cast<const char*>(request.png.data()), request.png.size());
    } else if (!request.screenshotPath.empty()) {
        // Tested before the copy so that a missing path, or a folder, gets its own message while
        // nothing has been written yet.
        if (!std::filesystem::is_regular_file(request.screenshotPath, ec))
            return {ShareStatus::Failed, texts::ScreenshotMissing(request.screenshotPath.string()), {}};
        pngOk = std::filesystem::copy_file(request.screenshotPath, png, ec) && !ec;
    }
    const bool hasPng = !request.png.empty() || !request.screenshotPath.empty();
    if (!pngOk) {
        std::filesystem::remove(png, ec);
        return {ShareStatus::Failed, texts::ShareWriteFailed(png.string()), {}};
    }
    // A share of a picture alone leaves no empty text file beside it.
    const bool hasText = !request.text.empty();
    if (hasText && !WriteBytes(txt, request.text.data(), request.text.size())) {
        // The picture may already be complete here; it goes too, so a failed text leaves no half
        // share. Removing a file that does not exist is no error.
        std::filesystem::remove(png, ec);
        std::filesystem::remove(txt, ec);
        return {ShareStatus::Failed, texts::ShareWriteFailed(txt.string()), {}};
    }
    ShareResult result{ShareStatus::Shared, {}, {}};
    if (hasPng) result.files.push_back(png);
    if (hasText) result.files.push_back(txt);
    return result;
}

void LocalShareSheet::Share(ShareRequest request, ShareCallback done, Handle<Object> target) {
    ++requests_;
    lastChooserTitle_ = request.chooserTitle;
    const ShareOutcome outcome = script.Next();
    ShareResult result;
    switch (outcome.status) {
        case ShareStatus::Shared: result = Write(request); break;
        case ShareStatus::Failed:
            result = {
                ShareStatus::Failed, outcome.message.empty() ? std::string(texts::kShareFailed) : outcome.message, {}};
            break;
        case ShareStatus::Cancelled:
            result = {ShareStatus::Cancelled,
                      outcome.message.empty() ? std::string(texts::kShareCancelled) : outcome.message,
                      {}};
            break;
    }
    // The capture is weak because a shared one would keep life_ alive and the expiry test would
    // never see the sheet's destruction.
    queue_.Post([life = std::weak_ptr<int>(life_), result = std::move(result), done = std::move(done), target] {
        if (life.expired()) return;
        if (done && TargetWanted(target)) done(result);
    });
}

}  // namespace engine::services
