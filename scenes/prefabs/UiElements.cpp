/*
 * Assembles interface objects in layers: MakeRect creates an object and places it, MakeImage and
 * MakeText add a graphic to such an object, and the button, page, wallet row and slider are put
 * together from those. A Placement carries anchors, pivot, offset and size down through the
 * layers, in the design units that MakeScreenCanvas scales to the screen. MakeNicknameLabel goes
 * its own way, with a small canvas standing in the world. The functions return the component or
 * frame that callers go on to wire, and parents have to be made before their children.
 */
#include "scenes/prefabs/UiElements.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/controls/LookAtCamera.h"
#include "foundation/controls/WorldLabelFade.h"
#include "foundation/kit/Page.h"
#include "foundation/texts/TextCatalog.h"
#include "foundation/texts/TextLanguage.h"
#include "foundation/texts/TextUtility.h"

namespace scenes::ui {

using engine::Vector2;

// The language is chosen at the call and the result is a plain string, so a caption built from it
// does not follow a later change of language.
std::string Localized(const foundation::TextCatalog& catalog, std::string_view key) {
    return foundation::text::Pick(catalog.Get(key), foundation::DeviceTextLanguage());
}

Placement Placement::At(Vector2 anchor, Vector2 size, Vector2 offset) {
    // One point serves as both anchors and as the pivot, so the offset runs between the same point
    // of parent and widget. With {1, 1} and {-60, -330}, the widget's top-right corner lies 60
    // left of and 330 below the parent's.
    return Placement{anchor, anchor, anchor, offset, size};
}

Placement Placement::Fill(float inset) {
    // With anchors at opposite corners the size is added to the parent's size: an inset of 8 gives
    // -16 in each direction, a margin of 8 on every side.
    return Placement{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}};
}

engine::Canvas* MakeScreenCanvas(engine::World& world, std::string name, int sortingOrder, engine::Transform* parent) {
    engine::GameObject* go = world.CreateGameObject(std::move(name), parent);
    go->AddComponent<engine::RectTransform>();
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kDesignResolution;
    // Halfway between following the screen's width (0) and its height (1), so a screen of another
    // shape is a compromise between the two.
    scaler->matchWidthOrHeight = 0.5f;
    return canvas;
}

engine::RectTransform* MakeRect(engine::World& world, std::string name, engine::Transform* parent,
                                const Placement& p) {
    engine::GameObject* go = world.CreateGameObject(std::move(name), parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetPlacement(p.anchorMin, p.anchorMax, p.pivot, p.position, p.size);
    return rect;
}

engine::Image* MakeImage(engine::World& world, std::string name, engine::Transform* parent, const Placement& placement,
                         engine::Color color) {
    auto* image = MakeRect(world, std::move(name), parent, placement)->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Text* MakeText(engine::World& world, std::string name, engine::Transform* parent, const Placement& placement,
                       std::string_view content, float fontSize, engine::TextAnchor alignment) {
    auto* text = MakeRect(world, std::move(name), parent, placement)->gameObject()->AddComponent<engine::Text>();
    text->SetText(content);
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->color = Palette::kText;
    // Text must not catch the pointer, or a label would take the clicks meant for the button
    // behind it.
    text->raycastTarget = false;
    return text;
}

engine::Button* MakeButton(engine::World& world, std::string name, engine::Transform* parent,
                           const Placement& placement, std::string_view label, float fontSize, engine::Color color) {
    engine::Image* background = MakeImage(world, std::move(name), parent, placement, color);
    auto* button = background->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = background;
    // BuildHubServices finds this child by the name "Label", so renaming it breaks that lookup.
    engine::Text* text = MakeText(world, "Label", background->transform(), Placement::Fill(8), label, fontSize);
    // Replaces the general text colour that MakeText has just set.
    text->color = Palette::kButtonText;
    text->bold = true;
    return button;
}

PageFrame MakePage(engine::World& world, engine::Transform* parent, const char* objectName, const char* pageName,
                   Vector2 panelSize, const std::string& title) {
    // The dimmed background fills the parent and carries the Page component, with the panel
    // beneath it, so both belong to one page object.
    engine::Image* dim = MakeImage(world, objectName, parent, Placement::Fill(), Palette::kDim);
    auto* page = dim->gameObject()->AddComponent<foundation::Page>();
    // The page's name is separate from the object's name, and the two may differ.
    page->pageName = pageName;
    engine::Image* panel =
        MakeImage(world, "Panel", dim->transform(), Placement::At({0.5f, 0.5f}, panelSize), Palette::kPanel);
    // 80 narrower than the panel, which leaves 40 on each side of the title.
    engine::Text* heading =
        MakeText(world, "Title", panel->transform(), Placement::At({0.5f, 1}, {panelSize.x - 80, 90}, {0, -70}), title, 56);
    heading->bold = true;
    // Callers put their content under the panel, not under the dimmed background.
    return {page, panel->transform()};
}

engine::Text* MakeNicknameLabel(engine::GameObject* root, float height) {
    // Shrinks canvas units to world size: the 300 by 60 label becomes 3.6 by 0.72 metres, as long
    // as the root itself is not scaled.
    constexpr float kMetresPerUnit = 0.012f;
    engine::World& world = root->world();
    engine::GameObject* label = world.CreateGameObject("Nickname", root->transform());
    label->transform()->SetLocalPosition({0, height, 0});
    label->transform()->SetLocalScale({kMetresPerUnit, kMetresPerUnit, kMetresPerUnit});
    label->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 60});
    label->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    label->AddComponent<foundation::LookAtCamera>()->normalFacing = true;
    // Keeps a label floating in the scene from catching pointer input.
    label->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    label->AddComponent<foundation::WorldLabelFade>();
    // Sits on the canvas object itself, which already has the rectangle it needs.
    auto* text = label->AddComponent<engine::Text>();
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->fontSize = 44;
    text->raycastTarget = false;
    return text;
}

engine::Text* MakeWalletRow(engine::World& world, engine::Transform* panel, const std::string& name, const char* sprite,
                            int row, std::string_view text, float fontSize, float rowHeight) {
    // 4 less than the row, so stacked icons do not touch. With a row height of 44, icons are 40
    // and row 2 starts at -10 - 2 * 44 = -98.
    const float icon = rowHeight - 4;
    const float top = -10 - float(row) * rowHeight;
    float width = 360;
    // 360 is kept when the panel has no RectTransform. sizeDelta is the real width only while the
    // panel's anchors coincide; on a stretched panel it is a difference from its parent's width.
    if (auto* box = panel->gameObject()->GetComponent<engine::RectTransform>()) width = box->sizeDelta().x;
    engine::Image* picture = MakeImage(world, name + " Icon", panel, Placement::At({0, 1}, {icon, icon}, {12, top}),
                                       engine::Color::White());
    picture->sprite = sprite;
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    // Starts 12 after the icon (12 margin + icon + 12) and ends at width - 12, so both sides of
    // the panel keep the same margin.
    engine::RectTransform* box =
        MakeRect(world, name + " Row", panel, Placement::At({0, 1}, {width - icon - 36, icon}, {icon + 24, top}));
    return MakeText(world, name, box->transform(), Placement::Fill(), text, fontSize, engine::TextAnchor::MiddleLeft);
}

engine::Slider* MakeSlider(engine::World& world, std::string name, engine::Transform* parent,
                           const Placement& placement, float minValue, float maxValue) {
    engine::Image* track = MakeImage(world, std::move(name), parent, placement, Palette::kTrack);
    engine::Transform* root = track->transform();
    // Without an inset, this area and the handle's below are exactly as large as the track.
    engine::RectTransform* fillArea = MakeRect(world, "Fill Area", root, Placement::Fill(0));
    engine::Image* fill = MakeImage(world, "Fill", fillArea->transform(), Placement::Fill(0), Palette::kFill);
    // The fill lets the pointer through to the track, which carries the slider.
    fill->raycastTarget = false;
    engine::RectTransform* handleArea = MakeRect(world, "Handle Slide Area", root, Placement::Fill(0));
    // 40 wide, standing 12 above and below the track.
    engine::Image* handle =
        MakeImage(world, "Handle", handleArea->transform(), {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {40, 24}},
                  Palette::kText);

    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    // The slider needs both rectangles to show its value; the handle is also the graphic that
    // reacts to the pointer.
    slider->fillRect = fill->rectTransform();
    slider->handleRect = handle->rectTransform();
    slider->targetGraphic = handle;
    slider->SetMinValue(minValue);
    slider->SetMaxValue(maxValue);
    return slider;
}

}  // namespace scenes::ui
