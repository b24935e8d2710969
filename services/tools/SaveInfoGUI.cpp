/*
 * Draws a debug window over the static save state of YG2 and turns its buttons and keys into calls
 * on YG2 and YGInsides. CreateGUI makes the object, Awake claims the single instance, and OnEnable
 * registers the claimed one with DebugGuiSystem for drawing. The window keeps no copy of the save
 * state: each draw reads YG2::Status and YG2::saves anew. Keys are read in Update, so they work
 * while the window is hidden.
 */
#include "services/tools/SaveInfoGUI.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PersistentInstance.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DataFolder.h"
#include "foundation/save/YG2.h"
#include "foundation/save/YGInsides.h"

namespace services {
namespace {

using YG::YG2;
using YG::Insides::YGInsides;

bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string TimeText(const engine::DateTime& t) {
    return t.IsValid() ? fmt::format("{:02}:{:02}:{:02}", t.Hour(), t.Minute(), t.Second()) : "00:00:00";
}

}  // namespace

// The first match wins, so a text with both "❌" and "Нет" is red, not yellow.
engine::Color SaveInfoGUI::StatusColor(std::string_view status) {
    if (Has(status, "✅") || Has(status, "Успешно")) return {0, 1, 0, 1};
    if (Has(status, "❌") || Has(status, "Ошибка")) return {1, 0, 0, 1};
    if (Has(status, "⚠") || Has(status, "Нет")) return {1, 0.92156863f, 0.015686275f, 1};
    if (Has(status, "🔄")) return {0, 0, 1, 1};
    return engine::Color::White();
}

void SaveInfoGUI::CreateGUI(engine::World& world) {
    // Instance() covers the claimed window; the search also finds one that has not claimed the
    // instance.
    if (Instance() || world.FindObjectOfType<SaveInfoGUI>()) return;
    engine::GameObject* object = world.CreateGameObject("SaveInfoGUI");
    object->AddComponent<SaveInfoGUI>();
    engine::Log::Info("SaveInfoGUI создан автоматически");
}

// A component that fails the claim stays a duplicate: it is not registered for drawing, reads no
// keys and leaves instance_ alone when destroyed.
void SaveInfoGUI::Awake() { isDuplicate_ = !engine::ClaimPersistentInstance(instance_, this); }

void SaveInfoGUI::OnEnable() {
    if (!isDuplicate_) world().GetSystem<engine::DebugGuiSystem>().Register(this);
}

void SaveInfoGUI::OnDisable() { world().GetSystem<engine::DebugGuiSystem>().Unregister(this); }

void SaveInfoGUI::OnDestroy() {
    if (!isDuplicate_ && instance_.Get() == this) instance_ = nullptr;
}

void SaveInfoGUI::Save() { YG2::SaveProgress(); }

void SaveInfoGUI::Load() {
    // What the player did since the last write reaches the device before the stored record is read.
    YG2::FlushPendingSave();
    YGInsides::LoadLocal();
}

void SaveInfoGUI::Update() {
    if (isDuplicate_) return;
    const engine::Input& input = world().GetSystem<engine::Input>();
    if (input.GetKeyDown(engine::KeyCode::F1)) showGUI = !showGUI;
    if (input.GetKeyDown(engine::KeyCode::F5)) Save();
    if (input.GetKeyDown(engine::KeyCode::F9)) Load();
    // F1 has already been applied here: pressing F1 and F2 together on a shown window hides it and
    // shows it again.
    if (input.GetKeyDown(engine::KeyCode::F2) && !showGUI) showGUI = true;
}

void SaveInfoGUI::OnDebugGui(engine::DebugGui& gui) {
    if (!showGUI) return;
    if (gui.BeginWindow(kWindowId, windowRect, "💾 Система сохранений YG2")) {
        using Status = YG2::Status;
        gui.BeginScrollView(scrollPosition, kScrollHeight);
        gui.Label("<b>СОХРАНЕНИЕ:</b> " + Status::SaveStatus, {.color = StatusColor(Status::SaveStatus)});
        gui.Label(fmt::format("ID сохранения: {}", YG2::saves.idSave));
        gui.Label("Последнее сохранение: " + TimeText(Status::LastSaveTime));
        gui.Space(10);
        gui.Label("<b>ЗАГРУЗКА:</b> " + Status::LoadStatus, {.color = StatusColor(Status::LoadStatus)});
        gui.Label("Последняя загрузка: " + TimeText(Status::LastLoadTime));
        gui.Space(10);
        gui.Label("<b>ПОСЛЕДНЯЯ ОШИБКА:</b>");
        // StatusColor would paint this text yellow for its "Нет", so the error line picks grey or
        // red itself.
        const bool noErrors = Has(Status::LastError, "Нет ошибок");
        gui.Label(Status::LastError, {.color = noErrors ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{1, 0, 0, 1},
                                      .richText = true,
                                      .wordWrap = true});
        gui.Space(10);
        gui.Label("<b>СИСТЕМНАЯ ИНФОРМАЦИЯ:</b>");
        gui.Label(fmt::format("Платформа: {}", engine::PlatformName()));
        const auto* folder = world().GetService<engine::DataFolder>();
        gui.Label("Путь: " + (folder ? folder->path().string() : std::string()));
        gui.EndScrollView();

        gui.BeginHorizontal();
        // The labels above are already drawn, so a status changed by a press shows at the next
        // draw.
        if (gui.Button("💾 Сохранить")) Save();
        if (gui.Button("📂 Загрузить")) Load();
        if (gui.Button("🔄 Проверить")) YGInsides::CheckSaveStatus();
        gui.EndHorizontal();
        gui.BeginHorizontal();
        if (gui.Button("❌ Сбросить")) YGInsides::ResetAllData();
        if (gui.Button("👁 Скрыть")) showGUI = false;
        gui.EndHorizontal();
    }
    // EndWindow is called whether or not BeginWindow returned true.
    gui.EndWindow();
}

}  // namespace services
