// ColorsManager: spraying the hub's paintable objects, on the player. Every frame it looks for a
// paintable object within `detectionRadius` (a fixed buffer of 10 colliders on the paintables'
// layer, nothing allocated); while one is in reach the colour button shows, and leaving it closes
// the page "SelectColor". A swatch paints the object, plays the spray (the player's "Spray"
// trigger, the can for 2 s, the sound), sends "ChangeColor" and saves the object's colour; saved
// colours are applied again at every hub load.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Collider;
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace hub {

class ColorView;
class ColorWorld;
class Player;

class ColorsManager final : public engine::Behaviour {
public:
    static constexpr int kBufferSize = 10;
    static constexpr const char* kPageName = "SelectColor";

    // The scene's instance, set when its object is created.
    inline static engine::Ref<ColorsManager> instance;

    uint32_t targetLayer = 0;  // layer mask of the paintable objects
    float detectionRadius = 5;
    std::function<ColorView*(engine::World&, engine::Transform* parent)> _colorViewPrefab;
    engine::Ref<engine::Transform> _storage;
    engine::Ref<engine::GameObject> _colorButton;
    engine::Ref<engine::GameObject> _sparyCannonObj;
    std::vector<engine::Color> allColors;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr _sprayClip;
    std::vector<engine::Ref<ColorWorld>> _allColorWorld;  // by worldId

    engine::Ref<ColorWorld> currentColor;
    engine::Ref<Player> player;
    bool isInitialized = false;

    void SetColorById(int id, bool needSave);
    void SetColorByIdAndObject(int worldId, int colorId);
    bool TrySetColorByIdAndObject(int worldId, int colorId);
    std::string GetDebugInfo() const;
    void DetectColorObjects();

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override { DetectColorObjects(); }

private:
    void CreateColors();
    void Initialization();
    void Save(int colorId, int worldId);

    std::array<engine::Collider*, kBufferSize> overlapResults{};
};

}  // namespace hub
