/*
 * Files each plug-in twice: in a map by its exact type, which keeps types unique, and in the chunk
 * of its layer, which keeps the adding order. Adding and removing update both, and the chunks are
 * sorted only when they are asked for.
 */
#include "dormant/host/app_host_plugins_hub.h"

namespace Modules::Arbel {

AppHostPluginsHub::Plugin AppHostPluginsHub::Chunk::Get(const std::type_info* type) const {
    for (const Plugin& plugin : plugins) {
        // Compares the type of the object itself, so asking for a base class finds nothing.
        if (type && typeid(*plugin) == *type) return plugin;
    }
    return nullptr;
}

void AppHostPluginsHub::AddPlugin(const Plugin& plugin) {
    if (!plugin) return;
    const std::type_info& type = typeid(*plugin);
    // Checked before anything is stored, so a refused plug-in leaves the hub as it was.
    if (ContainsPlugin(type)) {
        throw InvalidOperationError(
            fmt::format("Failed to add plugin of type '{0}' because it already exists.", QualifiedTypeName(type)));
    }
    uniquePlugins.Set(type, plugin);
    const int layer = plugin->Layer();
    if (!ContainsChunk(layer)) {
        chunks.push_back(std::make_shared<Chunk>(layer));
        isSorted = false;
    }
    GetChunk(layer)->Add(plugin);
}

bool AppHostPluginsHub::ContainsPlugin(const Plugin& plugin) const {
    // Another instance of the same type does not count as contained.
    return plugin && uniquePlugins.GetOr(typeid(*plugin)) == plugin;
}

bool AppHostPluginsHub::RemovePlugin(Plugin plugin) {
    if (!ContainsPlugin(plugin)) return false;
    uniquePlugins.Remove(typeid(*plugin));
    // A plug-in must report the same layer here as when it was added, or its chunk is not found.
    const std::shared_ptr<Chunk> chunk = GetChunk(plugin->Layer());
    if (!chunk) return false;
    const bool wasFound = chunk->Remove(plugin);
    if (chunk->Count() == 0) {
        std::erase(chunks, chunk);
        isSorted = false;
    }
    return wasFound;
}

std::shared_ptr<AppHostPluginsHub::Chunk> AppHostPluginsHub::GetChunk(int layer) const {
    const auto found = std::ranges::find(chunks, layer, &Chunk::Layer);
    return found == chunks.end() ? nullptr : *found;
}

std::vector<std::shared_ptr<AppHostPluginsHub::Chunk>> AppHostPluginsHub::Chunks() {
    Sort();
    return chunks;
}

void AppHostPluginsHub::Clear() {
    uniquePlugins.Clear();
    chunks.clear();
    isSorted = true;
}

void AppHostPluginsHub::Sort() {
    // Layers added as 0, 100, 10 come out as 100, 10, 0.
    if (!std::exchange(isSorted, true)) std::ranges::stable_sort(chunks, std::greater(), &Chunk::Layer);
}

}  // namespace Modules::Arbel
