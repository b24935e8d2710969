#include "foundation/SaveJsonWriter.h"

#include <cmath>

#include "foundation/SavesYG.h"

namespace YG {

SaveJsonWriter::Json SaveJsonWriter::ToJson(const SavesYG& saves) { return Write(saves); }

std::string SaveJsonWriter::ToText(const SavesYG& saves) { return engine::json::Dump(ToJson(saves), 4); }

SaveJsonWriter::Json SaveJsonWriter::WriteFloat(float value) {
    // JSON has no NaN or infinity; written as they are they would make the whole text unreadable.
    return engine::json::FromFloat(std::isfinite(value) ? value : 0.0f);
}

}  // namespace YG
