// The catalogue fuzzers link the readers alone; the data folder they would default to is never
// asked for, only named by the readers' own default-path helpers.
#include "foundation/texts/TextCatalog.h"

namespace foundation {

std::filesystem::path TextCatalog::DefaultDataDirectory() { return "data"; }

}  // namespace foundation
