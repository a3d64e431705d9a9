/*
 * Renders one camera's view by gathering running mesh renderers and particle systems into batches,
 * each drawn with one instanced call. Draw first fills the uniform buffer with the view, then
 * collects, sorts and draws. Collecting goes through BatchFor, which joins things that share a
 * mesh and material properties, and BuffersFor, which uploads a mesh the first time it is met. All
 * batches share one instance buffer, refilled just before each draw call, so a batch's instances
 * reach the GPU only in DrawBatch.
 */
#include "engine/render/gl/scene_pass.h"

#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/view_block.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

#include <glm/gtc/matrix_access.hpp>

#include <algorithm>
#include <array>
#include <span>

namespace Engine {
namespace {

class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        // A point is inside when -w <= x <= w in clip space, and likewise for y and z. Each bound
        // becomes a plane made of matrix rows: x >= -w is row 3 + row 0. The planes stay
        // unnormalised, as only the sign of a distance matters.
        for (int axis = 0; axis < 3; ++axis) {
            planes[static_cast<std::size_t>(2 * axis)] = glm::row(viewProjection, 3) + glm::row(viewProjection, axis);
            planes[static_cast<std::size_t>(2 * axis + 1)] =
                glm::row(viewProjection, 3) - glm::row(viewProjection, axis);
        }
    }

    bool MayShow(const Mesh& mesh, const Mat4& model) const {
        const Vec4 centre = model * Vec4((mesh.boundsMin + mesh.boundsMax) / 2.0f, 1);
        const Vec3 half = (mesh.boundsMax - mesh.boundsMin) / 2.0f;
        // Half the size of the world-aligned box around the transformed bounds; its w is 0, so
        // plane offsets count once, through the centre.
        const Vec4 reach = glm::abs(model[0]) * half.x + glm::abs(model[1]) * half.y + glm::abs(model[2]) * half.z;
        // Without extent in x and y the box is at most a line along z, so no triangle in it has an
        // area.
        if (reach.x + reach.y == 0)
            return false;
        // Tests the box corner furthest along each plane's normal. A box outside near a frustum
        // corner may still pass, which costs a draw but never hides anything visible.
        return std::all_of(planes.begin(), planes.end(), [&](const Vec4& plane) {
            return glm::dot(plane, centre) + glm::dot(glm::abs(plane), reach) >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;
};

bool Sees(const Camera& camera, const Object& object) {
    return camera.cullingMask >> object.layer & 1;
}

bool IsBlended(const Material& material) {
    return material.Batch().technique->passes.front() != Blend::Opaque;
}

Mat4 FacingCamera(const Object& object, const Camera& camera) {
    // Only the rotation comes from the camera; scale and position remain the object's own.
    Mat4 model = glm::scale(glm::mat4_cast(camera.GetObject().Rotation()), object.WorldScale());
    model[3] = object.WorldMatrix()[3];
    return model;
}

template <class T>
void Fill(GLenum target, const Gl::Buffer& buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

/// Describes the bound buffer as runs of floats, for the attributes from `location` on.
void Describe(GLuint location, std::initializer_list<GLint> lengths, GLsizei stride, GLuint divisor) {
    std::size_t offset = 0;
    for (const GLint length : lengths) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, length, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(location++, divisor);
        offset += static_cast<std::size_t>(length) * sizeof(float);
    }
}

} // namespace

ScenePass::MeshBuffers::MeshBuffers(MeshPtr source, const Gl::Buffer& instances) : mesh(std::move(source)) {
    // The vertex array must be bound first, because it records the index buffer binding and the
    // attribute pointers made below.
    glBindVertexArray(layout.Id());
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, std::span(mesh->indices), GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, vertices, std::span(mesh->vertices), GL_STATIC_DRAW);
    Describe(0, {3, 3, 4, 4}, sizeof(Mesh::Vertex), 0);
    glBindBuffer(GL_ARRAY_BUFFER, instances.Id());
    // Advances once per instance rather than per vertex. The pointers refer to the buffer by name,
    // so they stay valid when DrawBatch refills it.
    Describe(4, {4, 4, 4, 4}, sizeof(Instance), 1);
}

ScenePass::ScenePass(Device& device) : device(device), quad(Mesh::Load("quad")) {
    // Gives the block storage of full size at once, so Rehearse can draw before any Draw has
    // filled it.
    const std::array<std::byte, sizeof(ViewBlock)> blank{};
    Fill<std::byte>(GL_UNIFORM_BUFFER, viewBuffer, blank, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, Device::viewBlock, viewBuffer.Id());
}

void ScenePass::Draw(const Camera& camera, IVec2 size) {
    const auto* skybox = camera.GetObject().Find<Skybox>();
    const Material* sky = skybox && skybox->Enabled() ? skybox->material.get() : nullptr;
    const ViewBlock view(camera, sky, size);
    Fill(GL_UNIFORM_BUFFER, viewBuffer, std::span(&view, 1), GL_STREAM_DRAW);

    batchCount = 0;
    CollectMeshes(camera, view.viewProjection);
    CollectParticles(camera);
    // Taken only after collecting, since BatchFor may grow the vector and move its elements.
    const auto used = std::span(batches).first(batchCount);
    // False sorts before true, so an opaque batch of order 5 still precedes a blended one of order
    // 0. Being stable, the sort leaves ties as collected, meshes before particles.
    std::stable_sort(used.begin(), used.end(), [](const Batch& a, const Batch& b) {
        return std::pair(IsBlended(*a.material), a.material->Batch().technique->order) <
               std::pair(IsBlended(*b.material), b.material->Batch().technique->order);
    });

    // glClear obeys the depth mask, so with writes off the old depths would survive.
    glDepthMask(GL_TRUE);
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1);
    // The sky paints whatever the opaque batches leave open, so clearing colour as well would be
    // wasted.
    glClear(sky ? GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    auto batch = used.begin();
    for (; batch != used.end() && !IsBlended(*batch->material); ++batch)
        DrawBatch(*batch);
    // Drawn between the two groups: after the opaque ones, which hide much of it, and before the
    // blended ones, which need it behind them.
    if (sky) {
        device.Use(*sky);
        device.Cover();
    }
    for (; batch != used.end(); ++batch)
        DrawBatch(*batch);
    glDisable(GL_DEPTH_TEST);
}

void ScenePass::Rehearse(const Material& material, const MeshPtr& mesh) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Bypasses the collected batches with a temporary one holding a single instance whose rows are
    // zero.
    DrawBatch({&BuffersFor(mesh), &material, {Instance{}}});
    glDisable(GL_DEPTH_TEST);
}

void ScenePass::CollectMeshes(const Camera& camera, const Mat4& viewProjection) {
    const Frustum frustum(viewProjection);
    for (const MeshRenderer* renderer : MeshRenderer::AllRunning()) {
        const Object& object = renderer->GetObject();
        if (!renderer->mesh || !renderer->material || !Sees(camera, object))
            continue;
        const Mat4 model = renderer->billboard ? FacingCamera(object, camera) : object.WorldMatrix();
        const Color color = renderer->material->MainColor() * renderer->tint;
        // Zero alpha hides only a blended material; an opaque one is drawn regardless.
        if ((color.a <= 0 && IsBlended(*renderer->material)) || !frustum.MayShow(*renderer->mesh, model))
            continue;
        BatchFor(renderer->mesh, *renderer->material)
            .push_back({{glm::row(model, 0), glm::row(model, 1), glm::row(model, 2)}, color});
    }
}

void ScenePass::CollectParticles(const Camera& camera) {
    for (const ParticleSystem* system : ParticleSystem::AllRunning()) {
        const Material* material = system->settings.material.get();
        if (!material || !Sees(camera, system->GetObject()))
            continue;
        // One scratch list serves all systems and keeps its memory between them.
        sprites.clear();
        system->AppendSprites(sprites);
        // Checked before BatchFor, which would otherwise open a batch with no instances.
        if (sprites.empty())
            continue;
        auto& instances = BatchFor(quad, *material);
        for (const auto& [position, size, streak, color] : sprites)
            instances.push_back({{Vec4(position, size), Vec4(streak, 0), Vec4(0)}, material->MainColor() * color});
    }
}

// The returned reference holds only until the next call, which may grow the list. Materials match
// by the address of their properties, so 30 copies differing only in "_Color" give one batch of 30
// instances per mesh.
std::vector<ScenePass::Instance>& ScenePass::BatchFor(const MeshPtr& mesh, const Material& material) {
    for (Batch& batch : std::span(batches).first(batchCount))
        if (batch.buffers->mesh == mesh && &batch.material->Batch() == &material.Batch())
            return batch.instances;

    if (batchCount == batches.size())
        batches.emplace_back();
    Batch& batch = batches[batchCount++];
    batch.buffers = &BuffersFor(mesh);
    batch.material = &material;
    batch.instances.clear();
    return batch.instances;
}

// The entry owns the mesh, so its address cannot be reused for another while it is a key. Map
// nodes do not move, which keeps the pointers held by batches valid as meshes are added.
const ScenePass::MeshBuffers& ScenePass::BuffersFor(const MeshPtr& mesh) {
    return meshes.try_emplace(mesh.get(), mesh, instanceBuffer).first->second;
}

void ScenePass::DrawBatch(const Batch& batch) {
    device.Use(*batch.material);
    glBindVertexArray(batch.buffers->layout.Id());
    Fill(GL_ARRAY_BUFFER, instanceBuffer, std::span(batch.instances), GL_STREAM_DRAW);
    Gl::DrawElements(0, static_cast<int>(batch.buffers->mesh->indices.size()),
                     static_cast<int>(batch.instances.size()));
}

} // namespace Engine
