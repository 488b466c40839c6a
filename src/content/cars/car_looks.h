#pragma once

#include <array>
#include <memory>

#include "platform/core/ref.h"

namespace gravlin {

class SceneObject;
struct CarPaint;
struct CarRecord;
struct Material;

/// The child of a car under which its accessory sockets are, each named after its slot.
inline constexpr const char* kSocketsName = "Sockets";

std::shared_ptr<Material> MakePaint(const CarPaint& paint);
std::shared_ptr<Material> CarLampMaterial();

/// Gives `car` its body, sockets and wheels, and returns the wheels: FL_, FR_, RL_, RR_. Headless, they draw nothing.
std::array<Ref<SceneObject>, 4> AddLooks(SceneObject& car, const CarRecord& record, std::shared_ptr<Material> paint);

}  // namespace gravlin
