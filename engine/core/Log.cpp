/*
 * Turns each message into a LogEntry, prints it to stderr if the level passes the filter, then
 * hands it to the listeners. Info, Warning and Error all end in Write. The listeners and stderr
 * settings sit in one shared state guarded by a mutex.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<uint64_t, Log::Listener>> listeners;
    // Starts at 1 and only counts up, so 0 is never handed out as a listener id.
    uint64_t nextId = 1;
    LogLevel stderrLevel = LogLevel::Info;
    bool stderrEnabled = true;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Info(std::string_view message, const Object* context) { Write(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, const Object* context) { Write(LogLevel::Warning, message, context); }
void Log::Error(std::string_view message, const Object* context) { Write(LogLevel::Error, message, context); }

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    // Copies the text and the context's description up front, so the entry depends on neither the
    // caller's buffer nor the object.
    LogEntry entry{level, std::string(message), context ? context->DescribeForLog() : std::string()};
    std::vector<Listener> listeners;
    bool toStderr = false;
    {
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        toStderr = s.stderrEnabled && level >= s.stderrLevel;
        listeners.reserve(s.listeners.size());
        // Listeners are copied under the lock and called after it is released. The mutex is not
        // recursive, so a listener that logs, or adds or removes listeners, would otherwise
        // deadlock. Changes made meanwhile take effect from the next Write.
        for (auto& [id, fn] : s.listeners) listeners.push_back(fn);
    }
    if (toStderr) {
        if (entry.context.empty())
            std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
        else
            std::fprintf(stderr, "[%s] %s (%s)\n", LevelName(level), entry.message.c_str(), entry.context.c_str());
    }
    for (auto& fn : listeners) fn(entry);
}

uint64_t Log::AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    uint64_t id = s.nextId++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(uint64_t id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // An unknown id matches nothing and leaves the list as it is.
    std::erase_if(s.listeners, [id](auto& p) { return p.first == id; });
}

void Log::SetStderrLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().stderrLevel = level;
}

void Log::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().stderrEnabled = enabled;
}

}  // namespace engine
