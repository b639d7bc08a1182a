/*
 * Sets up a local back end inside the test's own folder, and offers helpers that step frames until
 * a request is answered, press buttons and pay in the store. Tests change or fail the server
 * through its member and look at its state to check what the client believes.
 */
#pragma once

#include "backend/Backend.h"
#include "backend/local/LocalBackend.h"
#include "core/Game.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"

namespace zibbo {

using backend::Backend;

/// An empty world with the local back end, on a copy of its documents that a test may change.
class BackendTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed moment, set before the server is made, keeps results independent of the day on
        // which the tests run.
        Calendar::Set(Calendar::FromLocal({2026, 1, 5, 10, 0, 0}));
        std::filesystem::copy(Paths::Assets() / "backend", folder / "documents");
        server.emplace(folder, folder / "documents", "");
    }

    template <class T>
    static T Await(const Task<T>& task) {
        // The limit turns a request that is never answered into a failed test instead of a hang. A
        // task already done costs no frame.
        constexpr int PATIENCE_FRAMES = 1000;
        for (int frame = 0; frame < PATIENCE_FRAMES && !task.IsDone(); ++frame) {
            FrameLoop::Step();
        }
        if (!task.IsDone()) {
            throw std::runtime_error("the request was never answered");
        }
        return task.Result();
    }
    // Calls the handler directly, so neither the button's position nor anything covering it
    // matters.
    static void Press(std::string_view button) { Scenes::Find(button)->Get<Button>()->onClick(); }
    /// Pays in the store, and leaves the receipt for the test to redeem.
    static backend::Product PayFor100Gems() {
        struct Buyer final : backend::StoreListener {
            void OnInitialized() override {}
            void OnInitializeFailed(backend::InitializationFailureReason /*reason*/,
                                    const std::string& /*message*/) override {}
            void OnPurchaseFailed(const backend::Product& /*product*/,
                                  const backend::PurchaseFailureDescription& /*failure*/) override {}
            backend::PurchaseProcessingResult ProcessPurchase(const backend::Product& product) override {
                bought = product;
                // Closes the purchase for the store only; no gems are credited until the test
                // redeems the receipt.
                return backend::PurchaseProcessingResult::Complete;
            }
            backend::Product bought;
        } buyer;
        Backend().store.Initialize(buyer, {{"com.tobrin.zibbo.iap.gems100"}});
        Backend().store.InitiatePurchase("com.tobrin.zibbo.iap.gems100");
        FrameLoop::Run(0.1);
        Press("StoreBuy");
        FrameLoop::Run(0.1);
        // The listener lives on this function's stack, so the store has to let go of it before the
        // return.
        Backend().store.Disconnect(buyer);
        return buyer.bought;
    }
    int Held(const std::string& currency) const { return server->Inspect()["balances"][currency].AsInt(); }

    // Optional because it needs the folder, which exists only once SetUp has run.
    std::optional<backend::LocalBackend> server;
};

}  // namespace zibbo
