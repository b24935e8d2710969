/*
 * Paints hub objects in listed colours and remembers the choice. Start builds the swatches, then
 * repaints the objects from the saved entries. After that each Update refreshes currentColor, and
 * a swatch press reaches SetColorById, which paints that object, starts the spray and saves.
 * Colours and objects are both found by index, so the order of allColors and _allColorWorld gives
 * the saved numbers their meaning.
 */
#include "hub_world/spray/ColorsManager.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/kit/PageManager.h"
#include "foundation/save/YG2.h"
#include "hub_character/Player.h"
#include "hub_world/spray/ColorView.h"
#include "hub_world/spray/ColorWorld.h"
#include "hub_world/spray/SprayAnimation.h"

namespace hub {

void ColorsManager::Start() {
    CreateColors();
    player = gameObject()->GetComponent<Player>();
    Initialization();
}

void ColorsManager::CreateColors() {
    if (!_colorViewPrefab) {
        engine::Log::Error("ColorView prefab is not assigned!", this);
        return;
    }
    if (!_storage) {
        engine::Log::Error("Storage transform is not assigned!", this);
        return;
    }
    if (allColors.empty()) {
        engine::Log::Error("AllColors array is not assigned or empty!", this);
        return;
    }
    for (size_t i = 0; i < allColors.size(); ++i)
        if (ColorView* view = _colorViewPrefab(world(), _storage.Get())) view->SetData(int(i));
}

void ColorsManager::Initialization() {
    // The saved list always exists in this record; each entry is checked where it is applied.
    const std::vector<YG::ColorWorldData> saved = YG::YG2::saves.playerData.colorsData;
    // Repaints without spray, analytics or a new save; a bad entry is logged and the loop goes on
    // to the next.
    for (const YG::ColorWorldData& entry : saved) SetColorByIdAndObject(entry.colorWorldId, entry.colorId);
    isInitialized = true;
}

// The range checks come before the indexing, because saved numbers may not fit the present lists:
// with 8 colours, ids 0 to 7 pass and 8 is refused.
void ColorsManager::SetColorByIdAndObject(int worldId, int colorId) {
    if (_allColorWorld.empty()) {
        engine::Log::Error("_allColorWorld array is not assigned or empty!", this);
        return;
    }
    if (worldId < 0 || size_t(worldId) >= _allColorWorld.size()) {
        engine::Log::Error(fmt::format("Invalid worldId: {0}. _allColorWorld array length: {1}", worldId, _allColorWorld.size()), this);
        return;
    }
    if (colorId < 0 || size_t(colorId) >= allColors.size()) {
        engine::Log::Error(fmt::format("Invalid colorId: {0}. allColors array length: {1}", colorId, allColors.size()), this);
        return;
    }
    ColorWorld* object = _allColorWorld[size_t(worldId)].Get();
    if (!object) {
        engine::Log::Error(fmt::format("ColorWorld at index {0} is null!", worldId), this);
        return;
    }
    object->SetColor(allColors[size_t(colorId)]);
    engine::Log::Info(fmt::format("Successfully set color for ColorWorld ID {0} with Color ID {1}", worldId, colorId), this);
}

// Silent twin of SetColorByIdAndObject: the same conditions, but the result comes back as a bool
// instead of a log line.
bool ColorsManager::TrySetColorByIdAndObject(int worldId, int colorId) {
    if (worldId < 0 || size_t(worldId) >= _allColorWorld.size() || colorId < 0 || size_t(colorId) >= allColors.size())
        return false;
    ColorWorld* object = _allColorWorld[size_t(worldId)].Get();
    if (!object) return false;
    object->SetColor(allColors[size_t(colorId)]);
    return true;
}

std::string ColorsManager::GetDebugInfo() const {
    return fmt::format("_allColorWorld: {}, allColors: {}, Initialized: {}", _allColorWorld.size(), allColors.size(),
                       isInitialized ? "True" : "False");
}

void ColorsManager::DetectColorObjects() {
    int found = engine::Physics::OverlapSphereNonAlloc(world(), transform()->GetPosition(), detectionRadius, overlapResults,
                                                       targetLayer, engine::QueryTriggerInteraction::Collide);
    // Button and page are touched only when an object was in reach before, so standing in the open
    // does not close the page every frame.
    if (found == 0) {
        if (currentColor) {
            if (engine::GameObject* button = _colorButton.Get()) button->SetActive(false);
            foundation::PageManager::ClosePageByName(kPageName);
        }
        currentColor.Reset();
        return;
    }
    ColorWorld* taken = nullptr;
    // The first collider with a ColorWorld on its own object wins; distance is not compared.
    for (int i = 0; i < found && !taken; ++i)
        if (engine::Collider* c = overlapResults[size_t(i)]) taken = c->gameObject()->GetComponent<ColorWorld>();
    // Colliders without a ColorWorld leave the current object as it is; only an empty result
    // clears it.
    if (!taken || taken == currentColor.Get()) return;
    // Moving straight from one object to another leaves the button as it was; it is switched on
    // only when there was no current object before.
    if (!currentColor)
        if (engine::GameObject* button = _colorButton.Get()) button->SetActive(true);
    currentColor = taken;
    engine::Log::Info("New color detected: " + taken->gameObject()->name, this);
}

// Keeps one entry per object: an existing one takes the new colour, otherwise one is added, and
// either way the progress is written.
void ColorsManager::Save(int colorId, int worldId) {
    std::vector<YG::ColorWorldData>& saved = YG::YG2::saves.playerData.colorsData;
    bool updated = false;
    for (YG::ColorWorldData& entry : saved)
        if (entry.colorWorldId == worldId) {
            entry.colorId = colorId;
            updated = true;
            engine::Log::Info(fmt::format("Обновлен ColorWorld ID {0} с новым Color ID {1}", worldId, colorId), this);
            break;
        }
    if (!updated) {
        saved.push_back({colorId, worldId});
        engine::Log::Info(fmt::format("Добавлен новый ColorWorld ID {0} с Color ID {1}", worldId, colorId), this);
    }
    YG::YG2::SaveProgress();
}

void ColorsManager::SetColorById(int id, bool needSave) {
    ColorWorld* object = currentColor.Get();
    if (!object) return;
    if (id < 0 || size_t(id) >= allColors.size()) {
        engine::Log::Error(fmt::format("Invalid color id: {0}. AllColors array length: {1}", id, allColors.size()), this);
        return;
    }
    object->SetColor(allColors[size_t(id)]);
    StartSpray(*this, player.Get(), _sparyCannonObj.Get(), audioSource.Get(), _sprayClip);
    YG::YG2::MetricaSend("ChangeColor");
    // The number saved is the object's own worldId, while loading uses it as an index into
    // _allColorWorld, so the two must match.
    if (needSave) Save(id, object->worldId);
}

}  // namespace hub
