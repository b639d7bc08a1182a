#pragma once

#include "services/economy/PurchaseData.h"

namespace zibbo {

enum class PieceAvailableType { FREE, AD, PURCHASE };

/// How one piece of the creator is unlocked.
struct PieceAvailable {
    zibbo::PieceAvailableType pieceAvailableType = zibbo::PieceAvailableType::FREE;
    std::string pieceId;
    /// Whether the creator lists it while the player does not own it.
    bool isVisible = true;
    FIELDS(pieceAvailableType, pieceId, isVisible)

    /// These three are set by the creator, never by the document.
    Shared<zibbo::PurchaseData> purchaseData;
    bool IsOwn = false;
    bool IsNew = false;

    auto PieceAvailableType() const { return pieceAvailableType; }
    const auto& PurchaseData() const { return purchaseData; }
    const std::string& PieceId() const { return pieceId; }
    bool IsVisible() const { return isVisible; }
    const std::string& Label() const { return pieceId; }
};

struct PieceCategoryAvailable {
    std::string category;
    std::vector<PieceAvailable> pieces;
    FIELDS(category, pieces)

    const auto& Category() const { return category; }
    const auto& Pieces() const { return pieces; }
};

/// The remote document "CREATOR_CONFIG".
struct PieceAvailableData {
    std::vector<PieceCategoryAvailable> pieceAvailableConfigData;
    FIELDS(pieceAvailableConfigData)
};

}  // namespace zibbo
