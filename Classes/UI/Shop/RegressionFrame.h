// The returning player's gift: up to six items, whose counts grow with the days away, and the claim.
#pragma once

#include <vector>

#include "Model/CItemMgr.h"
#include "UIKit/FormBase.h"

class RegressionFrame : public FormBase {
public:
    static RegressionFrame* Instance();
    static RegressionFrame* m_pThis;

    RegressionFrame();

    // Redraws the gift, while shown.
    void Refresh();
    bool onBackMenuClick() override;

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;
    void _doClose() override;

private:
    // Built again from the player's data at every fill: the data may have changed since.
    void _lazyInitGiftInfo();
    ERROR_MULT_OPENGIFT _checkBag() const;
    void _goShowItem(int itemId);
    void _goShowItemInfo(D_Control* cell);
    void _closePopInfo(D_Control* sender);
    void _frameClickEvt(D_Control* sender);
    void _submitBtnClicked(D_Control* sender);

    std::vector<ItemInfo> m_gifts;
};
