// The input-script fuzzer links the parser and the input state alone; nothing is recorded in it,
// so the recorder's one entry point the input state calls is an empty stand-in here.
#include "engine/input/InputScriptRecorder.h"

namespace engine {

void InputScriptRecorder::Record(InputScriptEvent) {}

}  // namespace engine
