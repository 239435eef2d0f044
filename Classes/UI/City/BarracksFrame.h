// One barracks: the kinds of soldier that it trains, its queue, and a kind's figures.
#pragma once

#include <map>
#include <vector>

#include "UIKit/FormBase.h"

struct BuildSoldier;
struct T_SoldierInfo;

class BarracksFrame : public FormBase {
public:
    static BarracksFrame* Instance();
    BarracksFrame();

    using FormBase::Show;
    void Show(int buildingId);
    // With `rebuild` the kinds are listed anew; otherwise their cells are brought up to date.
    void Refresh(bool rebuild);
    void Update(float dt);
    void ShowSoldier(int soldierId);
    bool onBackMenuClick() override;

    int GetBuildingId() const { return m_buildingId; }

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;

    int _capacity() const;
    void _refreshQueue();
    void _showClock(const BuildSoldier& first, double seconds, int pricedSeconds);
    void _showFinishNow();
    void _refreshKinds(bool rebuild);
    void _fillKind(D_Control* cell, const T_SoldierInfo& soldier, bool locked);
    void _lockSoldier(D_Control* cell, bool locked);
    std::vector<D_Control*> _kindCells();
    // A refusal is told once in a hold, not once a repetition.
    bool _checkCreateSoldier(int soldierId, bool inHold = false);
    void _order(int soldierId, int count);

    void _kindPressedDownEvt(D_Control* cell);
    void _kindClickEvt(D_Control* cell);
    void _kindKeptPressedEvt(D_Control* cell);
    void _infoClickEvt(D_Control* info);
    void _cancelPressedDownEvt(D_Control* cell);
    void _cancelClickEvt(D_Control* cell);
    void _speedClickEvt();
    void _nextClickEvt();
    void _btnClick(D_Control* sender);
    void _typeClickEvt(D_Control* picture);
    void _hidePopUp();
    void _showMainPage();

    int m_buildingId = 0;
    int m_queuedSpace = 0;
    int m_heldSpace = 0;
    std::string m_title;
    bool m_pressed = false;
    bool m_refusedInHold = false;
    std::vector<int> m_queueKinds;  // the kinds of the queue's cards, in their order
    bool m_queuePressed = false;    // a touch began on a queue card
    bool m_queueStale = false;      // the queue changed its kinds under that touch
    std::vector<const T_SoldierInfo*> m_locked;
    std::map<int, int> m_ratios;
};

extern BarracksFrame* g_pBarracksFrame;
