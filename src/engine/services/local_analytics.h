// Analytics stand-ins: JSON-line files per service for the desktop, and in-memory recorders for tests.
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/analytics.h"
#include "engine/services/completion_queue.h"

namespace engine::services {

/// Owns one append-only file of JSON lines; opened at the first line, each line flushed as it is written. A file
/// that cannot be written logs one error and drops its lines.
class JsonLineFile {
public:
    explicit JsonLineFile(std::filesystem::path path);
    JsonLineFile(const JsonLineFile&) = delete;
    JsonLineFile& operator=(const JsonLineFile&) = delete;

    void Append(const nlohmann::ordered_json& json);
    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::ofstream out_;
    bool failed_ = false;
};

/// The asynchronous start both event services share: one task, completed through the queue with a scripted result.
class AnalyticsStart {
public:
    explicit AnalyticsStart(CompletionQueue& queue) : queue_(queue) {}
    [[nodiscard]] std::shared_ptr<const ServiceTask> Begin();
    [[nodiscard]] int Calls() const { return calls_; }
    Script<ServiceResult> script{ServiceResult::Ok()};

private:
    CompletionQueue& queue_;
    std::shared_ptr<ServiceTask> task_;
    int calls_ = 0;
};

/// Writes each recorded event as one line of <folder>/analytics-events.jsonl. Events are written whether or not
/// collection has started; the file is the developer's view of what the game sends.
class FileEventAnalytics final : public EventAnalytics {
public:
    FileEventAnalytics(CompletionQueue& queue, const std::filesystem::path& folder);

    [[nodiscard]] std::shared_ptr<const ServiceTask> Initialise() override { return start_.Begin(); }
    void StartDataCollection() override { collecting_ = true; }
    [[nodiscard]] bool Collecting() const override { return collecting_; }
    void RecordEvent(const AnalyticsEvent& event) override { file_.Append(ToJson(event)); }
    void Flush() override {}
    [[nodiscard]] AnalyticsStart& Start() { return start_; }
    [[nodiscard]] const std::filesystem::path& Path() const { return file_.Path(); }

private:
    AnalyticsStart start_;
    JsonLineFile file_;
    bool collecting_ = false;
};

/// Writes design and progression events as lines of <folder>/analytics-design.jsonl.
class FileProgressionAnalytics final : public ProgressionAnalytics {
public:
    explicit FileProgressionAnalytics(const std::filesystem::path& folder);

    void Initialise() override { initialised_ = true; }
    [[nodiscard]] bool IsInitialised() const override { return initialised_; }
    void AddDesignEvent(const std::string& eventId, std::optional<float> value = std::nullopt) override;
    void AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                             const std::string& progression02 = {}, const std::string& progression03 = {},
                             std::optional<int> score = std::nullopt) override;
    [[nodiscard]] const std::filesystem::path& Path() const { return file_.Path(); }

private:
    JsonLineFile file_;
    bool initialised_ = false;
};

/// Every call the recorders saw, across both services, in order: "events.Initialise", "events.StartDataCollection",
/// "events.Record <json>", "events.Flush", "progression.Initialise", "progression.Design <json>",
/// "progression.Progression <json>". Shared so a test can check the order between the two services.
using AnalyticsJournal = std::vector<std::string>;

/// Keeps the recorded events in memory, with the flushes and the start.
class RecordingEventAnalytics final : public EventAnalytics {
public:
    explicit RecordingEventAnalytics(CompletionQueue& queue, std::shared_ptr<AnalyticsJournal> journal = nullptr);

    [[nodiscard]] std::shared_ptr<const ServiceTask> Initialise() override;
    void StartDataCollection() override;
    [[nodiscard]] bool Collecting() const override { return collecting_; }
    void RecordEvent(const AnalyticsEvent& event) override;
    void Flush() override;

    [[nodiscard]] AnalyticsStart& Start() { return start_; }
    [[nodiscard]] const std::vector<AnalyticsEvent>& Events() const { return events_; }
    [[nodiscard]] int Flushes() const { return flushes_; }
    /// Events recorded after the last flush.
    [[nodiscard]] int Unflushed() const { return unflushed_; }

private:
    void Note(std::string line);
    AnalyticsStart start_;
    std::shared_ptr<AnalyticsJournal> journal_;
    std::vector<AnalyticsEvent> events_;
    bool collecting_ = false;
    int flushes_ = 0;
    int unflushed_ = 0;
};

/// Keeps design and progression events in memory.
class RecordingProgressionAnalytics final : public ProgressionAnalytics {
public:
    explicit RecordingProgressionAnalytics(std::shared_ptr<AnalyticsJournal> journal = nullptr);

    void Initialise() override;
    [[nodiscard]] bool IsInitialised() const override { return initialiseCalls_ > 0; }
    void AddDesignEvent(const std::string& eventId, std::optional<float> value = std::nullopt) override;
    void AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                             const std::string& progression02 = {}, const std::string& progression03 = {},
                             std::optional<int> score = std::nullopt) override;

    [[nodiscard]] const std::vector<DesignEvent>& DesignEvents() const { return design_; }
    [[nodiscard]] const std::vector<ProgressionEvent>& ProgressionEvents() const { return progression_; }
    [[nodiscard]] int InitialiseCalls() const { return initialiseCalls_; }

private:
    void Note(std::string line);
    std::shared_ptr<AnalyticsJournal> journal_;
    std::vector<DesignEvent> design_;
    std::vector<ProgressionEvent> progression_;
    int initialiseCalls_ = 0;
};

}  // namespace engine::services
