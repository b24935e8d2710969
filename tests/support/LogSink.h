// Captures log lines for assertions while it lives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

class LogSink {
public:
    LogSink();
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

    const std::vector<engine::LogEntry>& entries() const { return entries_; }
    // Lines of the level whose message contains `text`.
    int Count(engine::LogLevel level, std::string_view text = {}) const;
    bool Contains(std::string_view text) const;
    bool Contains(engine::LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
    void Clear() { entries_.clear(); }
    // All lines, one per row, for failure messages.
    std::string Dump() const;

private:
    std::vector<engine::LogEntry> entries_;
    uint64_t id_ = 0;
};

}  // namespace testing_support
