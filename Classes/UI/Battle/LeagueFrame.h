// The league: ten steps fought one after another against other players' cities, the up to fifteen heroes chosen for
// them, and the league's ranking, ten players a page. Heroes who fell in a league battle sit out until the season ends.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Net/Messages/Friend.h"
#include "UIKit/FormBase.h"

class D_Control;
class Hero;

enum class E_LeagueFrameTab { None = 0, Steps = 1, Ranking = 2 };

class LeagueFrame : public FormBase {
public:
    LeagueFrame();
    static LeagueFrame* Instance();
    static LeagueFrame* m_pThis;

    // A page of the league's ranking.
    void AppendItem(const MSG_RESP_RANKINFO& msg);
    // A hero that has changed leaves the choice; -1 empties it.
    void RemoveLeagueHero(int heroId);
    // The step that the next fight is for, from 1.
    int GetSelectedStep() const { return m_step; }
    // The heroes the player has picked for the fight.
    std::vector<Hero*> GetSelectedHeroes() const;
    // As a tap on the choice of heroes.
    void OnSelectHero();

    bool onBackMenuClick() override;

    static constexpr int kSteps = 10;
    static constexpr int kMaxHeroes = 15;

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

    void _setFrameTab(E_LeagueFrameTab tab);
    void _initListBoxBattle();
    void _refreshListBoxBattle();
    void _intiHeroCanvas();
    void _refreshSelected();
    void _addHero(int heroId);
    void _removeHero(int heroId);
    void _showSteps();
    void _requestPage(int page);

    void _tabClickEvt(D_Control* tab);
    void _selectHeroClick();
    void _backClick();
    void _startClick();
    void _filterClick(D_Control* button);
    void _listBoxClickEvt(D_Control* cell);
    void _selectedItemClickEvt(D_Control* slot);
    void _pageClick(D_Control* button);
    void _searchClick();
    void _itemClick(D_Control* row);
    void _visitBtnClick(D_Control* button);
    void _addFriendClick();

    E_LeagueFrameTab m_tab = E_LeagueFrameTab::None;
    int m_step = 1;
    std::map<int, Hero*> m_chosen;
    std::map<int, D_Control*> m_heroItems;
    int m_page = -1;
    int m_pages = 0;
    MSG_RESP_RANKINFO m_ranking{};
    std::map<D_Control*, int64_t> m_rows;
    int64_t m_chosenUser = -1;
    int64_t m_user = 0;
};
