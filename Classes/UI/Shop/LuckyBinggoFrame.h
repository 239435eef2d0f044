// The lucky-bingo card of its activity: stamps earned by buying gems are placed one by one on a 4 x 4 card, each for
// a reward; the twenty line rewards around it open as their lines fill, and the full card earns the best reward.
#pragma once

#include <map>
#include <vector>

#include "Model/CItemMgr.h"
#include "UIKit/FormBase.h"

class LuckyBinggoFrame : public FormBase {
public:
    static LuckyBinggoFrame* Instance();
    static LuckyBinggoFrame* s_pInst;

    LuckyBinggoFrame();

    using FormBase::Show;
    // Opens the screen on this activity.
    void Show(int activityId);
    void Refresh();
    void UpdateGetMoneyTypReward(int type, int amount);
    void UpdateGetItemReward(int itemId, int count);
    // One of the 20 line rewards: 0 locked, 1 claimable, 2 claimed.
    static int GetGiftSlostStatus(int position, const int stamps[][4], const int* claimedItems);

    bool onBackMenuClick() override;
    // Back from a dialog over it, the card is drawn again: the answers may have changed it meanwhile.
    void ShowFrame(int flag = 0) override;

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;
    void _doClose() override;

private:
    struct Slot {
        int slotId = 0;
        bool inner = true;
        int status = 0;
    };

    void _loadSlots();
    void _initSlotData(Controls cell, int row, int column);
    void _onBinggoSlotClicked(D_Control* cell);
    void _onGiftSlotClicked(D_Control* cell);
    void _clickEvt(D_Control* sender);
    void _showGiftInfoCanvas(int packItemId);
    void _showItemInfoCanvas(int itemId);
    void _closePopCanvas(D_Control* sender = nullptr);
    void _stopEffects();
    bool _hasBuilding() const;

    uint32_t m_activityId = 0;
    int m_clickedSlot = 0;
    std::map<int, Slot> m_slots;          // by slot id
    std::map<int, int> m_effects;         // by reward position, the key of the glint on it
};
