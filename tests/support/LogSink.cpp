/*
 * Copies each log entry into entries_ through a listener, and answers searches by scanning that
 * copy. The listener captures this, so the destructor has to remove it by its id before the object
 * goes away.
 */
#include "tests/support/LogSink.h"

namespace testing_support {

LogSink::LogSink() {
    id_ = engine::Log::AddListener([this](const engine::LogEntry& e) { entries_.push_back(e); });
}

LogSink::~LogSink() { engine::Log::RemoveListener(id_); }

// An empty text is found in any message, so the default argument counts all lines of the level.
int LogSink::Count(engine::LogLevel level, std::string_view text) const {
    int n = 0;
    for (auto& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) ++n;
    return n;
}

bool LogSink::Contains(std::string_view text) const {
    for (auto& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

std::string LogSink::Dump() const {
    std::string out;
    for (auto& e : entries_) {
        out += engine::Log::LevelName(e.level);
        out += ": ";
        out += e.message;
        if (!e.context.empty()) out += " (" + e.context + ")";
        out += '\n';
    }
    return out;
}

}  // namespace testing_support
