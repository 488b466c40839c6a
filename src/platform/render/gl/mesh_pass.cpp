/*
 * Draws batches of meshes for the picture or for shadows. Draw packs the instances of all batches
 * into one buffer, then walks the batches in the same order: UseMaterial picks or builds a shader
 * variant and sets its uniforms and state, BindMesh binds the vertex array, PointAtInstances aims
 * it at the batch's share, and one instanced call follows. The first item speaks for its batch, so
 * the items must agree on mesh, part, material and mirroring. packedLamps is scratch space that
 * PackLamps fills and UseMaterial sends.
 */
#include "platform/render/gl/mesh_pass.h"

#include <fmt/core.h>

#include "platform/render/gl/device_mesh.h"
#include "platform/render/gl/device_texture.h"
#include "platform/render/material.h"
#include "platform/render/quality.h"

namespace gravlin::gl {
namespace {

// Each value is a bit position in a variant's features and also an index into kFeatureNames, so
// both lists must keep the same order.
enum Feature {
    kBaseMap,
    kDetailMap,
    kGlossy,
    kEmissive,
    kCutout,
    kBlended,
    kAdditive,
    kMultiply,
    kShapes,
    kCoarse,
    kPixelLamps,
    kDepthOnly
};
constexpr const char* kFeatureNames[] = {"BASE_MAP", "DETAIL_MAP", "GLOSSY", "EMISSIVE", "CUTOUT",      "BLENDED",
                                         "ADDITIVE", "MULTIPLY",   "SHAPES", "COARSE",   "PIXEL_LAMPS", "DEPTH_ONLY"};
// SurfaceProgram strikes these from the material's own properties. GL lists an array under its
// first element, hence lamps[0].
constexpr std::string_view kStandardUniforms[] = {"baseColor", "tiling",  "placement", "finish",   "emission",
                                                  "lamps[0]",  "baseMap", "detailMap", "shadowMap"};
// Must stay in rising order for the search in PackLamps. Rounding up to these few sizes limits how
// many programs are built.
constexpr int kLampCounts[] = {0, 2, 4, 8, 12, 16};
/// The share of its distance by which each decal layer is drawn nearer than it is.
constexpr float kDecalPull = 0.0005f;
/// m². Over larger triangles than this, lamps and haze have to be worked out for each pixel.
constexpr float kCoarseTriangle = 1.5f;
/// As many lamps as fit among a software renderer's varyings; see assets/shaders/include/surface.glsl.
constexpr int kMostRelayedLamps = 8;

// Judges scale by how much longer the box's diagonal is in the world than in the mesh. Area grows
// with its square: a mean of 0.1 m² at scale 4 gives 1.6, which is coarse.
bool IsCoarse(const DrawList::Item& item) {
    const float scale = Length(item.sight.bounds.Size()) / Length(item.mesh->LocalBounds().Size());
    return item.mesh->MeanTriangleArea() * scale * scale > kCoarseTriangle;
}

unsigned FeaturesOf(const DrawList::Item& item, MeshPass::Purpose purpose, int lamps) {
    const Material& material = *item.material;
    const bool cutout = material.blend == Blend::Cutout, textured = material.texture != nullptr;
    const unsigned shape = cutout << kCutout | !item.mesh->shapes.empty() << kShapes;
    // Depth needs only what changes the outline. A textured cutout without shapes sets bits 0, 4
    // and 11, which makes 2065.
    if (purpose == MeshPass::Purpose::Shadow) return shape | 1 << kDepthOnly | (cutout && textured) << kBaseMap;

    const bool glossy = material.gloss > 0, coarse = IsCoarse(item);
    // Unlit items arrive with no lamps, so they never ask for the per-pixel variant.
    const bool pixelLamps = lamps > 0 && (coarse || (glossy && Quality::Settings().lampHighlights));
    return shape | textured << kBaseMap | (material.detail != nullptr) << kDetailMap | glossy << kGlossy |
           (Rgb(material.emission) != Vec3(0)) << kEmissive | material.IsBlended() << kBlended |
           (material.blend == Blend::Additive) << kAdditive | (material.blend == Blend::Multiply) << kMultiply |
           coarse << kCoarse | pixelLamps << kPixelLamps;
}

void SetBlend(Blend blend) {
    // In all three modes the last two factors leave the target's alpha as it was. Other modes keep
    // the factors set before.
    if (blend == Blend::Alpha) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    if (blend == Blend::Additive) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    // The target is scaled by source + 1 - alpha: grey 0.5 with alpha 1 halves it, black with
    // alpha 0 leaves it unchanged.
    if (blend == Blend::Multiply) glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

void SetProperties(const std::vector<Program::Uniform>& uniforms, const Material& material) {
    int unit = kFirstFreeUnit;
    for (const auto& [name, location, type] : uniforms) {
        // A value set on the material wins over the global one of the same name.
        const ShaderValues& values = material.properties.Find(name) ? material.properties : Shader::Globals();
        const Vec4 vector = values.GetVector(name);
        if (type == GL_FLOAT) glUniform1f(location, values.GetFloat(name));
        if (type == GL_FLOAT_VEC2) glUniform2fv(location, 1, &vector.x);
        if (type == GL_FLOAT_VEC3) glUniform3fv(location, 1, &vector.x);
        if (type == GL_FLOAT_VEC4) glUniform4fv(location, 1, &vector.x);
        if (type == GL_SAMPLER_2D) {
            BindTexture(unit, values.GetTexture(name).get());
            // Each sampler takes the next unit, so no two properties share one.
            glUniform1i(location, unit++);
        }
    }
}

}  // namespace

std::string MeshPass::Variant::Defines() const {
    // Only coarse items without gloss relay lamps, and only on a software renderer. With 12 lamps,
    // RELAYED_LAMPS is then 8.
    const bool relays = features >> kCoarse & 1 && !(features >> kGlossy & 1) && IsSoftware();
    std::string defines = fmt::format("#define LAMPS {}\n#define RELAYED_LAMPS {}\n#define SHADOW_TAPS {}\n", lamps,
                                      relays ? std::min(lamps, kMostRelayedLamps) : 0, shadowTaps);
    for (size_t feature = 0; feature < std::size(kFeatureNames); ++feature) {
        if (features >> feature & 1) defines += fmt::format("#define {}\n", kFeatureNames[feature]);
    }
    return defines;
}

// A shader name that does not exist falls back to the lit shader. Locations are looked up once
// here, not at each draw.
MeshPass::SurfaceProgram::SurfaceProgram(const Variant& variant)
    : Program(Shader::FileName(Shader::Exists(variant.shader) ? variant.shader : Shader::kLit), variant.Defines()),
      baseColor(Location("baseColor")),
      tiling(Location("tiling")),
      placement(Location("placement")),
      finish(Location("finish")),
      emission(Location("emission")),
      lamps(Location("lamps")),
      properties(Uniforms()) {
    // Otherwise SetProperties would overwrite what UseMaterial sets with values looked up by the
    // same names.
    std::erase_if(properties,
                  [](const Uniform& uniform) { return std::ranges::count(kStandardUniforms, uniform.name); });
}

void MeshPass::SendInstances(std::span<const DrawList::Batch> batches) {
    instances.clear();
    for (const DrawList::Batch& batch : batches) {
        for (const DrawList::Item* item : batch.items) {
            // The last row of a matrix that only moves, turns and scales is 0, 0, 0, 1, so three
            // rows are enough.
            const Mat4 rows = glm::transpose(item->instance.matrix);
            instances.push_back({{rows[0], rows[1], rows[2]}, item->instance.tint, item->instance.shapeWeights});
        }
    }
    Fill(GL_ARRAY_BUFFER, instanceBuffer, instances);
}

// Starts a batch at its own instances by shifting the attribute offsets. The mesh's vertex array
// must be bound, as it records them. An instance takes 80 bytes, so with first = 10 the tint is
// read from 800 + 48 = 848.
void MeshPass::PointAtInstances(size_t first, bool withShapes) const {
    static_assert(sizeof(DeviceInstance) == (kShapeWeights - kObjectRows + 1) * sizeof(Vec4));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (int location = kObjectRows; location <= (withShapes ? kShapeWeights : kTint); ++location) {
        const size_t offset = first * sizeof(DeviceInstance) + (location - kObjectRows) * sizeof(Vec4);
        SetAttribute(location, 4, GL_FLOAT, sizeof(DeviceInstance), offset, 1);
    }
}

// Writes three vectors for each lamp that reaches the bounds, then pads to a size in kLampCounts:
// 5 lamps make 15 vectors, the count becomes 8 and the list grows to 24.
int MeshPass::PackLamps(const View& view, const Bounds& bounds) {
    packedLamps.clear();
    for (const Lamp& lamp : view.lamps) {
        if (!lamp.Reaches(bounds)) continue;
        packedLamps.insert(packedLamps.end(),
                           {{lamp.position, 1 / (lamp.range * lamp.range)}, {lamp.color, 0}, lamp.cone});
    }
    const int count = *std::ranges::lower_bound(kLampCounts, static_cast<int>(packedLamps.size() / 3));
    // As a lamp's first vector this puts it 10 km down with a range of 1 m, out of reach of the
    // scene.
    const Vec4 darkAndFarAway(0, -1e4f, 0, 1);
    packedLamps.resize(count * 3, darkAndFarAway);
    return count;
}

bool MeshPass::UseMaterial(const DrawList::Batch& batch, Purpose purpose, const View& view) {
    const DrawList::Item& item = *batch.items.front();
    const Material& material = *item.material;
    // Anything unlit gets no lamps and no shadow taps, and so shares simpler variants.
    const bool lit =
        purpose == Purpose::Picture && material.shader != Shader::kUnlit && material.blend != Blend::Multiply;
    const int lamps = lit ? PackLamps(view, batch.bounds) : 0;
    const Variant variant{material.shader, FeaturesOf(item, purpose, lamps), lamps,
                          lit && item.sight.receives ? Quality::Settings().shadowTaps : 0};
    // The variant is both key and constructor argument; a program is built only when the key is
    // new.
    const SurfaceProgram& program = programs.try_emplace(variant, variant).first->second;
    if (!program.Use()) return false;

    const Vec3 emission = ToLinear(Rgb(material.emission));
    glUniform4fv(program.baseColor, 1, &material.color.r);
    glUniform4f(program.tiling, material.tiling.x, material.tiling.y, material.offset.x, material.offset.y);
    // Layer 2, for example, is pulled nearer by 0.001 of its distance.
    glUniform2f(program.placement, material.decalLayer * kDecalPull, material.twoSided);
    glUniform4f(program.finish, material.gloss, material.metallic,
                material.glow + material.nightGlow * view.daylight.night, 1 / material.detailSize);
    glUniform3fv(program.emission, 1, &emission.x);
    if (variant.lamps > 0) glUniform4fv(program.lamps, packedLamps.size(), &packedLamps[0].x);
    if (material.texture) BindTexture(kBaseUnit, material.texture.get());
    if (material.detail) BindTexture(kDetailUnit, material.detail.get());
    SetProperties(program.properties, material);

    SetBlend(material.blend);
    SetEnabled(GL_CULL_FACE, !material.twoSided);
    // Mirroring reverses the winding of every triangle, so without this the culling would remove
    // the front faces.
    glFrontFace(item.instance.IsMirrored() ? GL_CCW : GL_CW);
    return true;
}

void MeshPass::Draw(std::span<const DrawList::Batch> batches, Purpose purpose, const View& view,
                    Graphics::Statistics& stats) {
    SendInstances(batches);
    size_t nextInstance = 0;
    for (const DrawList::Batch& batch : batches) {
        const DrawList::Item& item = *batch.items.front();
        // Moves on before a batch can be skipped, so later ones still find their instances: sizes
        // 3, 2 and 4 start at 0, 3 and 5.
        const size_t first = std::exchange(nextInstance, nextInstance + batch.items.size());
        if (!UseMaterial(batch, purpose, view) || !BindMesh(*item.mesh)) continue;
        PointAtInstances(first, !item.mesh->shapes.empty());
        const Mesh::SubMesh part = item.mesh->GetSubMesh(item.subMesh);
        // The start is given in bytes: firstIndex 6 becomes 24.
        glDrawElementsInstanced(GL_TRIANGLES, part.indexCount, GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(part.firstIndex * sizeof(uint32_t)), batch.items.size());
        ++stats.drawCalls;
        stats.triangles += part.indexCount / 3 * batch.items.size();
    }
    // UseMaterial may have left culling on, and it should not carry over into whatever is drawn
    // next.
    glDisable(GL_CULL_FACE);
}

}  // namespace gravlin::gl
