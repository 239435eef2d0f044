// A chest found on the sand table: three closed boxes, each opened with blue essence at a price that rises with every
// box already opened, each holding an item that comes out with a flourish, all within a count-down.
#pragma once

#include "App/CmdMgr.h"
#include "Net/Messages/SandTable.h"
#include "UIKit/EffectSlot.h"
#include "UIKit/FormBase.h"

class Controls;
class D_Control;

class ST_StreasureChestFrame : public FormBase {
public:
    static ST_StreasureChestFrame* Instance();
    static ST_StreasureChestFrame* m_pThis;

    ST_StreasureChestFrame();

    // Records the opening of a box: its button greys, the essence goes at once and the server is asked.
    void BuyItem(int box);
    void Update(float dt);
    // The server's answer to an opening.
    void UpdateChest(const MSG_RESP_CHESTOPEN* msg);
    bool onBackMenuClick() override;

    // The price of the next box; `pending` counts a purchase not yet answered.
    static uint32_t PriceFor(const ChestInfo& chest, bool pending);

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;

private:
    Controls _box(int box) const;
    void _initInfo();
    void _updateTime();
    void _updateBtnPrice(bool pending);
    void _initBox(int box);
    void _buyBtnClickEvt(D_Control* button);
    void _boxOpenAnimFinish(D_Control* image);
    void _goShowItemInfo(D_Control* cell);
    void _showItemInfo(uint16_t itemId);
    void _closePop();
    bool _isPopShown() const;
    void _clearAllEffect();
    void _updatePlayDataBlueessence(unsigned value);

    uint32_t m_price = 0;
    EffectSlot m_effects[3][3];  // by box: closed, opening, opened
};
