// Log lines of the game and the engine: info, warning and error, with listeners that tools and
// tests subscribe to, and an optional copy on stderr.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// One line as the listeners see it. `context` names the object the line is about, or is empty.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string context;
};

class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    // Listeners are called on the thread that logs (the main thread for game code).
    static uint64_t AddListener(Listener listener);
    static void RemoveListener(uint64_t id);

    // Lines at or above this level are copied to stderr as "[level] message". Default: Info.
    static void SetStderrLevel(LogLevel level);
    static void SetStderrEnabled(bool enabled);

    static const char* LevelName(LogLevel level);
};

}  // namespace engine
