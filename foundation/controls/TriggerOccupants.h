// Who is inside an interactable's trigger: characters (the real player and bots) in the order
// they came in, each counted by its colliders inside, so a character with several colliders
// leaves only when the last of them does. Interactables keep the real player's presence apart from
// the bots' this way: a bot coming or going never takes or clears the player's prompt.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace foundation {

template <class Character>
class TriggerOccupants {
public:
    // A collider of `who` came in; true when `who` was not inside before.
    bool Enter(Character* who) {
        Sweep();
        for (Entry& e : entries_)
            if (e.who.Get() == who) {
                ++e.colliders;
                return false;
            }
        entries_.push_back({who, 1});
        return true;
    }

    // A collider of `who` went out; true when `who` has now left (no collider inside). False also
    // for one that was not inside.
    bool Exit(Character* who) {
        Sweep();
        auto it = std::find_if(entries_.begin(), entries_.end(), [who](const Entry& e) { return e.who.Get() == who; });
        if (it == entries_.end() || --it->colliders > 0) return false;
        entries_.erase(it);
        return true;
    }

    bool Contains(const Character* who) const {
        return std::any_of(entries_.begin(), entries_.end(), [who](const Entry& e) { return e.who.Get() == who; });
    }
    // The one inside that the predicate holds for, or nullptr.
    template <class Predicate>
    Character* Find(Predicate predicate) const {
        for (const Entry& e : entries_)
            if (Character* c = e.who.Get(); c && predicate(*c)) return c;
        return nullptr;
    }
    // The last to come in that is still inside (and alive), or nullptr.
    Character* Last() const {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (Character* c = it->who.Get()) return c;
        return nullptr;
    }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        engine::Ref<Character> who;
        int colliders;
    };
    // Characters destroyed while inside never send their exit.
    void Sweep() {
        std::erase_if(entries_, [](const Entry& e) { return !e.who; });
    }

    std::vector<Entry> entries_;
};

}  // namespace foundation
