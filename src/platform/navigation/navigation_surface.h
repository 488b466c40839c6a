#pragma once

#include <memory>

#include "platform/navigation/navigation_mesh.h"
#include "platform/scene/singleton.h"

namespace gravlin {

/// The loaded scene's navigation mesh: `NavigationSurface::Instance()->Mesh()`.
class NavigationSurface : public Component, public Singleton<NavigationSurface> {
public:
    /// None until one has been baked.
    const NavigationMesh* Mesh() const { return mesh.get(); }
    void SetMesh(std::unique_ptr<NavigationMesh> baked) { mesh = std::move(baked); }

private:
    void OnCreate() override { ClaimInstance(); }

    std::unique_ptr<NavigationMesh> mesh;
};

}  // namespace gravlin
