/*
 * Asks for consent with a card and plays a cartoon card where an advert would run. Consent is a
 * fact in the shared server, so it outlasts the object that asked, while the update flag does not.
 * An advert is loaded, shown once, and tells its course through signals. An outage makes loading
 * throw, but makes showing report a failure, since Show has no task to hand back.
 */
#include "backend/local/device/LocalAdverts.h"

#include "backend/local/cards/AdvertCard.h"

namespace backend {
namespace {

constexpr const char* CONSENT_KEY = "consent";

class CartoonBreak : public Advert, public std::enable_shared_from_this<CartoonBreak> {
public:
    CartoonBreak(const Server& shared, AdFormat kind, ResponseInfo info)
        : server(shared), format(kind), response(std::move(info)) {}

    bool CanShow() const override { return !used; }
    void Show() override { Play(); }
    ResponseInfo Response() const override { return response; }

private:
    Task<> Play() {
        // Claimed before the first wait, so a second Show in the same frame finds the advert spent
        // and opens no second card.
        const bool spent = std::exchange(used, true);
        co_await engine::NextFrame();
        if (spent || server.IsDown(Outage::adverts)) {
            failedToShow("The advert cannot be shown");
            co_return;
        }
        const bool forReward = format == AdFormat::Rewarded;
        const bool watched = co_await Card::Open(forReward ? "backend/rewarded-advert" : "backend/advert")->Answer();
        // Sent for every card that was shown, even one closed early, and with an amount of zero.
        paid({0, "USD"});
        // The reward waits for the card to go, so that no game resumes unseen behind it.
        if (forReward && watched) {
            rewarded();
        }
        // Comes last, so a listener knows by now whether the reward was earned.
        closed();
    }

    const Server& server;
    AdFormat format;
    ResponseInfo response;
    bool used = false;
};

}  // namespace

// The stored fact is looked at first, so consent from an earlier run counts before any Update. On
// a first run the status goes from Unknown to Required with Update, and to Obtained with Give.
Consent::Status LocalConsent::CurrentStatus() const {
    if (!server.Fact(CONSENT_KEY).IsNull()) {
        return Status::Obtained;
    }
    return updated ? Status::Required : Status::Unknown;
}

Task<> LocalConsent::Update(bool /*underAgeOfConsent*/) {
    co_await server.Reach(Outage::consent);
    updated = true;
}

Task<> LocalConsent::LoadAndShowFormIfRequired() {
    co_await server.Reach(Outage::consent);
    // Without an earlier Update the status is Unknown and no form appears.
    if (CurrentStatus() == Status::Required) {
        co_await Card::Open("backend/consent")->Answer();
        Give();
    }
}

void LocalConsent::Give() {
    server.SetFact(CONSENT_KEY, true);
}

Task<std::string> LocalAdverts::Initialize() {
    co_await engine::NextFrame();
    co_return server.IsDown(Outage::adverts) ? "Cartoon breaks: not ready" : "Cartoon breaks: ready";
}

Task<Shared<Advert>> LocalAdverts::Load(AdFormat format, std::string unitId) {
    co_await server.Reach(Outage::adverts);
    // The count goes up only after the service was reached, so failed loads use no number: the
    // first advert is "cartoon-1".
    co_return std::make_shared<CartoonBreak>(
        server, format, ResponseInfo{fmt::format("cartoon-{}", ++loads), {{"Cartoon break", unitId}}});
}

Task<> LocalAdverts::OpenInspector() {
    co_await server.Reach(Outage::adverts);
    const std::string state =
        fmt::format("rating: {}\nchild-directed: {}\nunder age: {}\ntest devices: {}\nloads: {}",
                    engine::EnumName(configuration.maxAdContentRating), configuration.childDirected,
                    configuration.underAgeOfConsent, configuration.testDeviceIds.size(), loads);
    co_await Card::Open("backend/inspector", state)->Answer();
}

}  // namespace backend
