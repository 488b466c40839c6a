// Ground of four textures, weighted by the vertex colour: road, grass, dirt, rock.
// They are laid on the world's ground plane, so that ribbons, junctions and open ground meet without a seam.
#include "include/surface.glsl"

VARYING vec2 vGroundUv; // grass, dirt and rock
VARYING vec2 vRoadUv;

#ifdef VERTEX_STAGE
uniform float _TileScaleU; // m that one repeat of grass, dirt or rock covers
uniform float _TileScaleV; // the same for the road

// The repeats are worked out here, where a uniform costs nothing.
vec3 Displace(vec3 worldPosition) {
    vGroundUv = worldPosition.xz / _TileScaleU;
    vRoadUv = worldPosition.xz / _TileScaleV;
    return worldPosition;
}
#else
uniform sampler2D _RoadTex;
uniform sampler2D _GrassTex;
uniform sampler2D _DirtTex;
uniform sampler2D _RockTex;

const float kRaggedness = 0.7; // how far a texture's alpha, its relief, pushes its border
const float kOverlap = 0.12;   // the difference in weight within which two textures mix

vec4 Albedo() {
    // A variant leaves out the textures that weigh nothing wherever it is used.
#ifdef GRASS_AND_DIRT
    vec4 road = vec4(0.0), grass = texture(_GrassTex, vGroundUv), rock = vec4(0.0);
#elif defined(ROAD_AND_DIRT)
    vec4 road = texture(_RoadTex, vRoadUv), grass = vec4(0.0), rock = vec4(0.0);
#else
    vec4 road = texture(_RoadTex, vRoadUv), grass = texture(_GrassTex, vGroundUv), rock = texture(_RockTex, vGroundUv);
#endif
    vec4 dirt = texture(_DirtTex, vGroundUv);

    // The strongest wins rather than all fading together: tarmac crumbles into dust, and grass grows in clumps.
    vec4 weights = vColor * (1.0 + kRaggedness * 2.0 * (vec4(road.a, grass.a, dirt.a, rock.a) - 0.5));
    weights = max(weights - (max(max(weights.x, weights.y), max(weights.z, weights.w)) - kOverlap), 0.0);
    return vec4(mat4x3(road.rgb, grass.rgb, dirt.rgb, rock.rgb) * weights / dot(weights, vec4(1.0)), 1.0);
}
#endif
