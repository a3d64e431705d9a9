#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/gl/gl.h"
#include "engine/render/mesh.h"

#include <map>

namespace Engine {

class Camera;
class Device;
class Material;

/// Draws what a camera sees: the opaque meshes, the sky, then the blended meshes and particles.
class ScenePass {
public:
    explicit ScenePass(Device& device);

    /// Into the bound framebuffer, which has a depth buffer.
    void Draw(const Camera& camera, IVec2 size);

    /// Draws one mesh in that material, so that the driver finishes compiling it before it is needed.
    void Rehearse(const Material& material, const MeshPtr& mesh);

private:
    /// The top three rows of a model matrix, and a colour. A particle uses the rows for its own values.
    struct Instance {
        Vec4 rows[3];
        Color color;
    };

    struct MeshBuffers {
        MeshBuffers(MeshPtr mesh, const Gl::Buffer& instances);

        MeshPtr mesh;
        Gl::VertexArray layout;
        Gl::Buffer vertices;
        Gl::Buffer indices;
    };

    struct Batch {
        const MeshBuffers* buffers = nullptr;
        const Material* material = nullptr;
        std::vector<Instance> instances;
    };

    void CollectMeshes(const Camera& camera, const Mat4& viewProjection);
    void CollectParticles(const Camera& camera);
    std::vector<Instance>& BatchFor(const MeshPtr& mesh, const Material& material);
    const MeshBuffers& BuffersFor(const MeshPtr& mesh);
    void DrawBatch(const Batch& batch);

    Device& device;
    Gl::Buffer viewBuffer;
    Gl::Buffer instanceBuffer;
    MeshPtr quad;
    std::map<const Mesh*, MeshBuffers> meshes;
    std::vector<Batch> batches; ///< the first `batchCount` are in use; the rest keep their memory
    std::size_t batchCount = 0;
    std::vector<ParticleSystem::Sprite> sprites;
};

} // namespace Engine
