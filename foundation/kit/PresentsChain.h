// PresentsChain: the keeper of a chain of free presents. The reward table calls GetPresent with a
// present's index once its ad has paid out: the chain checks the index, sends "GetFreeEgg_" with
// it, lets the mode grant the present (GrantPresent), marks it used and unlocks the next one.
// Nothing is saved: the chain starts again from its scene's start state at every load.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/kit/PresentView.h"

namespace foundation {

class PresentsChain : public engine::Behaviour {
public:
    std::vector<engine::Ref<PresentView>> allPresents;  // index = present id

    // Grants present `id` (the steps above); a bad id or a missing entry logs an error and
    // changes nothing.
    void GetPresent(int id);
    // The same checks, then GetPresent; false (logged) when a check fails.
    bool TryGetPresent(int id);
    // An entry exists at `id`.
    bool IsPresentAvailable(int id) const;
    int GetPresentsCount() const { return int(allPresents.size()); }
    // Diagnostics: logs every empty entry, then the array's length.
    virtual void ValidatePresentsArray() const;
    // "AllPresents: {0} items, Null entries: {1}".
    std::string GetDebugInfo() const;

protected:
    // The analytics name sent with the present's index ("GetFreeEgg_" unless the mode names its own).
    std::string analyticsPrefix = "GetFreeEgg_";
    // Whether present `id` can be granted now; when not, nothing happens and the present stays
    // usable (a creature present waits for a free slot).
    virtual bool CanGrantPresent(int id) { return true; }
    // The mode's grant of present `id` (coins, a case, ...); an id the mode has nothing for logs
    // a warning there. The chain goes on either way.
    virtual void GrantPresent(int id) = 0;
    // Present `id` was just unlocked by the grant of the one before.
    virtual void NextUnlocked(int id) {}
};

}  // namespace foundation
