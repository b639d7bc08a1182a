/*
 * Loads content by key and shares it. File keeps a weak entry for each type and key, so an asset
 * lives only as long as someone uses it or Hold has listed it; templates, by contrast, stay listed
 * until Reset. Data assets are made in two steps, first the object and then its fields, so that
 * they can refer to one another. FindFaults runs the same loading code over whole folders and
 * gathers the messages.
 */
#include "engine/content/Assets.h"

#include <set>
#include <typeindex>

#include "engine/content/AssetRef.h"
#include "engine/content/Classes.h"
#include "engine/content/NodeBuilder.h"
#include "engine/content/Templates.h"
#include "engine/scene/Tree.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::map<std::pair<std::type_index, std::string>, std::weak_ptr<Asset>> loaded;
// A multiset, as one asset may be held several times and then needs as many releases.
std::multiset<Shared<Asset>> holds;
std::map<std::string, Ref<Node>> templates;
bool findingFaults = false;

const ContentClass<Asset>& ClassOf(const Value& map, const std::type_info& fallback) {
    const ContentClass<Asset>* type =
        map.Has("type") ? Classes::FindAsset(map["type"].AsString()) : Classes::FindAsset(fallback);
    if (!type) {
        map.Fail("expected the `type` of a data asset, not '" + map["type"].AsString() + "'");
    }
    return *type;
}

// Takes the map by value, so that removing `type` leaves the caller's map whole.
void Fill(Asset& asset, const ContentClass<Asset>& type, Value map) {
    map.Erase("type");
    FieldReader().ReadFields(map, type.fields(asset));
}

Value Labels() {
    const fs::path file = Paths::Assets() / "labels.yaml";
    return fs::exists(file) ? Value::LoadYaml(file) : Value();
}

}  // namespace

Shared<TextAsset> TextAsset::LoadFile(const std::string& key) {
    auto asset = std::make_shared<TextAsset>();
    asset->text = Files::Read(Assets::FileOf("data", key, key.ends_with(".json") ? "" : ".json")).value_or("");
    return asset;
}

void AssetRef<Node>::Read(const Value& value, FieldReader& /*reader*/) {
    key = value.AsString();
    if (!key.empty()) {
        // Nothing is built here: only the file's presence is checked.
        FieldReader::At(value, [this] { Assets::FileOf("templates", key, ".yaml"); });
    }
}

Shared<Asset> Assets::File(const std::type_info& type, const std::string& key,
                           Shared<Asset> (*load)(const std::string&)) {
    // Loading may come back here for other keys, and a std::map leaves its entries where they are,
    // so the slot stays valid.
    std::weak_ptr<Asset>& slot = loaded[{type, key}];
    Shared<Asset> asset = slot.lock();
    if (!asset) {
        slot = asset = load(key);
        asset->assetKey = key;
    }
    return asset;
}

// Whatever class `type` names, the asset is cached under Asset, so a key has one entry here.
Shared<Asset> Assets::Data(const std::string& key) {
    return File(typeid(Asset), key, [](const std::string& dataKey) {
        const Value map = Value::LoadYaml(FileOf("data", dataKey, ".yaml"));
        const ContentClass<Asset>& type = ClassOf(map, typeid(Asset));
        Shared<Asset> asset(type.create());
        // Known before its fields are read, which may lead back to it.
        loaded[{typeid(Asset), dataKey}] = asset;
        Fill(*asset, type, map);
        return asset;
    });
}

// Makes an asset from a map written in place: it enters no cache and has no key.
Shared<Asset> Assets::FromValue(const Value& map, const std::type_info& fallback) {
    const ContentClass<Asset>& type = ClassOf(map, fallback);
    Shared<Asset> asset(type.create());
    Fill(*asset, type, map);
    return asset;
}

void Assets::Hold(const Shared<Asset>& asset) {
    holds.insert(asset);
}
int Assets::Holds(const Shared<Asset>& asset) {
    return static_cast<int>(holds.count(asset));
}

void Assets::Release(const Shared<Asset>& asset) {
    if (const auto hold = holds.find(asset); hold != holds.end()) {
        // Erasing by iterator drops one hold; erasing by value would drop all of them.
        holds.erase(hold);
    }
}

Ref<Node> Assets::Template(const std::string& key) {
    Ref<Node>& root = templates[key];
    // Empty both on first use and after the root was destroyed, and in either case the template is
    // built.
    if (!root) {
        BuildTemplate(key, root);
    }
    return root;
}

Ref<Node> Assets::Instantiate(const std::string& key, const Ref<Node>& parent) {
    return engine::Instantiate(Template(key), parent);
}

Task<Ref<Node>> Assets::InstantiateAsync(std::string key, Ref<Node> parent) {
    // After the wait, a destroyed parent looks the same as none. Remembering it gives an empty Ref
    // in the first case and an instance without a parent in the second.
    const bool hadParent = static_cast<bool>(parent);
    co_await NextFrame();
    co_return hadParent && !parent ? Ref<Node>() : Instantiate(key, parent);
}

std::vector<std::string> Assets::Label(std::string_view label) {
    const Value labels = Labels();
    if (!labels.Has(label)) {
        throw ContentError("there is no label '" + std::string(label) + "'");
    }
    return FieldReader().Read<std::vector<std::string>>(labels[label]);
}

fs::path Assets::FileOf(std::string_view folder, const std::string& key, std::string_view extension) {
    const std::string name = key + std::string(extension);
    fs::path file = Paths::Assets() / folder / name;
    // A key with a leading slash would replace the folder in the path, and `..` would climb out of
    // it, so both are reported as missing.
    if (key.starts_with('/') || key.find("..") != std::string::npos || !fs::is_regular_file(file)) {
        throw ContentError("there is no '" + name + "' in " + std::string(folder));
    }
    return file;
}

std::vector<std::string> Assets::Keys(std::string_view folder, std::string_view extension) {
    const fs::path root = Paths::Assets() / folder;
    std::vector<std::string> keys;
    std::error_code missingFolder;
    // With the error code, a missing folder gives an empty range and so no keys. A file
    // `ui/menu.yaml` under the root gives the key `ui/menu`.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, missingFolder)) {
        if (entry.path().extension() == extension) {
            keys.push_back(entry.path().lexically_relative(root).replace_extension());
        }
    }
    std::ranges::sort(keys);
    return keys;
}

std::vector<std::string> Assets::FindFaults() {
    std::set<std::string> faults;
    const auto checkEach = [&](const std::vector<std::string>& keys, void (*load)(const std::string&)) {
        for (const std::string& key : keys) {
            try {
                load(key);
            } catch (const std::exception& error) {
                faults.insert(error.what());
            }
        }
    };
    // From here AssetRef loads the assets it names, so their faults turn up too; the set lists a
    // message once, however many routes lead to it.
    findingFaults = true;
    checkEach(Keys("templates", ".yaml"), [](const std::string& key) { Template(key); });
    checkEach(Keys("data", ".yaml"), [](const std::string& key) { Data(key); });
    checkEach(Keys("scenes", ".yaml"), [](const std::string& key) {
        Tree::Destroy(BuildScene(Value::LoadYaml(FileOf("scenes", key, ".yaml"))));
    });
    checkEach({"labels"}, [](const std::string& /*key*/) {
        FieldReader().Read<std::map<std::string, std::vector<AssetRef<Node>>>>(Labels());
    });
    findingFaults = false;
    return {faults.begin(), faults.end()};
}

bool Assets::IsFindingFaults() {
    return findingFaults;
}

void Assets::Reset() {
    // Emptied first, so that code run by the destruction cannot change the map being walked.
    for (const auto& entry : std::exchange(templates, {})) {
        DestroyImmediate(entry.second);
    }
    holds.clear();
    loaded.clear();
    ForgetTemplateFiles();
}

}  // namespace engine
