// The gift for a first purchase: what the pack holds, what is still needed, and the way to the shop or to the claim.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "Model/CItemMgr.h"
#include "UIKit/FormBase.h"

class FirstTopupFrame : public FormBase {
public:
    static FirstTopupFrame* Instance();

    FirstTopupFrame();

    void Refresh();
    bool onBackMenuClick() override;

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;
    void _doClose() override;

private:
    void _lazyInitGiftInfo(int packItemId);
    bool _hasTopup() const;
    bool _hasBuilding() const;
    void _submitBtnClicked(D_Control* sender);
    void _goShowItemInfo(D_Control* cell);
    void _goShowInternalActivity(D_Control* sender);
    void _closePopInfo(D_Control* sender);
    void _goShowHero(int heroId);
    void _goShowItem(int itemId);
    void _showNumber(bool shown);
    void _showPop();

    std::vector<T_GiftInfo::Line> m_gifts;
    std::map<int, std::pair<int, int>> m_cells;  // by a cell's tag: the hero id, or 0 and the item id
};

extern FirstTopupFrame* g_pFirstTopupFrame;
