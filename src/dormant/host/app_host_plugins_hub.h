/*
 * Defines what a plug-in offers to a host and the container that groups plug-ins by layer. A
 * plug-in is set up against the builder when it is added there; when the host runs, it takes the
 * layers from the highest down, configuring the plug-ins of a layer before it runs them. Lookups
 * go by exact type, through the hub for all layers or through a chunk for one.
 */
#pragma once

#include <typeindex>

#include "engine/engine.h"

namespace Modules::Arbel {

class IAppHost;
class IAppHostBuilder;

class IAppHostPlugin {
public:
    virtual ~IAppHostPlugin() = default;

    // Must stay the same while the plug-in is in a hub, since removal uses it to find the chunk.
    virtual int Layer() const = 0;
    virtual void Setup(IAppHostBuilder& builder) = 0;
    // The host awaits this for one plug-in after another, before the first RunAsync of the same
    // layer.
    virtual Task ConfigureAsync(IAppHost& host) = 0;
    virtual Task RunAsync(IAppHost& host) = 0;
};

using AppHostPlugins = std::vector<std::shared_ptr<IAppHostPlugin>>;

/// The plug-ins of one layer, in adding order. Types match exactly, never by a base.
class IAppHostPluginsHubChunk {
public:
    virtual ~IAppHostPluginsHubChunk() = default;

    virtual int Layer() const = 0;
    virtual int Count() const = 0;
    virtual std::shared_ptr<IAppHostPlugin> Get(const std::type_info* type) const = 0;
    virtual AppHostPlugins Plugins() const = 0;

    // The static cast holds because Get matches only an object whose exact type is T. Null if
    // there is none.
    template <class T>
    std::shared_ptr<T> Get() const {
        return std::static_pointer_cast<T>(Get(&typeid(T)));
    }
};

/// A host's plug-ins by layer, at most one of each type.
class AppHostPluginsHub {
public:
    using Plugin = std::shared_ptr<IAppHostPlugin>;

    // Changing a chunk directly does not touch the hub's map of types, so plug-ins are added and
    // removed through the hub.
    class Chunk : public IAppHostPluginsHubChunk {
    public:
        using IAppHostPluginsHubChunk::Get;

        explicit Chunk(int layer) : layer(layer) {}

        int Layer() const override { return layer; }
        int Count() const override { return static_cast<int>(plugins.size()); }
        Plugin Get(const std::type_info* type) const override;
        // Returns a copy, so a loop over it is not upset by later changes to the chunk.
        AppHostPlugins Plugins() const override { return plugins; }

        void Add(Plugin plugin) { plugins.push_back(std::move(plugin)); }
        // Taken by value, so the pointer compared against stays intact while the vector's elements
        // move.
        bool Remove(Plugin plugin) { return std::erase(plugins, plugin) > 0; }
        bool Remove(const std::type_info& type) { return Remove(Get(&type)); }
        void Clear() { plugins.clear(); }

        template <class T>
        bool Remove() {
            return Remove(typeid(T));
        }

    private:
        int layer;
        AppHostPlugins plugins;
    };

    void AddPlugin(const Plugin& plugin);
    /// Throws `KeyNotFoundError`.
    Plugin GetPlugin(const std::type_info& type) const { return uniquePlugins.At(type); }
    bool ContainsPlugin(const std::type_info& type) const { return uniquePlugins.Contains(type); }
    bool ContainsPlugin(const Plugin& plugin) const;
    // An unknown type yields null here, for which the other overload returns false.
    bool RemovePlugin(const std::type_info& type) { return RemovePlugin(uniquePlugins.GetOr(type)); }
    bool RemovePlugin(Plugin plugin);

    // clang-format off
    template <class T> std::shared_ptr<T> GetPlugin() const { return std::static_pointer_cast<T>(GetPlugin(typeid(T))); }
    template <class T> bool ContainsPlugin() const { return ContainsPlugin(typeid(T)); }
    template <class T> bool RemovePlugin() { return RemovePlugin(typeid(T)); }
    // clang-format on

    std::shared_ptr<Chunk> GetChunk(int layer) const;
    bool ContainsChunk(int layer) const { return GetChunk(layer) != nullptr; }
    /// Highest layer first.
    std::vector<std::shared_ptr<Chunk>> Chunks();

    void Clear();
    void Sort();

private:
    std::vector<std::shared_ptr<Chunk>> chunks;
    // Keyed by type_index because a type_info cannot be copied into a map.
    OrderedMap<std::type_index, Plugin> uniquePlugins;
    // Cleared when a chunk joins or leaves, and set again by Sort.
    bool isSorted = true;
};

}  // namespace Modules::Arbel
