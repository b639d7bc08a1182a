/*
 * Save encodes each of the painter's surfaces, writes the pictures to a folder, and stores a
 * record with the name, level, experience and slot labels. Load puts the labels back on the rig,
 * applies them, makes fresh surfaces and then starts a routine that reads the pictures over later
 * frames. Pictures are matched to surfaces by name, so a file's whole name has to equal a category
 * or an extra part's name.
 */
#include "monster/legacy/rig/MonsterPersist.h"

#include "core/D.h"
#include "core/extensions/ObjectExtensions.h"
#include "monster/records/MonsterFolder.h"
#include "monster/records/MonsterSaverrr.h"
#include "monster/rig/MonsterPictures.h"
#include "monster/rig/painting/PaintLayers.h"

namespace zibbo {

COMPONENT(MonsterPersist)

void MonsterPersist::OnCreate() {
    monsterTemplate = node->Get<MonsterTemplate>();
    monsterPainter = node->Get<MonsterPainter>();
}

bool MonsterPersist::Save(const MonsterPainter& painter, const std::string& name, int level, float experience) const {
    if (MonsterFolder::Exists(name)) {
        MonsterFolder::Remove(name);
        D::Print("w## La carpeta " + MonsterFolder::PathOf(name).string() + ", ya existe");
        return false;
    }
    DataMonster monster;
    monster.name = name;
    monster.level = level;
    monster.experience = experience;
    const auto& slots = monsterTemplate->allParts();
    MonsterPictures::Table pictures;
    for (const auto& [part, surface] : painter.getParts()) {
        // Extra parts have a picture but no label of their own; their slot's label turns them on
        // again at load.
        if (slots.contains(part)) ObjectExtensions::SetProp(monster, part, slots.at(part).label);
        pictures[part] = MonsterPictures::Encode(*surface);
    }
    MonsterPictures::Write(name, pictures);
    MonsterSaverrr::SetToSave(monster);
    return MonsterSaverrr::Save();
}

bool MonsterPersist::Load() {
    return Load(MonsterSaverrr::GetCurrent());
}

bool MonsterPersist::Load(const DataMonster& monster, std::function<void()> onEnd) {
    for (auto& [category, part] : monsterTemplate->allParts()) {
        part.label = ObjectExtensions::GetProp(monster, category);
    }
    // The labels switch extra parts on and off, so they are applied before ReStartAll, which
    // covers only active nodes.
    monsterTemplate->UpdateParts();
    monsterPainter->ReStartAll();
    LoadTextures(monster.name, [painter = monsterPainter, onEnd = std::move(onEnd)](const Pictures& pictures) {
        for (const auto& [part, surface] : painter->getParts()) {
            // With 8 surfaces and 7 pictures nothing is painted. With equal counts, a surface that
            // has no picture of its name is passed over.
            if (pictures.size() == painter->getParts().size() && pictures.contains(part)) {
                surface->GetPainting().SetLayerPicture(PaintLayers::TO_PAINT, pictures.at(part));
                surface->GetPainting().Result();
            }
        }
        if (onEnd) onEnd();
    });
    return true;
}

void MonsterPersist::LoadTextures(std::string name, std::function<void(const Pictures&)> callback) {
    StartRoutine(LoadTexturesCoroutine(std::move(name), std::move(callback)));
}

Routine MonsterPersist::LoadTexturesCoroutine(std::string name, std::function<void(const Pictures&)> callback) {
    std::vector<std::filesystem::path> files;
    // Without a folder the list stays empty and the callback gets an empty map, so onEnd still
    // runs.
    if (MonsterFolder::Exists(name)) files.assign(std::filesystem::directory_iterator(MonsterFolder::PathOf(name)), {});
    // A folder lists its files in whatever order its file system keeps them; a run must not depend on it.
    std::ranges::sort(files);
    Pictures pictures;
    for (const std::filesystem::path& file : files) {
        co_await NextFrame();
        std::optional<Bitmap> picture = MonsterPictures::ReadBitmap(name, file.filename());
        if (!picture) {
            D::Print(fmt::format("e##->>> Error loading Texture '{}': not a picture", file.string()));
            // The pictures read so far still reach the callback, which compares their count with
            // the surfaces.
            break;
        }
        pictures[file.filename()] = std::move(*picture);
    }
    callback(pictures);
}

}  // namespace zibbo
