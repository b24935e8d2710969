// What the hub character calls in the pieces of the game around it that stand above it or beside
// it: the hub's quests, the mission portals, the guide arrow, the hide-and-seek game and the killer
// round. Each is an interface here that the neighbour's own component implements beside
// engine::Behaviour; the character finds the scene's one instance when it needs it, so a scene
// without that neighbour (or a neighbour not built yet) simply skips the step.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "foundation/targets/TargetRef.h"

namespace engine {
class DamageNumberSpawner;
class Transform;
}  // namespace engine

namespace hub {

// The hub's quest kinds (stored values).
enum class QuestionType {
    KillMob = 0,
    KillMobBoss = 1,
    Jump = 2,
    JumpBattot = 3,
    DanceTime = 4,
    FindUmbrella = 5,
    FindBicycle = 6,
    FindPogoStick = 7,
    FindAnimal = 8,
    GoToHill = 9,
    LeapOfFaith = 10,
};

// A quest asset the pickups hand to the quest manager (the hub's Question derives from it).
class IQuestion {
public:
    virtual ~IQuestion() = default;
};

// The hub's single active quest (QuestionManager).
class IQuestionManager {
public:
    virtual ~IQuestionManager() = default;
    virtual void AddQuestionScore(QuestionType type, int score, bool needCheckArrow) = 0;
    // Makes `question` the active quest; `withDialog` opens its dialog first.
    virtual void AddQuestion(const IQuestion& question, bool withDialog) = 0;
};

// The courses' mission portals (MissionManager): re-reads which portals the vehicles open.
class IMissionManager {
public:
    virtual ~IMissionManager() = default;
    virtual void CheckAllMissionPortals() = 0;
};

// The guide arrow over the player (Arrow).
class IArrow {
public:
    virtual ~IArrow() = default;
    virtual void SetTarget(engine::Transform* target) = 0;
};

// The hide-and-seek game of the scene (HSCore).
class IHideAndSeekRound {
public:
    virtual ~IHideAndSeekRound() = default;
    virtual void EndHideAndSeek() = 0;
    // One hider fewer.
    virtual void CaughtMinus() = 0;
};

// The killer round of the scene (KillerCore).
class IKillerRound {
public:
    virtual ~IKillerRound() = default;
    // The real player lost the round.
    virtual void Defeat() = 0;
    // The floating damage numbers over hurt mobs, or null when the round shows none.
    virtual engine::DamageNumberSpawner* DamagePopup() const { return nullptr; }
};

// The real player's weapon combat (Combat), which the attack keys fire.
class ICombat {
public:
    virtual ~ICombat() = default;
    // Football rules: the first attack key kicks the ball instead.
    virtual bool OnlyFootball() const = 0;
    virtual void FirstAttack() = 0;
    virtual void SecondAttack() = 0;
};

// A mob of the killer mode (Enemy), reached through its Entity.
class IEnemy {
public:
    virtual ~IEnemy() = default;
    virtual void HurtDamage(float damage) = 0;
    // `killer` is the attacker, or null for fire.
    virtual void Death(class Player* killer) = 0;
};

// The football of the football field (BallEntity): a hit pushes it away from the attacker; a fall
// volume sends it back to its own spot.
class IBallEntity {
public:
    virtual ~IBallEntity() = default;
    virtual void PushBall(engine::Vector3 from) = 0;
    virtual void TeleportToSpawn() = 0;
};

// A lucky block in the world (LuckyBlockInWorld): each hit takes `hits` of its strength.
class ILuckyBlock {
public:
    virtual ~ILuckyBlock() = default;
    virtual void Damage(int hits) = 0;
};

// The weapon upgrade screen (WeaponUpgrade): shows the owned weapons again after a change.
class IWeaponUpgrade {
public:
    virtual ~IWeaponUpgrade() = default;
    virtual void UpdateView(bool value) = 0;
};

// The hub's training guide (Training): the training mob's death ends its first step.
class ITraining {
public:
    virtual ~ITraining() = default;
    virtual void CompleteTraining1() = 0;
};

// The hub's daily reward (DailyReward): starts once the gender is chosen on the first run.
class IDailyReward {
public:
    virtual ~IDailyReward() = default;
    virtual void Initialization() = 0;
};

// The scene's one implementation of I, or null (a search: call it on events, not every frame).
template <class I>
I* FindNeighbour(const engine::World& world) {
    return services::FindInScene<I>(world);
}

}  // namespace hub
