#include "scenes/HubWorldLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "hub_world/world/Tilling.h"

namespace scenes {
namespace {

using engine::Vector3;

struct Path {
    const char* name;
    Vector3 centre;
    Vector3 size;  // x by z, metres
};
// Laid round the test ground in the middle (40 m square) so its pieces stay uncovered.
const Path kPaths[] = {
    {"PathNorth", {0, 0, 37}, {4, 0, 26}},         // to the course gate
    {"PathEast", {40, 0, -2}, {40, 0, 4}},         // to the pitch
    {"PathEastShops", {72, 0, -30}, {4, 0, 16}},   // past the pitch to the weapon stands
    {"PathWest", {-40, 0, 0}, {40, 0, 4}},         // to the stands and portals
    {"PathSouth", {0, 0, -50}, {4, 0, 22}},        // past the zip line's landing
    {"PathSouthEast", {16, 0, -62}, {32, 0, 4}},   // to the training guide
};
const engine::Color kPathColor{0.78f, 0.7f, 0.55f, 1};
constexpr float kPathHeight = 0.02f;  // over the ground, so it shows
constexpr int kPaverTexture = 256;    // pixels of the square paver texture

}  // namespace

void BuildHubPaths(engine::World& world) {
    world.BeginBuild();
    for (const Path& p : kPaths) {
        engine::GameObject* go = world.CreateGameObject(p.name);
        go->transform()->SetPosition(p.centre + Vector3{0, kPathHeight * 0.5f, 0});
        go->transform()->SetLocalScale({p.size.x, kPathHeight, p.size.z});
        auto* mesh = go->AddComponent<engine::MeshRenderer>();
        mesh->material().color = kPathColor;
        mesh->receiveShadows = true;
        auto* tiling = go->AddComponent<hub::Tilling>();
        tiling->textureWidth = kPaverTexture;
        tiling->textureHeight = kPaverTexture;
    }
    world.EndBuild();
}

}  // namespace scenes
