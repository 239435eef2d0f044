// The refill-pack shop: the packs of the player's current group, each with its purchases left, contents and price.
#pragma once

#include <string>

#include "UIKit/FormBase.h"

struct T_RefillpacksRecord;

// A pack and the purchases that the player has left of it.
struct T_GIFTCOUNT {
    int remaining = 0;
    const T_RefillpacksRecord* pack = nullptr;

    // Packs with purchases left come first, the cheapest first.
    bool operator>(const T_GIFTCOUNT& other) const;
};

class GiftShopFrame : public FormBase {
public:
    static GiftShopFrame* Instance();
    static GiftShopFrame* m_pThis;

    GiftShopFrame();

    // Each second: the count-down to the next packs, and asking for them once they are due.
    void Update(float dt);
    // The packs or their purchases changed. While hidden, a new group lights the city's badge.
    void Refresh(bool showBadge);
    void SetReqestInfo(bool requested);

    bool onBackMenuClick() override;

    // 0 when the pack may be bought now; 2 when it is not on offer; else why the bag cannot take its contents.
    int _checkBuyGift(int packId) const;
    static TextId _getOpenErrorTip(int reason);

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;
    void _doClose() override;
    virtual void _buyGiftEvt(D_Control* sender);
    virtual void _showItemInfoEvt(D_Control* sender);

private:
    void _initGiftList();
    void _fillPack(class Controls row, const T_GIFTCOUNT& entry);
    void _buyGift(int packId);
    void _showItemInfo(int itemId);
    void _closePopInfo();

    int m_buyingPackId = 0;
    std::string m_countDown;
    bool m_infoRequested = false;
};
