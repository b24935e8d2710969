// The physics layers of the singing scene. Triggers choose by layer who reaches them: creatures
// collect for the player, action zones light for the hammer, the drag ray looks past both.
#pragma once

namespace singing {

struct SingingLayers {
    static constexpr int kPlayer = 8;    // "Player": the player's capsule
    static constexpr int kZumbrel = 9;   // "Zumbrel": singing creatures
    static constexpr int kHammer = 10;   // "Hammer": the hammer's trigger volume
    static constexpr int kPlot = 11;     // "Plot": ground where items may be put down
    static constexpr int kEgg = 12;      // "Egg": eggs
    static constexpr int kProp = 13;     // "Prop": world objects (destroy zones, belts)

    // Names the layers (the names are shared by every world of the process).
    static void NameLayers();
};

}  // namespace singing
