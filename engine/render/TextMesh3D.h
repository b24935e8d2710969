// TextMesh3D: a text in the world (a creature's label, a floating damage number), drawn facing
// the camera when `faceCamera`. Rich-text tags work as on interface texts; `size` is the height of
// a line in metres.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class TextMesh3D : public Renderer {
public:
    float size = 0.5f;  // metres per line
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool faceCamera = true;
    Color outlineColor = Color::Black();
    float outlineWidth = 0.0f;  // 0..1; 0 draws no outline

    const std::string& text() const noexcept { return text_; }
    void SetText(std::string_view text);
    // The styled runs to draw (sizes in metres), parsed with the interface's sprites and styles.
    const std::vector<TextRun>& runs() const;
    Bounds localBounds() const override;

protected:
    void Enlist(RenderSystem& system, bool add) override;

private:
    std::string text_;
    unsigned textVersion_ = 1;
    mutable RichTextCache cache_;
};

}  // namespace engine
