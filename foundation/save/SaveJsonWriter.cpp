#include "foundation/save/SaveJsonWriter.h"

#include <cmath>

#include "engine/platform/Json.h"
#include "foundation/save/SavesYG.h"

namespace YG {

std::string SaveJsonWriter::ToText(const SavesYG& saves) {
    std::string out;
    out.reserve(32 * 1024);
    SaveJsonWriter writer(out, 0, false);
    writer.WriteValue(saves, 0, false);
    return out;
}

void SaveJsonWriter::WriteString(std::string_view text) {
    // Ids and keys are plain ASCII and go out as they are; anything else is escaped (and invalid
    // UTF-8 replaced) by the JSON library.
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7f || c == '"' || c == '\\') {
            out_ += engine::json::Dump(engine::json::Json(std::string(text)));
            return;
        }
    }
    out_ += '"';
    out_ += text;
    out_ += '"';
}

void SaveJsonWriter::WriteFloat(float value) {
    // JSON has no NaN or infinity; written as they are they would make the whole text unreadable.
    out_ += engine::json::Dump(engine::json::FromFloat(std::isfinite(value) ? value : 0.0f));
}

}  // namespace YG
