// TextDisplayEvents: the static hub through which world objects announce their floating texts to
// the item canvas, and the billboard tells the egg spawners that a legendary or mythical egg is
// due. Each raise calls the current listeners in subscription order; none: nothing happens.
#pragma once

#include "engine/core/Event.h"

namespace singing {

class IObjectTextDisplay;

class TextDisplayEvents {
public:
    TextDisplayEvents() = delete;

    static inline engine::Event<IObjectTextDisplay*> OnDisplayEnabled;
    static inline engine::Event<IObjectTextDisplay*> OnDisplayDisabled;
    static inline engine::Event<bool> LegendaryEggCanBeSpawned;
    static inline engine::Event<bool> MythicEggCanBeSpawned;

    static void RaiseDisplayEnabled(IObjectTextDisplay* display) { OnDisplayEnabled.Invoke(display); }
    static void RaiseDisplayDisabled(IObjectTextDisplay* display) { OnDisplayDisabled.Invoke(display); }
    static void RaiseLegendaryEggCanBeSpawned(bool ready) { LegendaryEggCanBeSpawned.Invoke(ready); }
    static void RaiseMythicEggCanBeSpawned(bool ready) { MythicEggCanBeSpawned.Invoke(ready); }
};

}  // namespace singing
