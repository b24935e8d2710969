// SessionData: the scene's link to the saved pet list and the save entry of the hub wallet, the
// collect-once pickups, the pets and the clothes. From scene start-up on, `pets` is the live
// record's own list, so changes to it are changes to the record; a record loaded or reset later
// is the same list object, so the link never goes stale.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/save/SaveRecords.h"

namespace foundation {

class SessionData : public engine::Behaviour {
public:
    // The scene's instance; empty before its object is created and after its scene is gone.
    inline static engine::Ref<SessionData> instance;

    // The pet list: an empty list of its own until InitializationPets, then the saved list.
    std::vector<YG::PetInSave>* pets = &ownPets_;

    // Runs InitializationPets; called by the scene's start-up.
    void InitializationSession();
    // `pets` becomes the saved pet list.
    void InitializationPets();
    // Puts `pets` into the saved pet list (nothing to copy once they are the same list).
    void SavePets();
    // Through the scene's instance: SavePets when `savePet`, then the whole record is saved.
    // Without an instance the record is still saved, with a warning.
    static void Save(bool savePet);
    void _Save(bool savePet);

    void Awake() override { instance = this; }

private:
    std::vector<YG::PetInSave> ownPets_;
};

}  // namespace foundation
