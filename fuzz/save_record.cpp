// Fuzz target: the stored save record as the start-up reads it (text -> JSON -> record), then
// written back and read again, as the next save and the next start would.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/Json.h"
#include "foundation/save/SaveJsonReader.h"
#include "foundation/save/SaveJsonWriter.h"
#include "foundation/save/SavesYG.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto json = engine::json::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!json) return 0;
    YG::SavesYG record;
    YG::SaveReadReport report;
    if (!YG::SaveJsonReader::Read(*json, record, report)) return 0;
    // What the game writes it must read back whole.
    const std::string text = YG::SaveJsonWriter::ToText(record);
    auto again = engine::json::Parse(text);
    YG::SavesYG reread;
    YG::SaveReadReport clean;
    if (!again || !YG::SaveJsonReader::Read(*again, reread, clean) || !clean.Clean()) std::abort();
    if (YG::SaveJsonWriter::ToText(reread) != text) std::abort();
    return 0;
}
