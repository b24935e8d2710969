/*
 * Drives a two-step tutorial from one flag and one number: trainingStart lets Update work, and
 * type picks the line's goal. SetTraining starts step 1, or leaves trainingStart alone when the
 * scene is a competition or the save is already complete. CompleteTraining_PickupMeme moves on to
 * step 2 through StartTraining2, and CompleteTraning ends the tutorial. OnBuyAttempt reaches the
 * scene's tutorial through the shared instance.
 */
#include "zumbrel_mode/tutorial/TrainingZumbrel.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "zumbrel_mode/base/ZumbrelPoint.h"
#include "zumbrel_mode/creatures/ZumbrelInWorld.h"
#include "zumbrel_mode/kit/StealRules.h"

namespace zumbrel {
namespace {

constexpr engine::Vector3 kLift{0, 0.5f, 0};

void ShowObject(const engine::Ref<engine::GameObject>& object, bool show) {
    if (engine::GameObject* go = object.Get())
        if (go->activeSelf() != show) go->SetActive(show);
}

}  // namespace

void TrainingZumbrel::SetTraining() {
    const StealRules* rules = StealRules::instance.Get();
    if (rules && rules->isCompetition) {
        if (engine::Text* text = _message.Get()) text->gameObject()->SetActive(false);
        if (engine::LineRenderer* line = _lineRenderer.Get()) line->SetEnabled(false);
        return;
    }
    // Set as early as the first buy attempt, so a player who leaves during step 2 does not get the
    // tutorial on the next start.
    if (YG::YG2::saves.playerData.saveComplete) {
        ShowObject(_showMessageObject, false);
        if (engine::LineRenderer* line = _lineRenderer.Get()) line->SetEnabled(false);
        return;
    }
    type = 0;
    ShowObject(_showMessageObject, true);
    trainingStart = true;
    if (engine::LineRenderer* line = _lineRenderer.Get()) {
        line->SetEnabled(true);
        // No points until Update has a goal; the first search comes only after SEARCH_INTERVAL has
        // passed.
        line->SetPositionCount(0);
    }
    if (engine::Text* text = _message.Get()) text->SetText(foundation::UTF_Zumbrel::ReadLanguageDirectory(_traningText1));
}

void TrainingZumbrel::Update() {
    if (!trainingStart) return;
    _searchTimer += Time().deltaTime;
    if (_searchTimer >= SEARCH_INTERVAL) {
        _searchTimer = 0;
        FindNearestStarterZumbrel();
    }
    engine::LineRenderer* line = _lineRenderer.Get();
    if (!line) return;
    engine::Transform* goal = type == 0 ? _nearZumbrel.Get() : _lockZone.Get();
    // No goal, for instance when the last free starter creature was bought: the points are removed
    // so the line does not stay on its old end.
    if (!goal) {
        if (line->positionCount() != 0) line->SetPositionCount(0);
        return;
    }
    if (line->positionCount() != 2) line->SetPositionCount(2);
    line->SetPosition(0, transform()->GetPosition() + kLift);
    line->SetPosition(1, goal->GetPosition() + kLift);
}

void TrainingZumbrel::FindNearestStarterZumbrel() {
    const engine::Vector3 from = transform()->GetPosition();
    ZumbrelInWorld* nearest = nullptr;
    float best = 0;
    for (ZumbrelInWorld* creature : ZumbrelInWorld::Active()) {
        // Active() can hold creatures of other worlds too, and those must not become the goal.
        if (&creature->world() != &world()) continue;
        // Free on the market: no owner, no slot, not in anyone's hands.
        if (!creature->zumbrel || creature->zumbrel->id != starterZumbrelId || creature->owner ||
            creature->zumbrelPoint || creature->isSteal)
            continue;
        if (!creature->gameObject()->activeInHierarchy()) continue;
        float d = glm::distance(from, creature->transform()->GetPosition());
        // The first match is taken whatever best holds; after that only a strictly nearer one
        // replaces it, so the earlier of two equally near ones stays.
        if (!nearest || d < best) {
            nearest = creature;
            best = d;
        }
    }
    // Also cleared when nothing matches, so Update stops pointing at a creature that has since
    // been taken.
    _nearZumbrel = nearest ? nearest->transform() : nullptr;
    if (nearest) {
        const engine::Vector3 at = nearest->transform()->GetPosition();
        engine::Log::Info(fmt::format("[Training] Nearest starter creature at {:.1f} m ({:.1f}, {:.1f}, {:.1f})", best, at.x,
                                      at.y, at.z),
                          this);
    } else {
        engine::Log::Info("[Training] No starter creature in the scene", this);
    }
}

void TrainingZumbrel::CompleteTraining_PickupMeme() {
    // This makes the step change happen once: later buy attempts find the flag set and leave the
    // panel as it is.
    if (YG::YG2::saves.playerData.saveComplete) return;
    YG::YG2::saves.playerData.saveComplete = true;
    YG::YG2::SaveProgress();
    StartTraining2();
}

void TrainingZumbrel::StartTraining2() {
    type = 1;
    ShowObject(_showMessageObject, true);
    if (engine::Text* text = _message.Get()) text->SetText(foundation::UTF_Zumbrel::ReadLanguageDirectory(_traningText2));
}

void TrainingZumbrel::CompleteTraning() {
    if (engine::LineRenderer* line = _lineRenderer.Get()) line->SetEnabled(false);
    YG::YG2::saves.playerData.saveComplete = true;
    YG::YG2::SaveProgress();
    trainingStart = false;
    ShowObject(_showMessageObject, false);
}

void TrainingZumbrel::OnBuyAttempt() {
    if (TrainingZumbrel* training = instance.Get()) {
        training->CompleteTraining_PickupMeme();
        return;
    }
    if (YG::YG2::saves.playerData.saveComplete) return;
    YG::YG2::saves.playerData.saveComplete = true;
    YG::YG2::SaveProgress();
}

void TrainingZumbrel::OnDestroy() {
    // A newer tutorial may have put itself here in Awake already; its entry must stay.
    if (instance.Get() == this) instance.Reset();
}

}  // namespace zumbrel
