/*
 * Wraps a 3D text mesh for whoever positions and fills it; with no label set, Text() gives an
 * empty string and SetText does nothing.
 */
#include "singing_mode/displays/TextDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh3D.h"

namespace singing {

std::string TextDisplay::Text() const {
    engine::TextMesh3D* label = _textMeshPro.Get();
    return label ? label->text() : std::string();
}

void TextDisplay::SetText(std::string_view text) {
    engine::TextMesh3D* label = _textMeshPro.Get();
    // The compare keeps an unchanged text, set again, from reaching the mesh.
    if (label && label->text() != text) label->SetText(text);
}

void TextDisplay::SetActive(bool state) { gameObject()->SetActive(state); }

bool TextDisplay::shown() const { return gameObject()->activeSelf(); }

void TextDisplay::SetPosition(const engine::Vector3& worldPosition, const engine::Vector3& offset) {
    transform()->SetPosition(worldPosition + offset);
}

}  // namespace singing
