// PlayerSeeker: the catch by contact, on every character. While its character seeks, a touch of
// another character that is not yet caught catches it; the real seeker earns 25 coins a catch
// (into the wallet only).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hub {
class Player;
}

namespace minigames {

class PlayerSeeker : public engine::Behaviour {
public:
    engine::Ref<hub::Player> _player;  // the character of this object

    // The character behind a collider tagged "Player", or null.
    static hub::Player* CharacterOf(const engine::Collider& collider);

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace minigames
