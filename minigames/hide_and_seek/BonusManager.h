// BonusManager: the hide-and-seek bonuses of the real player. They are bought with hub coins in
// the shop page, kept in the saved inventory and spent one at a time during a game; an active one
// shows its icon under `_storage`, and using one that is already active restarts its time. A tick
// every second runs their time out, also after the game that started them.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "minigames/hide_and_seek/Bonus.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace hub {
class Player;
}

namespace minigames {

class BonusView;

class BonusManager : public engine::Behaviour {
public:
    static constexpr float TICK_SECONDS = 1;

    // The scene's bonuses; empty before its object is created and after its scene is gone.
    inline static engine::Ref<BonusManager> instance;

    std::vector<engine::Ref<BonusView>> existingBonuses;  // active, in order of activation
    engine::Ref<hub::Player> realPlayer;
    engine::Ref<engine::Transform> _storage;   // parent of the active views
    engine::Prefab bonusViewTemplate;          // builds one BonusView
    std::vector<Bonus> bonusList;              // id = index
    std::vector<engine::Ref<engine::Text>> bonusAmountView;  // label i: owned count of id i
    engine::Ref<engine::GameObject> _shopPage;

    // Buys one of `id` with coins; too few coins: the wallet's refusal and nothing else.
    void BuyBonus(int id);
    // Spends one of `id` while a game runs; nothing otherwise.
    void UseBonus(int id);
    void OpenShop(bool state);
    void UpdateBonusInventory();
    // Activates `bonus`, or restarts its time when it is already active (spelled so in the game).
    void AddBouns(const Bonus& bonus);
    void BonusHolder(const Bonus& bonus, bool active);
    // One tick by hand (the endless tick calls it every second).
    void Tick(float seconds);

    // The texts composed when a bonus starts and ends, in the player's language.
    static std::string ReceivedText(const Bonus& bonus);
    static std::string EndedText(const Bonus& bonus);

    void Awake() override { instance = this; }
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine RepeatEveryNSeconds(float n);
    // The saved count slot of `id`, or null (with a log line) when the id is outside the saved
    // inventory or the offered bonuses.
    int* OwnedSlot(int id, const char* action);
};

}  // namespace minigames
