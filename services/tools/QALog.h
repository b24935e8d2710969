// QALog: the game's log on screen for testers. Every log line after the component is made is
// queued as "HH:mm:ss [LVL] message" (local time; [LOG], [WRN] or [ERR]) and taken into the text
// buffer each frame; past maxLines the buffer starts again from "[trimmed]". The text on screen is
// refreshed at most once a second of real time, also while the game is paused, and scrolled to
// its bottom. It listens while enabled, whether or not its text is on screen.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine

namespace services {

class QALog final : public engine::Behaviour {
public:
    static constexpr std::string_view kTrimmed = "[trimmed]";

    engine::Ref<engine::Text> logText;       // shows the log (optional)
    engine::Ref<engine::ScrollRect> scroll;  // scrolled to the bottom at each refresh (optional)
    int maxLines = 500;

    // Writes an information line to the game's log; needs no QALog.
    static void Log(std::string_view message);
    // "[LOG] ", "[WRN] " or "[ERR] ".
    static std::string_view LevelPrefix(engine::LogLevel level);

    // The buffer as it stands (the screen shows it at the next refresh).
    const std::string& bufferText() const noexcept { return _sb; }
    int lines() const noexcept { return _lines; }
    int refreshes() const noexcept { return refreshes_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Enqueue(const engine::LogEntry& entry);

    std::mutex queueMutex_;
    std::deque<std::string> _queue;
    std::string _sb;
    int _lines = 0;
    bool _isDirty = false;
    double _nextUiUpdate = 0;
    int refreshes_ = 0;
    uint64_t listener_ = 0;
};

}  // namespace services
