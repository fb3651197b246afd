// Scripted outcomes for the stand-ins, and the plain result every asynchronous start or load reports.
#pragma once
#include <deque>
#include <string>
#include <utility>

namespace engine::services {

/// The outcome of an initialisation or a load: ok, or a failure with the service's message.
struct ServiceResult {
    bool ok = true;
    std::string message;

    [[nodiscard]] static ServiceResult Ok() { return {}; }
    [[nodiscard]] static ServiceResult Fail(std::string message) { return {false, std::move(message)}; }
    bool operator==(const ServiceResult&) const = default;
};

/// Owns a stand-in's answers for one kind of call: queued one-shot answers first, then the standing default.
template <class T>
class Script {
public:
    explicit Script(T fallback) : fallback_(std::move(fallback)) {}

    /// The answer for every call once the queued ones are used up.
    void SetDefault(T value) { fallback_ = std::move(value); }
    /// Answers the next call only.
    void Push(T value) { queued_.push_back(std::move(value)); }
    [[nodiscard]] T Next() {
        if (queued_.empty()) return fallback_;
        T value = std::move(queued_.front());
        queued_.pop_front();
        return value;
    }
    [[nodiscard]] std::size_t Queued() const { return queued_.size(); }

private:
    T fallback_;
    std::deque<T> queued_;
};

}  // namespace engine::services
