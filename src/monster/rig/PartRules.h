#pragma once

#include "core/Game.h"

namespace zibbo {

/// Something that a piece brings along, such as a tail or a hat.
class SOExtraPartConfig : public Asset {
public:
    /// The key of a template or of a sprite.
    const std::string& ExtraPart() const { return extraPart; }
    /// The node of the rig that the template goes under, or whose renderer gets the sprite.
    const std::string& RootPath() const { return rootPath; }
    bool IsPrefab() const { return isPrefab; }
    /// The key of the sprite that it shows, either way.
    std::string SpriteKey() const;

private:
    std::string extraPart;
    std::string rootPath;
    bool isPrefab = false;
    FIELDS(extraPart, rootPath, isPrefab)
};

/// The extra parts of a label.
struct PartSolverAffectToEnable {
    std::string label;
    std::vector<Shared<SOExtraPartConfig>> enableList;
    FIELDS(label, enableList)
};

/// Moves a category to a sorting layer.
struct PartSort {
    std::string category;
    std::string layer;
    FIELDS(category, layer)
};

/// What a label moves.
struct PartSolverAffectToSort {
    std::string label;
    std::vector<PartSort> sortList;
    FIELDS(label, sortList)
};

/// Moves the category `partName` to a sorting layer.
struct PartOrder {
    std::string partName;
    std::string partLayer;
    FIELDS(partName, partLayer)
};

/// Both kinds of rule in one.
struct PartSolverAffect {
    std::string onSelectPartName;
    std::vector<Shared<SOExtraPartConfig>> toEnable;
    std::vector<PartOrder> toSorting;
    FIELDS(onSelectPartName, toEnable, toSorting)
};

}  // namespace zibbo
