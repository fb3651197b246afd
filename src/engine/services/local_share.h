// The local share sheet: writes the screenshot and the text into a folder under a timestamped name.
#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/services/completion_queue.h"
#include "engine/services/script.h"
#include "engine/services/share.h"

namespace engine::services {

/// A scripted share outcome; an empty message takes the status's default text.
struct ShareOutcome {
    ShareStatus status = ShareStatus::Shared;
    std::string message;
};

/// Owns the target folder, the clock that names the files and the scripted outcomes. A shared request writes
/// share-<yyyyMMdd-HHmmss-mmm>.png and, when there is a text, .txt at once; the completion follows through the queue.
class LocalShareSheet final : public ShareSheet {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    LocalShareSheet(CompletionQueue& queue, std::filesystem::path folder, Clock clock = {});

    void Share(ShareRequest request, ShareCallback done = {}, Handle<Object> target = {}) override;

    Script<ShareOutcome> script{ShareOutcome{}};
    [[nodiscard]] int Requests() const { return requests_; }
    [[nodiscard]] const std::string& LastChooserTitle() const { return lastChooserTitle_; }
    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }

private:
    /// Writes both files; on failure leaves nothing half-written and answers the message.
    [[nodiscard]] ShareResult Write(const ShareRequest& request);
    [[nodiscard]] std::filesystem::path FreeBaseName() const;

    CompletionQueue& queue_;
    std::filesystem::path folder_;
    Clock clock_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  ///< queued work holds it weakly
    int requests_ = 0;
    std::string lastChooserTitle_;
};

}  // namespace engine::services
