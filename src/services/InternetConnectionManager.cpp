/*
 * Checks the network after 200 ms and then up to countRetry times more, so ten retries give up
 * after about 10.2 seconds.
 */
#include "services/InternetConnectionManager.h"

namespace zibbo {

COMPONENT(InternetConnectionManager)

Task<bool> InternetConnectionManager::WaitForConexion(int countRetry) {
    co_await Delay(200ms);
    while (!Backend().network.IsReachable() && countRetry-- > 0) {
        co_await Delay(1s);
    }
    co_return Backend().network.IsReachable();
}

}  // namespace zibbo
