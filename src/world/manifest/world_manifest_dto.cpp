/*
 * Ties the fields of each manifest record to their JSON keys, with one `MapFields` per record. The
 * same mapping serves both directions, so a key changed here changes what is read and what is
 * saved. `WorldManifestDto` is the root, and its lists and optional parts lead down to the smaller
 * records, such as a road to its nodes. No value is checked here: required names are left to
 * `Validate`, and the shape of a position to the build.
 */
#include "world/manifest/world_manifest_dto.h"

#include "platform/core/json.h"

namespace gravlin::Morvenda::WorldManifest {

void AssetReferenceDto::MapFields(JsonFields& json) {
    json("asset_id", asset_id);
    json("asset_path", asset_path);
}

void TextureLayerDto::MapFields(JsonFields& json) {
    json("material_id", material_id);
    json("mask_asset", mask_asset);
}

void TerrainManifestDto::MapFields(JsonFields& json) {
    json("heightmap_asset", heightmap_asset);
    json("size_x", size_x);
    json("size_z", size_z);
    json("max_height", max_height);
    json("texture_layers", texture_layers);
}

// The node id is a number here, while a road's `osm_way_id` is text. Changing either type would
// change the form of the saved file.
void NodeManifestDto::MapFields(JsonFields& json) {
    json("osm_node_id", osm_node_id);
    json("position", position);
    json("handle_in", handle_in);
    json("handle_out", handle_out);
}

void RoadManifestDto::MapFields(JsonFields& json) {
    json("id", id);
    json("profile_id", profile_id);
    json("osm_way_id", osm_way_id);
    json("generation_version", generation_version);
    json("surface_type", surface_type);
    json("friction_coefficient", friction_coefficient);
    json("drift_grip_override", drift_grip_override);
    json("camber_angle", camber_angle);
    json("nodes", nodes);
    json("speed_limit_kmh", speed_limit_kmh);
    json("lane_count", lane_count);
    json("barrier_type", barrier_type);
    json("generate_waypoints", generate_waypoints);
}

// Properties are a list of such pairs rather than one JSON object, so their order and any repeated
// key survive in the vector.
void PropertyDto::MapFields(JsonFields& json) {
    json("key", key);
    json("value", value);
}

void ObjectManifestDto::MapFields(JsonFields& json) {
    json("instance_id", instance_id);
    json("asset_id", asset_id);
    json("position", position);
    json("rotation_euler", rotation_euler);
    json("scale", scale);
    json("tags", tags);
    json("properties", properties);
}

void ZoneManifestDto::MapFields(JsonFields& json) {
    json("zone_id", zone_id);
    json("zone_type", zone_type);
    json("bounds_type", bounds_type);
    json("center", center);
    json("extents", extents);
    json("properties", properties);
}

void WaypointManifestDto::MapFields(JsonFields& json) {
    json("node_id", node_id);
    json("position", position);
    json("connections", connections);
    json("speed_limit_kmh", speed_limit_kmh);
    json("lane_index", lane_index);
    json("node_type", node_type);
}

void SpawnPointManifestDto::MapFields(JsonFields& json) {
    json("spawn_id", spawn_id);
    json("position", position);
    json("rotation_euler", rotation_euler);
    json("spawn_type", spawn_type);
}

void LightingManifestDto::MapFields(JsonFields& json) {
    json("sun_direction", sun_direction);
    json("sun_color", sun_color);
    json("sun_intensity", sun_intensity);
    json("ambient_color", ambient_color);
    json("fog_enabled", fog_enabled);
    json("fog_density", fog_density);
    json("time_of_day", time_of_day);
}

// The entry point for a whole manifest. `terrain` and `lighting` are optional, and `BuildWorld`
// takes their steps only if they hold a value, so an absent one must stay distinct from one full
// of defaults.
void WorldManifestDto::MapFields(JsonFields& json) {
    json("manifest_version", manifest_version);
    json("world_id", world_id);
    json("world_name", world_name);
    json("author", author);
    json("created_at", created_at);
    // `SaveToJson` overwrites this one just before writing, whereas `created_at` goes out as it
    // stands.
    json("updated_at", updated_at);
    json("terrain", terrain);
    json("roads", roads);
    json("objects", objects);
    json("zones", zones);
    json("waypoints", waypoints);
    json("spawn_points", spawn_points);
    json("lighting", lighting);
    json("asset_references", asset_references);
}

}  // namespace gravlin::Morvenda::WorldManifest
