// Arranges heroes on a 3 x 3 grid: the three sand-table home teams, one of which the server holds as the hero team,
// the team-dungeon team, or a friend's team to look at.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Net/Messages/Hero.h"
#include "UI/Hero/TeamGrid.h"
#include "UIKit/FormBase.h"
#include "UIKit/Pager.h"

class D_Control;

enum E_HeroTeamFrameTab { E_HeroTeamFrameTab_HomeSet = 0, E_HeroTeamFrameTab_TeamDungeon = 1, E_HeroTeamFrameTab_Friend = 2 };

class HeroTeamFrame : public FormBase {
public:
    static HeroTeamFrame* Instance();
    static HeroTeamFrame* m_pThis;

    HeroTeamFrame();

    using FormBase::Show;
    // The home-team set, opened on the first team that holds `heroId` (0: the active team).
    void Show(uint16_t heroId, FormBase* owner);
    void ShowTeamDungeonTeam(FormBase* owner);
    void ShowFriendTeam(int64_t friendId, FormBase* owner);
    void ChangeTab(E_HeroTeamFrameTab tab);
    void RespMsgSetHeroLineup(const MSG_RESP_SETHEROLINEUP& msg);

    const std::vector<int>* GetHeroTeamInfo(int team) const;
    void SetHero(int heroId, int team, int cell);
    void ClearCell();
    void ResetHeroTeam();
    void SetHeroTeamUpdateFlag(bool dirty);
    void PushUpdateCurrentHeroTeamRequest();
    void CommitUpdateHeroTeam(bool explicitSave);
    void RefreshHeroTeam(int team);
    void RefreshAllHeroTeam();
    void RefreshListBoxHero();
    void InitListBoxHero();
    void InitHeroTeam();

    E_HeroTeamFrameTab GetTab() const { return m_tab; }
    int GetActiveIndex() const { return m_activeIndex; }
    int GetShownIndex() const { return m_shownIndex; }

    bool onBackMenuClick() override;

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;

private:
    std::vector<int>& _shownTeam() { return m_teams[m_shownIndex]; }
    void _initHomeTeamSetData();
    void _updateHomeTeamSetUI();
    void _initFriendTeam();
    void _btnHeroSelectClick(D_Control* cell);
    void _cellClick(D_Control* touchArea);
    void _btnClick(D_Control* sender);
    void _showTeam();
    void _stopSelectEffects();
    void _playSelectEffects(int cell);
    void _showHeroIn(int cell, const class Hero* hero);
    D_Control* _cell(int cell) const;
    bool _listCellEnabled(const D_Control* cell) const;

    E_HeroTeamFrameTab m_tab = E_HeroTeamFrameTab_HomeSet;
    E_HeroTeamFrameTab m_showTab = E_HeroTeamFrameTab_HomeSet;
    FormBase* m_owner = nullptr;
    uint16_t m_openOnHero = 0;
    int64_t m_friendId = 0;
    std::vector<int> m_teams[3];
    int m_activeIndex = 0;
    int m_shownIndex = 0;
    Pager m_teamPager;
    int m_teamNumber = 1;
    int m_selectedCell = 0;  // team number x 100 + cell, 0 for none
    D_Control* m_selectedListCell = nullptr;
    bool m_dirty = false;
    std::map<int, MSG_REQUEST_SETHEROLINEUP> m_pending;  // by team index
    TeamGridCells m_cells;
    int m_bkgEffect = -1;
    int m_selectEffects[2] = {-1, -1};
};
