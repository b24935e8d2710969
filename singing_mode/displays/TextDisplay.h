// TextDisplay: one floating text of the item canvas, a world text that turns to the camera.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh3D;
}

namespace singing {

class TextDisplay final : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh3D> _textMeshPro;

    std::string Text() const;
    void SetText(std::string_view text);
    void SetActive(bool state);
    bool shown() const;
    void SetPosition(const engine::Vector3& worldPosition, const engine::Vector3& offset);
};

}  // namespace singing
