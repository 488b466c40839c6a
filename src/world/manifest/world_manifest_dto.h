#pragma once

// The records of a world manifest. Each field is named as its key in the file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gravlin {
class JsonFields;
}

namespace gravlin::Morvenda::WorldManifest {

/// x, y and z as the file has them; the build refuses one that is short.
using Triple = std::vector<float>;

/// Where the template of a prop is to be found among the resources.
struct AssetReferenceDto {
    std::string asset_id;
    std::string asset_path;

    void MapFields(JsonFields& json);
};

struct TextureLayerDto {
    std::string material_id;
    std::string mask_asset;

    void MapFields(JsonFields& json);
};

/// Its presence asks for terrain beside the roads; its fields are only carried.
struct TerrainManifestDto {
    std::string heightmap_asset;
    int size_x = 0;
    int size_z = 0;
    float max_height = 0;
    std::vector<TextureLayerDto> texture_layers;

    void MapFields(JsonFields& json);
};

/// One knot of a road; the handles are offsets from its position.
struct NodeManifestDto {
    int64_t osm_node_id = 0;
    Triple position;
    Triple handle_in;
    Triple handle_out;

    void MapFields(JsonFields& json);
};

struct RoadManifestDto {
    std::string id;
    std::string profile_id;
    std::string osm_way_id;  ///< decimal; only with one are the surface fields applied, to the first span
    int generation_version = 1;
    std::string surface_type = "Unknown";
    float friction_coefficient = 1;
    float drift_grip_override = 0;
    float camber_angle = 0;
    std::vector<NodeManifestDto> nodes;
    float speed_limit_kmh = 0;
    int lane_count = 0;
    std::string barrier_type;
    bool generate_waypoints = false;

    void MapFields(JsonFields& json);
};

struct PropertyDto {
    std::string key;
    std::string value;

    void MapFields(JsonFields& json);
};

struct ObjectManifestDto {
    std::string instance_id;
    std::string asset_id;
    Triple position;
    Triple rotation_euler;
    Triple scale;
    std::vector<std::string> tags;  ///< the first becomes the object's tag
    std::vector<PropertyDto> properties;

    void MapFields(JsonFields& json);
};

struct ZoneManifestDto {
    std::string zone_id;
    std::string zone_type;
    std::string bounds_type;
    Triple center;
    Triple extents;
    std::vector<PropertyDto> properties;

    void MapFields(JsonFields& json);
};

struct WaypointManifestDto {
    std::string node_id;
    Triple position;
    std::vector<std::string> connections;  ///< ids of the waypoints that this one leads to
    float speed_limit_kmh = 0;
    int lane_index = 0;
    std::string node_type;

    void MapFields(JsonFields& json);
};

struct SpawnPointManifestDto {
    std::string spawn_id;
    Triple position;
    Triple rotation_euler;
    std::string spawn_type;

    void MapFields(JsonFields& json);
};

struct LightingManifestDto {
    Triple sun_direction;
    std::string sun_color;
    float sun_intensity = 0;
    std::string ambient_color;
    bool fog_enabled = false;
    float fog_density = 0;
    std::string time_of_day;

    void MapFields(JsonFields& json);
};

/// A whole world. Positions are world metres, rotations Euler degrees.
struct WorldManifestDto {
    std::string manifest_version = "1.0";
    std::string world_id;
    std::string world_name;
    std::string author;
    std::string created_at;
    std::string updated_at;
    std::optional<TerrainManifestDto> terrain;
    std::vector<RoadManifestDto> roads;
    std::vector<ObjectManifestDto> objects;
    std::vector<ZoneManifestDto> zones;
    std::vector<WaypointManifestDto> waypoints;
    std::vector<SpawnPointManifestDto> spawn_points;
    std::optional<LightingManifestDto> lighting;
    std::vector<AssetReferenceDto> asset_references;

    void MapFields(JsonFields& json);
};

}  // namespace gravlin::Morvenda::WorldManifest
