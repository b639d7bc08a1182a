#pragma once

#include "core/Game.h"

namespace zibbo {

/// In both records a key that the receipt lacks is null.
struct AppleTransactionReceipt {
    Value Signature, PurchaseInfo, Environment, Pod, SigningStatus;
    FIELDS(Signature, PurchaseInfo, Environment, Pod, SigningStatus)

    /// Leaves out the signature and the purchase, which must never reach a log.
    std::string ToString() const;
};

struct PurchaseInfo {
    Value OriginalPurchaseDatePst, PurchaseDateMs, UniqueIdentifier, OriginalTransactionId, Bvrs, AppItemId,
        TransactionId, Quantity, InAppOwnershipType, OriginalPurchaseDateMs, UniqueVendorIdentifier, ItemId,
        IsInIntroOfferPeriod, ProductId, PurchaseDate, IsTrialPeriod, OriginalPurchaseDate, Bid, PurchaseDatePst;
    FIELDS(OriginalPurchaseDatePst, PurchaseDateMs, UniqueIdentifier, OriginalTransactionId, Bvrs, AppItemId,
           TransactionId, Quantity, InAppOwnershipType, OriginalPurchaseDateMs, UniqueVendorIdentifier, ItemId,
           IsInIntroOfferPeriod, ProductId, PurchaseDate, IsTrialPeriod, OriginalPurchaseDate, Bid, PurchaseDatePst)

    std::string ToString() const;
};

/// Turns an App Store receipt of the older, text-based form into the JSON that an economy redeems.
class AppleJsonForEconomy {
public:
    /// Throws on text that is no such receipt. With `logStages`, it names each stage but never shows what the receipt
    /// holds.
    AppleJsonForEconomy(const std::string& appleTransactionReceiptBase64, bool logStages);

    const std::string& JSON() const { return economyJSON; }
    const zibbo::AppleTransactionReceipt& AppleTransactionReceipt() const { return appleTransactionReceipt; }
    const zibbo::PurchaseInfo& PurchaseInfo() const { return purchaseInfo; }

private:
    void ExtractASN1(const std::string& base64);
    template <class T>
    T ASN1ToJSON(const std::string& asn1) const;
    std::string CustomJSON() const;
    void Trace(const std::string& stage) const;

    std::string economyJSON;
    zibbo::AppleTransactionReceipt appleTransactionReceipt;
    zibbo::PurchaseInfo purchaseInfo;
    bool log;
};

}  // namespace zibbo
