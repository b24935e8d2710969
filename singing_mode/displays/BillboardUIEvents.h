// BillboardUIEvents: the billboard by the egg belt. It counts down to the next legendary and the
// next mythical egg, in whole seconds of game time; each time a countdown runs out it starts again
// and tells the spawners that such an egg is due. Its two counters are an always-visible text of
// the item canvas and its own label. Disabling and enabling it restarts both.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "singing_mode/displays/IObjectTextDisplay.h"

namespace engine {
class TextMesh3D;
}

namespace singing {

class BillboardUIEvents final : public engine::Behaviour, public IObjectTextDisplay {
public:
    engine::Ref<engine::TextMesh3D> targetText;
    int timeToSpawnLegendary = 60;  // seconds between legendary announcements
    int timeToSpawnMythic = 120;    // seconds between mythical announcements
    int currentTimeToSpawnLegendary = 0;
    int currentTimeToSpawnMythic = 0;
    engine::Vector3 displayOffset{0, 3.2f, 0};  // where the item canvas shows the counters

    std::string GetTextOnDisplay() const override;
    engine::Vector3 DisplayOffset() const override { return displayOffset; }
    bool IsAlwaysVisible() const override { return true; }
    bool ShouldOrientToCamera() const override { return false; }

    void InitializeTimers();
    void UpdateLegendaryTimer();
    void UpdateMythicTimer();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine Ticking();
    void Tick();
    std::string text_;
    engine::RoutineHandle timerCoroutine;
};

}  // namespace singing
