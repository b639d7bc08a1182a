/*
 * Looks up sprites by category and label and hands them to sprite renderers. The asset keeps a
 * flat list of entries, which its table reads from and writes to nested maps. A resolver asks the
 * nearest library, which asks its asset; swapping the asset makes the affected resolvers ask
 * again.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/render/SpriteRenderer.h"

namespace engine {

ASSET(SpriteLibraryAsset)
COMPONENT(SpriteLibrary)
COMPONENT(SpriteResolver)

void SpriteLibraryAsset::Table::Read(const Value& value, FieldReader& reader) {
    // Reading again replaces the old entries and does not add to them.
    entries.clear();
    for (const auto& [category, labels] : value.Members()) {
        for (const auto& [label, sprite] : labels.Members()) {
            entries.push_back({category, label, reader.Read<Shared<Sprite>>(sprite)});
        }
    }
}

Value SpriteLibraryAsset::Table::Write() const {
    Value table = Value::Map();
    for (const auto& [category, label, sprite] : entries) {
        // The first entry of a category creates its map, and later ones join it.
        if (!table.Has(category)) table.Set(category, Value::Map());
        table.Find(category)->Set(label, ToValue(sprite));
    }
    return table;
}

std::vector<std::string> SpriteLibraryAsset::CategoryNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : categories.entries) {
        // Only the previous name is compared, which is enough because Read stores the labels of a
        // category next to each other.
        if (names.empty() || names.back() != entry.category) names.push_back(entry.category);
    }
    return names;
}

std::vector<std::string> SpriteLibraryAsset::LabelNames(const std::string& category) const {
    std::vector<std::string> names;
    for (const Entry& entry : categories.entries) {
        if (entry.category == category) names.push_back(entry.label);
    }
    return names;
}

Shared<Sprite> SpriteLibraryAsset::GetSprite(const std::string& category, const std::string& label) const {
    for (const Entry& entry : categories.entries) {
        // A linear search in which the first match wins.
        if (entry.category == category && entry.label == label) return entry.sprite;
    }
    return nullptr;
}

void SpriteLibrary::SetAsset(Shared<SpriteLibraryAsset> newAsset) {
    // The asset must change before the loop, since Resolve looks its sprite up through this
    // library.
    asset = std::move(newAsset);
    for (const Ref<SpriteResolver>& resolver : node->GetAllInChildren<SpriteResolver>(true)) {
        // A resolver below a nearer library takes its sprites from that one, so it is left alone.
        if (resolver->node->GetInParents<SpriteLibrary>() == this) resolver->Resolve();
    }
}

Shared<Sprite> SpriteLibrary::GetSprite(const std::string& category, const std::string& label) const {
    return asset ? asset->GetSprite(category, label) : nullptr;
}

bool SpriteResolver::SetCategoryAndLabel(std::string newCategory, std::string newLabel) {
    // The new choice is kept even if it cannot be resolved, so a later Resolve can still find it.
    category = std::move(newCategory);
    label = std::move(newLabel);
    return Resolve();
}

bool SpriteResolver::Resolve() {
    const Ref<SpriteLibrary> library = node->GetInParents<SpriteLibrary>();
    const Ref<SpriteRenderer> renderer = node->Get<SpriteRenderer>();
    Shared<Sprite> sprite = library ? library->GetSprite(category, label) : nullptr;
    if (!sprite || !renderer) return false;
    renderer->sprite = std::move(sprite);
    return true;
}

}  // namespace engine
