// The hub's quests and the characters who give them: the quest panel, the dialog page, the five
// quest givers (the jump quest's at (-18, 0, 18) on the north-west lane, the trampolines', the
// lost pup's at the maze, the hill's and the leap of faith's by the tower) and the gatekeeper who
// sends old records to find the bicycle; south of the plaza six trampolines, the hill, the maze
// with its lost pup, and the hay cart beside the tower; the quest manager with the bicycle
// cut-scene's two extra cameras. The bicycle pickup offers the pogo-stick quest.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class World;
}
namespace hub {
class QuestionManager;
}

namespace scenes {

struct HubSceneKit;
struct HubCharacterActors;

inline const engine::Vector3 kHubJumpQuestGiver{-18, 0, 18};
inline const engine::Vector3 kHubGatekeeper{-20, 0, 56};

hub::QuestionManager* BuildHubQuests(engine::World& world, const HubSceneKit& kit, const HubCharacterActors& actors);

}  // namespace scenes
