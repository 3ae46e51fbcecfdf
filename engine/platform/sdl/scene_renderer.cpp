/*
 * Draws the scene in two steps: Collect reads the world once a frame, then Draw renders what was
 * gathered through each camera. Small opaque meshes become merged groups that persist between
 * frames, and other meshes become batches by mesh and material. Each camera draws opaque batches,
 * groups, blended batches and then effects, all sharing the depth buffer. Init must have succeeded
 * first, and since cameras, lights and effects are kept as plain pointers, the world's components
 * must stay alive from Collect until Draw returns. The current program and the scratch lists are
 * shared by the drawing methods, so the order of their calls matters.
 */
#include "engine/platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <string>

#include "engine/platform/sdl/frustum.h"
#include "engine/platform/sdl/merged_group.h"
#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// One program per shading, so software rasterisers never run the branches a surface does
// not need. Lit surfaces are lit per vertex: pieces are a few pixels wide and bodies are
// finely tessellated, so it looks the same and costs a fraction.
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform vec4 uTint;
uniform mat4 uViewProjection;
uniform vec4 uColor;
uniform vec3 uEmission;
#if SHADING == 0
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightPosition[8];  // w 0: direction towards the light; w 1: position
uniform vec4 uLightColor[8];     // colour times intensity; w: range
#endif
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec4 base = uColor * aColor * uTint;
#if SHADING == 0
    vec3 n = normalize(mat3(uModel) * aNormal);
    vec3 toEye = normalize(uCameraPosition - world.xyz);
    // Faces seen from behind (double-sided surfaces) are lit from the viewer's side.
    if (dot(n, toEye) < 0.0) n = -n;
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight = uLightPosition[i].xyz;
        float fade = 1.0;
        if (uLightPosition[i].w > 0.5) {
            toLight = uLightPosition[i].xyz - world.xyz;
            float distance = length(toLight);
            toLight /= max(distance, 1e-5);
            fade = clamp(1.0 - distance / max(uLightColor[i].w, 1e-5), 0.0, 1.0);
            fade *= fade;
        }
        light += uLightColor[i].rgb * max(dot(n, toLight), 0.0) * fade;
    }
    // A soft fill from the viewer's side, so a night side still shows its colours.
    light += vec3(0.22) * max(dot(n, toEye), 0.0);
    float away = 1.0 - max(dot(n, toEye), 0.0);
    float rim = away * away * away * 0.35;
    vColor = vec4(base.rgb * (light + rim) + uEmission, base.a);
#elif SHADING == 2
    vColor = vec4(base.rgb + uEmission, base.a);
#elif SHADING == 3
    vColor = vec4(base.rgb * base.a, base.a);
#else
    vColor = base;
#endif
    gl_Position = uViewProjection * world;
}
)";

// All shading is done per vertex, so each variant just writes the interpolated colour.
const char* kFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Must match the size of the light arrays in the vertex shader.
constexpr int kMaxLights = 8;
const vec3 kAmbient(0.10f, 0.11f, 0.16f);

// Parked objects sit at zero scale; their squared largest axis scale shows it.
float LargestAxisScaleSquared(const mat4& m) {
    // The first three columns are the scaled axes, so a scale of (2, 3, 1) gives 9. Staying
    // squared spares a root for objects that are then skipped.
    return std::max({glm::dot(vec3(m[0]), vec3(m[0])), glm::dot(vec3(m[1]), vec3(m[1])), glm::dot(vec3(m[2]), vec3(m[2]))});
}

bool IsAdditive(const Material& material) { return material.shading == Shading::Additive; }

// Active, and neither it nor a parent is waiting to be destroyed (a destroyed branch is
// not drawn in the frame that asked for it).
bool Shown(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    // Starts at the object itself and goes up to the root, as a pending destroy on a parent hides
    // the whole branch.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (t->gameObject().isPendingDestroy()) return false;
    }
    return true;
}
// Blended materials are drawn after the opaque ones, sorted and without depth writes. Additive
// shading counts as blended even when the transparent flag is off.
bool IsBlended(const Material& material) { return material.transparent || IsAdditive(material); }

}  // namespace

SceneRenderer::SceneRenderer() = default;

SceneRenderer::~SceneRenderer() { glDeleteVertexArrays(1, &mergedVao_); }

bool SceneRenderer::Init() {
    meshes_ = std::make_unique<GpuMeshCache>();
    // The loop index is the Shading value that UseMaterial later picks the program by, so the
    // enum's order and the SHADING branches must agree.
    for (int shading = 0; shading < kShadings; ++shading) {
        const std::string header = "#define SHADING " + std::to_string(shading) + "\n";
        if (!programs_[shading].Build("mesh", (header + kVertex).c_str(), (header + kFragment).c_str())) return false;
    }
    glGenVertexArrays(1, &mergedVao_);
    // The vertex array records the attribute layout, the vertex buffer bound while it is set, and
    // the index buffer. The vertex buffer must therefore be bound before the layout call, and the
    // array unbound only after the index buffer.
    glBindVertexArray(mergedVao_);
    mergedVertexBuffer_.Bind();
    SetMergedVertexLayout();
    mergedIndexBuffer_.Bind();
    glBindVertexArray(0);
    return effects_.Init();
}

// Decides in Collect between a lasting group and a batch. Blended objects stay out because they
// are sorted by distance for each camera, and large meshes because merging copies every vertex on
// the CPU.
bool SceneRenderer::Mergeable(const MeshRenderer& renderer) const {
    return instancing_ && !IsBlended(*renderer.material) && renderer.mesh->positions.size() <= kMaxMergedVertices;
}

void SceneRenderer::AddToBatch(const MeshRenderer& renderer) {
    const mat4& model = renderer.transform().localToWorldMatrix();
    const float scale2 = LargestAxisScaleSquared(model);
    // Written as a negated comparison so that a NaN scale is skipped as well as one of about a
    // millionth or less.
    if (!(scale2 > 1e-12f)) return;
    const auto key = std::make_pair(renderer.mesh.get(), renderer.material.get());
    // The index stored is the current size, which is the slot the new batch takes on the next
    // line.
    auto [it, added] = batchIndex_.try_emplace(key, batches_.size());
    if (added) batches_.push_back({renderer.mesh, renderer.material, {}});
    Batch& batch = batches_[it->second];
    // The key may outlive its mesh: a new mesh at the same address starts afresh.
    batch.mesh = renderer.mesh;
    batch.material = renderer.material;
    // The largest axis scale is kept with the item, so DrawBatch can size the bounding sphere
    // without working it out for each camera.
    batch.items.push_back({model, renderer.tint, std::sqrt(scale2), renderer.gameObject().layer()});
}

// Finds or makes the group for a renderer and opens it for this frame. The caller adds the member.
SceneRenderer::Group& SceneRenderer::GroupFor(const MeshRenderer& renderer) {
    // The parent is part of the key because members are merged in its space, and the layer because
    // DrawGroup accepts or rejects a whole group by the camera's mask.
    const GroupKey key{renderer.transform().parent(), renderer.mesh.get(), renderer.material.get(),
                       renderer.gameObject().layer()};
    // Siblings usually share a group, so the last one found is tried first.
    if (lastGroup_ && lastGroup_->key == key) return *lastGroup_;
    auto [it, added] = groupIndex_.try_emplace(key, nullptr);
    if (added) {
        // Groups are allocated one by one, so the pointers in groupIndex_ and lastGroup_ stay
        // valid when the vector grows.
        groups_.push_back(std::make_unique<Group>());
        it->second = groups_.back().get();
        it->second->key = key;
        it->second->merged = std::make_unique<MergedGroup>();
    }
    Group& group = *it->second;
    // The first member of a frame clears the list of incoming members. PrepareGroups resets the
    // flag, so it must run once after all members are added.
    if (!group.seen) {
        group.seen = true;
        group.merged->Begin();
        // Held while drawn: the key's addresses may be reused by new ones later.
        group.mesh = renderer.mesh;
        group.material = renderer.material;
    }
    lastGroup_ = &group;
    return group;
}

// Groups nobody added to this frame are dropped with their buffers; the others are merged
// again if they changed and placed by their parent.
void SceneRenderer::PrepareGroups() {
    // Cleared first, since the group it points to may be dropped just below.
    lastGroup_ = nullptr;
    std::erase_if(groups_, [this](const std::unique_ptr<Group>& group) {
        if (group->seen && !group->merged->empty()) return false;
        groupIndex_.erase(group->key);
        return true;
    });
    for (const auto& group : groups_) {
        group->seen = false;
        // Needs the full member list of this frame, as it compares that list with the one merged
        // before.
        group->merged->Refresh(*group->mesh);
        const Transform* parent = group->key.parent;
        // Members without a parent are merged in world space, so the identity places them.
        group->model = parent ? parent->localToWorldMatrix() : mat4(1.0f);
    }
}

// Sorts the world's render components into the lists that Draw reads. Nothing here depends on a
// camera, so layers and frustum are tested later, once per camera.
void SceneRenderer::Collect(const World& world) {
    // Only the items are cleared; batches that are used again keep their slot, index entry and
    // allocated memory.
    for (Batch& batch : batches_) batch.items.clear();
    cameras_.clear();
    lights_.clear();
    effectLists_.Clear();
    // The world's list of renderers, in creation order: no walk of the tree, no casts.
    for (const auto& entry : world.ComponentsOfType<RenderComponent>()) {
        RenderComponent* render = entry.typed;
        if (!render->enabled() || !Shown(render->gameObject())) continue;
        GameObject& object = render->gameObject();
        // The kind takes the place of a dynamic cast, so each component must report the kind that
        // matches its real type.
        switch (render->renderKind()) {
            case RenderKind::Mesh: {
                const auto& renderer = static_cast<const MeshRenderer&>(*render);
                if (!renderer.visible || !renderer.mesh || !renderer.material) break;
                if (Mergeable(renderer)) {
                    GroupFor(renderer).merged->Add(object.transform(), renderer.tint);
                } else {
                    AddToBatch(renderer);
                }
                break;
            }
            case RenderKind::Camera: cameras_.push_back(static_cast<const Camera*>(render)); break;
            case RenderKind::Light: lights_.push_back(static_cast<const Light*>(render)); break;
            case RenderKind::Line: effectLists_.lines.push_back(static_cast<const LineRenderer*>(render)); break;
            case RenderKind::Billboard:
                effectLists_.billboards.push_back(static_cast<const Billboard*>(render));
                break;
            case RenderKind::Particles:
                effectLists_.particles.push_back(static_cast<const ParticleSystem*>(render));
                break;
        }
    }
    PrepareGroups();
    // Batches that drew nothing this frame let go of their mesh and material.
    for (size_t i = 0; i < batches_.size(); ++i) {
        // An empty batch is replaced by the last one. With A, B, C and A empty, C moves to slot 0,
        // its index entry becomes 0, and stepping back makes the loop test C next. At slot 0 the
        // unsigned index wraps and the loop's increment brings it back to 0.
        if (!batches_[i].items.empty()) continue;
        batchIndex_.erase({batches_[i].mesh.get(), batches_[i].material.get()});
        batches_[i] = std::move(batches_.back());
        batches_.pop_back();
        if (i < batches_.size()) batchIndex_[{batches_[i].mesh.get(), batches_[i].material.get()}] = i;
        --i;
    }
    // Lower depths draw first, so later cameras paint over them. The stable sort keeps creation
    // order between cameras of equal depth.
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void SceneRenderer::SetLights(GlProgram& program, vec3 cameraPosition) {
    // With more than eight lights, the first eight in creation order are used.
    const int count = std::min(static_cast<int>(lights_.size()), kMaxLights);
    for (int i = 0; i < count; ++i) {
        const Light& light = *lights_[static_cast<size_t>(i)];
        const bool point = light.type == LightType::Point;
        // The shader wants the direction towards the light, hence the negated forward; w tells it
        // which of the two meanings applies.
        const vec3 where = point ? light.transform().position() : -light.transform().forward();
        const std::string index = "[" + std::to_string(i) + "]";
        program.Set(("uLightPosition" + index).c_str(), vec4(where, point ? 1.0f : 0.0f));
        program.Set(("uLightColor" + index).c_str(), vec4(light.color * light.intensity, light.range));
    }
    program.Set("uLightCount", count);
    program.Set("uAmbient", kAmbient);
    program.Set("uCameraPosition", cameraPosition);
}

// Writes to the program that UseMaterial made current, so that call must come first.
void SceneRenderer::SetInstance(const mat4& model, vec4 tint) {
    program_->Set("uModel", model);
    program_->Set("uTint", tint);
}

// Puts all of scratch_ into one draw. Placement and tint are already in the vertices, so the
// uniforms are set to the identity and white.
void SceneRenderer::DrawMerged(const Mesh& mesh, RenderStats& stats) {
    merged_.Clear();
    for (const Instance& instance : scratch_) merged_.Append(mesh, instance.model, instance.tint);
    // Bound before the uploads because the index buffer binding belongs to the bound vertex array.
    glBindVertexArray(mergedVao_);
    mergedVertexBuffer_.Upload(merged_.vertices.data(), merged_.vertices.size() * sizeof(MergedVertex));
    mergedIndexBuffer_.Upload(merged_.indices.data(), merged_.indices.size() * sizeof(std::uint32_t));
    SetInstance(mat4(1.0f), vec4(1.0f));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(merged_.indices.size()), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
}

// Sets blending, depth writes, culling, program and the material's uniforms. It sets both sides of
// each switch, so nothing is left over from the material before.
void SceneRenderer::UseMaterial(const Material& material, const mat4& viewProjection, vec3 eye) {
    if (IsBlended(material)) {
        glEnable(GL_BLEND);
        // Additive colours are already multiplied by alpha in the shader, so they are added
        // unscaled.
        glBlendFunc(IsAdditive(material) ? GL_ONE : GL_SRC_ALPHA, IsAdditive(material) ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        // The depth test stays on, so opaque surfaces still hide blended ones, but blended ones do
        // not hide each other.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    material.doubleSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    program_ = &programs_[static_cast<int>(material.shading)];
    GlProgram& program = *program_;
    program.Use();
    program.Set("uViewProjection", viewProjection);
    program.Set("uColor", material.color);
    program.Set("uEmission", material.emission);
    if (material.shading == Shading::Lit) SetLights(program, eye);
}

// Draws the instances DrawBatch left in scratch_, in their order. Merging keeps that order in the
// index buffer, so a far-to-near sort still holds within the single call.
void SceneRenderer::Submit(const GpuMesh& gpu, const Mesh& mesh, const mat4& viewProjection, RenderStats& stats) {
    const auto count = scratch_.size();
    stats.instances += static_cast<int>(count);
    if (instancing_ && count > 1 && mesh.positions.size() <= kMaxMergedVertices) {
        stats.triangles += static_cast<std::uint64_t>(gpu.indexCount / 3) * count;
        DrawMerged(mesh, stats);
        return;
    }
    // One call per object: its transform and tint are uniforms.
    glBindVertexArray(gpu.vao);
    for (const Instance& instance : scratch_) {
        SetInstance(instance.model, instance.tint);
        if (!gpu.parts.empty()) {
            // Including the model matrix gives planes in the mesh's own space, where the parts'
            // spheres are stored, so no sphere has to be transformed.
            DrawPartsInView(gpu, PlanesOf(viewProjection * instance.model), stats);
            continue;
        }
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
        stats.triangles += static_cast<std::uint64_t>(gpu.indexCount / 3);
        ++stats.drawCalls;
    }
}

// One call for the parts whose spheres are in view, neighbouring runs joined; a long one goes
// to the driver in pieces, so the rasteriser's threads start on the first while the rest is issued.
void SceneRenderer::DrawPartsInView(const GpuMesh& gpu, const FrustumPlanes& planes, RenderStats& stats) {
    std::uint32_t runEnd = 0;
    for (const MeshPart& part : gpu.parts) {
        if (part.indexCount == 0 || !SphereVisible(planes, part.centre, part.radius)) continue;
        stats.triangles += part.indexCount / 3;
        // Parts of 300 indices starting at 0, 300 and 600 become one range of 900; with the middle
        // one out of view they become two of 300. The check for an empty list matters because
        // runEnd starts at 0, which also matches a first part at index 0, and because the list is
        // emptied at each hand-over.
        if (!partCounts_.empty() && part.firstIndex == runEnd) {
            partCounts_.back() += static_cast<GLsizei>(part.indexCount);
        } else {
            partCounts_.push_back(static_cast<GLsizei>(part.indexCount));
            // GL takes the start as a byte offset into the index buffer: index 300 is byte 1200.
            partStarts_.push_back(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(part.firstIndex) * sizeof(std::uint32_t)));
        }
        runEnd = part.firstIndex + part.indexCount;
        if (!HandOverDue(stats)) continue;
        // The triangles were counted when their parts were queued, so the queue must be drawn
        // before the flush that marks them as handed over.
        SubmitParts(stats);
        HandOverIfDue(stats);
    }
    SubmitParts(stats);
}

// Draws and empties the queued ranges, counting them as one draw call. Does nothing when no part
// was in view or the last ones have just gone out.
void SceneRenderer::SubmitParts(RenderStats& stats) {
    if (partCounts_.empty()) return;
    MultiDrawElements(GL_TRIANGLES, partCounts_.data(), GL_UNSIGNED_INT, partStarts_.data(), static_cast<GLsizei>(partCounts_.size()));
    ++stats.drawCalls;
    partCounts_.clear();
    partStarts_.clear();
}

// Picks the items this camera sees, then sets up the material and submits them. The early returns
// come before any GL state is touched.
void SceneRenderer::DrawBatch(const Batch& batch, const Camera& camera, const mat4& viewProjection, RenderStats& stats) {
    const GpuMesh& gpu = meshes_->Get(batch.mesh);
    if (gpu.indexCount == 0) return;
    const FrustumPlanes planes = PlanesOf(viewProjection);
    scratch_.clear();
    for (const Item& item : batch.items) {
        // Items on layers the camera leaves out are not counted as culled.
        if (!LayerMask::Contains(camera.cullingMask, item.layer)) continue;
        // The sphere sits at the model's origin. A mesh radius of 2 at a largest scale of 3 is
        // tested as 6, which also covers objects scaled unevenly.
        if (!SphereVisible(planes, vec3(item.model[3]), gpu.boundingRadius * item.scale)) {
            ++stats.culled;
            continue;
        }
        scratch_.push_back({item.model, item.tint});
    }
    if (scratch_.empty()) return;
    const Material& material = *batch.material;
    const vec3 eye = camera.transform().position();
    if (IsBlended(material)) {
        // Far to near, so blended surfaces cover what lies behind them.
        std::sort(scratch_.begin(), scratch_.end(), [eye](const Instance& a, const Instance& b) {
            return glm::distance(vec3(a.model[3]), eye) > glm::distance(vec3(b.model[3]), eye);
        });
    }
    UseMaterial(material, viewProjection, eye);
    Submit(gpu, *batch.mesh, viewProjection, stats);
}

// Draws one merged group with the parent's matrix as the model matrix. Tints are already in the
// vertices, so the uniform is white.
void SceneRenderer::DrawGroup(const Group& group, const Camera& camera, const mat4& viewProjection, RenderStats& stats) {
    if (!LayerMask::Contains(camera.cullingMask, group.key.layer)) return;
    if (!(LargestAxisScaleSquared(group.model) > 1e-12f)) return;  // a parked parent hides its group
    UseMaterial(*group.material, viewProjection, camera.transform().position());
    SetInstance(group.model, vec4(1.0f));
    // The members' spheres are in the parent's space, so the planes must be too.
    const int drawn = group.merged->Draw(PlanesOf(viewProjection * group.model));
    stats.culled += group.merged->culledLastDraw();
    if (drawn == 0) return;
    stats.instances += drawn;
    // Every member is a copy of the same mesh, so the count is its triangles times the members
    // drawn.
    stats.triangles += static_cast<std::uint64_t>(group.mesh->indices.size() / 3) * static_cast<std::uint64_t>(drawn);
    ++stats.drawCalls;
}

bool SceneRenderer::HandOverDue(const RenderStats& stats) const {
    // Draw sets handedOver_ from the same running total, which only grows, so the subtraction
    // cannot go below zero.
    return stats.triangles - handedOver_ >= kHandOverTriangles;
}

void SceneRenderer::HandOverIfDue(const RenderStats& stats) {
    if (!HandOverDue(stats)) return;
    // Sends the queued commands to the driver without waiting for them to finish.
    glFlush();
    handedOver_ = stats.triangles;
}

void SceneRenderer::DrawCamera(const Camera& camera, RenderStats& stats) {
    const vec4 pixels = camera.pixelRect();
    const auto x = static_cast<GLint>(std::lround(pixels.x));
    const auto y = static_cast<GLint>(std::lround(pixels.y));
    const auto w = static_cast<GLsizei>(std::lround(pixels.z));
    const auto h = static_cast<GLsizei>(std::lround(pixels.w));
    // A camera whose area rounds to nothing is skipped before any state changes.
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor, so this keeps a camera's clear inside
    // its own rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        const vec4 c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClearFlags::Depth) {
        // Keeps the colours of earlier cameras but lets this one draw over them whatever their
        // depth. Any other flag leaves both buffers as they are.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    const mat4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    // Opaque surfaces go first to fill the depth buffer, which the blended pass below is then
    // tested against.
    for (const Batch& batch : batches_) {
        if (IsBlended(*batch.material)) continue;
        DrawBatch(batch, camera, viewProjection, stats);
        HandOverIfDue(stats);
    }
    for (const auto& group : groups_) {
        DrawGroup(*group, camera, viewProjection, stats);
        HandOverIfDue(stats);
    }
    for (const Batch& batch : batches_) {
        if (!IsBlended(*batch.material)) continue;
        DrawBatch(batch, camera, viewProjection, stats);
        HandOverIfDue(stats);
    }
    // Unbound so that index buffers bound later do not change the last mesh's vertex array.
    glBindVertexArray(0);
    effects_.Draw(camera, viewProjection, effectLists_, stats);
    glDisable(GL_SCISSOR_TEST);
}

void SceneRenderer::Draw(vec2 targetSize, RenderStats& stats) {
    // Clearing is a whole pass on software renderers: skip it when the first camera clears
    // the whole screen anyway.
    const bool firstClearsAll = !cameras_.empty() && cameras_.front()->clearFlags == CameraClearFlags::SolidColor &&
                                cameras_.front()->rect == vec4(0.0f, 0.0f, 1.0f, 1.0f);
    glViewport(0, 0, static_cast<GLsizei>(targetSize.x), static_cast<GLsizei>(targetSize.y));
    // The statistics may already hold triangles from before this call, so the hand-over count
    // starts from their present value.
    handedOver_ = stats.triangles;
    if (!firstClearsAll) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    // A surface at exactly the same depth as an earlier one passes, so the later draw shows.
    glDepthFunc(GL_LEQUAL);
    // Meshes wind front faces so that (b - a) x (c - a) points outwards; through the
    // left-handed projection such faces run clockwise on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    for (const Camera* camera : cameras_) DrawCamera(*camera, stats);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Depth clears obey the mask, and a blended material may have left it off; without this the
    // next frame's clear would not reset the depth.
    glDepthMask(GL_TRUE);
    // Runs after the last camera, when no reference into the mesh cache is in use any more.
    meshes_->Collect();
}

}  // namespace engine
