/*
 * Loads materials from JSON, keeps one per name, and gives access to their properties. Copies
 * share one Properties object until a setter goes through Unshared, which clones it first. The
 * main colour lives outside that object, so changing it never splits a shared batch.
 */
#include "engine/render/material.h"

#include "engine/assets/assets.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

struct LoadedMaterials : std::map<std::string, MaterialPtr> {};

Blend ReadBlend(const AssetNode& node) {
    return node.OneOf<Blend>({{"opaque", Blend::Opaque}, {"alpha", Blend::Alpha}, {"additive", Blend::Additive}});
}

Material::Technique ReadTechnique(const AssetNode& node) {
    Material::Technique technique;
    technique.shader = node.Get<std::string>("shader");
    // Reports a missing shader while the material is read, where the complaint can point at the
    // node.
    node["shader"].Require(Assets::Exists("shaders/" + technique.shader + ".glsl"), "there is no such shader");
    technique.defines = node.Get<std::vector<std::string>>("defines", {});
    technique.fullScreen = node.Get("fullScreen", false);
    technique.twoSided = node.Get("twoSided", false);
    technique.order = node.Get("order", 0);

    const auto blend = node.Find("blend");
    if (blend && blend->IsArray()) {
        for (const AssetNode& pass : blend->Items())
            technique.passes.push_back(ReadBlend(pass));
        // The scene pass reads the first entry to tell opaque from blended, so the list must not
        // be empty.
        blend->Require(!technique.passes.empty(), "needs at least one pass");
    } else {
        technique.passes = {blend ? ReadBlend(*blend) : Blend::Opaque};
    }
    return technique;
}

void ReadProperties(const AssetNode& node, Material& material) {
    const auto properties = node.Find("properties");
    if (!properties)
        return;
    for (const auto& [property, value] : properties->Members()) {
        // The JSON type picks the kind: 1.5 is a float, {"texture": "name"} a texture, and other
        // values are read as a colour.
        if (value.IsNumber())
            material.SetFloat(property, value.As<float>());
        else if (value.IsObject())
            material.SetTexture(property, Texture::Load(value.Get<std::string>("texture")));
        else
            material.SetColor(property, value.As<Color>());
    }
}

} // namespace

// A material with a "base" takes its technique from there and reads only its own properties on
// top. If these are just "_Color", it still shares the base's Properties and batches with it.
MaterialPtr Material::Load(const std::string& name) {
    auto& loaded = Global<LoadedMaterials>();
    if (const auto known = loaded.find(name); known != loaded.end())
        return known->second;

    const AssetNode node = Assets::Json("materials/" + name + ".json");
    MaterialPtr material;
    if (const auto base = node.Find("base")) {
        material = Load(base->As<std::string>())->Copy();
    } else {
        // The constructor is private, out of reach of make_shared.
        material.reset(new Material);
        material->properties = std::make_shared<Properties>();
        material->properties->technique = std::make_shared<Technique>(ReadTechnique(node));
    }
    material->name = name;
    ReadProperties(node, *material);
    // Entered last, so a load that throws leaves no half-read material behind.
    return loaded[name] = material;
}

float Material::GetFloat(std::string_view property) const {
    // Floats and colours share one map, a float v being stored as (v, 0, 0, 0).
    return Value(property).x;
}

Color Material::GetColor(std::string_view property) const {
    if (property == mainColor)
        return color;
    const Vec4 value = Value(property);
    return {value.r, value.g, value.b, value.a};
}

TexturePtr Material::GetTexture(std::string_view property) const {
    const auto entry = properties->textures.find(property);
    // Also null when the texture was set but has since been destroyed.
    return entry == properties->textures.end() ? nullptr : entry->second.lock();
}

void Material::SetFloat(std::string_view property, float value) {
    SetValue(property, {value, 0, 0, 0});
}

void Material::SetColor(std::string_view property, Color value) {
    if (property == mainColor)
        color = value;
    else
        SetValue(property, {value.r, value.g, value.b, value.a});
}

void Material::SetTexture(std::string_view property, const TexturePtr& texture) {
    Unshared().textures.insert_or_assign(std::string(property), texture);
}

Vec4 Material::Value(std::string_view property) const {
    const auto entry = properties->values.find(property);
    return entry == properties->values.end() ? Vec4(0) : entry->second;
}

void Material::SetValue(std::string_view property, Vec4 value) {
    Unshared().values.insert_or_assign(std::string(property), value);
}

// Every change to shared properties must pass through here, or it would show on the other copies
// too. The clone has a new address, so this material is batched separately from then on; the
// technique is still shared.
Material::Properties& Material::Unshared() {
    if (properties.use_count() > 1)
        properties = std::make_shared<Properties>(*properties);
    return *properties;
}

} // namespace Engine
