// The developer log: three levels, an optional context object, and pluggable sinks (tests capture it).
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
    std::string context;  ///< name of the context object, empty when none was given
};

/// Global log; messages go to every installed sink, or to stderr when none is installed.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    /// Installs a sink and returns its id; RemoveSink takes it back.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// When false (the default while a sink is installed) nothing is echoed to stderr.
    static void SetEcho(bool echo);
};

/// Records every entry written while it lives; used by tests to assert exact lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogEntry>& Entries() const { return entries_; }
    [[nodiscard]] std::vector<std::string> Messages(LogLevel level) const;
    /// Entries at warning level or above.
    [[nodiscard]] std::vector<std::string> Problems() const;
    [[nodiscard]] bool Contains(LogLevel level, std::string_view message) const;
    void Clear() { entries_.clear(); }

private:
    int id_;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
