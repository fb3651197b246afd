// The developer log's sinks and its stderr fallback.
#include "engine/log.h"

#include <cstdio>
#include <utility>

#include "engine/core/scene_object.h"

namespace engine {
namespace {

// Delivers each log message to the installed sinks, and prints it to stderr when there are none or
// when echo is on. The level methods funnel into Write, which builds one entry and hands it to a
// copy of the process-wide sink list. AddSink and RemoveSink edit that list by id, and LogCapture
// uses them to collect entries for exactly as long as it lives.
struct SinkSet {
    std::vector<std::pair<int, Log::Sink>> sinks;
    int next = 1;
    bool echo = false;
};

// The static is built on first use, so logging also works from the initialisers of other globals.
SinkSet& Sinks() {
    static SinkSet set;
    return set;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Info(std::string_view m, const Object* c) { Write(LogLevel::Info, m, c); }
void Log::Warning(std::string_view m, const Object* c) { Write(LogLevel::Warning, m, c); }
void Log::Error(std::string_view m, const Object* c) { Write(LogLevel::Error, m, c); }

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    LogEntry entry{level, std::string(message), context ? context->GetName() : std::string()};
    auto& set = Sinks();
    if (set.sinks.empty() || set.echo) {
        if (entry.context.empty())
            std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
        else
            std::fprintf(stderr, "[%s] %s (%s)\n", LevelName(level), entry.message.c_str(), entry.context.c_str());
    }
    // Changes to the list take effect from the next message: a sink added during delivery misses
    // this entry, and one removed by an earlier sink still receives it.
    auto snapshot = set.sinks;  // a sink may remove itself while writing
    for (auto& [id, sink] : snapshot) sink(entry);
}

int Log::AddSink(Sink sink) {
    auto& set = Sinks();
    // Ids are not reused: after 1 is removed the next sink still gets a fresh number, so a stale
    // id removes nothing.
    int id = set.next++;
    set.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = Sinks().sinks;
    std::erase_if(sinks, [id](const auto& p) { return p.first == id; });
}

void Log::SetEcho(bool echo) { Sinks().echo = echo; }

// The sink holds this object's address, which is why the class cannot be copied and the destructor
// must take the sink out.
LogCapture::LogCapture() : id_(Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); })) {}
LogCapture::~LogCapture() { Log::RemoveSink(id_); }

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::vector<std::string> out;
    for (auto& e : entries_)
        if (e.level == level) out.push_back(e.message);
    return out;
}

std::vector<std::string> LogCapture::Problems() const {
    std::vector<std::string> out;
    for (auto& e : entries_)
        if (e.level != LogLevel::Info) out.push_back(e.message);
    return out;
}

bool LogCapture::Contains(LogLevel level, std::string_view message) const {
    // Compares the whole message, so part of a line does not match.
    for (auto& e : entries_)
        if (e.level == level && e.message == message) return true;
    return false;
}

}  // namespace engine
