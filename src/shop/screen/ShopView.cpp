/*
 * Builds the shop screen and switches its tabs. OnCreate hides the templates and starts LoadShop,
 * which waits for the services and the store, joins the catalogue with the economy's purchases and
 * the sprites, copies templates into cards and then sizes the tabs. The current tab's button,
 * arrow and content are kept as one set that PointAtTab moves. Navigation arrives as a signal,
 * from the tab buttons too; a request that comes before loading ends is held in forceTab and sent
 * again afterwards.
 */
#include "shop/screen/ShopView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/signals/UiSignalsLoadingScreen.h"
#include "core/signals/UiSignalsShop.h"
#include "engine/locale/LocalizedText.h"
#include "services/VantorServiceInicilicer.h"
#include "services/analytics/AnalitycsManager.h"
#include "services/config/RemoteConfigManager.h"
#include "shop/cards/UiShopItemControllerBase.h"
#include "shop/purchases/IAPManager.h"
#include "shop/purchases/Ownership.h"
#include "shop/screen/ListSize.h"

namespace zibbo {

namespace {

constexpr const char* LOADING_STEP = "ShopView";

/// The hidden templates that a tab's content begins with.
enum Template { TITLE, SUBTITLE, HORIZONTAL_BLOCK, VERTICAL_BLOCK };

// Hands out the records themselves, not copies, so an action can fill them in place.
void ForEachCard(ShopConfigData& config, const std::function<void(ShopItemData&)>& action) {
    for (ShopTabConfigData& tab : config.shopTabConfigData) {
        for (auto* sections : {&tab.horizontalSectionsData, &tab.verticalSectionData}) {
            for (auto& section : *sections) {
                for (auto& collection : section.collection) {
                    std::ranges::for_each(collection.cards, action);
                }
            }
        }
    }
}

/// Only the grid has cards that cost nothing.
bool CanBeShown(const ShopItemData& card, bool inGrid) {
    if (!inGrid) {
        return card.PurchaseData != nullptr;
    }
    // A currency card may lack a purchase, but one whose purchase has an empty rewardsAmount is
    // left out.
    if (card.type == ShopItemType::CURRENCY) {
        return !card.PurchaseData || !card.PurchaseData->rewardsAmount.empty();
    }
    return card.PurchaseData || card.type == ShopItemType::FOLLOW;
}

// Unlike OwnsEveryReward, gives false for a purchase without rewards.
bool OwnsFirstReward(const PurchaseData& purchase) {
    return !purchase.rewards.empty() && EconomyManager::Instance->IsInInventory(purchase.rewards.front());
}

// The templates stay the first children and the copies go after them, so the order of calls is the
// order on screen.
Ref<Node> Append(const Ref<Node>& tab, Template kind) {
    const Ref<Node> copy = Instantiate(tab->Child(kind), tab);
    copy->SetActive(true);
    return copy;
}

Ref<Node> CardRowOf(const Ref<Node>& horizontalBlock) {
    return horizontalBlock->Child(0)->Child(0);
}

void ShowEntry(const Ref<Node>& label, const std::string& entry) {
    label->SetActive(!entry.empty());
    label->Get<Text>()->SetText(entry);
    if (const auto localized = label->Get<LocalizedText>(); localized && !entry.empty()) {
        localized->SetEntry(entry);
    }
}

void MakeTitle(const Ref<Node>& tab, const std::string& title) {
    if (!title.empty()) {
        ShowEntry(Append(tab, TITLE)->Child(0)->Child(0), title);
    }
}

void MakeSubTitle(const Ref<Node>& tab, const std::string& title, const std::string& expires) {
    if (!title.empty()) {
        const Ref<Node> row = Append(tab, SUBTITLE)->Child(0);
        ShowEntry(row->Child(0), title);
        ShowEntry(row->Child(1), expires);
    }
}

void SetHeight(const Ref<Node>& target, float height) {
    target->Rect().SetSize({target->Rect().Size().x, height});
}

}  // namespace

COMPONENT(ShopView)

void ShopView::OnCreate() {
    UiSignalsLoadingScreen::OnStarLoad(LOADING_STEP);
    parentTab = node->Child(0);
    parentContent = node->Child(1)->Child(0)->Child(1);
    parentArrow = node->Child(2);
    for (int index = 0; index < parentTab->ChildCount(); ++index) {
        // The current fields are borrowed to visit each tab, and end on the last one.
        PointAtTab(index);
        ShowCurrentTab(false);
        StartTab(currentContent);
        currentTab->Get<Button>()->onClick.Add(
            this, [index] { UiSignalsShop::OnNavigateToTab(static_cast<ShopTab>(index)); });
    }
    LoadShop();
}

void ShopView::OnEnable() {
    UiSignalsShop::_OnNavigateToTab.Add(this, &ShopView::OnNavigateToTab);
}

void ShopView::OnDisable() {
    UiSignalsShop::_OnNavigateToTab.RemoveAll(this);
}

void ShopView::OnDestroy() {
    // Otherwise a shop that is destroyed while it loads would leave its loading step open.
    CloseLoadingStep();
    sOShopIcons->Dispose();
}

void ShopView::CloseLoadingStep() {
    // LoadShop and OnDestroy both come here; the exchange lets only the first report the end.
    if (!std::exchange(isShopLoaded, true)) {
        UiSignalsLoadingScreen::OnOnEndLoad(LOADING_STEP);
    }
}

Task<> ShopView::LoadShop() {
    try {
        co_await BuildShop();
    } catch (const std::exception&) {
        if (IsAlive()) {
            Log::CurrentException("ShopView");
        }
    }
    // Runs after a failure too, so the loading step does not stay open. It has to precede the
    // navigation, which OnNavigateToTab would put back into forceTab while isShopLoaded is false.
    CloseLoadingStep();
    if (IsAlive() && forceTab != ShopTab::NONE) {
        UiSignalsShop::OnNavigateToTab(std::exchange(forceTab, ShopTab::NONE));
    }
}

Task<> ShopView::BuildShop() {
    const auto& progress = UiSignalsLoadingScreen::OnChangeProgress;
    progress(0.3F);
    co_await VantorServiceInicilicer::WaitForInicialization();
    progress(0.6F);
    co_await Delay(200ms);
    progress(0.5F);
    co_await IAPManager::WaitForInicialization();
    progress(0.7F);
    shopConfigData = co_await MixShopConfigAndEconomy();
    progress(0.8F);
    SetActiveTab(intialTab);
    for (int index = 0; index < parentContent->ChildCount(); ++index) {
        // The catalogue needs an entry for each tab on screen; at() throws if one is missing, and
        // LoadShop catches it.
        BuildTab(index, shopConfigData->shopTabConfigData.at(index));
    }
    // A hidden tab is not laid out, and its grids are yet to be measured.
    GameObjectExtensions::SetActive(parentContent->Children(), true);
    co_await Delay(400ms);
    ResizeTab();
    progress(0.9F);
    co_await Delay(400ms);
    progress(1);
}

Task<Shared<ShopConfigData>> ShopView::MixShopConfigAndEconomy() {
    if (!RemoteConfigManager::Instance) {
        node->Add<RemoteConfigManager>();
    }
    if (!EconomyManager::Instance) {
        node->Add<EconomyManager>();
    }
    const Shared<ShopConfigData> config = co_await RemoteConfigManager::Instance->GetShopConfigData(true);
    const Shared<PurchaseListData> purchases = co_await EconomyManager::Instance->GetCachePurchaseListData(true);
    if (!config || !purchases) {
        throw std::runtime_error("The shop's catalogue has never been fetched");
    }
    EconomyManager::Instance->GetCachePlayerInventory();
    // Purchases come before LoadSprites, which collects keys from their rewards, and the sprites
    // are looked up only once loaded.
    ForEachCard(*config, [&](ShopItemData& card) { card.PurchaseData = purchases->Find(card.purchaseId); });
    co_await LoadSprites(config);
    ForEachCard(*config, [this](ShopItemData& card) {
        card.ImageSprite = GetIconSprite(card);
        card.ImageBGSprite = sOShopIcons->GetImage(card.imageBg);
        card.ImageButtonIconSprite = sOShopIcons->GetImage(card.buttonIcon);
    });
    co_return config;
}

Task<> ShopView::LoadSprites(Shared<ShopConfigData> config) {
    std::vector<std::string> keys;
    ForEachCard(*config, [&](const ShopItemData& card) {
        keys.insert(keys.end(), {card.purchaseId, card.image, card.imageBg, card.buttonIcon});
        std::ranges::copy(card.exclusivePieces, std::back_inserter(keys));
        if (card.PurchaseData) {
            std::ranges::copy(card.PurchaseData->rewards, std::back_inserter(keys));
        }
    });
    std::erase(keys, "");
    co_await sOShopIcons->LoadIconByList(keys, false);
}

Shared<Sprite> ShopView::GetIconSprite(const ShopItemData& card) const {
    // A piece is shown by its purchase's first reward, and has no picture without one.
    if (card.type == ShopItemType::MONSTER_PIECE) {
        const bool hasPiece = card.PurchaseData && !card.PurchaseData->rewards.empty();
        return hasPiece ? sOShopIcons->GetImage(card.PurchaseData->rewards.front()) : nullptr;
    }
    return sOShopIcons->GetImage(card.type == ShopItemType::MONSTER_PACK ? card.purchaseId : card.image);
}

void ShopView::StartTab(const Ref<Node>& tab) {
    GameObjectExtensions::SetActive(tab->Children(), false);
    // The card templates inside the blocks are hidden too, since Append activates only the block
    // that it copies.
    CardRowOf(tab->Child(HORIZONTAL_BLOCK))->Child(0)->SetActive(false);
    tab->Child(VERTICAL_BLOCK)->Child(0)->SetActive(false);
}

void ShopView::BuildTab(int index, const ShopTabConfigData& config) {
    const Ref<Node> tab = parentContent->Child(index);
    // Only this tab marks cards as purchased: a row's card needs all its rewards owned, a grid's
    // card just the first. Elsewhere the null rule leaves the mark false.
    const bool sellsPieces = static_cast<ShopTab>(index) == ShopTab::MONSTER_PIECES;
    for (const Section& section : config.horizontalSectionsData) {
        MakeHorizontalSection(tab, section, sellsPieces ? &OwnsEveryReward : nullptr);
    }
    for (const Section& section : config.verticalSectionData) {
        MakeVerticalSection(tab, section, sellsPieces ? &OwnsFirstReward : nullptr);
    }
}

void ShopView::MakeHorizontalSection(const Ref<Node>& tab, const Section& section, PurchasedRule isPurchased) {
    MakeTitle(tab, section.title);
    for (const auto& [title, expires, cards] : section.collection) {
        MakeSubTitle(tab, title, expires);
        const Ref<Node> block = Append(tab, HORIZONTAL_BLOCK);
        const Ref<Node> row = CardRowOf(block);
        MakeCards(row, cards, isPurchased);
        // Two children are the hidden template and a single card.
        if (row->ChildCount() == 2) {
            SetUpOneHorizontalElement(block);
        } else {
            // Three cards 200 wide with a spacing of 20 and no padding give 220 * 3 - 20 = 640.
            ResizeParentContentAxisX(row->Get<LinearLayout>(), true);
        }
    }
}

void ShopView::MakeVerticalSection(const Ref<Node>& tab, const Section& section, PurchasedRule isPurchased) {
    MakeTitle(tab, section.title);
    for (const auto& [title, expires, cards] : section.collection) {
        MakeSubTitle(tab, title, expires);
        const Ref<Node> grid = Append(tab, VERTICAL_BLOCK);
        MakeCards(grid, cards, isPurchased);
        // Its height depends on the column count, which is known only after layout, so it waits
        // for ResizeGridLayoutGroupsSizeY.
        gridLayoutGroupListToCalculate.push_back(grid->Get<GridLayout>());
    }
}

void ShopView::MakeCards(const Ref<Node>& container, const std::vector<ShopItemData>& cards,
                         PurchasedRule isPurchased) {
    // A copy, so that IsPurchased is set for the card alone and not in the catalogue.
    for (ShopItemData card : cards) {
        if (!CanBeShown(card, static_cast<bool>(container->Get<GridLayout>()))) {
            Log::Error("[ShopView] The card '{}' has no purchase in the economy, and is left out", card.purchaseId);
            continue;
        }
        const Ref<Node> copy = Instantiate(container->Child(0), container);
        card.IsPurchased = isPurchased && card.PurchaseData && isPurchased(*card.PurchaseData);
        if (const auto controller = copy->Get<UiShopItemControllerBase>()) {
            // Comes before SetActive, so the card has its data when it appears.
            controller->Init(card);
        }
        copy->SetActive(true);
    }
}

void ShopView::SetUpOneHorizontalElement(const Ref<Node>& horizontalParent) {
    RectTransform& row = CardRowOf(horizontalParent)->Rect();
    row.SetSize({horizontalParent->Rect().Size().x, row.Size().y});
    horizontalParent->Get<ScrollView>()->SetEnabled(false);
}

// Counts the cards level with the first, to within 1 unit: tops at 0, 0, 0, -300 and -300 give 3.
// Without cards the lambda never runs, so front() is not touched and the result is 0.
int ShopView::GetNumberOfColumns(const GridLayout& grid, int ignoreFirsChild) {
    const auto cards = std::span(grid.node->Children()).subspan(ignoreFirsChild);
    const auto top = [](const Ref<Node>& card) { return card->Rect().AnchoredPosition().y; };
    return static_cast<int>(
        std::ranges::count_if(cards, [&](const Ref<Node>& card) { return top(cards.front()) - top(card) <= 1; }));
}

void ShopView::ResizeGridLayoutGroupsSizeY() {
    // Taking the list empties it, so each grid is measured once.
    for (const Ref<GridLayout>& grid : std::exchange(gridLayoutGroupListToCalculate, {})) {
        const int columns = std::max(GetNumberOfColumns(*grid, 1), 1);
        const int cards = grid->node->ChildCount() - 1;
        // Rounds up: 5 cards in 3 columns give (5 + 2) / 3 = 2 rows, and cells 300 high with a
        // spacing of 20 then give 640. The max above keeps an empty grid from dividing by zero.
        const int rows = (cards + columns - 1) / columns;
        SetHeight(grid->node, static_cast<float>(rows) * (grid->cellSize.y + grid->spacing.y));
    }
}

bool ShopView::HasTab(ShopTab tab) const {
    return tab > ShopTab::NONE && static_cast<int>(tab) < parentTab->ChildCount();
}

void ShopView::PointAtTab(int index) {
    currentTab = parentTab->Child(index);
    currentArrow = parentArrow->Child(index)->Get<Image>();
    currentContent = parentContent->Child(index);
}

void ShopView::ShowCurrentTab(bool shown) const {
    currentTab->Child(0)->SetActive(shown);
    currentArrow->SetEnabled(shown);
    currentContent->SetActive(shown);
}

void ShopView::SetActiveTab(ShopTab tab) {
    if (HasTab(tab)) {
        // Has to come before PointAtTab, as it hides whatever the current fields point at.
        ShowCurrentTab(false);
        PointAtTab(static_cast<int>(tab));
        ShowCurrentTab(true);
        // The tabs share one scroll view, so the previous tab's movement and position would carry
        // over.
        node->Child(1)->Get<ScrollView>()->StopMovement();
        parentContent->Rect().SetAnchoredPosition({0, 0});
    }
}

void ShopView::ResizeTab() {
    // BuildShop comes here with every tab active, so the grids can be measured before all but the
    // chosen tab are hidden. Grid heights have to be set before the sum below.
    if (std::exchange(isInitialResizeTab, false)) {
        ResizeGridLayoutGroupsSizeY();
        GameObjectExtensions::SetActive(parentContent->Children(), false);
        SetActiveTab(intialTab);
    }
    const Ref<Node> tab = parentContent->Child(static_cast<int>(intialTab));
    const auto layout = tab->Get<VerticalLayout>();
    float height = layout ? layout->padding.Total().y : 0;
    for (const Ref<Node>& row : tab->Children()) {
        // Leaves out the hidden templates. A padding of 40, a spacing of 10 and rows of 100 and
        // 600 give 40 + 110 + 610 = 760.
        if (row->IsActiveSelf()) {
            height += row->Rect().Size().y + (layout ? layout->spacing : 0);
        }
    }
    SetHeight(parentContent, height);
}

void ShopView::OnNavigateToTab(ShopTab tab) {
    // Only the latest early request is kept. NONE falls through to HasTab, which refuses it, as it
    // does an index without a tab button.
    if (!isShopLoaded && tab != ShopTab::NONE) {
        forceTab = tab;
    } else if (HasTab(tab)) {
        // ResizeTab measures intialTab, so it is set first.
        intialTab = tab;
        SetActiveTab(tab);
        ResizeTab();
        AnalitycsManager::SendStoreTabsOpened({static_cast<StoreTab>(tab)});
    }
}

}  // namespace zibbo
