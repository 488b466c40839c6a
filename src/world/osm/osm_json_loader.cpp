/*
 * Loads the two map exports and picks out the ways that touch a box. Roads and buildings share
 * both steps through templates, and differ only in the record type, the word used in the error and
 * the fewest nodes a way needs. Failures come back in the `Result` and are not logged here.
 */
#include "world/osm/osm_json_loader.h"

#include "platform/core/json.h"
#include "platform/core/text.h"
#include "platform/storage/files.h"

namespace gravlin::Morvenda::OSM {
namespace {

// `kind` only opens the message for an absent file, as in "Buildings JSON file not found: ".
template <class Export>
Result<Export> LoadExport(const std::filesystem::path& path, const std::string& kind) {
    if (!Files::Exists(path)) return Failure{kind + " JSON file not found: " + path.string()};
    const Result<std::string> text = Files::Read(path);
    if (!text) return Failure{text.Error()};
    return FromJson<Export>(*text);
}

// One node inside is enough, and the way is then kept whole, not cut at the edge. The edges count
// as inside: with longitudes 30 to 31, a node at 31 is in. A way that crosses the box without a
// node in it is dropped.
template <class Way>
std::vector<Way> WaysInside(const std::vector<Way>& ways, const Bounds& box, size_t fewestNodes) {
    const auto inside = [&](const OsmNodeJson& node) {
        return node.lon >= box.min.x && node.lon <= box.max.x && node.lat >= box.min.z && node.lat <= box.max.z;
    };
    std::vector<Way> kept;
    for (const Way& way : ways)
        if (way.nodes.size() >= fewestNodes && std::ranges::any_of(way.nodes, inside)) kept.push_back(way);
    return kept;
}

}  // namespace

Result<OsmRoadExport> OsmJsonLoader::Load(const std::filesystem::path& path) {
    return LoadExport<OsmRoadExport>(path, "OSM");
}

std::vector<OsmRoadJson> OsmJsonLoader::FilterByBounds(const OsmRoadExport& data, const Bounds& worldBounds) {
    // A line needs two nodes; the footprints below need three to enclose an area.
    return WaysInside(data.roads, worldBounds, 2);
}

std::vector<OsmRoadJson> OsmJsonLoader::FilterByBoundsAndName(const OsmRoadExport& data, const Bounds& worldBounds,
                                                              std::string_view nameFilter) {
    std::vector<OsmRoadJson> roads = FilterByBounds(data, worldBounds);
    if (nameFilter.empty()) return roads;
    // A way goes only when all three texts fail to match, so the filter "a1" keeps one whose
    // reference is "A12".
    std::erase_if(roads, [&](const OsmRoadJson& road) {
        return !ContainsIgnoreCase(road.name, nameFilter) && !ContainsIgnoreCase(road.highway, nameFilter) &&
               !ContainsIgnoreCase(road.ref_field, nameFilter);
    });
    return roads;
}

Result<OsmBuildingExport> BuildingJsonLoader::Load(const std::filesystem::path& path) {
    return LoadExport<OsmBuildingExport>(path, "Buildings");
}

std::vector<OsmBuildingJson> BuildingJsonLoader::FilterByBounds(const OsmBuildingExport& data,
                                                                const Bounds& worldBounds) {
    return WaysInside(data.buildings, worldBounds, 3);
}

}  // namespace gravlin::Morvenda::OSM
