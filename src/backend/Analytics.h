/*
 * Declares the events that the game can record and the interface that takes them. The structs
 * share no base, so the static type of the argument picks the overload of Record. A custom event
 * carries its parameters as a free-form Value, while the other two have fixed members that they
 * name in FIELDS.
 */
#pragma once

#include "backend/Service.h"

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

/// An event of the game's own vocabulary.
struct CustomEvent {
    std::string name;
    Value parameters;
};

// Left at its defaults, this describes an interstitial that was watched to completion.
struct AdImpressionEvent {
    enum class Completion { Completed, Partial, Incomplete };
    enum class Provider { Other };
    enum class PlacementType { Interstitial, Rewarded };

    Completion completionStatus = Completion::Completed;
    double ecpmUsd = 0;
    std::string impressionId;
    Provider provider = Provider::Other;
    std::string source;
    std::int64_t timeWatchedMs = 0;
    std::string placementId;
    std::string placementName;
    PlacementType placementType = PlacementType::Interstitial;
    FIELDS(completionStatus, ecpmUsd, impressionId, provider, source, timeWatchedMs, placementId, placementName,
           placementType)
};

struct TransactionEvent {
    enum class Type { Purchase };

    struct VirtualCurrency {
        std::string name;
        int type = 0;
        std::int64_t amount = 0;
        FIELDS(name, type, amount)
    };

    // Unlike a currency's type, which is a number, an item's type is text.
    struct Item {
        std::string name;
        std::string type;
        std::int64_t amount = 0;
        FIELDS(name, type, amount)
    };

    std::string transactionName;
    Type transactionType = Type::Purchase;
    // A transaction has just these two sides: virtual currencies go out and items come in.
    // Currency received or items given up have no member here.
    std::vector<VirtualCurrency> spentVirtualCurrencies;
    std::vector<Item> receivedItems;
    FIELDS(transactionName, transactionType, spentVirtualCurrencies, receivedItems)
};

/// Recording never fails. Events recorded while collection is off are dropped.
class Analytics : public Service {
public:
    virtual void StartDataCollection() = 0;
    virtual void StopDataCollection() = 0;
    virtual void RequestDataDeletion() = 0;
    virtual void Record(const CustomEvent& event) = 0;
    virtual void Record(const AdImpressionEvent& event) = 0;
    virtual void Record(const TransactionEvent& event) = 0;
    /// 1.99 "EUR" is 199.
    virtual int ConvertCurrencyToMinorUnits(const std::string& isoCurrencyCode, double price) const = 0;
};

}  // namespace backend
