// Fuzz target: the timed input script of a run (--input), parsed as the program parses it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
