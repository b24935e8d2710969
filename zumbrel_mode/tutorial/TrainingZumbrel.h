// TrainingZumbrel: the first visit's two steps, on the real player: buy a creature, then lock the
// base. A panel shows the step's instruction and a line runs from the player to the goal: in step
// 1 to the nearest free starter creature of the market (searched once a second), in step 2 to the
// base's lock pad. The first buy attempt (paid or not) ends step 1 and saves the record's
// `saveComplete`; walking into any base's lock pad ends the tutorial (and saves, every time). The
// competition scene has no tutorial.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/texts/LanguageDirectory.h"

namespace engine {
class GameObject;
class LineRenderer;
class Text;
class Transform;
}  // namespace engine

namespace zumbrel {

class TrainingZumbrel final : public engine::Behaviour {
public:
    inline static engine::Ref<TrainingZumbrel> instance;
    // The cheap market creature the first step leads to.
    static constexpr const char* kStarterZumbrelId = "tuftle";
    static constexpr float SEARCH_INTERVAL = 1;  // seconds

    bool trainingStart = false;
    engine::Ref<engine::Transform> _nearZumbrel;
    engine::Ref<engine::Transform> _lockZone;
    engine::Ref<engine::LineRenderer> _lineRenderer;
    float _searchTimer = 0;
    engine::Ref<engine::GameObject> _showMessageObject;
    engine::Ref<engine::Text> _message;
    foundation::LanguageDirectory _traningText1;
    foundation::LanguageDirectory _traningText2;
    int type = 0;  // 0: buy a creature, 1: lock the base
    std::string starterZumbrelId = kStarterZumbrelId;

    void SetTraining();
    void FindNearestStarterZumbrel();
    void CompleteTraining_PickupMeme();
    void StartTraining2();
    void CompleteTraning();

    // A buy attempt of the real player: the scene's tutorial moves on; without one the record's
    // flag is set and saved all the same.
    static void OnBuyAttempt();

    void Awake() override { instance = this; }
    void Start() override { SetTraining(); }
    void Update() override;
    void OnDestroy() override;
};

}  // namespace zumbrel
