#include "debug/shop/IAPAppleStoreTEST.h"

#include "core/utils/TextUtils.h"
#include "services/economy/AppleJsonForEconomy.h"

namespace zibbo::test {

COMPONENT(IAPAppleStoreTEST)
ACTION(IAPAppleStoreTEST, AppleJsonForEconomy)

std::string IAPAppleStoreTEST::SampleReceipt() {
    const std::string purchase = TextUtils::EncodeBase64(R"({
        "product-id" = "sample.gems";
        "quantity" = "1";
        "transaction-id" = "1000000000000001";
        "purchase-date-ms" = "1767607200000";
        "bid" = "example.zibbo";
    })");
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
    const zibbo::AppleJsonForEconomy converted(appleTransactionReceiptBase64, logAppleTransaction);
    if (logAppleTransaction && appleTransactionReceiptBase64 == SampleReceipt()) {
        Log::Info(converted.JSON());
    }
}

}  // namespace zibbo::test
