// MorphController: a character's disguise as a prop of the map. It keeps the props whose volumes
// the character stands in, highlights the nearest for the real player, and swaps the body for a
// copy of that prop's disguise shape: the real player with F or the on-screen button (a toggle),
// a bot when it walks into a prop volume while it already has a nearest prop. Seekers do none of it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hub {
class Player;
}

namespace minigames {

class HSObject;

class MorphController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _defaultObject;  // the body, hidden while disguised
    engine::Ref<engine::GameObject> _morphObject;    // the disguise copy, when any
    engine::Ref<engine::Transform> _morphPoint;      // where the disguise hangs
    engine::Ref<hub::Player> _player;                // the character of this object
    bool _morphButtonState = false;                  // read by no step
    bool isMorphObject = false;                      // disguised
    std::vector<engine::Ref<HSObject>> nearMorphObjects;  // props whose volume holds it, in entry order
    engine::Ref<HSObject> _currentNearestObject;     // the nearest of them while not disguised

    // Disguises as `morphObject`, or drops the disguise (a toggle: a disguised character, one
    // with no nearest prop, or an empty template ends up in its own body).
    void SetMorphObject(const engine::Prefab& morphObject);
    // The real player's toggle (F, the on-screen button).
    void _ButtonSetMorph();
    // A bot walked into a prop volume.
    void MorphNPC();
    // Drops a disguise that is on.
    void NullMorph();

    void Awake() override;
    void Update() override;

private:
    bool IsSeeker() const;
    bool IsRealPlayer() const;
    void Highlight(HSObject* prop, bool state) const;
};

}  // namespace minigames
