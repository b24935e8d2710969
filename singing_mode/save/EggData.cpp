/*
 * Gives a record its GUID only while the id is empty, so repeated calls keep it, and stamps eggs
 * through HatchClock.
 */
#include "singing_mode/save/EggData.h"

#include "engine/platform/Guid.h"
#include "singing_mode/save/HatchClock.h"

namespace singing {

void EggData::AddUniqueId() {
    if (UniqueId.empty()) UniqueId = engine::Guid::NewGuid();
}

void EggData::UpdateLastSaveTimeString(const engine::Clock& clock) { LastSaveTimeString = HatchClock::Stamp(clock); }

void ZumbrelData::AddUniqueId() {
    if (UniqueId.empty()) UniqueId = engine::Guid::NewGuid();
}

}  // namespace singing
