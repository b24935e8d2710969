// Rebirth: the mode's prestige track. An ordered list of levels, each naming creatures that must
// stand on the real player's base; a rebirth empties the base and the coin wallet and pays the
// level's lasting rewards (starting coins, longer base locks, the second floor, hand-held items),
// then moves on to the next level. The saved `level_zumbrel` is the level worked on, or the last
// level's number + 1 once every level is done (the panel then shows its finish).
//
// The panel lists the rewards and the required creatures (lit when on the base), a money bar
// towards the level's goal, and the button in its can/cannot colour. A rebirth reaches the device
// as one write. M is the developer key: a rebirth without the requirement test.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "zumbrel_mode/progression/RebirthLevel.h"

namespace engine {
class GameObject;
class Image;
class Input;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace zumbrel {

class Base_Zumbrel;

class Rebirth final : public engine::Behaviour {
public:
    inline static engine::Ref<Rebirth> instance;

    std::vector<RebirthLevel> levels;      // in the order of progress; at least one
    std::optional<size_t> currentLevel;    // position in `levels`; none once all are done

    engine::Prefab _unlockItemView;                       // a card carrying UnlockItemView
    engine::Ref<engine::Transform> _containerUnlockItems;
    engine::Prefab _requirementView;                      // a card carrying RequirementView
    engine::Ref<engine::Transform> _containerRequirements;
    engine::Ref<engine::Slider> _needMoneySlider;
    engine::Ref<engine::Text> _moneyStateView;
    engine::Ref<engine::Image> _rebirthButton;
    engine::Color _canRebirth{0.36f, 0.8f, 0.45f, 1};
    engine::Color _cantRebirth{0.55f, 0.55f, 0.6f, 1};
    engine::Prefab _giveMoneyView;  // OtherView cards: coins, lock seconds, the second floor
    engine::Prefab _laserWallView;
    engine::Prefab _2floorView;
    engine::Ref<engine::GameObject> _defaultBody;  // the panel while levels remain
    engine::Ref<engine::GameObject> _finishBody;   // the panel once all are done
    engine::Ref<Base_Zumbrel> playerBase;

    // Picks the current level from the save and rebuilds the panel.
    void Init();
    // Refreshes the requirement cards, the money bar and the button's colour.
    void Check();
    // Every required creature stands on a slot of the own base (empty entries count as present).
    bool CanRebirth() const;
    // Some slot of the own base holds a creature of that very definition (lifted ones count).
    bool CheckHasZumbrel(const ZumbrelPtr& requiredZumbrel) const;
    // The rebirth; `skipRequirements` is the developer key's (the panel's button passes false).
    void RebirthAction(bool skipRequirements);
    void MoveToNextLevel();
    void SaveLevel();
    void ClearZumbrelPoints();

    // The level being worked on, or none.
    const RebirthLevel* CurrentLevel() const;

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool AllLevelsDone() const;
    void ShowFinish(bool finished);
    void ShowMoney();
    void ClearChildren(const engine::Ref<engine::Transform>& container);

    engine::Input* input_ = nullptr;
    engine::EventConnection walletConnection_ = 0;
};

}  // namespace zumbrel
