// Which participant a collider belongs to, for the world triggers that react to characters
// (tagged "Player"): the Player_Zumbrel on the collider's object or above it.
#pragma once

namespace engine {
class Collider;
}

namespace zumbrel {

class Player_Zumbrel;

// The participant of a collider tagged "Player", or nullptr (another tag, or no participant).
Player_Zumbrel* ParticipantOf(const engine::Collider& collider);
// The same, only when it is the real player.
Player_Zumbrel* RealParticipantOf(const engine::Collider& collider);

}  // namespace zumbrel
