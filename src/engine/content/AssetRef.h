/*
 * Lets a field name content by key and leaves the loading to a later call. The general form holds
 * a key or an asset written in place as a map; Read keeps at most one of them, and Load prefers
 * the asset in place. The form for Node has only a key, from which it gets the template itself or
 * a new instance.
 */
#pragma once

#include "engine/content/Fields.h"

namespace engine {

/// A field that names an asset without loading it. Each load needs its `Assets::Release`.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string assetKey) : key(std::move(assetKey)) {}

    explicit operator bool() const { return !key.empty() || inPlace; }
    const std::string& Key() const { return key; }

    Shared<T> Load() const { return inPlace ? inPlace : Assets::Load<T>(key); }
    Task<Shared<T>> LoadAsync() const { return LoadLater(*this); }

    void Read(const Value& value, FieldReader& reader) {
        key = value.IsMap() || value.IsNull() ? "" : value.AsString();
        Shared<T> asset;
        // A mere key is loaded only while faults are sought, to show what is wrong with it, and
        // the asset is dropped again below.
        if (value.IsMap() || Assets::IsFindingFaults()) {
            reader.Read(value, asset);
        }
        inPlace = value.IsMap() ? asset : nullptr;
    }
    Value Write() const { return key; }
    bool operator==(const AssetRef&) const = default;

private:
    // Takes a copy, which lives in the coroutine, as the field may be gone after the wait.
    static Task<Shared<T>> LoadLater(AssetRef reference) {
        co_await NextFrame();
        co_return reference.Load();
    }

    std::string key;
    Shared<T> inPlace;
};

/// A field that names a template.
template <>
class AssetRef<Node> {
public:
    AssetRef() = default;
    explicit AssetRef(std::string templateKey) : key(std::move(templateKey)) {}

    explicit operator bool() const { return !key.empty(); }
    const std::string& Key() const { return key; }

    Ref<Node> Load() const { return Assets::Template(key); }
    Ref<Node> Instantiate(const Ref<Node>& parent = {}) const { return Assets::Instantiate(key, parent); }
    Task<Ref<Node>> InstantiateAsync(const Ref<Node>& parent = {}) const {
        return Assets::InstantiateAsync(key, parent);
    }

    void Read(const Value& value, FieldReader& reader);
    Value Write() const { return key; }
    bool operator==(const AssetRef&) const = default;

private:
    std::string key;
};

}  // namespace engine
