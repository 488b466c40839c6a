#pragma once

#include "world/intersections/intersection_profile_so.h"
#include "world/intersections/intersection_socket.h"
#include "world/roads/morvenda_spline.h"

namespace gravlin::Morvenda::RoadBuilder {

struct RoadSplineAttachment {
    Ref<MorvendaSpline> spline;
    int knotIndex = 0;
    Ref<IntersectionSocket> attachedSocket;
};

struct IntersectionLegInfo {
    Ref<MorvendaSpline> spline;
    int knotIndex = 0;
    int laneCount = 0;
    float approachAngle = 0;  ///< degrees from the road's direction at the knot to the hub; 0 for a knot on the hub
    float bearing = 0;        ///< degrees from the hub's x towards its z at which the road leaves
};

/// The hub where the ends of several roads meet.
class MorvendaRoadIntersection : public Component {
public:
    /// Attached roads stop at this share of the pad's radius, so that they overlap its rim.
    static constexpr float kTrimShare = 0.85f;

    float snapRadius = 2;           ///< m
    float mergeWaypointRadius = 4;  ///< m

    /// The object's name unless one was set.
    const std::string& IntersectionId() const { return intersectionId.empty() ? Object().name : intersectionId; }
    void SetIntersectionId(std::string id) { intersectionId = std::move(id); }
    const IntersectionProfileSO* Profile() const { return profile.get(); }
    void SetProfile(std::shared_ptr<IntersectionProfileSO> value) { profile = std::move(value); }
    const std::vector<RoadSplineAttachment>& Attachments() const { return attachments; }
    void SetAttachments(std::vector<RoadSplineAttachment> value) { attachments = std::move(value); }
    SceneObject* PadMeshRoot() const { return padMeshRoot; }

    /// Attaches a road, in place of any earlier attachment of it, and snaps its knot.
    void RegisterSpline(MorvendaSpline* spline, int knotIndex, IntersectionSocket* socket = nullptr);
    /// Moves the knot onto the socket, or onto the hub without one.
    void SnapKnotToHub(MorvendaSpline* spline, int knotIndex, const IntersectionSocket* socket) const;
    void SnapAllAttachments() const;
    std::vector<IntersectionLegInfo> AnalyzeLegs() const;
    std::vector<MorvendaSpline*> GetConnectedSplines() const;

    /// Builds the pad or the model and trims the roads. Without a profile it takes a suggested one.
    void GenerateIntersectionGeometry();
    /// A road keeps the trim of the junction at its other end.
    void TrimAttachedSplineRoads() const;

private:
    void BuildPad();
    void BuildModel();
    SceneObject& EnsurePadRoot(const char* name);
    /// Metres that this hub takes off the road at that knot.
    float TrimAt(const MorvendaSpline& spline, int knotIndex) const;

    std::string intersectionId;
    std::shared_ptr<IntersectionProfileSO> profile;
    std::vector<RoadSplineAttachment> attachments;
    Ref<SceneObject> padMeshRoot;
};

}  // namespace gravlin::Morvenda::RoadBuilder
