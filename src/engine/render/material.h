#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;
class Material;
using MaterialPtr = std::shared_ptr<Material>;

enum class Blend { Opaque, Alpha, Additive };

/// A shader and the values of its named properties, from "materials/NAME.json".
///
/// "_Color" travels with each instance, so copies that differ in nothing else are still drawn in one call.
class Material {
public:
    static constexpr std::string_view mainColor = "_Color";
    static constexpr std::string_view mainTexture = "_MainTex";

    /// What no property can change.
    struct Technique {
        std::string shader;
        std::vector<std::string> defines;
        std::vector<Blend> passes; ///< the shader is compiled once for each, with PASS defined as its number
        bool fullScreen = false;   ///< for passes over an image, not for meshes
        bool twoSided = false;
        int order = 0; ///< among the opaque or among the blended, lower is drawn first
    };

    /// All that draws of one batch have in common.
    struct Properties {
        std::shared_ptr<const Technique> technique;
        std::map<std::string, Vec4, std::less<>> values;
        std::map<std::string, std::weak_ptr<const Texture>, std::less<>> textures;
    };

    /// The one shared material of that name: a change to it shows on everything that uses it.
    static MaterialPtr Load(const std::string& name);
    /// An independent material with the same name and values.
    MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

    const std::string& Name() const { return name; }

    // A property that was never set reads as zero or null.
    float GetFloat(std::string_view property) const;
    Color GetColor(std::string_view property = mainColor) const;
    std::shared_ptr<const Texture> GetTexture(std::string_view property) const;

    void SetFloat(std::string_view property, float value);
    void SetColor(std::string_view property, Color value);
    /// The material does not keep the texture alive; without one the shader reads black.
    void SetTexture(std::string_view property, const std::shared_ptr<const Texture>& texture);

    Color MainColor() const { return color; }
    const Properties& Batch() const { return *properties; }

private:
    Material() = default;

    Vec4 Value(std::string_view property) const;
    void SetValue(std::string_view property, Vec4 value);
    Properties& Unshared();

    std::string name;
    Color color;
    std::shared_ptr<Properties> properties;
};

} // namespace Engine
