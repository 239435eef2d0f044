// Sells the guild's buffs to a member, for personal guild wealth.
#pragma once

#include "UIKit/FormBase.h"

class Building;

class BuyBuffFrame : public FormBase {
public:
    static BuyBuffFrame* Instance();
    BuyBuffFrame();

    using FormBase::Show;
    void Show(Building* guildHouse);
    // 1 redraws the offer, anything else the whole form.
    void Refresh(int what);
    bool onBackMenuClick() override;

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;

    void _initBuyBufferInfo();
    int _heldTotal() const;
    int _space() const;
    void _buyClickEvt();
    void _returnClickEvt();
    void _backClickEvt();
    void _tabClickEvt(D_Control* tab);
    void _infoClickEvt(D_Control* info);
    void _showPage(bool detail);

    Building* m_building = nullptr;
};

extern BuyBuffFrame* g_pBuyBuffFrame;
