/*
 * Grants one present of the chain and opens the way to the next. GetPresent finishes its checks
 * before it sends the event, runs the mode's grant, marks the present used and unlocks its
 * successor, so a refused call leaves both buttons as they were. TryGetPresent makes the index
 * checks itself to have a result for its caller, then hands over the work.
 */
#include "foundation/kit/PresentsChain.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "foundation/save/YG2.h"

namespace foundation {

void PresentsChain::GetPresent(int id) {
    // A standard exception from the mode's grant ends as a log line. Used and Unlock are then
    // skipped, so neither button changes, although the analytics event has already been sent.
    try {
        if (allPresents.empty()) {
            engine::Log::Error("AllPresents array is not initialized or empty!", this);
            return;
        }
        const int length = int(allPresents.size());
        if (id < 0 || id >= length) {
            engine::Log::Error(fmt::format("Invalid present id: {}. Array length: {}", id, length), this);
            return;
        }
        PresentView* present = allPresents[size_t(id)].Get();
        if (!present) {
            engine::Log::Error(fmt::format("Present at index {} is null!", id), this);
            return;
        }
        if (!CanGrantPresent(id)) return;
        YG::YG2::MetricaSend(analyticsPrefix + std::to_string(id));
        GrantPresent(id);
        present->Used();
        // With three presents, id 1 unlocks index 2, while id 2 fails the test 3 < 3 and just logs
        // the end of the chain.
        if (id + 1 < length) {
            if (PresentView* next = allPresents[size_t(id + 1)].Get()) {
                next->Unlock();
                NextUnlocked(id + 1);
            } else {
                engine::Log::Error(fmt::format("Next present at index {} is null!", id + 1), this);
            }
        } else {
            engine::Log::Info(fmt::format("All presents unlocked! Last id: {}", id), this);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Error in GetPresent: ") + e.what(), this);
    }
}

bool PresentsChain::IsPresentAvailable(int id) const {
    // The range tests must stay ahead of the indexing: a negative id cast to size_t would become a
    // huge index.
    return id >= 0 && id < GetPresentsCount() && allPresents[size_t(id)];
}

bool PresentsChain::TryGetPresent(int id) {
    if (allPresents.empty()) {
        engine::Log::Error("AllPresents array is not initialized!", this);
        return false;
    }
    if (id < 0 || id >= int(allPresents.size())) {
        engine::Log::Error(fmt::format("Invalid present id: {}", id), this);
        return false;
    }
    if (!allPresents[size_t(id)]) {
        engine::Log::Error(fmt::format("Present at index {} is null!", id), this);
        return false;
    }
    GetPresent(id);
    // True means that the index checks passed; a refusal by CanGrantPresent inside GetPresent also
    // ends here.
    return true;
}

void PresentsChain::ValidatePresentsArray() const {
    if (allPresents.empty()) {
        engine::Log::Warning("AllPresents array is empty", this);
        return;
    }
    for (size_t i = 0; i < allPresents.size(); ++i)
        if (!allPresents[i]) engine::Log::Error(fmt::format("Present at index {} is null!", i), this);
    engine::Log::Info(fmt::format("Presents array validated. Length: {}", allPresents.size()), this);
}

std::string PresentsChain::GetDebugInfo() const {
    int empty = 0;
    for (const auto& p : allPresents)
        if (!p) ++empty;
    return fmt::format("AllPresents: {} items, Null entries: {}", allPresents.size(), empty);
}

}  // namespace foundation
