#pragma once

// How the profile files under assets/ name what is not a plain value. These only read.

#include "platform/core/curve.h"
#include "platform/core/json.h"
#include "platform/scene/resources.h"

namespace gravlin::Morvenda {

/// A number, held to its limits.
template <class T>
void ReadWithin(JsonFields& json, std::string_view key, T& value, T low, T high = std::numeric_limits<T>::max()) {
    json(key, value);
    value = std::clamp(value, low, high);
}

/// A material, texture or template, given by its resource path.
template <class T>
void ReadResource(JsonFields& json, std::string_view key, std::shared_ptr<T>& resource) {
    std::string path;
    json(key, path);
    if (!path.empty()) resource = Resources::Load<T>(path);
}

template <class T>
void ReadResources(JsonFields& json, std::string_view key, std::vector<std::shared_ptr<T>>& resources) {
    std::vector<std::string> paths;
    json(key, paths);
    for (const std::string& path : paths) resources.push_back(Resources::Load<T>(path));
}

/// Adds keys after those that `curve` has, each sloping from the key before it to the key after it.
void AddSmoothKeys(Curve& curve, const std::vector<Vec2>& timesAndValues);

/// A smooth curve, given as [time, value] pairs in time order.
void ReadCurve(JsonFields& json, std::string_view key, Curve& curve);

}  // namespace gravlin::Morvenda
