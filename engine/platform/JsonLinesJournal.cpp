/*
 * Stamps each record with its time, appends it to the file if one is set, and keeps it in memory
 * whether or not the file took it.
 */
#include "engine/platform/JsonLinesJournal.h"

#include <fstream>

#include "engine/core/Log.h"

namespace engine {

void JsonLinesJournal::Add(double timeSeconds, const json::Json& record) {
    json::Json line{{"time", timeSeconds}};
    // Merging after the stamp keeps "time" first; a record with its own "time" member replaces the
    // stamped value.
    line.update(record);
    if (!file_.empty() && !writeFailed_) {
        std::ofstream out(file_, std::ios::app | std::ios::binary);
        out << json::Dump(line, -1) << '\n';
        if (!out) {
            writeFailed_ = true;
            Log::Warning("[" + owner_ + "] Cannot write " + file_.string() + "; its records stay in memory");
        }
    }
    records_.push_back(std::move(line));
}

}  // namespace engine
