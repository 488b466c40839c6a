#pragma once

class btManifoldPoint;
struct btCollisionObjectWrapper;

namespace gravlin {

/// Keeps a body from snagging on the seams of scenery that is made of many boxes or triangles. Where it barely
/// overlaps a face that it is sliding along, the contact is turned to push it off that face instead of stopping it
/// dead against the edge.
void SmoothSceneryContact(btManifoldPoint& contact, const btCollisionObjectWrapper& first,
                          const btCollisionObjectWrapper& second);

}  // namespace gravlin
