// The shop: a page of tabs, and a page with the buildings, treasures or shields of one tab.
#pragma once

#include <set>

#include "Engine/Node.h"
#include "Model/UpdatePlayerType.h"
#include "UI/Shop/ShopConfig.h"
#include "UIKit/FormBase.h"

struct T_CashShopInfo;

class ShopFrame : public FormBase {
public:
    static ShopFrame* Instance();
    static ShopFrame* m_pThis;

    ShopFrame();

    // Reads the goods once; false while they cannot be read.
    bool LoadConfig();
    void RefreshAll();
    void Show() override { Show(kShopTabs); }
    void Show(int tab);
    void ShowMonthCard();
    void ShowBuilding(int baseId);
    void LoadFrame() override;
    bool onBackMenuClick() override;

    void RefreshCashShop();
    // Counts the buildings that could be placed now, for the badges here and on the city's display.
    void RefreshBuildNum(bool recount);
    void UpdatePlayerInfoData(E_UpdatePlayerType changed, bool animate);
    // Whether the player has what the `count`-th copy of a building requires.
    bool CheckBuildingNumLimit(unsigned short id, unsigned short count, std::string& tip);
    bool IsRelatedBuilding(unsigned short id) const { return m_relatedBuildings.contains(id); }

private:
    static constexpr engine::Color3 kPriceColor{230, 230, 230};
    static constexpr engine::Color3 kTooDearColor{255, 0, 0};
    // The ground of a building's or a shield's card, both faces.
    static constexpr const char* kCardGround = "ui/res/shop/SubNode_bk_2.png";

    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _openTab(int tab, bool full);
    void _refreshShopSubData(bool full);
    void _listGoods(bool keepOffset);
    void _mainListClick(D_Control* sender);
    void _subListClick(D_Control* sender);
    void _ctrlClick(D_Control* sender);
    void _stepCards(D_Control* sender);
    void _openOffers();
    void _openWebShop();
    void _strikeThrough(Controls cell);
    void _showBalance(const std::string& path, int balance, bool animate);
    void _showFigure(const std::string& path, int figure);
    void _scrollTo(const char* listName, int row);
    const T_ShopData* _currentTab() const;

    // ShopFrameBuildings.cpp
    void _show_Building();
    void _fillBuilding(Controls card, uint16_t id, const std::string& icon);
    std::optional<std::string> _obstacleTo(uint16_t id);
    std::optional<std::string> _refusalOf(uint16_t id);
    bool _countsForBadge(uint16_t id);
    void _listInfoClick(D_Control* sender);
    void _listItemRotationEndEvt(D_Control* hidden, D_Control* shown);
    void _buyBuilding(uint16_t id);

    // ShopFrameGoods.cpp
    void _listTreasures(const T_ShopData& tab, bool keepOffset);
    void _fillGemPack(Controls cell, const T_PayData& pack);
    void _show_CashShop(Controls cell, const T_CashShopInfo& product);
    void _showMonthCardState(Controls cell);
    void _fillTreasure(Controls cell, const T_PayData& good);
    void _listProtection(const T_ShopData& tab, bool keepOffset);
    void _buyTreasure(const T_PayData& good);
    void _onMonthcardInfoClicked();
    void _showMonthcardFinger();

    ShopTabs m_tabs;
    bool m_loaded = false;
    int m_tab = kShopTabs;
    bool m_buildingsPending = false;
    std::set<uint16_t> m_relatedBuildings;
    std::map<D_Control*, int> m_packCells;  // the product in each cell on screen
    D_Control* m_pMonthCardCell = nullptr;
    engine::Ref<engine::Node> m_pFinger;
};
