#pragma once

#include "core/Game.h"

namespace zibbo {

/// Reads a record from a text asset.
struct SaveAddressableJSON {
    /// Null when no asset has the key. The caller releases it.
    static Task<Shared<TextAsset>> Load(std::string key) {
        try {
            co_return co_await Assets::LoadAsync<TextAsset>(std::move(key));
        } catch (const ContentError&) {
            co_return nullptr;
        }
    }

    /// Nothing when no asset has the key; throws when its text is not a `T`.
    template <class T>
    static Task<std::optional<T>> Load(std::string key) {
        const Shared<TextAsset> asset = co_await Load(std::move(key));
        if (!asset) {
            co_return std::nullopt;
        }
        Assets::Release(asset);
        co_return Json::Read<T>(asset->text, Format::PlainJson);
    }
};

}  // namespace zibbo
