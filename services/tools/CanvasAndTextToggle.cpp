/*
 * Polls two keys each frame; each press flips a stored flag and writes it to all objects of one
 * type.
 */
#include "services/tools/CanvasAndTextToggle.h"

#include "engine/core/Log.h"
#include "engine/core/PersistentInstance.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/TextMesh3D.h"
#include "engine/ui/Canvas.h"

namespace services {

void CanvasAndTextToggle::Awake() { isDuplicate_ = !engine::ClaimPersistentInstance(instance, this); }

void CanvasAndTextToggle::OnDestroy() {
    // Only the holder clears the reference, so destroying a duplicate leaves the live instance
    // registered.
    if (!isDuplicate_ && instance.Get() == this) instance = nullptr;
}

void CanvasAndTextToggle::Update() {
    if (isDuplicate_) return;
    const engine::Input& input = world().GetSystem<engine::Input>();
    if (input.GetKeyDown(engine::KeyCode::C)) ToggleCanvases();
    if (input.GetKeyDown(engine::KeyCode::T)) ToggleTexts();
}

void CanvasAndTextToggle::ToggleCanvases() {
    canvasesEnabled = !canvasesEnabled;
    // Objects are searched anew on each press, so ones made since the last press are included. A
    // canvas made after a press keeps its own state until the next one.
    for (engine::Canvas* canvas : world().FindObjectsOfType<engine::Canvas>(true)) canvas->SetEnabled(canvasesEnabled);
    engine::Log::Info(canvasesEnabled ? "Все канвасы включены" : "Все канвасы выключены", this);
}

void CanvasAndTextToggle::ToggleTexts() {
    textsEnabled = !textsEnabled;
    // The stored flag decides, not the state each text has at the moment.
    for (engine::TextMesh3D* text : world().FindObjectsOfType<engine::TextMesh3D>(true)) text->SetEnabled(textsEnabled);
    engine::Log::Info(textsEnabled ? "Все 3D-тексты включены" : "Все 3D-тексты выключены", this);
}

}  // namespace services
