// One colour of the coloured-platforms palette: the tint and its name in the three languages.
#pragma once

#include "engine/core/Math.h"
#include "foundation/texts/LanguageDirectory.h"

namespace minigames {

struct ColorData {
    engine::Color color;
    foundation::LanguageDirectory colorName;
};

// Grid size: rows along world z, columns along world x.
struct Dimensions {
    int length = 5;
    int width = 5;
};

}  // namespace minigames
