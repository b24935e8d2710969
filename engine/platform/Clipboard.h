// The system clipboard: the desktop sets a writer that hands the text to SDL; without one
// (headless, tests) the text is kept in memory. A write can fail; the caller is told.
#pragma once

#include <functional>
#include <string>

#include "engine/core/WorldSystem.h"

namespace engine {

class Clipboard final : public WorldSystem {
public:
    // Puts the text on the system clipboard; false when it could not.
    using Writer = std::function<bool(const std::string& text)>;

    explicit Clipboard(World& world) : WorldSystem(world) {}

    // True when the text reached the clipboard.
    bool SetText(const std::string& text);
    // The last text written successfully.
    const std::string& text() const noexcept { return text_; }

    void SetWriter(Writer writer) { writer_ = std::move(writer); }

private:
    Writer writer_;
    std::string text_;
};

}  // namespace engine
