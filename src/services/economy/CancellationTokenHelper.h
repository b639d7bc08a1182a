#pragma once

#include <stop_token>
#include <utility>

namespace zibbo {

/// Owns the source of a token by which a wait can be called off.
class CancellationTokenHelper {
public:
    std::stop_token cancellationToken() const { return m_CancellationTokenSource.get_token(); }
    void Dispose() {
        if (!std::exchange(m_Disposed, true)) {
            m_CancellationTokenSource = std::stop_source(std::nostopstate);
        }
    }

private:
    std::stop_source m_CancellationTokenSource;
    bool m_Disposed = false;
};

}  // namespace zibbo
