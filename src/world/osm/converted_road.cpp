/*
 * Turns a converted way into scene objects: a root, and below it a road that gets its knots first,
 * then one segment for each span, and lastly its profile, which must be set before the bake.
 */
#include "world/osm/converted_road.h"

#include "platform/scene/scene.h"
#include "world/roads/road_data.h"

namespace gravlin::Morvenda::OSM {

SceneObject& ConvertedRoad::Instantiate(std::string parentName) const {
    SceneObject& root = Scene::Create(std::move(parentName));
    SceneObject& road = root.AddChild("OSM_" + std::to_string(OsmWayId));
    auto& spline = road.Add<RoadBuilder::MorvendaSpline>();
    spline.SetKnots(Knots);
    for (int span = 0; span < std::ssize(Segments); ++span) spline.SetSegment(span, Segments[span]);
    auto& data = road.Add<RoadBuilder::RoadData>();
    data.SetProfile(Profile);
    data.Bake();
    return root;
}

}  // namespace gravlin::Morvenda::OSM
