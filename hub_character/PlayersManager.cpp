/*
 * Keeps the list of characters, hands out random nicknames, starts each character as real player
 * or bot, and answers queries about them. The static functions forward to the manager that Awake
 * stored in `instance`, and return empty results or do nothing when there is none.
 * InitializationAllPlayers also records realPlayer, which the position query and
 * InitializationOnlyPlayer use.
 */
#include "hub_character/PlayersManager.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/texts/NicknameList.h"
#include "foundation/texts/TextCatalog.h"
#include "hub_character/Player.h"

namespace hub {

void PlayersManager::Awake() {
    instance = this;
    // A directory that was set beforehand is kept.
    if (dataDirectory.empty()) dataDirectory = foundation::TextCatalog::DefaultDataDirectory();
}

void PlayersManager::OnDestroy() {
    // Clears only its own registration, so a manager that has since taken over `instance` stays
    // reachable.
    if (instance.Get() == this) instance = nullptr;
}

void PlayersManager::Start() {
    // The list has to be read before names are drawn from it below.
    ReadNames();
    if (allPlayers.empty()) engine::Log::Warning("Вы не добавили игроков в {PlayersManager}", this);
    if (nicknames.empty()) return;
    // Each draw is independent, so two characters can get the same nickname.
    for (auto& ref : allPlayers)
        if (Player* p = ref.Get()) p->SetNickname(nicknames[size_t(engine::Random::Shared().Range(0, int(nicknames.size())))]);
}

// Empty pieces are kept: "a\nb\n" gives "a", "b" and an empty string, and an empty text gives one
// empty string.
std::vector<std::string> PlayersManager::SplitNames(std::string_view text) {
    std::vector<std::string> names;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        names.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return names;
}

void PlayersManager::ReadNames() {
    const auto text = foundation::NicknameList::ReadResource(foundation::NicknameList::kResourceName, dataDirectory);
    if (!text) {
        engine::Log::Error(fmt::format("Файл не найден! (the nickname list \"{}\" is not in {})",
                                       foundation::NicknameList::kResourceName, dataDirectory.string()),
                           this);
        // `nicknames` stays as it was; if it is empty, Start leaves the characters' names alone.
        return;
    }
    nicknames = SplitNames(*text);
}

void PlayersManager::InitializationAllPlayers() {
    for (auto& ref : allPlayers) {
        Player* p = ref.Get();
        if (!p) continue;
        if (p->thisRealPlayer) {
            // Recorded before the player is initialised, so code run by that call can already find
            // it. If several are marked real, the last one stays.
            realPlayer = p;
            p->InitializationPlayer();
        } else {
            p->InitializationNPC();
        }
    }
}

void PlayersManager::InitializationOnlyPlayer() {
    if (Player* p = realPlayer.Get()) p->InitializationPlayer();
}

// ---- queries --------------------------------------------------------------------------------------

engine::Vector3 PlayersManager::_GetRealPlayerPosition() const {
    const Player* p = realPlayer.Get();
    // The zero vector also stands for "no real player", so callers cannot tell that case from a
    // player at the origin.
    return p ? p->transform()->GetPosition() : engine::Vector3{0, 0, 0};
}

Player* PlayersManager::_GetRandomNPC() const {
    // Bots are gathered first so the draw covers only them, whatever their places in the full
    // list.
    std::vector<Player*> bots;
    for (const auto& ref : allPlayers)
        if (Player* p = ref.Get(); p && !p->thisRealPlayer) bots.push_back(p);
    if (bots.empty()) return nullptr;
    return bots[size_t(engine::Random::Shared().Range(0, int(bots.size())))];
}

std::vector<Player*> PlayersManager::_GetAllHiddingPlayers() const {
    std::vector<Player*> out;
    for (const auto& ref : allPlayers)
        if (Player* p = ref.Get(); p && !p->isSeeker) out.push_back(p);
    return out;
}

std::vector<Player*> PlayersManager::_GetAllSeekerPlayers() const {
    std::vector<Player*> out;
    for (const auto& ref : allPlayers)
        if (Player* p = ref.Get(); p && p->isSeeker) out.push_back(p);
    return out;
}

void PlayersManager::_ObviousDust(bool state) const {
    for (const auto& ref : allPlayers)
        if (Player* p = ref.Get(); p && !p->thisRealPlayer && !p->isSeeker && !p->isCaptured) p->SetOutline(state);
}

engine::Vector3 PlayersManager::GetRealPlayerPosition() {
    const PlayersManager* m = instance.Get();
    return m ? m->_GetRealPlayerPosition() : engine::Vector3{0, 0, 0};
}

const std::vector<engine::Ref<Player>>& PlayersManager::GetAllPlayers() {
    // The function returns a reference, so the fallback must outlive the call; a local list would
    // leave it dangling.
    static const std::vector<engine::Ref<Player>> none;
    const PlayersManager* m = instance.Get();
    return m ? m->allPlayers : none;
}

Player* PlayersManager::GetRandomNPC() {
    const PlayersManager* m = instance.Get();
    return m ? m->_GetRandomNPC() : nullptr;
}

std::vector<Player*> PlayersManager::GetAllHiddingPlayers() {
    const PlayersManager* m = instance.Get();
    return m ? m->_GetAllHiddingPlayers() : std::vector<Player*>{};
}

std::vector<Player*> PlayersManager::GetAllSeekerPlayers() {
    const PlayersManager* m = instance.Get();
    return m ? m->_GetAllSeekerPlayers() : std::vector<Player*>{};
}

void PlayersManager::ObviousDust(bool state) {
    if (const PlayersManager* m = instance.Get()) m->_ObviousDust(state);
}

}  // namespace hub
