// Materials: how a renderer's surface looks (colour, a named texture, named extra values the
// desktop's shaders read). Materials are shared assets held by std::shared_ptr; a renderer that
// needs its own look asks for an instance (Renderer::material) or lays a property block over the
// shared one. Property names become small integer ids once (ShaderProperty::ToId), so drawing
// never compares strings.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class ShaderProperty {
public:
    // The id of a property name; the same name always gives the same id.
    static int ToId(std::string_view name);
    static const std::string& Name(int id);
    static int ColorId();  // "_Color", the main colour
};

// Named colours, vectors and floats.
class MaterialProperties {
public:
    void SetColor(int id, const Color& c);
    void SetVector(int id, const Vector4& v);
    void SetFloat(int id, float f);
    void SetColor(std::string_view name, const Color& c) { SetColor(ShaderProperty::ToId(name), c); }
    void SetVector(std::string_view name, const Vector4& v) { SetVector(ShaderProperty::ToId(name), v); }
    void SetFloat(std::string_view name, float f) { SetFloat(ShaderProperty::ToId(name), f); }

    // The value, or the fallback when it is not set (a value of another kind is not set).
    Color GetColor(int id, const Color& fallback = Color::Clear()) const;
    Vector4 GetVector(int id, const Vector4& fallback = Vector4{0, 0, 0, 0}) const;
    float GetFloat(int id, float fallback = 0) const;
    Color GetColor(std::string_view name, const Color& fallback = Color::Clear()) const {
        return GetColor(ShaderProperty::ToId(name), fallback);
    }
    Vector4 GetVector(std::string_view name, const Vector4& fallback = Vector4{0, 0, 0, 0}) const {
        return GetVector(ShaderProperty::ToId(name), fallback);
    }
    float GetFloat(std::string_view name, float fallback = 0) const { return GetFloat(ShaderProperty::ToId(name), fallback); }
    bool HasColor(int id) const;
    bool HasVector(int id) const;
    bool HasFloat(int id) const;

    void Clear() { entries_.clear(); }
    bool isEmpty() const noexcept { return entries_.empty(); }

private:
    enum class Kind { Color, Vector, Float };
    struct Entry {
        int id;
        Kind kind;
        Vector4 value;
    };
    void Set(int id, Kind kind, const Vector4& v);
    const Entry* Find(int id, Kind kind) const;
    std::vector<Entry> entries_;
};

// Per-renderer overrides laid over its material.
class MaterialPropertyBlock : public MaterialProperties {};

class Material {
public:
    explicit Material(std::string name = "Material") : name(std::move(name)) {}

    std::string name;
    std::string shader = "Standard";
    Color color = Color::White();   // the "_Color" property
    std::string mainTexture;        // texture name the desktop loads; empty for none
    Vector2 mainTextureScale{1, 1};
    Vector2 mainTextureOffset{0, 0};
    MaterialProperties properties;  // everything else

    // A copy named "<name> (Instance)".
    std::shared_ptr<Material> Clone() const;
};

}  // namespace engine
