/*
 * Maps layer names to indices and bit masks through one process-wide table, created on first use
 * and changed in place by SetLayerName.
 */
#include "engine/core/Layers.h"

namespace engine {
namespace {
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    auto& n = Names();
    // Unnamed slots such as 3 are skipped, so an empty name gives -1; among duplicates the lowest
    // index wins.
    for (int i = 0; i < kCount; ++i)
        if (!n[size_t(i)].empty() && n[size_t(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string empty;
    return layer >= 0 && layer < kCount ? Names()[size_t(layer)] : empty;
}

void Layers::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Names()[size_t(layer)] = std::move(name);
}

// "Default" and "UI" give bits 0 and 5: 1 | 32 = 33.
uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

}  // namespace engine
