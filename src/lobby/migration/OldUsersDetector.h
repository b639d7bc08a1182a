#pragma once

#include "monster/records/DataMonster.h"

namespace zibbo {

/// Once a device, trades the monsters of the game's previous version for a gift. It hides the balances, so it belongs
/// on the title. Whatever fails is tried again at the next start.
class OldUsersDetector : public Component {
public:
    /// The server's answer.
    struct Result {
        bool error = false;
        bool claimed = false;
        int gemsAmount = 0;
        int coinsAmount = 0;
        FIELDS(error, claimed, gemsAmount, coinsAmount)

        bool IsGift() const { return claimed && !error && gemsAmount > 0 && coinsAmount > 0; }
        std::string ToString() const;
    };

    static Task<Result> CallPurchaseStarterPackEndpoint();
    static void DeleteAllFileMonster(const std::optional<DataMonsters>& monsters);
    static void ClearMonstersPrefsAndFolder();

protected:
    void OnStart() override { Detect(); }

private:
    static Task<> Detect();
    static Task<> Migrate();
};

}  // namespace zibbo
