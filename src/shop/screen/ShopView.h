#pragma once

#include "engine/ui/Ui.h"
#include "monster/creator/SOMonsterIcons.h"
#include "shop/records/ShopConfigData.h"
#include "shop/records/ShopTab.h"

namespace zibbo {

/// The shop's content. When it is first shown it joins the catalogue to the economy and builds the tabs, behind the
/// loading overlay. Its children are the tab buttons, the scroll area and the arrows, in that order.
class ShopView : public Component {
public:
    Task<> LoadShop();
    void OnNavigateToTab(ShopTab tab);
    void SetActiveTab(ShopTab tab);
    void ResizeTab();
    Task<Shared<ShopConfigData>> MixShopConfigAndEconomy();
    Task<> LoadSprites(Shared<ShopConfigData> config);
    Shared<Sprite> GetIconSprite(const ShopItemData& card) const;
    /// The number of cards in the first row of a grid that has been laid out.
    static int GetNumberOfColumns(const GridLayout& grid, int ignoreFirsChild);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using Section = SectionData<ShopItemData>;
    using PurchasedRule = bool (*)(const PurchaseData&);

    Task<> BuildShop();
    void BuildTab(int index, const ShopTabConfigData& config);
    static void StartTab(const Ref<Node>& tab);
    static void MakeHorizontalSection(const Ref<Node>& tab, const Section& section, PurchasedRule isPurchased);
    void MakeVerticalSection(const Ref<Node>& tab, const Section& section, PurchasedRule isPurchased);
    static void MakeCards(const Ref<Node>& container, const std::vector<ShopItemData>& cards,
                          PurchasedRule isPurchased);
    static void SetUpOneHorizontalElement(const Ref<Node>& horizontalParent);
    void ResizeGridLayoutGroupsSizeY();
    bool HasTab(ShopTab tab) const;
    void PointAtTab(int index);
    void ShowCurrentTab(bool shown) const;
    void CloseLoadingStep();

    Shared<SOMonsterIcons> sOShopIcons;
    /// The tab shown first, and from then on the current one.
    ShopTab intialTab = ShopTab::MONSTER_PIECES;
    FIELDS(sOShopIcons, intialTab)

    Shared<ShopConfigData> shopConfigData;
    Ref<Node> parentTab, parentArrow, parentContent;
    Ref<Node> currentTab, currentContent;
    Ref<Image> currentArrow;
    std::vector<Ref<GridLayout>> gridLayoutGroupListToCalculate;
    bool isInitialResizeTab = true;
    bool isShopLoaded = false;
    ShopTab forceTab = ShopTab::NONE;
};

}  // namespace zibbo
