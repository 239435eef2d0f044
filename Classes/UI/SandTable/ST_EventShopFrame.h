// The merchant of the sand table: up to six goods, each an item with its count and a price in one of the player's
// currencies, bought a slot at a time while the shop's time runs.
#pragma once

#include "App/CmdMgr.h"
#include "UIKit/FormBase.h"

class Controls;
class D_Control;
class D_Image;
class D_Label;

class ST_EventShopFrame : public FormBase {
public:
    static ST_EventShopFrame* Instance();
    static ST_EventShopFrame* m_pThis;

    ST_EventShopFrame();

    // Completes the purchase of a slot once it is paid for.
    void BuyItem(int slot);
    void Update(float dt);
    // The goods changed.
    void Refresh();
    bool onBackMenuClick() override;

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    void _updateMoney();
    void _addMatterList();
    void _updateMatterList();
    void _refreshItem(const Controls& cell, int slot);
    bool _isEnoughCoin(int slot, D_Image* image, D_Label* label) const;
    void _goShowItemInfo(D_Control* cell);
    void _closePop();
    bool _isPopShown() const;
    void _doConfirmUp(D_Control* button);
    void _onBalance(int value, const char* label);
    void _onMoney(int value);
    void _onCrystal(int value);
    void _onCredit(int value);
    void _onRainbowStone(int value);
    void _onEssence();

    NC::Listening m_listening;
};
