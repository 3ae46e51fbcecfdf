/*
 * Builds satellites out of coloured boxes and delivers them either as a scene prefab or as an icon
 * drawn in software. A path is parsed into a galaxy and a name, Design turns those into scaled
 * boxes and a lamp colour, and MakeSatelliteMesh merges the boxes into one mesh. The prefab route
 * keeps that mesh for its instances, while the icon route turns, lights and rasterises it on a
 * small canvas with a depth buffer. A path that fails to parse or names an unknown kind ends as
 * null.
 */
#include "assets/satellite_model.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "assets/galaxy_art.h"
#include "assets/seeded_random.h"
#include "engine/render/billboard.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/world.h"

namespace assets {
namespace {

using engine::vec2;
using engine::vec3;
using engine::vec4;

constexpr std::string_view kModelPrefix = "Prefabs/Satellite/";
constexpr std::string_view kIconPrefix = "Sprites/Satellite/";
// The parts are laid out for a span of 1.6; the model is that times this.
constexpr float kPartScale = kSatelliteSpan / 1.6f;

enum class Kind { Probe, Relay, Observatory, Beacon };

// Matches the whole name, case included. No match stops the design, so a new kind needs an entry
// here as well as a case in Build.
std::optional<Kind> KindOf(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Kind>, 4> kinds{{{"Satellite_Probe", Kind::Probe},
                                                                             {"Satellite_Relay", Kind::Relay},
                                                                             {"Satellite_Observatory", Kind::Observatory},
                                                                             {"Satellite_Beacon", Kind::Beacon}}};
    for (const auto& [kindName, kind] : kinds) {
        if (kindName == name) return kind;
    }
    return std::nullopt;
}

struct Named {
    int galaxy = 0;
    // A view into the parsed path, valid only while that text lives.
    std::string_view name;
};

// "{g}/{name}" after a prefix, when g is a galaxy of the game.
std::optional<Named> Parse(std::string_view path, std::string_view prefix) {
    if (path.substr(0, prefix.size()) != prefix) return std::nullopt;
    const std::string_view rest = path.substr(prefix.size());
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    int galaxy = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + slash, galaxy);
    // The number must fill all the text before the slash: "3/" passes, while "3x/", "/" and "7/"
    // are refused. The name after it is left for KindOf to judge.
    if (error != std::errc{} || end != rest.data() + slash || galaxy < 1 || galaxy > 6) return std::nullopt;
    return Named{galaxy, rest.substr(slash + 1)};
}

// The colours of one satellite: gold foil, solar panels in the galaxy's hue, white trim, a lamp.
struct Palette {
    vec3 foil, panel, trim, lamp;

    // Takes one number from the stream, for the foil. Design calls this before Build, and swapping
    // them would change the proportions of every satellite.
    static Palette Of(int galaxy, SeededRandom& random) {
        const vec3 hue = GalaxyHue(galaxy);
        return {glm::mix(vec3(0.86f, 0.64f, 0.22f), vec3(0.75f, 0.72f, 0.68f), random.Range(0.0f, 0.35f)),
                glm::mix(vec3(0.10f, 0.18f, 0.45f), hue, 0.35f), vec3(0.82f, 0.84f, 0.88f), hue};
    }
};

// Two solar wings on the x axis, `reach` from the centre to their inner edges.
void AddWings(std::vector<SatelliteBox>& parts, float reach, vec2 wing, float z, const Palette& colours) {
    for (const float side : {-1.0f, 1.0f}) {
        // The panel's inner edge sits at `reach`: with a reach of 0.24 and a width of 0.5 its
        // centre is at 0.49 and it spans 0.24 to 0.74. The second wing value is the depth along z.
        parts.push_back({vec3(side * (reach + wing.x * 0.5f), 0.0f, z), vec3(wing.x, 0.025f, wing.y), colours.panel});
        // The strut covers the outer half of the reach, 0.12 to 0.24 in the same example, so it
        // ends where the panel begins.
        parts.push_back({vec3(side * reach * 0.75f, 0.0f, z), vec3(reach * 0.5f, 0.03f, 0.03f), colours.trim});
    }
}

// Both proportions are drawn before the switch, so each kind uses the same two numbers in the same
// order. Sizes here are in layout units, and Design scales them afterwards.
std::vector<SatelliteBox> Build(Kind kind, SeededRandom& random, const Palette& colours) {
    const float s = random.Range(0.9f, 1.1f);  // body
    const float p = random.Range(0.85f, 1.1f);  // wings
    std::vector<SatelliteBox> parts;
    switch (kind) {
        case Kind::Probe:
            parts.push_back({vec3(0.0f), vec3(0.36f * s), colours.foil});
            // The mast stands on the body's top face: with s at 1 it runs from 0.18 to 0.48.
            parts.push_back({vec3(0.0f, 0.18f * s + 0.15f, 0.0f), vec3(0.03f, 0.3f, 0.03f), colours.trim});
            AddWings(parts, 0.24f * s, vec2(0.5f * p, 0.3f), 0.0f, colours);
            break;
        case Kind::Relay:
            parts.push_back({vec3(0.0f), vec3(0.3f, 0.42f, 0.3f) * s, colours.foil});
            // With s at 1 the plate fills z 0.15 to 0.19, its back touching the body's front face.
            // The rod after it starts at 0.18, slightly inside the plate, so no gap shows.
            parts.push_back({vec3(0.0f, 0.0f, 0.17f * s), vec3(0.62f * p, 0.62f * p, 0.04f), colours.trim});
            parts.push_back({vec3(0.0f, 0.0f, 0.17f * s + 0.16f), vec3(0.04f, 0.04f, 0.3f), colours.foil});
            AddWings(parts, 0.2f * s, vec2(0.38f * p, 0.22f), -0.05f, colours);
            break;
        case Kind::Observatory:
            parts.push_back({vec3(0.0f), vec3(0.3f, 0.3f, 0.9f) * s, colours.trim});
            // The rim starts exactly at the tube's front end, 0.45 times s, and adds 0.06 to its
            // length.
            parts.push_back({vec3(0.0f, 0.0f, 0.45f * s + 0.03f), vec3(0.36f * s, 0.36f * s, 0.06f), colours.foil});
            AddWings(parts, 0.2f * s, vec2(0.5f * p, 0.28f), -0.2f * s, colours);
            break;
        case Kind::Beacon: {
            parts.push_back({vec3(0.0f), vec3(0.3f * s), colours.foil});
            const float arm = 0.5f * p;
            // Three bars cross at the centre, one per axis, with a lamp-coloured cube centred on
            // each end. With p at 1 a bar is 1.0 long and its tips sit at -0.5 and 0.5.
            for (int axis = 0; axis < 3; ++axis) {
                vec3 bar(0.05f);
                bar[axis] = 2.0f * arm;
                parts.push_back({vec3(0.0f), bar, colours.trim});
                for (const float side : {-1.0f, 1.0f}) {
                    vec3 tip(0.0f);
                    tip[axis] = side * arm;
                    parts.push_back({tip, vec3(0.1f), colours.lamp});
                }
            }
            break;
        }
    }
    return parts;
}

// The mesh and material are made once and captured by the prefab, so its instances share them. The
// function inside runs per instance and creates the objects.
std::shared_ptr<engine::Prefab> ModelPrefab(std::string name, std::vector<SatelliteBox> parts, vec3 lamp) {
    auto mesh = MakeSatelliteMesh(parts);
    auto material = engine::Material::Make(engine::Shading::Lit, vec4(1.0f));
    return std::make_shared<engine::Prefab>([name = std::move(name), mesh, material, lamp](engine::World& world)
                                                -> engine::GameObject& {
        engine::GameObject& root = world.CreateObject(name);
        // The halo sits on the root, not on a child, so it can stay visible while the model and
        // lamp are hidden.
        auto* halo = root.AddComponent<engine::Billboard>();
        halo->size = kSatelliteSpan * 0.6f;
        halo->color = vec4(0.6f, 0.72f, 1.0f, 0.3f);
        engine::GameObject& model = world.CreateObject("Model", &root.transform());
        auto* renderer = model.AddComponent<engine::MeshRenderer>();
        renderer->mesh = mesh;
        renderer->material = material;
        engine::GameObject& light = world.CreateObject("Lamp", &root.transform());
        // The part scale is 4.0 / 1.6 = 2.5, which puts the lamp 0.875 above the centre.
        light.transform().SetLocalPosition(vec3(0.0f, 0.35f * kPartScale, 0.0f));
        auto* glow = light.AddComponent<engine::Billboard>();
        glow->size = 0.3f * kPartScale;
        glow->color = vec4(lamp, 0.9f);
        return root;
    });
}

// Flat-shaded triangles with a depth buffer: the icon shows the model as the camera sees it.
class IconCanvas {
public:
    // Larger z is nearer, so depth starts at minus infinity and the first triangle to cover a
    // pixel wins it. Pixels left uncovered stay transparent.
    IconCanvas() : depth_(kPixels * kPixels, -std::numeric_limits<float>::infinity()), rgba_(kPixels * kPixels * 4, 0) {}

    void Fill(const std::array<vec3, 3>& corner, vec3 color) {
        const float area = Edge(corner[0], corner[1], corner[2]);
        // A triangle seen edge-on covers nothing, and its area is about to be used as a divisor.
        if (std::abs(area) < 1e-6f) return;
        const auto [x0, x1] = Span(corner, 0);
        const auto [y0, y1] = Span(corner, 1);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) Plot(corner, area, x, y, color);
        }
    }

    // Gives the pixel buffer away, so call it last, after all the fills.
    std::vector<std::uint8_t> TakePixels() { return std::move(rgba_); }

private:
    static constexpr size_t kPixels = kSatelliteIconPixels;

    // Twice the signed area of the triangle; the sign tells its winding.
    static float Edge(vec3 a, vec3 b, vec3 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

    // The pixel range along one axis, cut to the canvas: -3.2 to 5.1 becomes 0 to 6. A triangle
    // wholly outside gives a reversed range, so the loops in Fill do not run.
    static std::pair<int, int> Span(const std::array<vec3, 3>& corner, int axis) {
        const float low = std::min({corner[0][axis], corner[1][axis], corner[2][axis]});
        const float high = std::max({corner[0][axis], corner[1][axis], corner[2][axis]});
        return {std::max(0, static_cast<int>(std::floor(low))),
                std::min(static_cast<int>(kPixels) - 1, static_cast<int>(std::ceil(high)))};
    }

    void Plot(const std::array<vec3, 3>& corner, float area, int x, int y, vec3 color) {
        const vec3 at(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0.0f);
        // Each weight is the share of the area opposite its corner. Dividing by the signed area
        // makes the weights positive inside for either winding, so back faces are drawn too and
        // the depth test hides them. For corners (0,0), (4,0), (0,4), pixel (0,0) gets 0.75, 0.125
        // and 0.125.
        const float w0 = Edge(corner[1], corner[2], at) / area;
        const float w1 = Edge(corner[2], corner[0], at) / area;
        const float w2 = 1.0f - w0 - w1;
        if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) return;
        const float z = w0 * corner[0].z + w1 * corner[1].z + w2 * corner[2].z;
        const size_t i = static_cast<size_t>(y) * kPixels + static_cast<size_t>(x);
        // On equal depth the earlier triangle keeps the pixel.
        if (z <= depth_[i]) return;
        depth_[i] = z;
        for (int c = 0; c < 3; ++c) {
            rgba_[i * 4 + static_cast<size_t>(c)] =
                static_cast<std::uint8_t>(std::lround(std::clamp(color[c], 0.0f, 1.0f) * 255.0f));
        }
        rgba_[i * 4 + 3] = 255;
    }

    std::vector<float> depth_;
    std::vector<std::uint8_t> rgba_;
};

std::shared_ptr<engine::Sprite> IconOf(const std::vector<SatelliteBox>& parts, std::string_view path) {
    const auto mesh = MakeSatelliteMesh(parts);
    // Seen a little from above and from the side, lit from the upper left.
    const engine::quat view = glm::angleAxis(glm::radians(25.0f), vec3(1.0f, 0.0f, 0.0f)) *
                              glm::angleAxis(glm::radians(-35.0f), vec3(0.0f, 1.0f, 0.0f));
    const vec3 light = glm::normalize(vec3(-0.4f, 0.7f, 0.6f));
    // The small floor keeps the scale finite when there are no parts.
    float extent = 1e-3f;
    std::vector<vec3> turned;
    for (const vec3& position : mesh->positions) {
        turned.push_back(view * position);
        // Measured after turning, so the fit follows the outline the icon really shows.
        extent = std::max({extent, std::abs(turned.back().x), std::abs(turned.back().y)});
    }
    const float half = static_cast<float>(kSatelliteIconPixels) * 0.5f;
    // Leaves a margin: the farthest point lands about 59 pixels from the centre, of the 64
    // available.
    const float scale = half * 0.92f / extent;
    IconCanvas canvas;
    for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
        std::array<vec3, 3> corner;
        for (size_t k = 0; k < 3; ++k) {
            const vec3 p = turned[mesh->indices[t + k]];
            // The y axis is flipped because rows run downwards. Depth stays unscaled, as it is
            // only compared.
            corner[k] = vec3(half + p.x * scale, half - p.y * scale, p.z);
        }
        const std::uint32_t first = mesh->indices[t];
        // The first corner's normal and colour serve the whole triangle. Faces turned away from
        // the light keep 0.35 of their colour.
        const float lit = 0.35f + 0.65f * std::max(0.0f, glm::dot(view * mesh->normals[first], light));
        canvas.Fill(corner, vec3(mesh->colors[first]) * lit);
    }
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::string(path);
    sprite->shape = engine::SpriteShape::Pixels;
    sprite->width = sprite->height = kSatelliteIconPixels;
    sprite->rgba = canvas.TakePixels();
    return sprite;
}

// The parts and the lamp colour of a named satellite; both the model and the icon start here,
// seeded by the model's path, so they always agree.
std::optional<std::pair<std::vector<SatelliteBox>, vec3>> Design(int galaxy, std::string_view name) {
    const auto kind = KindOf(name);
    // The galaxy is checked again because SatelliteParts arrives here without going through Parse.
    if (!kind || galaxy < 1 || galaxy > 6) return std::nullopt;
    SeededRandom random(PathSeed(fmt::format("{}{}/{}", kModelPrefix, galaxy, name)));
    const Palette colours = Palette::Of(galaxy, random);
    std::vector<SatelliteBox> parts = Build(*kind, random, colours);
    // Centres and sizes grow by the same factor, so parts that touch in the layout still touch.
    for (SatelliteBox& part : parts) {
        part.centre *= kPartScale;
        part.size *= kPartScale;
    }
    return std::make_pair(std::move(parts), colours.lamp);
}

}  // namespace

std::vector<SatelliteBox> SatelliteParts(int galaxy, std::string_view name) {
    auto design = Design(galaxy, name);
    return design ? std::move(design->first) : std::vector<SatelliteBox>{};
}

std::shared_ptr<engine::Mesh> MakeSatelliteMesh(const std::vector<SatelliteBox>& parts) {
    const auto cube = engine::MakeCube(1.0f);
    auto mesh = std::make_shared<engine::Mesh>();
    for (const SatelliteBox& part : parts) {
        // Taken before this box's vertices are added: the cube's indices count from zero, so each
        // box shifts them by the vertices already in the mesh.
        const auto base = static_cast<std::uint32_t>(mesh->positions.size());
        for (size_t v = 0; v < cube->positions.size(); ++v) {
            mesh->positions.push_back(part.centre + cube->positions[v] * part.size);
            // Stretching a box along its own axes does not turn its faces, so the normals are
            // copied as they are.
            mesh->normals.push_back(cube->normals[v]);
            mesh->colors.push_back(vec4(part.color, 1.0f));
        }
        for (const std::uint32_t index : cube->indices) mesh->indices.push_back(base + index);
    }
    return mesh;
}

std::shared_ptr<engine::Prefab> MakeSatelliteModel(std::string_view path) {
    const auto named = Parse(path, kModelPrefix);
    auto design = named ? Design(named->galaxy, named->name) : std::nullopt;
    if (!design) return nullptr;
    return ModelPrefab(std::string(named->name), std::move(design->first), design->second);
}

std::shared_ptr<engine::Sprite> MakeSatelliteIcon(std::string_view path) {
    const auto named = Parse(path, kIconPrefix);
    // Only the boxes are used here; the lamp glow and halo belong to the prefab and do not appear
    // in the icon.
    const auto design = named ? Design(named->galaxy, named->name) : std::nullopt;
    return design ? IconOf(design->first, path) : nullptr;
}

void RegisterSatelliteModels(engine::Resources& resources) {
    resources.RegisterFactory(std::string(kModelPrefix), [](std::string_view path) -> std::shared_ptr<engine::Asset> {
        return MakeSatelliteModel(path);
    });
    resources.RegisterFactory(std::string(kIconPrefix), [](std::string_view path) -> std::shared_ptr<engine::Asset> {
        return MakeSatelliteIcon(path);
    });
}

}  // namespace assets
