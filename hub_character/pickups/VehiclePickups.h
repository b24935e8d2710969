// The three collect-once pickups that unlock the vehicles for records that lack them (a new record
// has all three): the pogo stick (with the umbrella), the bicycle, the umbrella. Each saves its
// unlock, opens its button, feeds the quest and the guide arrow, sends its analytics name, shows
// its notice and lets the mission portals look again.
//
// The unlock flags are set before the collect step saves, so the record that reaches the device
// holds the pickup's id and its flags together.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "foundation/pickups/HideTrigger.h"
#include "foundation/texts/LanguageDirectory.h"
#include "hub_character/Neighbours.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hub {

class Bicycle;
class Parachute;
class PogoStick;

// What the pickups share: the quest, the arrow's target and the hidden prop.
class VehiclePickup : public foundation::HideTrigger {
public:
    std::shared_ptr<const IQuestion> _question;  // optional
    engine::Ref<engine::Transform> _target;      // the arrow's next target, optional
    engine::Ref<engine::GameObject> _banana;     // hidden on pickup, optional

protected:
    void AddQuest(QuestionType type);
    void PointArrow();
    void HideProp();
    void CheckMissions();
};

class PogoStickPickup : public VehiclePickup {
public:
    engine::Ref<PogoStick> _pogoStick;
    engine::Ref<Parachute> _parachute;
    int price = 0;  // kept for the scenes; nothing reads it
    std::string _parachuteIcon;  // the notice's icon
    foundation::LanguageDirectory notice{"Сделай прыжок и активируй зонтик!", "Make a jump and activate the umbrella!",
                                         "Zipla ve semsiyeyi etkinlestir!"};

    void Action() override;
};

class BicyclePickup : public VehiclePickup {
public:
    engine::Ref<Bicycle> _bicycle;
    int price = 0;  // kept for the scenes; nothing reads it
    std::string _icon;
    foundation::LanguageDirectory notice{"Вам доступен режим \"Спуск с горы\"", "Find the \"Down the mountain\" portal",
                                         "Dagdan inis portalini bulun"};

    void Action() override;
};

class ParachutePickup : public VehiclePickup {
public:
    engine::Ref<Parachute> _parachute;

    void Action() override;
};

}  // namespace hub
