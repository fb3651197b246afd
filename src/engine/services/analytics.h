// The two analytics ports: named events with ordered typed parameters, and design and progression events.
#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/script.h"

namespace engine::services {

using ParameterValue = std::variant<std::string, int, float>;

struct AnalyticsParameter {
    std::string name;
    ParameterValue value;
    bool operator==(const AnalyticsParameter&) const = default;
};

/// One named event; its parameters keep the order in which they were added.
struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    AnalyticsEvent& Add(std::string parameter, std::string value);
    AnalyticsEvent& Add(std::string parameter, const char* value) {
        return Add(std::move(parameter), std::string(value));
    }
    AnalyticsEvent& Add(std::string parameter, int value);
    AnalyticsEvent& Add(std::string parameter, float value);
    bool operator==(const AnalyticsEvent&) const = default;
};

/// An asynchronous start that callers poll once per frame; it is completed on the main thread.
class ServiceTask {
public:
    [[nodiscard]] bool IsCompleted() const { return completed_.load(); }
    /// True once completed with an error.
    [[nodiscard]] bool IsFaulted() const { return faulted_.load(); }
    [[nodiscard]] const std::string& Message() const { return message_; }
    /// Called once by the service that owns the task.
    void Complete(const ServiceResult& result);

private:
    std::atomic<bool> completed_{false};
    std::atomic<bool> faulted_{false};
    std::string message_;
};

/// The event analytics service: each event is recorded with its parameters and sent when flushed.
class EventAnalytics {
public:
    EventAnalytics() = default;
    virtual ~EventAnalytics() = default;
    EventAnalytics(const EventAnalytics&) = delete;
    EventAnalytics& operator=(const EventAnalytics&) = delete;

    /// Starts the service once; later calls return the same task.
    [[nodiscard]] virtual std::shared_ptr<const ServiceTask> Initialise() = 0;
    virtual void StartDataCollection() = 0;
    [[nodiscard]] virtual bool Collecting() const = 0;
    virtual void RecordEvent(const AnalyticsEvent& event) = 0;
    virtual void Flush() = 0;
};

enum class ProgressionStatus { Start, Complete, Fail };

struct DesignEvent {
    std::string eventId;
    std::optional<float> value;
    bool operator==(const DesignEvent&) const = default;
};

struct ProgressionEvent {
    ProgressionStatus status = ProgressionStatus::Start;
    std::vector<std::string> progression;  ///< one to three texts, coarsest first
    std::optional<int> score;
    bool operator==(const ProgressionEvent&) const = default;
};

/// The progression analytics service: design events and progression events, sent as they come.
class ProgressionAnalytics {
public:
    ProgressionAnalytics() = default;
    virtual ~ProgressionAnalytics() = default;
    ProgressionAnalytics(const ProgressionAnalytics&) = delete;
    ProgressionAnalytics& operator=(const ProgressionAnalytics&) = delete;

    /// Synchronous; only the first call does anything.
    virtual void Initialise() = 0;
    [[nodiscard]] virtual bool IsInitialised() const = 0;
    /// An empty id is refused with a logged warning.
    virtual void AddDesignEvent(const std::string& eventId, std::optional<float> value = std::nullopt) = 0;
    /// Empty trailing texts are left out; an empty first text is refused with a logged warning.
    virtual void AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                     const std::string& progression02 = {}, const std::string& progression03 = {},
                                     std::optional<int> score = std::nullopt) = 0;
};

/// Builds the event a progression call describes, or nothing (with the logged warning) when it is refused.
[[nodiscard]] std::optional<ProgressionEvent> MakeProgressionEvent(ProgressionStatus status, const std::string& p1,
                                                                   const std::string& p2, const std::string& p3,
                                                                   std::optional<int> score);
[[nodiscard]] std::optional<DesignEvent> MakeDesignEvent(const std::string& eventId, std::optional<float> value);

[[nodiscard]] const char* StatusWord(ProgressionStatus status);
/// The JSON objects the file stand-ins write, one per line; keys keep their order.
[[nodiscard]] nlohmann::ordered_json ToJson(const AnalyticsEvent& event);
[[nodiscard]] nlohmann::ordered_json ToJson(const DesignEvent& event);
[[nodiscard]] nlohmann::ordered_json ToJson(const ProgressionEvent& event);
/// One line of text, invalid UTF-8 replaced rather than thrown on.
[[nodiscard]] std::string ToLine(const nlohmann::ordered_json& json);

}  // namespace engine::services
