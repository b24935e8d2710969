/*
 * Keeps one program-wide table of property names and ids, and per-material lists of values keyed
 * by those ids. Set keeps at most one entry per id, and Find relies on that to stop at the first
 * match. The typed setters pack their value into a Vector4 and the getters unpack it, with the
 * stored kind deciding whether it may be read.
 */
#include "engine/render/Material.h"

#include "engine/core/StringMap.h"

namespace engine {
namespace {
struct PropertyNames {
    StringMap<int> ids;
    std::vector<std::string> names;
};
// Built on first use, so static initialisers elsewhere can already ask for ids.
PropertyNames& Names() {
    static PropertyNames n;
    return n;
}
}  // namespace

int ShaderProperty::ToId(std::string_view name) {
    PropertyNames& n = Names();
    auto it = n.ids.find(name);
    if (it != n.ids.end()) return it->second;
    // An id is the name's index in `names`, so names may only be appended, together with their
    // entry in `ids`. Lookups by name come through here too and register a name not seen before.
    int id = int(n.names.size());
    n.names.emplace_back(name);
    n.ids.emplace(std::string(name), id);
    return id;
}

// The reference points into a growing vector: copy the string if it must outlive the next new
// name. An unknown id gives an empty string.
const std::string& ShaderProperty::Name(int id) {
    static const std::string none;
    const PropertyNames& n = Names();
    return id >= 0 && size_t(id) < n.names.size() ? n.names[size_t(id)] : none;
}

int ShaderProperty::ColorId() {
    static const int id = ToId("_Color");
    return id;
}

void MaterialProperties::Set(int id, Kind kind, const Vector4& v) {
    for (Entry& e : entries_)
        if (e.id == id) {
            // The kind is replaced too: a SetFloat on an id that held a colour makes HasColor
            // false for it.
            e.kind = kind;
            e.value = v;
            return;
        }
    entries_.push_back({id, kind, v});
}

const MaterialProperties::Entry* MaterialProperties::Find(int id, Kind kind) const {
    for (const Entry& e : entries_)
        if (e.id == id) return e.kind == kind ? &e : nullptr;
    return nullptr;
}

void MaterialProperties::SetColor(int id, const Color& c) { Set(id, Kind::Color, {c.r, c.g, c.b, c.a}); }
void MaterialProperties::SetVector(int id, const Vector4& v) { Set(id, Kind::Vector, v); }
void MaterialProperties::SetFloat(int id, float f) { Set(id, Kind::Float, {f, 0, 0, 0}); }

Color MaterialProperties::GetColor(int id, const Color& fallback) const {
    const Entry* e = Find(id, Kind::Color);
    return e ? Color{e->value.x, e->value.y, e->value.z, e->value.w} : fallback;
}
Vector4 MaterialProperties::GetVector(int id, const Vector4& fallback) const {
    const Entry* e = Find(id, Kind::Vector);
    return e ? e->value : fallback;
}
float MaterialProperties::GetFloat(int id, float fallback) const {
    const Entry* e = Find(id, Kind::Float);
    return e ? e->value.x : fallback;
}
bool MaterialProperties::HasColor(int id) const { return Find(id, Kind::Color) != nullptr; }
bool MaterialProperties::HasVector(int id) const { return Find(id, Kind::Vector) != nullptr; }
bool MaterialProperties::HasFloat(int id) const { return Find(id, Kind::Float) != nullptr; }

std::shared_ptr<Material> Material::Clone() const {
    // The property list is copied by value, so later changes to either material don't reach the
    // other. Cloning a clone adds the suffix again.
    auto copy = std::make_shared<Material>(*this);
    copy->name = name + " (Instance)";
    return copy;
}

}  // namespace engine
