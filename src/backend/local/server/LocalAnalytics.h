#pragma once

#include "backend/Analytics.h"
#include "backend/local/Server.h"

namespace backend {

/// Keeps the most recent events in the database, and sends them nowhere.
class LocalAnalytics : public Analytics {
public:
    static constexpr int KEPT_EVENTS = 500;

    explicit LocalAnalytics(Server& shared) : server(shared) {}

    void StartDataCollection() override { collecting = true; }
    void StopDataCollection() override { collecting = false; }
    void RequestDataDeletion() override;
    void Record(const CustomEvent& event) override;
    void Record(const AdImpressionEvent& event) override;
    void Record(const TransactionEvent& event) override;
    int ConvertCurrencyToMinorUnits(const std::string& isoCurrencyCode, double price) const override;

    /// A list of {name, at, parameters}, oldest first.
    Value Events() const;

private:
    Server& server;
    bool collecting = false;
};

}  // namespace backend
