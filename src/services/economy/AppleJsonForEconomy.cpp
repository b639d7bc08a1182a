/*
 * Decodes a receipt in two layers and rebuilds it as JSON. The outer text yields a record whose
 * PurchaseInfo member is itself encoded text, and decoding that in the same way yields the
 * purchase. Everything happens in the constructor, so the accessors return finished values. Stages
 * that hold receipt data are traced by length only.
 */
#include "services/economy/AppleJsonForEconomy.h"

#include "core/utils/TextUtils.h"

namespace zibbo {
namespace {

/// Stands in the log for a text that would give the receipt away.
std::string Withheld(const std::string& text) {
    return fmt::format("{} characters", text.size());
}

std::string Base64ToASN_1(const std::string& base64) {
    return TextUtils::DecodeBase64(base64);
}

std::string CleanASN1(const std::string& asn1) {
    return TextUtils::WithoutBlanks(asn1);
}

// Rewrites the receipt's list as JSON: {"a"="b";"c"="d";} becomes {"a":"b","c":"d"}. The patterns
// hold no blanks, so CleanASN1 has to run first.
std::string CleanToJSON(std::string text) {
    // The order matters: the last pair removes a trailing comma that exists only once the first
    // pair has turned the semicolons into commas.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 3> REPLACEMENTS{
        {{";", ","}, {"\"=\"", "\":\""}, {"\",}", "\"}"}}};
    for (const auto& [from, to] : REPLACEMENTS) {
        // The search resumes behind the inserted text, so a replacement is not scanned again.
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}

std::string ListMembers(const Value& record) {
    std::string text;
    for (const auto& [name, value] : record.Members()) {
        text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", name, value.IsNull() ? "" : value.AsString());
    }
    return text;
}

}  // namespace

std::string AppleTransactionReceipt::ToString() const {
    // The values are given by position, so the two placeholders must stay in line with Signature
    // and PurchaseInfo in the struct.
    return ListMembers(ToValue(AppleTransactionReceipt{"(hidden)", "(hidden)", Environment, Pod, SigningStatus}));
}

// Prints the values in full, which is why ExtractASN1 logs only the length of this text.
std::string PurchaseInfo::ToString() const {
    return ListMembers(ToValue(*this));
}

AppleJsonForEconomy::AppleJsonForEconomy(const std::string& appleTransactionReceiptBase64, bool logStages)
    : log(logStages) {
    ExtractASN1(appleTransactionReceiptBase64);
    // Reads both records, so it has to follow ExtractASN1.
    economyJSON = CustomJSON();
    Trace("[Result Economy JSON] : " + Withheld(economyJSON));
}

/// A key such as "purchase-info" fills the member `PurchaseInfo`.
template <class T>
T AppleJsonForEconomy::ASN1ToJSON(const std::string& asn1) const {
    const std::string clean = CleanASN1(asn1);
    Trace("[asn1Clean] : " + Withheld(clean));
    const std::string json = CleanToJSON(clean);
    Trace("[json] : " + Withheld(json));
    Value entries;
    try {
        entries = Value::ParseJson(json);
    } catch (const ContentError&) {
        // The parser's own message would quote the receipt.
        throw ContentError("The receipt is not a list of quoted keys and values");
    }
    for (Value::Member& entry : entries.Members()) {
        // "purchase-info" becomes "purchaseinfo", which differs from the member's name only in
        // case.
        std::erase(entry.key, '-');
    }
    return FieldReader(Format::GeneralJson).Read<T>(entries);
}

void AppleJsonForEconomy::ExtractASN1(const std::string& base64) {
    Trace("[AppleTransactionReceipt] :");
    appleTransactionReceipt = ASN1ToJSON<zibbo::AppleTransactionReceipt>(Base64ToASN_1(base64));
    Trace("[asn1ToJson]: " + appleTransactionReceipt.ToString());
    Trace("[PurchaseInfo] :");
    purchaseInfo = ASN1ToJSON<zibbo::PurchaseInfo>(Base64ToASN_1(appleTransactionReceipt.PurchaseInfo.AsString()));
    Trace("[asn1ToJson]: " + Withheld(purchaseInfo.ToString()));
}

void AppleJsonForEconomy::Trace(const std::string& stage) const {
    if (log) {
        Log::Info("[AppleJsonForEconomy] {}", stage);
    }
}

// Leaves out AppItemId, InAppOwnershipType and IsInIntroOfferPeriod. The status comes from the
// outer record, not from the purchase.
std::string AppleJsonForEconomy::CustomJSON() const {
    const zibbo::PurchaseInfo& info = purchaseInfo;
    const Value receipt = Value::Map({
        {"original_purchase_date_pst", info.OriginalPurchaseDatePst},
        {"purchase_date_ms", info.PurchaseDateMs},
        {"unique_identifier", info.UniqueIdentifier},
        {"original_transaction_id", info.OriginalTransactionId},
        {"bvrs", info.Bvrs},
        {"transaction_id", info.TransactionId},
        {"quantity", info.Quantity},
        {"unique_vendor_identifier", info.UniqueVendorIdentifier},
        {"item_id", info.ItemId},
        {"original_purchase_date", info.OriginalPurchaseDate},
        {"product_id", info.ProductId},
        {"purchase_date", info.PurchaseDate},
        {"is_trial_period", info.IsTrialPeriod},
        {"purchase_date_pst", info.PurchaseDatePst},
        {"bid", info.Bid},
        {"original_purchase_date_ms", info.OriginalPurchaseDateMs},
    });
    return Value::Map({{"receipt", receipt}, {"status", appleTransactionReceipt.SigningStatus}}).ToJson(true);
}

}  // namespace zibbo
