/*
 * Holds the scene's participants and starts each as the real player or as a bot with a drawn name.
 * ReadNames has to come before InitializationAllPlayers for bots to get names from the list;
 * otherwise they get the fallback name. The static getters go through `instance` and return a
 * harmless default when there is no registry.
 */
#include "foundation/participant/PlayersManager_Zumbrel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/texts/NicknameList.h"
#include "foundation/texts/TextCatalog.h"

namespace foundation {

void PlayersManager_Zumbrel::Awake() {
    // The registry created last is the one the static getters use.
    instance = this;
    // A folder set before creation is kept.
    if (dataDirectory.empty()) dataDirectory = TextCatalog::DefaultDataDirectory();
}

void PlayersManager_Zumbrel::Start() {
    if (allPlayers.empty()) engine::Log::Warning("Вы не добавили игроков в {PlayersManager}", this);
}

services::IBase_Zumbrel* PlayersManager_Zumbrel::RealPlayerMainBase() const {
    // The base is a mode object; it is seen here only through the interface it implements.
    const zumbrel::Player_Zumbrel* p = realPlayer.Get();
    // The cast also gives null when the base object doesn't implement the interface.
    return p ? dynamic_cast<services::IBase_Zumbrel*>(engine::ObjectRegistry::Resolve(p->mainBase.Id())) : nullptr;
}

void PlayersManager_Zumbrel::ReadNames() {
    auto text = NicknameList::ReadResource(NicknameList::kResourceName, dataDirectory);
    // Returning before the assignment is what keeps the earlier list after a failed read.
    if (!text) {
        engine::Log::Error("Файл не найден!", this);
        return;
    }
    playersNicknames = NicknameList::Parse(*text);
}

void PlayersManager_Zumbrel::InitializationAllPlayers() {
    for (auto& ref : allPlayers) {
        zumbrel::Player_Zumbrel* p = ref.Get();
        // Empty entries, such as destroyed participants, are skipped.
        if (!p) continue;
        if (p->thisRealPlayer) {
            // When no entry is marked, `realPlayer` keeps whatever it held before.
            realPlayer = p;
            p->InitializationPlayer();
        } else {
            p->InitializationNPC(_GetRandomNickName());
        }
    }
}

void PlayersManager_Zumbrel::InitializationOnlyPlayer() {
    if (zumbrel::Player_Zumbrel* p = realPlayer.Get()) p->InitializationPlayer();
}

std::string PlayersManager_Zumbrel::GetRandomNickName() {
    PlayersManager_Zumbrel* self = instance.Get();
    return self ? self->_GetRandomNickName() : NicknameList::FALLBACK_NICKNAME;
}

std::string PlayersManager_Zumbrel::_GetRandomNickName() {
    if (playersNicknames.empty()) {
        // The flag belongs to this registry, so ten bots started with an empty list log one
        // warning, not ten.
        if (!warnedEmptyList_) {
            warnedEmptyList_ = true;
            engine::Log::Warning("[PlayersManager_Zumbrel] No nicknames were read; bots are called \"Bot\"", this);
        }
        return NicknameList::FALLBACK_NICKNAME;
    }
    engine::Random& random = engine::Random::Shared();
    // Relies on the upper bound being exclusive: three names give an index from 0 to 2. The empty
    // list has already returned above.
    return playersNicknames[size_t(random.Range(0, int(playersNicknames.size())))];
}

engine::Vector3 PlayersManager_Zumbrel::GetRealPlayerPosition() {
    const PlayersManager_Zumbrel* self = instance.Get();
    return self ? self->_GetRealPlayerPosition() : engine::Vector3{0, 0, 0};
}

engine::Vector3 PlayersManager_Zumbrel::_GetRealPlayerPosition() const {
    const zumbrel::Player_Zumbrel* p = realPlayer.Get();
    return p ? p->transform()->GetPosition() : engine::Vector3{0, 0, 0};
}

const std::vector<engine::Ref<zumbrel::Player_Zumbrel>>& PlayersManager_Zumbrel::GetAllPlayers() {
    // Static, so the returned reference stays valid when there is no registry. Otherwise callers
    // see the live list, not a copy.
    static const std::vector<engine::Ref<zumbrel::Player_Zumbrel>> none;
    const PlayersManager_Zumbrel* self = instance.Get();
    return self ? self->allPlayers : none;
}

}  // namespace foundation
