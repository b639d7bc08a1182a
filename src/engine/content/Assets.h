#pragma once

#include <filesystem>

#include "engine/async/Waits.h"
#include "engine/content/Asset.h"
#include "engine/scene/Node.h"

namespace engine {

/// Loads content by key. An asset stays in memory while something points at it or a `Load` has not been released.
/// Everything here throws ContentError; the asynchronous forms answer on the next frame.
class Assets {
public:
    template <class T>
    static Shared<T> Get(const std::string& key) {
        if constexpr (requires { T::LoadFile(key); }) {
            return Cast<T>(File(typeid(T), key, [](const std::string& k) -> Shared<Asset> { return T::LoadFile(k); }));
        } else {
            return Cast<T>(Data(key));
        }
    }
    /// Counted: each call needs its `Release`.
    template <class T>
    static Shared<T> Load(const std::string& key) {
        Shared<T> asset = Get<T>(key);
        Hold(asset);
        return asset;
    }
    template <class T>
    static Task<Shared<T>> LoadAsync(std::string key) {
        co_await NextFrame();
        co_return Load<T>(key);
    }
    static void Hold(const Shared<Asset>& asset);
    /// Ignores an asset that is not held.
    static void Release(const Shared<Asset>& asset);
    static int Holds(const Shared<Asset>& asset);

    /// A template's dormant root, which lasts for the whole run.
    static Ref<Node> Template(const std::string& key);
    static Ref<Node> Instantiate(const std::string& key, const Ref<Node>& parent = {});
    /// Gives nothing when the parent was destroyed meanwhile.
    static Task<Ref<Node>> InstantiateAsync(std::string key, Ref<Node> parent = {});
    /// The template keys under a label of `labels.yaml`.
    static std::vector<std::string> Label(std::string_view label);

    /// `assets/<folder>/<key><extension>`; throws when there is no such file.
    static std::filesystem::path FileOf(std::string_view folder, const std::string& key, std::string_view extension);
    /// The key of every such file, in alphabetical order.
    static std::vector<std::string> Keys(std::string_view folder, std::string_view extension);
    /// Builds every scene, template and data asset, with all they refer to. One line for each fault.
    static std::vector<std::string> FindFaults();
    static bool IsFindingFaults();

    /// A data asset from its map; `fallback` is its class when the map has no `type`.
    static Shared<Asset> FromValue(const Value& map, const std::type_info& fallback);
    template <class T>
    static Shared<T> Cast(const Shared<Asset>& asset) {
        Shared<T> typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) {
            throw ContentError("expected a " + ClassName(typeid(T)) + " in '" + asset->Key() + "'");
        }
        return typed;
    }

    /// Drops everything that was loaded.
    static void Reset();

private:
    static Shared<Asset> File(const std::type_info& type, const std::string& key,
                              Shared<Asset> (*load)(const std::string&));
    static Shared<Asset> Data(const std::string& key);
};

}  // namespace engine
