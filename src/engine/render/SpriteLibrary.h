#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Sprites by category and label, in the order they were written: `categories: {Head: {Dino: monsters/dino/head}}`.
class SpriteLibraryAsset : public Asset {
public:
    std::vector<std::string> CategoryNames() const;
    /// Empty for an unknown category.
    std::vector<std::string> LabelNames(const std::string& category) const;
    /// Null for an unknown category or label.
    Shared<Sprite> GetSprite(const std::string& category, const std::string& label) const;

private:
    struct Entry {
        std::string category;
        std::string label;
        Shared<Sprite> sprite;
    };
    struct Table {
        std::vector<Entry> entries;

        void Read(const Value& value, FieldReader& reader);
        Value Write() const;
    };

    Table categories;
    FIELDS(categories)
};

/// Holds the library that the resolvers on and under its node look in.
class SpriteLibrary : public Component {
public:
    const Shared<SpriteLibraryAsset>& GetAsset() const { return asset; }
    /// Changes the library, and resolves those resolvers again.
    void SetAsset(Shared<SpriteLibraryAsset> newAsset);
    Shared<Sprite> GetSprite(const std::string& category, const std::string& label) const;

private:
    Shared<SpriteLibraryAsset> asset;
    FIELDS(asset)
};

/// Gives its node's sprite renderer the sprite of a category and label, from the nearest library at or above it.
class SpriteResolver : public Component {
public:
    const std::string& GetCategory() const { return category; }
    const std::string& GetLabel() const { return label; }
    /// Stores the choice and resolves it.
    bool SetCategoryAndLabel(std::string newCategory, std::string newLabel);
    /// False, leaving the renderer as it is, when the library has no such sprite.
    bool Resolve();

protected:
    void OnEnable() override { Resolve(); }

private:
    std::string category;
    std::string label;
    FIELDS(category, label)
};

}  // namespace engine
