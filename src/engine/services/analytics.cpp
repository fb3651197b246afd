// Analytics event building and the JSON form of every event.
#include "engine/services/analytics.h"

#include "engine/log.h"
#include "engine/services/service_texts.h"

namespace engine::services {

// Builds analytics events and turns them into JSON. The Make functions refuse input without its
// leading text or id by logging a warning and returning nothing, and the ToJson overloads write
// absent optional values as absent keys. ToLine then makes one line of text from any of these
// objects. ServiceTask, apart from that path, holds the outcome of a service start for callers
// that poll it.
AnalyticsEvent& AnalyticsEvent::Add(std::string parameter, std::string value) {
    parameters.push_back({std::move(parameter), std::move(value)});
    return *this;
}
AnalyticsEvent& AnalyticsEvent::Add(std::string parameter, int value) {
    parameters.push_back({std::move(parameter), value});
    return *this;
}
AnalyticsEvent& AnalyticsEvent::Add(std::string parameter, float value) {
    parameters.push_back({std::move(parameter), value});
    return *this;
}

void ServiceTask::Complete(const ServiceResult& result) {
    // The first result stands; later calls change nothing.
    if (completed_.load()) return;
    message_ = result.message;
    faulted_.store(!result.ok);
    // Stored last, so a caller that sees IsCompleted return true also sees the final message and
    // fault flag.
    completed_.store(true);
}

// The texts "World1", "" and "Boss" give a progression of just "World1".
std::optional<ProgressionEvent> MakeProgressionEvent(ProgressionStatus status, const std::string& p1,
                                                     const std::string& p2, const std::string& p3,
                                                     std::optional<int> score) {
    if (p1.empty()) {
        Log::Warning(texts::kProgressionNeedsText);
        return std::nullopt;
    }
    ProgressionEvent event{status, {p1}, score};
    // A gap would shift the later texts into the wrong level, so the texts stop at the first empty one.
    if (!p2.empty()) {
        event.progression.push_back(p2);
        if (!p3.empty()) event.progression.push_back(p3);
    }
    return event;
}

std::optional<DesignEvent> MakeDesignEvent(const std::string& eventId, std::optional<float> value) {
    if (eventId.empty()) {
        Log::Warning(texts::kDesignNeedsId);
        return std::nullopt;
    }
    return DesignEvent{eventId, value};
}

const char* StatusWord(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return texts::kStatusStart;
        case ProgressionStatus::Complete: return texts::kStatusComplete;
        case ProgressionStatus::Fail: return texts::kStatusFail;
    }
    // Reached only by a value outside the enum, which then reads as a start.
    return texts::kStatusStart;
}

nlohmann::ordered_json ToJson(const AnalyticsEvent& event) {
    // Created as an object so that an event without parameters writes {} and not null.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const auto& p : event.parameters) {
        // Each value keeps its own JSON type. A repeated name overwrites the earlier value in its
        // first position: level 1, coins 5, level 2 gives level 2, coins 5.
        std::visit([&](const auto& v) { parameters[p.name] = v; }, p.value);
    }
    nlohmann::ordered_json json;
    json[texts::kKeyEvent] = event.name;
    json[texts::kKeyParameters] = std::move(parameters);
    return json;
}

nlohmann::ordered_json ToJson(const DesignEvent& event) {
    nlohmann::ordered_json json;
    json[texts::kKeyType] = texts::kTypeDesign;
    json[texts::kKeyEventId] = event.eventId;
    if (event.value) json[texts::kKeyValue] = *event.value;
    return json;
}

nlohmann::ordered_json ToJson(const ProgressionEvent& event) {
    nlohmann::ordered_json json;
    json[texts::kKeyType] = texts::kTypeProgression;
    json[texts::kKeyStatus] = StatusWord(event.status);
    json[texts::kKeyProgression] = event.progression;
    // Tests for presence and not for zero, so a score of 0 is written.
    if (event.score) json[texts::kKeyScore] = *event.score;
    return json;
}

std::string ToLine(const nlohmann::ordered_json& json) {
    // An indent of -1 gives the compact form, and line breaks inside strings are escaped, so the
    // result stays on one line. Non-ASCII text is left as UTF-8.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine::services
