// The analytics stand-ins.
#include "engine/services/local_analytics.h"

#include <system_error>

#include "engine/log.h"
#include "engine/services/service_texts.h"

namespace engine::services {

JsonLineFile::JsonLineFile(std::filesystem::path path) : path_(std::move(path)) {}

void JsonLineFile::Append(const nlohmann::ordered_json& json) {
    // Failure is permanent for this object: after one bad open or write, later lines are dropped
    // without another attempt or another log entry.
    if (failed_) return;
    if (!out_.is_open()) {
        std::error_code ec;
        // The error_code overload reports trouble without throwing. The code is not examined,
        // because a missing folder makes the open below fail and is reported there.
        std::filesystem::create_directories(path_.parent_path(), ec);
        // Append mode keeps lines from earlier runs, and binary mode keeps '\n' as a single byte
        // on Windows too.
        out_.open(path_, std::ios::out | std::ios::app | std::ios::binary);
    }
    if (out_.is_open()) {
        out_ << ToLine(json) << '\n';
        // Flushing before the stream is tested brings a buffered write error to light now, so the
        // check below can catch it.
        out_.flush();
    }
    if (!out_.is_open() || !out_) {
        failed_ = true;
        Log::Error(texts::AnalyticsFileUnwritable(path_.string()));
    }
}

std::shared_ptr<const ServiceTask> AnalyticsStart::Begin() {
    ++calls_;
    // Later calls get the same task, finished or not, and draw nothing from the script. Two calls
    // leave calls_ at 2 but use one scripted result.
    if (task_) return task_;
    task_ = std::make_shared<ServiceTask>();
    // The task is shared with the queued work, so it completes even if nobody polls it any more.
    queue_.Post([task = task_, result = script.Next()] { task->Complete(result); });
    return task_;
}

FileEventAnalytics::FileEventAnalytics(CompletionQueue& queue, const std::filesystem::path& folder)
    : start_(queue), file_(folder / texts::kEventsFile) {}

FileProgressionAnalytics::FileProgressionAnalytics(const std::filesystem::path& folder)
    : file_(folder / texts::kDesignFile) {}

void FileProgressionAnalytics::AddDesignEvent(const std::string& eventId, std::optional<float> value) {
    // MakeDesignEvent may return nothing, in which case no line is written and the caller is not
    // told.
    if (auto event = MakeDesignEvent(eventId, value)) file_.Append(ToJson(*event));
}

void FileProgressionAnalytics::AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                                   const std::string& progression02, const std::string& progression03,
                                                   std::optional<int> score) {
    if (auto event = MakeProgressionEvent(status, progression01, progression02, progression03, score))
        file_.Append(ToJson(*event));
}

RecordingEventAnalytics::RecordingEventAnalytics(CompletionQueue& queue, std::shared_ptr<AnalyticsJournal> journal)
    : start_(queue), journal_(std::move(journal)) {}

void RecordingEventAnalytics::Note(std::string line) {
    // The journal is optional. The prefix tells the two services apart when they share one
    // journal.
    if (journal_) journal_->push_back("events." + std::move(line));
}

std::shared_ptr<const ServiceTask> RecordingEventAnalytics::Initialise() {
    Note("Initialise");
    return start_.Begin();
}

void RecordingEventAnalytics::StartDataCollection() {
    Note("StartDataCollection");
    collecting_ = true;
}

// Events are kept whether or not collection has started; a test that cares can compare the journal
// order or read Collecting().
void RecordingEventAnalytics::RecordEvent(const AnalyticsEvent& event) {
    Note("Record " + ToLine(ToJson(event)));
    events_.push_back(event);
    ++unflushed_;
}

// Resets the unflushed count but keeps the events. Three records, a flush and one more record give
// four Events() and an Unflushed() of 1.
void RecordingEventAnalytics::Flush() {
    Note("Flush");
    ++flushes_;
    unflushed_ = 0;
}

RecordingProgressionAnalytics::RecordingProgressionAnalytics(std::shared_ptr<AnalyticsJournal> journal)
    : journal_(std::move(journal)) {}

void RecordingProgressionAnalytics::Note(std::string line) {
    if (journal_) journal_->push_back("progression." + std::move(line));
}

// Repeated calls are counted rather than ignored, and IsInitialised() turns true with the first.
void RecordingProgressionAnalytics::Initialise() {
    Note("Initialise");
    ++initialiseCalls_;
}

void RecordingProgressionAnalytics::AddDesignEvent(const std::string& eventId, std::optional<float> value) {
    auto event = MakeDesignEvent(eventId, value);
    // Returning before Note keeps a rejected event out of both the journal and design_, so the two
    // agree.
    if (!event) return;
    Note("Design " + ToLine(ToJson(*event)));
    design_.push_back(std::move(*event));
}

void RecordingProgressionAnalytics::AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                                        const std::string& progression02,
                                                        const std::string& progression03, std::optional<int> score) {
    // Same rule as for design events: the journal line is written before the event is moved into
    // the list, since it needs the contents intact.
    auto event = MakeProgressionEvent(status, progression01, progression02, progression03, score);
    if (!event) return;
    Note("Progression " + ToLine(ToJson(*event)));
    progression_.push_back(std::move(*event));
}

}  // namespace engine::services
