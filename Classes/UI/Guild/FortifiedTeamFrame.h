// The editor of the player's five war teams of the territory war: one team at a time on a 3 x 3 grid with its heroes
// standing, the hero list beside it, the team's state (ready, busy, away, or down with its revival count-down and
// price), the guild's four buff pairs marking the heroes that profit, saving, and a revival for gems.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "UI/Hero/TeamGrid.h"
#include "UIKit/FormBase.h"

class D_Control;

class FortifiedTeamFrame : public FormBase {
public:
    static FortifiedTeamFrame* Instance();
    static FortifiedTeamFrame* m_pThis;

    FortifiedTeamFrame();

    using FormBase::Show;
    // From the opener, on the team (0 to 4; a negative one chooses the first empty team).
    void Show(FormBase* owner, int team);
    // Once a second while shown.
    void Update(float dt);
    // After a save, an update of a line-up or a revival.
    void Refresh();
    bool onBackMenuClick() override;

    int GetShownTeam() const { return m_shownTeam; }
    const std::vector<int>& GetWorkingTeam(int team) const { return m_teams[static_cast<size_t>(team)]; }

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;

    void _rebuild();
    void _buildBuffList();
    void _chooseBuff(int choice);
    void _fillHeroList();
    void _placeGrid();
    void _selectJvdianTeam(int team);
    void RefreshHeroTeam();
    void RefreshListBoxHero();
    void _updateWarTeamStatus();
    void _updateCounter();
    void _markBuffs();
    D_Control* _cell(int cell) const;
    void _showHeroIn(int cell, const class Hero* hero);
    int _status() const;  // -1 without a line-up
    void _stopSelectEffects();

    void _cellClick(D_Control* area);
    void _heroClick(D_Control* item);
    void _buttonClick(D_Control* button);
    void _buffClick(D_Control* item);
    void _arrowClick(D_Control* arrow);
    void _helpClick(D_Control* button);
    void _shadeClick(D_Control* shade);
    void _close();
    void _ontimeout();

    std::array<std::vector<int>, 5> m_teams;
    int m_shownTeam = 0;
    int m_homeIndex = 0;
    int m_selectedCell = -1;
    D_Control* m_selectedItem = nullptr;
    int m_buff = 1;
    TeamGridCells m_cells;
    FormBase* m_owner = nullptr;
    bool m_fromArmyStatus = false;
    int m_bkgEffect = -1;
    std::array<int, 2> m_selectEffects{-1, -1};
    std::map<int, D_Control*> m_buffItems;
};
