/*
 * Runs each pickup as one sequence: raise the saved flags, run the inherited collect step, then
 * update the world around the player through small shared steps. The vehicles, the quest list, the
 * arrow and the mission portals are fetched at the moment of use and skipped when absent, so a
 * scene may leave them out. The steps share no state but the saved player data.
 */
#include "hub_character/pickups/VehiclePickups.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/kit/MessageType.h"
#include "foundation/kit/NotificationManager.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/UTF.h"
#include "foundation/wallets/SessionData.h"
#include "hub_character/vehicles/Bicycle.h"
#include "hub_character/vehicles/Parachute.h"
#include "hub_character/vehicles/PogoStick.h"

namespace hub {

// ---- shared steps ---------------------------------------------------------------------------------

void VehiclePickup::AddQuest(QuestionType type) {
    // The score goes up even when no `_question` is set; only the follow-up question depends on
    // it. Without a quest manager neither happens.
    IQuestionManager* quests = FindNeighbour<IQuestionManager>(world());
    if (!quests) return;
    quests->AddQuestionScore(type, 1, false);
    if (_question) quests->AddQuestion(*_question, false);
}

void VehiclePickup::PointArrow() {
    engine::Transform* target = _target.Get();
    // With no target set, the arrow is not touched and keeps its earlier target.
    if (!target) return;
    if (IArrow* arrow = FindNeighbour<IArrow>(world())) arrow->SetTarget(target);
}

void VehiclePickup::HideProp() {
    if (engine::GameObject* prop = _banana.Get()) prop->SetActive(false);
}

void VehiclePickup::CheckMissions() {
    if (IMissionManager* missions = FindNeighbour<IMissionManager>(world())) missions->CheckAllMissionPortals();
}

// ---- the three pickups ----------------------------------------------------------------------------

void PogoStickPickup::Action() {
    YG::PlayerData& data = YG::YG2::saves.playerData;
    data.pogoStickEquiped = true;
    data.parachuteEquiped = true;
    HideTrigger::Action();
    if (PogoStick* pogo = _pogoStick.Get()) pogo->UnlockPogoStick();
    AddQuest(QuestionType::FindPogoStick);
    HideProp();
    YG::YG2::MetricaSend("PogoStickPickup");
    PointArrow();
    if (Parachute* umbrella = _parachute.Get()) umbrella->UnlockParachute();
    YG::YG2::MetricaSend("ParachutePickup");
    foundation::SessionData::Save(false);
    CheckMissions();
    foundation::NotificationManager::SetNotification(foundation::UTF::ReadLanguageDirectory(notice), _parachuteIcon,
                                                     foundation::MessageType::Default);
    foundation::SessionData::Save(false);
    CheckMissions();
}

void BicyclePickup::Action() {
    YG::YG2::saves.playerData.bicycleEquiped = true;
    // This only shows the button and its caption. Riding depends on the flag raised above, which
    // Bicycle::ChangeBicycleState() tests at every press.
    if (Bicycle* bicycle = _bicycle.Get()) bicycle->UnlockBicycle();
    AddQuest(QuestionType::FindBicycle);
    YG::YG2::MetricaSend("BicyclePickup");
    foundation::NotificationManager::SetNotification(foundation::UTF::ReadLanguageDirectory(notice), _icon,
                                                     foundation::MessageType::Default);
    PointArrow();
    HideTrigger::Action();
    CheckMissions();
}

void ParachutePickup::Action() {
    YG::YG2::saves.playerData.parachuteEquiped = true;
    HideTrigger::Action();
    AddQuest(QuestionType::FindUmbrella);
    HideProp();
    // The button needs this call because Parachute::Start() looks at the saved flag just once,
    // which may be long before the pickup.
    if (Parachute* umbrella = _parachute.Get()) umbrella->UnlockParachute();
    YG::YG2::MetricaSend("ParachutePickup");
    foundation::SessionData::Save(false);
    PointArrow();
    CheckMissions();
}

}  // namespace hub
