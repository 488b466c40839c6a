/*
 * Keeps a library of resources by type and then by path. Register stores only a function, and the
 * first Load runs it and keeps the result for later calls.
 */
#include "platform/scene/resources.h"

#include <map>
#include <utility>

#include "platform/core/global.h"

namespace gravlin::Resources::detail {
namespace {

struct Entry {
    std::function<std::shared_ptr<void>()> make;  ///< none once it has run
    std::shared_ptr<void> resource;
};

struct Library {
    std::map<std::type_index, std::map<std::string, Entry, std::less<>>> shelves;
};

auto& ShelfOf(std::type_index type) {
    // Creates an empty shelf for a new type, so looking one up finds nothing rather than failing.
    return Global<Library>().shelves[type];
}

}  // namespace

void Register(std::type_index type, std::string path, std::function<std::shared_ptr<void>()> make) {
    // Registering a path again replaces its entry, and the next Load makes the resource anew.
    ShelfOf(type)[std::move(path)] = {std::move(make), nullptr};
}

std::shared_ptr<void> Load(std::type_index type, std::string_view path) {
    const auto found = ShelfOf(type).find(path);
    if (found == ShelfOf(type).end()) return nullptr;
    Entry& entry = found->second;
    // The function is taken out before it runs, so it runs once at most. If it returns null or
    // throws, later loads return null.
    if (entry.make) entry.resource = std::exchange(entry.make, nullptr)();
    return entry.resource;
}

std::vector<std::string> PathsIn(std::type_index type, std::string_view folder) {
    std::string prefix(folder);
    // The slash stops "cars" from also matching "cars_old/van".
    if (!prefix.ends_with('/')) prefix += '/';
    std::vector<std::string> paths;
    for (const auto& [path, entry] : ShelfOf(type))
        if (path.starts_with(prefix)) paths.push_back(path);
    return paths;
}

}  // namespace gravlin::Resources::detail
