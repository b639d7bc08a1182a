/*
 * Builds a made-up receipt as the default input and runs whatever receipt the field holds through
 * the converter.
 */
#include "debug/shop/IAPAppleStoreTEST.h"

#include "core/utils/TextUtils.h"
#include "services/economy/AppleJsonForEconomy.h"

namespace zibbo::test {

COMPONENT(IAPAppleStoreTEST)
ACTION(IAPAppleStoreTEST, AppleJsonForEconomy)

std::string IAPAppleStoreTEST::SampleReceipt() {
    // The purchase is encoded on its own, set into the outer receipt as a string, and encoded
    // again with it, so a reader has to decode twice. The three forms of each date name one
    // moment, 10:00 GMT being 02:00 in Los Angeles, and have to change together.
    const std::string purchase = TextUtils::EncodeBase64(R"({
        "product-id" = "sample.gems";
        "quantity" = "1";
        "transaction-id" = "1000000000000001";
        "original-transaction-id" = "1000000000000001";
        "purchase-date" = "2026-01-05 10:00:00 Etc/GMT";
        "purchase-date-pst" = "2026-01-05 02:00:00 America/Los_Angeles";
        "purchase-date-ms" = "1767607200000";
        "original-purchase-date" = "2026-01-05 10:00:00 Etc/GMT";
        "original-purchase-date-pst" = "2026-01-05 02:00:00 America/Los_Angeles";
        "original-purchase-date-ms" = "1767607200000";
        "unique-identifier" = "sample-device";
        "unique-vendor-identifier" = "sample-vendor";
        "item-id" = "2";
        "app-item-id" = "1";
        "in-app-ownership-type" = "PURCHASED";
        "is-in-intro-offer-period" = "false";
        "is-trial-period" = "false";
        "bvrs" = "1.0";
        "bid" = "example.zibbo";
    })");
    // Doubled braces come out of fmt as single ones; the lone pair takes the encoded purchase.
    return TextUtils::EncodeBase64(fmt::format(R"({{
        "signature" = "unsigned";
        "purchase-info" = "{}";
        "environment" = "Sandbox";
        "pod" = "100";
        "signing-status" = "0";
    }})",
                                               purchase));
}

void IAPAppleStoreTEST::AppleJsonForEconomy() {
    // The namespace is spelled out because this method's own name hides the class.
    const zibbo::AppleJsonForEconomy converted(appleTransactionReceiptBase64, logAppleTransaction);
    if (logAppleTransaction && appleTransactionReceiptBase64 == SampleReceipt()) {
        Log::Info(converted.JSON());
    }
}

}  // namespace zibbo::test
