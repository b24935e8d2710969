/*
 * Links the scene's pet list to the save record and writes the record out, with or without a scene
 * instance.
 */
#include "foundation/wallets/SessionData.h"

#include "engine/core/Log.h"
#include "foundation/save/YG2.h"

namespace foundation {

void SessionData::InitializationSession() { InitializationPets(); }

void SessionData::InitializationPets() { pets = &YG::YG2::saves.playerData.petsStorage.pets; }

void SessionData::SavePets() {
    std::vector<YG::PetInSave>& saved = YG::YG2::saves.playerData.petsStorage.pets;
    // Before InitializationPets the lists differ, and this replaces the whole saved list, so link
    // first, then save pets.
    if (pets != &saved) saved = *pets;
}

void SessionData::Save(bool savePet) {
    if (SessionData* self = instance.Get()) {
        self->_Save(savePet);
        return;
    }
    engine::Log::Warning("[SessionData] The scene holds no SessionData; the record is saved without it");
    YG::YG2::SaveProgress();
}

void SessionData::_Save(bool savePet) {
    if (savePet) SavePets();
    YG::YG2::SaveProgress();
}

}  // namespace foundation
