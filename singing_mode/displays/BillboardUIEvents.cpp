/*
 * Runs two countdowns from one coroutine that ticks once a second and writes both into one text.
 * OnEnable announces the display, refills the countdowns and starts the coroutine; OnDisable
 * withdraws the display and stops it.
 */
#include "singing_mode/displays/BillboardUIEvents.h"

#include <fmt/format.h>

#include "engine/render/TextMesh3D.h"
#include "singing_mode/displays/TextDisplayEvents.h"

namespace singing {

std::string BillboardUIEvents::GetTextOnDisplay() const {
    engine::TextMesh3D* label = targetText.Get();
    // Without a label the last text built by Tick is returned, which is empty before the first
    // tick.
    return label ? label->text() : text_;
}

void BillboardUIEvents::InitializeTimers() {
    currentTimeToSpawnLegendary = timeToSpawnLegendary;
    currentTimeToSpawnMythic = timeToSpawnMythic;
}

void BillboardUIEvents::UpdateLegendaryTimer() {
    // From 60 the ticks leave 59, 58 and so on; the 60th reaches 0, refills to 60 and raises the
    // event, so the text shows 60 and not 0.
    if (--currentTimeToSpawnLegendary > 0) return;
    currentTimeToSpawnLegendary = timeToSpawnLegendary;
    TextDisplayEvents::RaiseLegendaryEggCanBeSpawned(true);
}

void BillboardUIEvents::UpdateMythicTimer() {
    if (--currentTimeToSpawnMythic > 0) return;
    currentTimeToSpawnMythic = timeToSpawnMythic;
    TextDisplayEvents::RaiseMythicEggCanBeSpawned(true);
}

void BillboardUIEvents::Tick() {
    UpdateLegendaryTimer();
    UpdateMythicTimer();
    text_ = fmt::format("Legendary egg: {}s\nMythic egg: {}s", currentTimeToSpawnLegendary, currentTimeToSpawnMythic);
    if (engine::TextMesh3D* label = targetText.Get()) label->SetText(text_);
}

engine::Routine BillboardUIEvents::Ticking() {
    for (;;) {
        co_await engine::WaitForSeconds(1);
        Tick();
    }
}

void BillboardUIEvents::OnEnable() {
    TextDisplayEvents::RaiseDisplayEnabled(this);
    InitializeTimers();
    if (timerCoroutine) StopCoroutine(timerCoroutine);
    timerCoroutine = StartCoroutine(Ticking());
}

void BillboardUIEvents::OnDisable() {
    TextDisplayEvents::RaiseDisplayDisabled(this);
    if (timerCoroutine) StopCoroutine(timerCoroutine);
    timerCoroutine = {};
}

// After OnDisable this is a repeat; ItemCanvasSystem then finds no entry left to remove.
void BillboardUIEvents::OnDestroy() { TextDisplayEvents::RaiseDisplayDisabled(this); }

}  // namespace singing
