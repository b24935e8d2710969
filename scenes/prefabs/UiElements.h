// Building blocks of the game's interface, made in code as the editor would lay them out: screen
// canvases scaled from a 1920 x 1080 design, panels, labels, buttons and sliders. Sizes and
// positions are canvas units of that design.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
class World;
}  // namespace engine

namespace foundation {
class Page;
class TextCatalog;
}

namespace scenes::ui {

inline constexpr engine::Vector2 kDesignResolution{1920, 1080};

// Where an element sits in its parent: anchors, pivot, the pivot's offset from the anchors and the
// size beyond the anchors' spread.
struct Placement {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{0, 0};
    engine::Vector2 size{100, 100};

    // A box of `size` whose pivot sits at `anchor` of the parent (both normalised), moved by `offset`.
    static Placement At(engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset = {0, 0});
    // The parent's whole box, inset by `inset` on every side.
    static Placement Fill(float inset = 0);
};

struct Palette {
    static constexpr engine::Color kDim{0, 0, 0, 0.6f};           // behind a page
    static constexpr engine::Color kPanel{0.13f, 0.15f, 0.22f, 0.96f};
    static constexpr engine::Color kButton{0.98f, 0.71f, 0.16f, 1};
    static constexpr engine::Color kButtonText{0.12f, 0.1f, 0.08f, 1};
    static constexpr engine::Color kTrack{0.3f, 0.32f, 0.4f, 1};
    static constexpr engine::Color kFill{0.36f, 0.8f, 0.45f, 1};
    static constexpr engine::Color kText{1, 1, 1, 1};
};

// The catalogue's text under `key` in the device's language.
std::string Localized(const foundation::TextCatalog& catalog, std::string_view key);

// A screen-overlay canvas scaled to the window from the design resolution.
engine::Canvas* MakeScreenCanvas(engine::World& world, std::string name, int sortingOrder,
                                 engine::Transform* parent = nullptr);
engine::RectTransform* MakeRect(engine::World& world, std::string name, engine::Transform* parent,
                                const Placement& placement);
engine::Image* MakeImage(engine::World& world, std::string name, engine::Transform* parent, const Placement& placement,
                         engine::Color color);
engine::Text* MakeText(engine::World& world, std::string name, engine::Transform* parent, const Placement& placement,
                       std::string_view text, float fontSize,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A coloured button with a centred label (the child "Label").
engine::Button* MakeButton(engine::World& world, std::string name, engine::Transform* parent,
                           const Placement& placement, std::string_view label, float fontSize = 40,
                           engine::Color color = Palette::kButton);
// A full-screen page named `pageName` (inactive until opened is the caller's choice): a dim
// backdrop that takes the pointer, and a centred panel of `panelSize` with `title` at its top.
struct PageFrame {
    foundation::Page* page;
    engine::Transform* panel;
};
PageFrame MakePage(engine::World& world, engine::Transform* parent, const char* objectName, const char* pageName,
                   engine::Vector2 panelSize, const std::string& title);
// A character's floating name label: a world-space text `height` metres over `root`'s origin
// that keeps facing the camera and fades with distance.
engine::Text* MakeNicknameLabel(engine::GameObject* root, float height);

// One row of a wallet panel anchored by its top left (`row` 0 at the top, rows `rowHeight` apart):
// the icon of what it counts (the painted sprite `sprite`, a square a little smaller than the row),
// then the number's text, left-aligned, up to the panel's right edge. Returns the text.
engine::Text* MakeWalletRow(engine::World& world, engine::Transform* panel, const std::string& name, const char* sprite,
                            int row, std::string_view text, float fontSize, float rowHeight = 46);

// A left-to-right slider between `minValue` and `maxValue`: track, fill and handle.
engine::Slider* MakeSlider(engine::World& world, std::string name, engine::Transform* parent,
                           const Placement& placement, float minValue, float maxValue);

}  // namespace scenes::ui
