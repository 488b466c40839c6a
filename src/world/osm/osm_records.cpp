/*
 * Ties the records of the road and building exports to their JSON keys. Both kinds of way hold
 * `OsmNodeJson` records, so the limits on coordinates stand in one place and hold for roads and
 * footprints alike. Numeric tags such as `lanes` and `width` stay text here, and the converter
 * parses them.
 */
#include "world/osm/osm_records.h"

#include "platform/core/json.h"

namespace gravlin::Morvenda::OSM {

void OsmNodeJson::MapFields(JsonFields& json) {
    json("osm_node_id", osm_node_id);
    json("lat", lat);
    json("lon", lon);
    json("ele", ele);
    // The limits below apply to values just read, so they must follow the mapping above. Writing
    // ends here and is never refused.
    if (!json.IsReading()) return;
    constexpr float kHighestElevation = 20'000;  // m
    // The limits themselves pass: a latitude of -90 or 90 is taken, 90.5 is not.
    if (std::abs(lat) > 90) json.Reject("lat", "is not on Earth");
    if (std::abs(lon) > 180) json.Reject("lon", "is not on Earth");
    if (std::abs(ele) > kHighestElevation) json.Reject("ele", "is not on Earth");
}

void OsmRoadJson::MapFields(JsonFields& json) {
    json("osm_way_id", osm_way_id);
    json("name", name);
    json("highway", highway);
    json("surface", surface);
    json("ref_field", ref_field);
    json("lanes", lanes);
    json("maxspeed", maxspeed);
    json("width", width);
    json("nodes", nodes);
}

void RoadMetadata::MapFields(JsonFields& json) {
    json("source_file", source_file);
    json("total_nodes", total_nodes);
    json("road_ways", road_ways);
    json("generated_at", generated_at);
}

void OsmRoadExport::MapFields(JsonFields& json) {
    json("metadata", metadata);
    json("roads", roads);
}

void OsmBuildingJson::MapFields(JsonFields& json) {
    json("osm_way_id", osm_way_id);
    json("building_type", building_type);
    json("building_levels", building_levels);
    json("building_colour", building_colour);
    json("name", name);
    json("amenity", amenity);
    json("shop", shop);
    json("nodes", nodes);
}

void BuildingMetadata::MapFields(JsonFields& json) {
    json("source_file", source_file);
    json("total_buildings", total_buildings);
    json("generated_at", generated_at);
}

void OsmBuildingExport::MapFields(JsonFields& json) {
    json("metadata", metadata);
    json("buildings", buildings);
}

}  // namespace gravlin::Morvenda::OSM
