// Edits the best-of-three line-ups, and orders them against an opponent.
#pragma once

#include <array>
#include <functional>

#include "Net/Messages/Best3.h"
#include "UIKit/FormBase.h"
#include "UIKit/RoundMoveCanvas.h"

// 0 edits the three teams, 1 orders them against an opponent.
enum class E_Best3TeamFrameTab { Lineup = 0, AttackOrder = 1 };

class D_Canvas;
class D_Control;
class D_Image;

class Best3TeamFrame : public FormBase, public RoundMoveCanvasDelegate {
public:
    static Best3TeamFrame* Instance();
    static Best3TeamFrame* m_pThis;

    Best3TeamFrame();

    using FormBase::Show;
    // `owner` comes back when the editor closes; `opponentId` is 0 but in the order tab.
    void Show(E_Best3TeamFrameTab tab, FormBase* owner, long long opponentId);
    // The teams changed in the player model.
    void Refresh();
    bool onBackMenuClick() override;

    // The daily reset closes the editor; going back to the login forgets the screen it came from.
    void RespInitdailyData();
    void OnCMDSetGS2Login();

    void RoundMoveCanvasStartRotate() override;
    void RoundMoveCanvasRotating() override;
    void RoundMoveCanvasEndRotate() override;

    static constexpr int kTeams = 3;
    static constexpr int kCells = 9;

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;

    // Cell n of each team holds the entry whose cell is n + 1, or only its cell.
    using Grid = std::array<std::array<Best3LineupHero, kCells>, kTeams>;
    static Grid _formatTeamLineUp(const Best3Lineup& lineup);

    void _enterTab();
    void _enterLineupTab();
    void _enterOrderTab();

    D_Canvas* _team(int team) const;
    D_Control* _cell(int team, int cell) const;
    D_Control* _orderCell(int team) const;
    int _frontTeam() const;
    void _lockCells(int team, bool touchable);

    void _initListBoxHero();
    void _refreshListBoxHero();
    void _refreshHeroTeam(int team);
    void _placeRotateButtons();
    void _refreshAllTeams();
    void _updateSaveButton();
    void _clearCellSelection();
    void _restoreRememberedItem();
    void _selectItem(D_Control* item);
    void _unselectItem();
    void _playSelectEffects(D_Control* cell);
    void _stopSelectEffects();

    void _btnHeroSelectClick(D_Control* item);
    void _cellClick(D_Control* area);
    void _rotateClick(D_Control* button);
    void _clearCellClick();
    void _resetClick();
    void _commitLineup();
    void _closeClick();

    void _resetOrderLayout(bool clearPower);
    void _orderCellClick(D_Control* cell);
    void _setOrder(int team, float delay, std::function<void()> then);
    void _animateOrder(int team);
    void _attackClick();
    void _resetOrderClick();
    void _attack();
    void _stopOrderEffects();


    E_Best3TeamFrameTab m_tab = E_Best3TeamFrameTab::Lineup;
    FormBase* m_owner = nullptr;
    long long m_opponentId = 0;
    Grid m_saved{};
    Grid m_working{};
    RoundMoveCanvas* m_carousel = nullptr;
    bool m_rotating = false;
    int m_selectedCell = -1;  // team x 100 + cell
    D_Control* m_selectedItem = nullptr;
    D_Control* m_rememberedItem = nullptr;
    int m_bkgEffect = -1;
    std::array<int, 2> m_selectEffects{-1, -1};
    std::array<std::string, kCells> m_emptyCellImage;
    std::array<std::string, kCells> m_heroCellImage;
    std::array<float, kCells> m_cellY{};
    std::array<float, kTeams> m_orderX{};
    float m_orderY = 0;
    float m_orderBaseY = 0;
    std::array<int, kTeams> m_orderTags{};
    int m_nextOrder = 0;
    std::array<std::function<void()>, kTeams> m_orderCallbacks;
    std::vector<int> m_orderEffects;
};
