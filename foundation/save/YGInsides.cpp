/*
 * Carries the record between `YG2::saves` and LocalStorage as JSON text. Loading builds a separate
 * record and makes it live only once it has been read; the other outcomes end in default saves.
 * Writing raises `idSave`, serialises and stores, and takes the count back when that fails. Both
 * directions report through the shared Status texts, where each step overwrites the one before, so
 * the order of the assignments decides what the status window shows.
 */
#include "foundation/save/YGInsides.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Json.h"
#include "foundation/save/LocalStorage.h"
#include "foundation/save/SaveJsonReader.h"
#include "foundation/save/SaveJsonWriter.h"
#include "foundation/save/YG2.h"
#include "foundation/kit/Notices.h"
#include "foundation/texts/UTF_Zumbrel.h"

namespace YG::Insides {

using engine::Log;
using Utils::LocalStorage;
using Status = YG2::Status;

namespace {

// A stored text that cannot be a record: keep it, report, and go on with defaults.
void LoadFailed(const std::string* text, const std::string& message) {
    // A null `text` means the failure came before any text was obtained, so there is nothing to
    // keep.
    if (text && LocalStorage::KeepUnreadable(*text))
        Log::Error(fmt::format("The saved data could not be read; its text is kept under \"{}\"",
                               LocalStorage::kUnreadableKey));
    Status::LoadStatus = "❌ Ошибка загрузки";
    Status::LastError = "LoadLocal: " + message;
    Log::Error("LoadLocal error: " + message);
    Log::Info("Error loading data, setting default saves");
    // Comes last because it may raise `onDataReady`, and listeners then already find the failure
    // texts in place.
    YG2::SetDefaultSaves();
}

// `logged`: the store's side has reported it already (once per run of failures).
bool SaveLocalFailed(const std::string& message, bool logged = false) {
    // Always returns false, so SaveLocal can report a failure and return it in one statement.
    Status::SaveStatus = "❌ Ошибка файла";
    Status::LastError = "SaveLocal: " + message;
    if (!logged) Log::Error("SaveLocal error: " + message);
    return false;
}

// The player hears once, at the first failed write of a run of failures, that progress is not
// reaching the device.
void TellThePlayer() {
    foundation::Notices::ShowMessage_Zumbrel(
        foundation::UTF_Zumbrel::ReadLanguageDirectory(foundation::LanguageDirectory{
            "Прогресс не сохраняется на этом устройстве", "Progress is not being saved on this device",
            "İlerleme bu cihaza kaydedilmiyor"}));
}

}  // namespace

double YGInsides::RealtimeNow() {
    engine::World* world = engine::World::Current();
    return world ? world->time().realtimeSinceStartup : 0.0;
}

// Without a world or a Clock service the result is a default DateTime, so a save or load still
// succeeds and only its shown time is empty.
engine::DateTime YGInsides::LocalNow() {
    engine::World* world = engine::World::Current();
    const engine::Clock* clock = world ? world->GetService<engine::Clock>() : nullptr;
    return clock ? clock->Now() : engine::DateTime{};
}

void YGInsides::LoadProgress() {
    Status::LoadStatus = "🔄 Загрузка...";
    LoadLocal();
}

void YGInsides::LoadLocal() {
    Log::Info("Loading game data...");
    Status::LoadStatus = "📁 Загрузка из файла...";
    // Set before anything is read, so a failed load also counts as the load of this run and
    // YG2Initializer does not try again.
    YG2::isDataLoaded = true;
    // Declared outside the try so that the handler below can still keep the text when parsing or
    // reading throws.
    std::optional<std::string> text;
    try {
        std::string otherKind;
        text = LocalStorage::LoadData(&otherKind);
        // No text although something is stored means the value has another type. This must be
        // tested before the next condition, which would take it for a first run and keep nothing
        // of it.
        if (!text && LocalStorage::HasSavedData())
            return LoadFailed(&otherKind, "the saved data is not stored as text");
        if (!text || text->empty()) {
            Status::LoadStatus = "⚠️ Нет сохранений";
            Log::Info("No saved data found, setting default saves");
            YG2::SetDefaultSaves();
            return;
        }
        std::string parseError;
        std::optional<engine::json::Json> json = engine::json::Parse(*text, &parseError);
        if (!json) return LoadFailed(&*text, parseError);

        // Filled apart from the live record, so a read that fails or throws halfway never leaves a
        // mixture in `YG2::saves`.
        SavesYG loaded;
        SaveReadReport report;
        if (!SaveJsonReader::Read(*json, loaded, report))
            return LoadFailed(&*text, "the saved data is not a JSON object");
        // The members that were read are used, but the next write replaces the stored text with
        // them alone, so the full text is put aside first.
        if (!report.Clean()) {
            const bool kept = LocalStorage::KeepUnreadable(*text);
            Log::Warning(fmt::format("Some of the saved data could not be read ({}){}", report.Summary(),
                                     kept ? fmt::format("; its text is kept under \"{}\"", LocalStorage::kUnreadableKey)
                                          : std::string()));
        }
        YG2::saves = std::move(loaded);
        // A save asked for before this point concerned the record just replaced, so its request is
        // dropped with it.
        YG2::isSavePending = false;

        Status::LoadStatus = "✅ Успешно загружено";
        Status::LastLoadTime = LocalNow();
        Status::LastError = "Нет ошибок";
        Log::Info("Game data loaded successfully");
        // A record with `idSave` 0 has no counted write behind it: it becomes live, but nobody is
        // notified and the status stays at "loaded". With 7, the listeners run first and the
        // status then changes to "applied".
        if (YG2::saves.idSave > 0) {
            GetDataInvoke();
            Status::LoadStatus = "✅ Данные применены";
        }
    } catch (const std::exception& e) {
        LoadFailed(text ? &*text : nullptr, e.what());
    }
}

void YGInsides::WriteProgress(double realtimeNow) {
    YG2::isSavingInProgress = true;
    // This write takes every change made so far; a request during it marks the record again.
    YG2::isSavePending = false;
    Status::SaveStatus = "🔄 Сохранение...";
    // The count rises before serialising because the stored text must carry the new number. From
    // 7, the text says 8; if storing fails, the live record returns to 7 and the next attempt
    // writes 8 again.
    const int32_t idBefore = YG2::saves.idSave;
    bool written = false;
    try {
        // The count stops at its limit instead of turning negative (which would read as no save).
        YG2::saves.idSave = idBefore < INT32_MAX ? idBefore + 1 : INT32_MAX;
        written = SaveLocal(realtimeNow);
        if (written) {
            Status::SaveStatus = "✅ Успешно сохранено";
            Status::LastSaveTime = LocalNow();
            Status::LastError = "Нет ошибок";
            Log::Info("Game progress saved successfully");
        }
    } catch (const std::exception& e) {
        Status::SaveStatus = "❌ Ошибка сохранения";
        Status::LastError = e.what();
        Log::Error(std::string("SaveProgress error: ") + e.what());
    }
    if (!written) {
        // The device still holds the previous record: count nothing and try again later.
        YG2::saves.idSave = idBefore;
        YG2::isSavePending = true;
    }
    // Reached after success and failure alike, since the handler above does not rethrow.
    YG2::isSavingInProgress = false;
}

// Touches neither `idSave` nor the pending mark; WriteProgress looks after both around this call.
bool YGInsides::SaveLocal(double realtimeNow) {
    Log::Info("Saving game data...");
    Status::SaveStatus = "📁 Сохранение в файл...";
    std::string text;
    // The text is completed before the store is touched, so an error in serialising leaves the
    // stored record as it was.
    try {
        text = SaveJsonWriter::ToText(YG2::saves);
    } catch (const std::exception& e) {
        return SaveLocalFailed(e.what());
    }
    std::string error;
    if (!LocalStorage::SaveData(text, realtimeNow, &error)) {
        // Only the first failure of a row shows the notice; the retries that follow stay silent
        // for the player.
        if (LocalStorage::failedWritesInRow == 1) TellThePlayer();
        return SaveLocalFailed(error, true);
    }
    Status::SaveStatus = "✅ Файл сохранен";
    return true;
}

// The reset record keeps its `idSave`: after 7, the next counted write carries 8. The status texts
// are set last so that they replace those of the earlier steps.
void YGInsides::ResetAllData() {
    LocalStorage::DeleteAllData();
    YG2::SetDefaultSaves();
    Status::SaveStatus = "🔄 Данные сброшены";
    Status::LoadStatus = "🔄 Данные сброшены";
    Log::Info("All game data reset to default");
}

// Tests only that something is stored, not that it can be parsed, so an unreadable record also
// shows as present.
void YGInsides::CheckSaveStatus() {
    const bool hasData = LocalStorage::HasSavedData();
    Status::SaveStatus = hasData ? "✅ Есть сохранения" : "⚠️ Нет сохранений";
    Log::Info(fmt::format("Save status: HasData = {0}, SaveID = {1}", hasData ? "True" : "False", YG2::saves.idSave));
}

// Sets the flag before raising the event, so listeners already see it. Exceptions are caught here
// because LoadLocal's handler would otherwise take a listener's error for a failed load and reset
// the record just loaded.
void YGInsides::GetDataInvoke() {
    YG2::isDataReady = true;
    try {
        YG2::onDataReady.Invoke();
    } catch (const std::exception& e) {
        Log::Error(std::string("Error in a data-ready listener: ") + e.what());
    }
}

}  // namespace YG::Insides
