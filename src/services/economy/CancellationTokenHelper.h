#pragma once

#include <stop_token>

namespace zibbo {

/// Owns the source of a token by which a wait can be called off.
class CancellationTokenHelper {
public:
    std::stop_token cancellationToken() const { return m_CancellationTokenSource.get_token(); }
    void Dispose() { m_CancellationTokenSource = std::stop_source(std::nostopstate); }

private:
    std::stop_source m_CancellationTokenSource;
};

}  // namespace zibbo
