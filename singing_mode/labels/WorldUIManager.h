// World object labels: a world object with a WorldObjectUI gets a label (information, progress or
// buy panel, by its flags and what it implements) while the player is within `checkDistance`, set
// above it and turned to face him. The labels are built when they appear and filled once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh3D;
class Transform;
class World;
}  // namespace engine

namespace singing {

class IBuyable;

// Something with progress a label can show.
class IProgressable {
public:
    virtual ~IProgressable() = default;
    virtual float Progress() const = 0;
    virtual float MaxProgress() const = 0;
};

class WorldObjectUI final : public engine::Behaviour {
public:
    engine::Vector3 uiOffset{0, 1.5f, 0};
    bool alwaysVisible = false;
    bool showInfo = true;
    bool showProgress = false;
    bool showBuy = false;
    std::string displayText = "Объект";

    engine::Vector3 GetUIPosition() const;
    void Start() override;
    void OnDestroy() override;
};

// The part of a label template that the manager fills.
class UIDisplayController final : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh3D> textField;
    engine::Ref<WorldObjectUI> linkedObject;
    float progress = 0;  // the shown fill, 0 to 1 (a progress label's bar)

    void Initialize(WorldObjectUI& obj);
    // The label's buy click: when the object can be bought, the label goes (nothing is bought).
    void OnBuyClick();

    IBuyable* buyable = nullptr;
    IProgressable* progressable = nullptr;
};

class WorldUIManager final : public engine::Behaviour {
public:
    inline static engine::Ref<WorldUIManager> Instance;

    engine::Ref<engine::Transform> player;
    float checkDistance = 5;
    engine::Ref<engine::Transform> worldCanvas;  // parent of the labels; none: this object
    using Template = std::function<UIDisplayController*(engine::World&, engine::Transform* parent)>;
    Template infoDisplayPrefab, progressDisplayPrefab, buyDisplayPrefab;

    void RegisterObject(WorldObjectUI* obj);
    void UnregisterObject(WorldObjectUI* obj);
    // The label of `obj`, or null.
    UIDisplayController* LabelOf(const WorldObjectUI* obj) const;
    // A label whose buy click took it away: its entry goes, and a fresh label comes next frame.
    void DropLabel(UIDisplayController* label);

    void Awake() override { Instance = this; }
    void LateUpdate() override;

private:
    bool ShouldShow(const WorldObjectUI& obj) const;
    struct Entry {
        engine::Ref<WorldObjectUI> object;
        engine::Ref<UIDisplayController> label;
    };
    std::vector<Entry> allObjects_;
};

}  // namespace singing
