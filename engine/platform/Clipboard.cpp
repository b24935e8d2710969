/*
 * Remembers a text only after the writer, if set, accepts it.
 */
#include "engine/platform/Clipboard.h"

namespace engine {

bool Clipboard::SetText(const std::string& text) {
    if (writer_ && !writer_(text)) return false;
    text_ = text;
    return true;
}

}  // namespace engine
