#pragma once

#include "core/AppDevelopFlag.h"
#include "core/Game.h"

namespace zibbo {

/// A free list of ready-made objects. It knows only the free ones, and hands out an empty `T` when there is none.
template <class T>
class Pool {
public:
    using Callback = std::function<void(T)>;

    /// Every object starts free, in the state that `onRetunToPool` gives it.
    explicit Pool(const std::vector<T>& array, Callback onGetFromPool = {}, Callback onRetunToPool = {})
        : onGetFromPool(std::move(onGetFromPool)), onRetunToPool(std::move(onRetunToPool)) {
        for (const T& object : array) {
            Return(object);
        }
    }

    /// The object that has been free the longest.
    T Get() { return Take(0); }

    T GetRandom() { return Take(objectPool.empty() ? 0 : Random::Range(0, static_cast<int>(objectPool.size()))); }

    /// Does not check that the object came from this pool, or that it is not free already.
    void Return(T obj) {
        if (onRetunToPool) {
            onRetunToPool(obj);
        }
        objectPool.push_back(std::move(obj));
    }

    /// Visits the free objects; `call` must not take or return any.
    void ForEach(const Callback& call) const { std::ranges::for_each(objectPool, call); }
    void PrepareItem(const Callback& call) const { ForEach(call); }

private:
    T Take(int index) {
        if (objectPool.empty()) {
            if (AppDevelopFlag::LOG_SYSTEM) {
                Log::Warning("<color=orange><b>No hay obejtos libres en la Pool</b></color>");
            }
            return T{};
        }
        T object = objectPool[index];
        if (onGetFromPool) {
            onGetFromPool(object);
        }
        objectPool.erase(objectPool.begin() + index);
        return object;
    }

    std::vector<T> objectPool;
    Callback onGetFromPool;
    Callback onRetunToPool;
};

}  // namespace zibbo
