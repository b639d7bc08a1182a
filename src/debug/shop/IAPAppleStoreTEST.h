#pragma once

#include "core/Game.h"

namespace zibbo::test {

/// Turns a store receipt into the economy's JSON. Only the made-up sample's is ever logged.
class IAPAppleStoreTEST : public Component {
public:
    void AppleJsonForEconomy();

private:
    static std::string SampleReceipt();

    std::string appleTransactionReceiptBase64 = SampleReceipt();
    bool logAppleTransaction = true;
    FIELDS(appleTransactionReceiptBase64, logAppleTransaction)
};

}  // namespace zibbo::test
