#pragma once

#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

/// Draws a mesh at its object while enabled. All that share a mesh and a material are drawn in one call.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    MeshRenderer() = default;
    /// Loads both by name: `object.Add<MeshRenderer>("cube", "enemy")`.
    MeshRenderer(const std::string& meshName, const std::string& materialName)
        : mesh(Mesh::Load(meshName)), material(Material::Load(materialName)) {}

    MeshPtr mesh;           ///< nothing is drawn without one
    MaterialPtr material;   ///< nor without this
    Color tint;             ///< multiplies the material's "_Color"
    bool billboard = false; ///< takes the camera's rotation in place of the object's
};

/// A unit square in the object's xy plane, whose picture its material paints: "glow", "ring", "flare".
class SpriteRenderer : public MeshRenderer {
public:
    explicit SpriteRenderer(const std::string& materialName, Color color = Colors::white)
        : MeshRenderer("quad", materialName) {
        tint = color;
    }
};

} // namespace Engine
