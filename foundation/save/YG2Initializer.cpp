/*
 * Hands the stored record to the running game once: `YG2::isDataLoaded`, which LoadLocal sets,
 * makes a later Init return before it touches the record or the statuses.
 */
#include "foundation/save/YG2Initializer.h"

#include "engine/core/Log.h"
#include "foundation/save/YG2.h"
#include "foundation/save/YGInsides.h"

namespace YG {

using engine::Log;

void YG2Initializer::Awake() { Init(); }

void YG2Initializer::Init() {
    if (YG2::isDataLoaded) {
        Log::Info("YG2 data already loaded in this run; the record in memory is kept");
        return;
    }
    Log::Info("=== YG2 MOBILE INITIALIZATION ===");
    // Defaults applied after a failed load keep `idSave`, so the count must start from a fresh
    // record here.
    YG2::saves = SavesYG{};
    YG2::Status::SaveStatus = "🔄 Инициализация...";
    YG2::Status::LoadStatus = "🔄 Загрузка...";
    Insides::YGInsides::LoadProgress();
    Log::Info("YG2 initialization completed");
}

}  // namespace YG
