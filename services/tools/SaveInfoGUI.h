// SaveInfoGUI: the save-status window, a developer window drawn in every scene. It shows the save
// and load statuses (in their status colours), idSave, the times of the last save and load, the
// last error, the platform and the data folder, and offers save, load, check, reset and hide. It
// makes itself once the run's first scene has loaded and lives for the whole run. Keys, in this
// order each frame: F1 shows or hides it, F5 saves, F9 loads, F2 shows it. All texts are Russian.
//
// A load first writes a save that is still waiting, so nothing asked for is lost, then reads the
// stored record; neither a load nor a reset loads a scene.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/DebugGui.h"

namespace engine {
class World;
}

namespace services {

class SaveInfoGUI final : public engine::Behaviour, public engine::DebugGuiDrawer {
public:
    static constexpr int kWindowId = 0;
    static constexpr float kScrollHeight = 250;

    bool showGUI = true;
    engine::Rect windowRect{10, 10, 450, 300};
    engine::Vector2 scrollPosition{0, 0};

    // Makes the persistent object "SaveInfoGUI" unless one exists, and logs it.
    static void CreateGUI(engine::World& world);
    static SaveInfoGUI* Instance() { return instance_.Get(); }

    // The colour of a status text: green for "✅" or "Успешно", else red for "❌" or "Ошибка",
    // else yellow for "⚠" or "Нет", else blue for "🔄", else white.
    static engine::Color StatusColor(std::string_view status);

    // The window's buttons and keys.
    void Save();
    void Load();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnDebugGui(engine::DebugGui& gui) override;

private:
    inline static engine::Ref<SaveInfoGUI> instance_;
    bool isDuplicate_ = false;
};

}  // namespace services
