// Base_Zumbrel: a participant's base. It owns the ordered slots (the first free one in array
// order takes the next creature), the entrance and lock-pad places the bots walk to, the siren of
// a theft, the second floor, and the laser-wall lock: while locked the two walls stand, two
// navigation obstacles keep bots out, the pad's title shows the locked text and a countdown the
// seconds left.
//
// The real player's lock is saved as a pair in the record's player data: `laserWallTime`, the
// seconds that remained at the moment written in `LastExitTimeKey` (local round-trip time). Both
// change together (at a lock, at each whole second of the countdown, when it ends or is opened),
// so a later start takes off exactly the time that passed since, and a lock opened early stays
// open.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/save/YG2.h"
#include "foundation/targets/RewardTargets.h"
#include "foundation/texts/LanguageDirectory.h"
#include "zumbrel_mode/creatures/Zumbrel.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class NavMeshObstacle;
class TextMesh3D;
class Transform;
}  // namespace engine

namespace zumbrel {

class Player_Zumbrel;
class ZumbrelInWorld;
class ZumbrelPoint;

class Base_Zumbrel final : public engine::Behaviour, public services::IBase_Zumbrel {
public:
    static constexpr float BOT_LOCK_SECONDS = 60;  // a bot's lock from its pad
    static constexpr float SLOT_SAVE_INTERVAL = 5;  // seconds between the real base's slot saves
    static constexpr float BOT_CLEAR_DELAY = 60;    // seconds a full bot base stays before its refresh

    engine::Ref<Player_Zumbrel> owner;
    std::vector<engine::Ref<ZumbrelPoint>> zumbrelPoints;  // array order decides the free slot
    engine::Ref<engine::Transform> zumbrelEnterArea;  // the entrance bots bring creatures to
    engine::Ref<engine::Transform> lockBaseTrigger;   // the lock pad bots walk to
    engine::Ref<engine::GameObject> laserWall;
    engine::Ref<engine::GameObject> laserWall2;
    engine::Ref<engine::TextMesh3D> lockTitle;  // the pad's title
    engine::Ref<engine::TextMesh3D> timerText;  // the lock countdown
    bool isLocked = false;
    float lockTimer = 0;  // seconds left of the running lock
    foundation::LanguageDirectory _canLock;          // pad title while unlocked
    foundation::LanguageDirectory _cantLock;         // pad title while locked
    foundation::LanguageDirectory _secondDirectory;  // seconds suffix of the countdown
    engine::Color _unlocklColor{0.3f, 1, 0.4f, 1};
    engine::Color _lockColor{1, 0.3f, 0.3f, 1};
    engine::Ref<engine::NavMeshObstacle> _obstacleAICollider;
    engine::Ref<engine::NavMeshObstacle> _obstacleAICollider2;
    std::shared_ptr<const engine::AudioClip> _sirena;
    engine::Ref<engine::AudioSource> _audioSource;
    foundation::LanguageDirectory _laserWallBlocked;  // notice: the base is locked already
    engine::Ref<engine::GameObject> _2floor;
    engine::Ref<engine::GameObject> _2floorDoor;  // fills the deck's doorway while the floor is closed
    engine::Ref<engine::NavMeshObstacle> _obstacle2FloorCollider;  // keeps bots off a closed floor
    bool playerInBase = false;  // the real player stands in its own base

    // The mutant definitions (kind Mutant) of the catalogue by rarity, built when the real
    // player's base starts; super mutants are looked up in the catalogue when needed.
    std::vector<ZumbrelPtr> commonMutants;
    std::vector<ZumbrelPtr> uncommonMutants;
    std::vector<ZumbrelPtr> rareMutants;
    std::vector<ZumbrelPtr> mythicalMutants;
    std::vector<ZumbrelPtr> legendaryMutants;

    // Sets the owner when one is given.
    void Init(Player_Zumbrel* player);
    bool IsRealPlayerBase() const;

    // ---- slots ----------------------------------------------------------------------------------
    // The first unlocked slot in array order that holds no creature; none when full (the real
    // player then sees the slots-full notice).
    ZumbrelPoint* GetFreeZumbrelPoint();
    // A creature given without carrying (merges, stands, gifts, secrets, the wheel): made from its
    // world template on `point`, owned by this base's owner, placed and saved. None (with an error)
    // when the definition has no template.
    ZumbrelInWorld* PlaceOn(ZumbrelPoint& point, const ZumbrelPtr& definition);
    // The definitions of the creatures held, in slot order (a lifted creature counts).
    std::vector<ZumbrelPtr> GetAllMemesOnBase() const;
    // Opens or closes the second floor (saved on the real player's base, a coin toss on a bot's).
    void Update2Floor();
    // The theft siren, once.
    void PlaySirena();

    // ---- a bot's base (never saved) ----------------------------------------------------------------
    // 1 to 3 random slots (locked ones too) get a random creature below Mythical each, with a pile
    // of 10 to 99 coins; nothing in the competition.
    void SpawnRandomMemesForAI();
    // Every slot, locked or not, holds a creature (one a thief carries still counts).
    bool AllPointsFilled() const;
    // Every creature destroyed (piles kept), then a new fill.
    void ClearAllBotPoints();
    engine::RoutineHandle _botClearPointsCoroutine;  // the running refresh countdown
    float _botClearTimer = 0;                        // seconds the countdown has counted

    // ---- merging (the real player's base) --------------------------------------------------------
    static constexpr float MERGE_STEP_SECONDS = 0.1f;    // between two removals
    static constexpr float MERGE_RESULT_SECONDS = 0.5f;  // after the last removal
    static constexpr float POOF_HEIGHT = 1.25f;          // metres above the slot
    static constexpr float POOF_SECONDS = 3;             // life of the puff

    // The merge control: three mutants of one rarity become a super mutant of it; failing that,
    // every creature of the highest rarity held five times or more becomes one mutant of the next
    // rarity. A press while a merge runs is ignored; a merge with no result to give removes nothing.
    void ActivateMutation();
    // Some rarity is held 3 times or more by creatures of kind Mutant.
    bool CheckForMutants() const;
    // Some rarity is held 5 times or more, whatever the kind.
    bool CheckForMeme() const;
    // Chooses the merge and starts it (nothing, with a log line, when there is none).
    void CheckForMemeCombinations();
    void InitializeMutantArrays();
    // The result steps: place a super mutant of `rarity`, or a mutant of the rarity after
    // `targetRarity`, on the first free slot.
    void SpawnSuperMutant(RareType rarity);
    void SpawnMutantMeme(RareType targetRarity);
    // The mutant list of `rarity` (empty for any other value).
    const std::vector<ZumbrelPtr>& GetMutantsByRarity(RareType rarity) const;
    // The mutant list of the rarity after `rarity`.
    const std::vector<ZumbrelPtr>& GetSuitableMutants(RareType rarity) const;
    // A pick weighted by spawnChance; equal chances when the weights sum to 0 or less.
    static ZumbrelPtr GetRandomMutantFromList(const std::vector<ZumbrelPtr>& list);
    // Common -> Uncommon -> Rare -> Mythical -> Legendary -> Legendary; any other value: Common.
    static RareType GetNextRarity(RareType rarity);
    // The same, with a log line at Legendary.
    RareType GetMutationResultRarity(RareType rarity) const;
    // The next rarity has mutants to give (Legendary: false).
    bool CanMutateFromRarity(RareType rarity) const;
    // A merge is running (its removals or its wait for the result).
    bool IsMerging() const { return merge_.has_value(); }
    // Finishes a running merge at once: its remaining removals and its new creature, then lets
    // the held saves go. Leaving the scene, pausing and quitting call it.
    void CompleteMergeNow();

    // Diagnostics of the merge rules (no merge path uses them).
    void DebugMutationInfo();
    RareType GetCurrentCombinationRarity();
    bool CheckMutantMemeAvailability(RareType rarity) const;
    ZumbrelPtr GetRandomMutantMeme();

    // ---- lock -----------------------------------------------------------------------------------
    // The pad: locks for 60 s (bot) or the saved lock length (real player); refused while locked.
    void LockBase();
    // Restarts the countdown with `duration` seconds; a saving lock on the real player's base adds
    // the duration to what remains. Rewarded locks call this with 180 or 600 s.
    void LockBase(float duration, bool save) override;
    // Seconds left of the running lock; 0 or less drops the walls at the countdown's next frame
    // (the rewarded opening). On the real player's base the saved lock takes the same value, so
    // an opened base stays open at the next start.
    void SetLockTimer(float seconds) override;
    // The countdown text: the whole seconds left, rounded up, then the suffix.
    void UpdateTimerDisplay();
    // At the real base's start: takes the time since the stamp off the saved lock, restamps, saves.
    void CheckTimePassedSinceLastExit();

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // A running merge: what it takes away and what it gives. Its saves are held until it ends.
    struct Merge {
        bool superMutant = false;  // three mutants -> a super mutant; otherwise five or more -> a mutant
        RareType rarity = RareType::Common;  // of the creatures taken
        int removed = 0;
        engine::RoutineHandle routine;
        std::optional<YG::YG2::SaveHold> hold;
    };
    engine::Routine MergeRoutine();
    // The next slot the running merge takes a creature from; none when it has taken all.
    ZumbrelPoint* NextMergeSlot() const;
    void RemoveForMerge(ZumbrelPoint& point);
    void FinishMerge(bool flushNow);
    std::vector<ZumbrelPtr> SuperMutantsOf(RareType rarity) const;

    std::optional<Merge> merge_;

    engine::Routine LaserWallCountdown(float duration, bool needSave);
    engine::Routine SaveSlotsRoutine();
    // A bot's base: every second, a full base starts the refresh countdown, one not full stops it.
    engine::Routine CheckBotPointsRoutine();
    engine::Routine BotClearPointsCountdown();
    void ShowLocked(bool locked);
    // Writes the real player's remaining lock with the current time (memory only).
    void StampLock(float remaining);

    // Every slot writes its creature and its coins into the record (memory only).
    void SaveSlots();

    engine::RoutineHandle _laserWallCoroutine;
    engine::EventConnection leavingConnection_{};  // the real base's slots join every save on leaving
    int shownSeconds_ = -1;  // the whole seconds the countdown text shows
};

}  // namespace zumbrel
