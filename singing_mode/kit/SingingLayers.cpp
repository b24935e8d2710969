/*
 * Gives the header's layer numbers their names in the engine; number and name are paired by hand,
 * so change both together.
 */
#include "singing_mode/kit/SingingLayers.h"

#include "engine/core/Layers.h"

namespace singing {

void SingingLayers::NameLayers() {
    engine::Layers::SetLayerName(kPlayer, "Player");
    engine::Layers::SetLayerName(kZumbrel, "Zumbrel");
    engine::Layers::SetLayerName(kHammer, "Hammer");
    engine::Layers::SetLayerName(kPlot, "Plot");
    engine::Layers::SetLayerName(kEgg, "Egg");
    engine::Layers::SetLayerName(kProp, "Prop");
}

}  // namespace singing
