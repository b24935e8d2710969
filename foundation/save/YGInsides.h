// YGInsides: the load, write, reset and status operations behind the YG2 facade, also called by
// the save-status window (load, check, reset).
#pragma once

#include "engine/platform/Clock.h"

namespace YG::Insides {

class YGInsides {
public:
    YGInsides() = delete;

    // Sets the loading status and runs LoadLocal.
    static void LoadProgress();
    // Replaces `YG2::saves` by the stored record. Nothing stored (or an empty text): the record
    // returns to defaults. A text that does not parse, or is not a JSON object: the same, after the
    // text is kept under "YG2_SavesData_unreadable". A record read with problems (members of the
    // wrong type, arrays of the wrong length) is used as far as it goes, and its text kept there too.
    static void LoadLocal();
    // Writes `YG2::saves` now: counts it in `idSave`, serialises it and stores it. On a failure
    // `idSave` goes back, the save stays pending and the status texts show the failure.
    static void WriteProgress(double realtimeNow);
    // Serialises `YG2::saves` and stores the text; false when either failed.
    static bool SaveLocal(double realtimeNow);
    // Deletes every preference key and resets the record (written by the next save).
    static void ResetAllData();
    // Sets the save status from whether a stored record exists, and logs it.
    static void CheckSaveStatus();
    // Raises the facade's data-ready notification.
    static void GetDataInvoke();

    // Real seconds since start-up, and the local date-time, from the running world (0 without one).
    static double RealtimeNow();
    static engine::DateTime LocalNow();
};

}  // namespace YG::Insides
