// The save-record fuzzer links the readers alone, without the engine's objects; the log's entry
// points they call write nothing here (a fuzz run feeds broken input on purpose, millions of times).
#include "engine/core/Log.h"

namespace engine {

void Log::Info(std::string_view, const Object*) {}
void Log::Warning(std::string_view, const Object*) {}
void Log::Error(std::string_view, const Object*) {}

}  // namespace engine
