#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

/// Named things that content provides and lower floors ask for by path, such as "VehicleProfiles/Gusheshe". Each is
/// made on its first load and then kept. Paths are only keys: they never touch the file system.
namespace gravlin::Resources {

namespace detail {
void Register(std::type_index type, std::string path, std::function<std::shared_ptr<void>()> make);
std::shared_ptr<void> Load(std::type_index type, std::string_view path);
std::vector<std::string> PathsIn(std::type_index type, std::string_view folder);
}  // namespace detail

/// `make` returns a `std::shared_ptr<T>`, which may be none.
template <class T>
void Register(std::string path, auto make) {
    detail::Register(typeid(T), std::move(path), [make = std::move(make)]() -> std::shared_ptr<T> { return make(); });
}

template <class T>
void Provide(std::string path, T value) {
    Register<T>(std::move(path), [kept = std::make_shared<T>(std::move(value))] { return kept; });
}

/// None when nothing of that type has that path.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(detail::Load(typeid(T), path));
}

/// Everything of that type below `folder`, in the order of its paths.
template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> all;
    for (const std::string& path : detail::PathsIn(typeid(T), folder))
        if (auto resource = Load<T>(path)) all.push_back(std::move(resource));
    return all;
}

/// A cache for content's own use: `make` runs only if nothing has that path yet.
template <class T>
std::shared_ptr<T> LoadOrMake(std::string_view path, const auto& make) {
    if (auto resource = Load<T>(path)) return resource;
    const std::shared_ptr<T> made = make();
    Register<T>(std::string(path), [made] { return made; });
    return made;
}

}  // namespace gravlin::Resources
