// The item shops, which sell for merit, for the best-of-three score and for crystal (with a score that earns free
// recruits), and in the regional edition the item lottery with its free draw and special items.
#pragma once

#include <vector>

#include "App/CmdMgr.h"
#include "UIKit/FormBase.h"

enum class E_ItemShopFrameTab { Lottery = 0, Merit = 11, Best3 = 12, Crystal = 14 };

class ItemShopFrame : public FormBase {
public:
    static ItemShopFrame* Instance();
    static ItemShopFrame* m_pThis;

    ItemShopFrame();

    // Tab 11, or the lottery in the regional edition, with no owner.
    void Show() override;
    void Show(E_ItemShopFrameTab tab, FormBase* owner);
    void ChangeTab(E_ItemShopFrameTab tab);
    bool onBackMenuClick() override;

    // ---- Told by the item manager
    void Update();
    void ReqSepcialLotteryItem();
    void RespItemLottery();
    void RespShopItem();
    void RespSpecialItem();
    void UpdatePlayCrystalScore();
    void UpdatePlayCrystalShop();
    void UpdatePlayMerit();
    void UpdatePlayScore();
    void OnCMDSetGS2Login();

    E_ItemShopFrameTab GetTab() const { return m_tab; }

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;
    void _doClose() override;

    void _tabBtnClick(D_Control* sender);
    void _showItemShop();
    void _showCrystalShop();
    void _showItemLottery();
    void _addMatterList();
    void _refreshItemScore(class Controls cell, int index);
    void _refreshBottomCanvas();
    void _changeShopCoinImg();
    void _showBottomCrystal();
    int _getPayingCapacity() const;
    void _doRefreshUp();
    void _doBuyUp(D_Control* sender);
    void _doConfirmUp();
    void _showItemInfo(uint16_t itemId, bool buying);
    void _hideItemInfo();
    bool _popShown() const;
    void _jumpToPickHero();
    void _doBuyOnce();
    void _doBuyMulti();
    void _goShowItemInfo(D_Control* sender);

    E_ItemShopFrameTab m_tab = E_ItemShopFrameTab::Merit;
    FormBase* m_owner = nullptr;
    int m_selectedSlot = -1;
    std::vector<E_ItemShopFrameTab> m_tabs;
    NC::Listening m_listening;
};
