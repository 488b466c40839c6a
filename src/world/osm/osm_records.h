#pragma once

// The records of the two map exports, roads and buildings. Each field is named as its key in the file.

#include <cstdint>
#include <string>
#include <vector>

namespace gravlin {
class JsonFields;
}

namespace gravlin::Morvenda::OSM {

struct OsmNodeJson {
    std::string osm_node_id;
    double lat = 0;  ///< degrees
    double lon = 0;  ///< degrees
    float ele = 0;   ///< m

    void MapFields(JsonFields& json);
};

/// One way. Every tag is text, as in the map data.
struct OsmRoadJson {
    std::string osm_way_id;
    std::string name;
    std::string highway;
    std::string surface;
    std::string ref_field;
    std::string lanes;
    std::string maxspeed;
    std::string width;
    std::vector<OsmNodeJson> nodes;

    void MapFields(JsonFields& json);
};

struct RoadMetadata {
    std::string source_file;
    int64_t total_nodes = 0;
    int64_t road_ways = 0;
    std::string generated_at;

    void MapFields(JsonFields& json);
};

struct OsmRoadExport {
    RoadMetadata metadata;
    std::vector<OsmRoadJson> roads;

    void MapFields(JsonFields& json);
};

struct OsmBuildingJson {
    std::string osm_way_id;
    std::string building_type;
    std::string building_levels;
    std::string building_colour;
    std::string name;
    std::string amenity;
    std::string shop;
    std::vector<OsmNodeJson> nodes;  ///< the footprint, in order

    void MapFields(JsonFields& json);
};

struct BuildingMetadata {
    std::string source_file;
    int64_t total_buildings = 0;
    std::string generated_at;

    void MapFields(JsonFields& json);
};

struct OsmBuildingExport {
    BuildingMetadata metadata;
    std::vector<OsmBuildingJson> buildings;

    void MapFields(JsonFields& json);
};

}  // namespace gravlin::Morvenda::OSM
