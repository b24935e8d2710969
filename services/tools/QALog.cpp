/*
 * Carries log lines from a log listener to an on-screen text through two stores: a queue that the
 * listener fills and a buffer that the screen shows. OnEnable and OnDisable add and remove the
 * listener, and Update moves the queued lines on. Only the queue is guarded by queueMutex_; the
 * buffer and its counters are changed in Update without it.
 */
#include "services/tools/QALog.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "services/telemetry/DebugLogLines.h"

namespace services {
namespace {

constexpr double REFRESH_SECONDS = 1;
constexpr size_t BUFFER_RESERVE = 16384;

}  // namespace

void QALog::Log(std::string_view message) { engine::Log::Info(message); }

std::string_view QALog::LevelPrefix(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Warning: return "[WRN] ";
        case engine::LogLevel::Error: return "[ERR] ";
        case engine::LogLevel::Info: break;
    }
    return "[LOG] ";
}

void QALog::Awake() {
    _sb.reserve(BUFFER_RESERVE);
    // Written before the listening starts: it reaches the game's log, not the screen.
    Log("=== QA Log started ===");
}

void QALog::OnEnable() {
    // A non-zero listener_ means it is already listening, so a second enable can't queue each line
    // twice.
    if (listener_) return;
    const engine::Ref<QALog> self(this);
    listener_ = engine::Log::AddListener([self](const engine::LogEntry& entry) {
        if (QALog* log = self.Get()) log->Enqueue(entry);
    });
}

void QALog::OnDisable() {
    if (listener_) engine::Log::RemoveListener(listener_);
    listener_ = 0;
}

void QALog::Enqueue(const engine::LogEntry& entry) {
    std::string line = DebugLogLines::LocalTimeText(world());
    line += ' ';
    line += LevelPrefix(entry.level);
    line += entry.message;
    std::lock_guard lock(queueMutex_);
    _queue.push_back(std::move(line));
}

void QALog::Update() {
    std::deque<std::string> taken;
    {
        std::lock_guard lock(queueMutex_);
        // Swapping keeps the lock short; a line logged after it waits for the next frame.
        taken.swap(_queue);
    }
    for (const std::string& entry : taken) {
        _sb += entry;
        _sb += '\n';
        ++_lines;
        if (_lines > maxLines) {
            _sb.assign(kTrimmed);
            _sb += '\n';
            _lines = 1;
        }
        _isDirty = true;
    }

    const double now = Time().realtimeSinceStartup;
    if (!_isDirty || now < _nextUiUpdate) return;
    _nextUiUpdate = now + REFRESH_SECONDS;
    if (engine::Text* text = logText.Get()) text->SetText(_sb);
    if (engine::ScrollRect* view = scroll.Get()) view->SetVerticalNormalizedPosition(0);
    _isDirty = false;
    ++refreshes_;
}

}  // namespace services
