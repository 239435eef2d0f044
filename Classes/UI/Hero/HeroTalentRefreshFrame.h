// Rolls new talents into a pool of ten that all heroes share, gives a hero one of them, sells them, and leads to the
// talent upgrade.
#pragma once

#include <vector>

#include "App/CmdMgr.h"
#include "UIKit/EffectSlot.h"
#include "UIKit/FormBase.h"

class D_Control;
class Hero;

// How a roll is paid, and whether it is confirmed first.
enum REFRESH_COST { REFRESH_COST_NONE = 0, REFRESH_COST_FIRST_ITEM = 1, REFRESH_COST_FIRST_GEMS = 2,
                    REFRESH_COST_ITEM = 3, REFRESH_COST_GEMS = 4, REFRESH_COST_LUCKY_BAG = 5 };

class HeroTalentRefreshFrame : public FormBase {
public:
    static HeroTalentRefreshFrame* Instance();
    static HeroTalentRefreshFrame* m_pThis;

    HeroTalentRefreshFrame();

    // Without a hero, as from the bag: the first hero in the hero screen's order.
    void Show() override { Show(0); }
    void Show(int heroId);
    // True when the request brings the screen back by itself.
    bool DoReqRefreshTalent(int payment);
    void DoReqRePlaceTalent();
    void DoReqSaleTalent();
    static bool IsFirReqRefresh(int payment);
    void AddTalentItem(int talentId, int slot);
    void ConfirmReqRefreshCostType();
    void RefreshHeroTalent();
    void RespSaleTalent();
    void SetRefreshEnable(bool enable);
    void UpdateRefreshBtn();
    // 0 keeps the current hero.
    void UpdateTalent(int heroId);
    void UpdatePlayData(unsigned score);

    void ShowFrame(int = 0) override;
    bool onBackMenuClick() override;

    int GetHeroId() const { return m_heroId; }
    int GetConfirmedCost() const { return m_confirmed; }

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;

private:
    Hero* _hero() const;
    bool _upgradable() const;
    void _showCurrentTalent();
    void _showHead();
    void _addHeroList();
    void _loadTalentList();
    void _showPooled(D_Control* cell, int talentId, int slot);
    void _closePopups();
    std::vector<int> _weakSlots() const;
    void _refreshEvt();
    void _fuDaiEvt();
    void _heroClick(D_Control* cell);
    void _filterClick();
    void _talentItemClickEvt(D_Control* cell);
    void _menuClick(D_Control* button);
    void _replaceConfirmClick();
    void _popConfirmClick();
    void _flameClicked(D_Control* sender);
    void _upgradeClick();
    void _backClick();
    void _openSalePanel(int tag, int title, int worth);

    int m_heroId = 0;
    int m_pending = REFRESH_COST_NONE;
    int m_confirmed = REFRESH_COST_NONE;
    unsigned m_score = 0;
    int m_selected = 0;  // talent id x 100000 + slot
    EffectSlot m_talentEffects[3];
    EffectSlot m_bagEffect;
    std::vector<EffectSlot> m_highlights;
    NC::Listening m_listening;
};
