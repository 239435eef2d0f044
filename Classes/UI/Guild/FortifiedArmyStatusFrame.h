// One stronghold and the armies about it, over the territory map: either the player's own war teams, each with what it
// may do there (move or attack at the cheapest route's stamina, revive, edit), or the teams of both sides that stand
// on it, nine to a page. Both show the node's level, buffs, score rate, holder and count-down.
#pragma once

#include <map>

#include "Engine/Object.h"
#include "Model/Player/Territory.h"
#include "Net/Messages/Territory.h"
#include "UIKit/FormBase.h"

class ShadeFrame;

class FortifiedArmyStatusFrame : public FormBase {
public:
    static FortifiedArmyStatusFrame* Instance();
    static FortifiedArmyStatusFrame* m_pThis;

    FortifiedArmyStatusFrame();
    ~FortifiedArmyStatusFrame() override;

    // What an operation button does, kept on the button.
    class ArmyDataObject : public engine::Object {
    public:
        enum class EOperateType { Move = 1, Edit = 2, Revive = 3, Attack = 4 };
        static ArmyDataObject* create(int nodeId, int team, EOperateType operation);
        int team = -1;
        int nodeId = -1;
        EOperateType operation = EOperateType::Move;
    };

    void ShowMyArmyStatus(int nodeId);
    void ReshowMyArmyStatus();
    void ShowPointArmyStatus(int nodeId);
    void Update(float dt);
    enum class ERefreshType { Panel = 0, Team = 5 };
    // For a team, `data` points to its index.
    void Refresh(ERefreshType kind, const void* data = nullptr);
    void UpdateStrongHoldInfo(const MSG_RESP_STRONG_HOLD_INFO& msg);
    void UpdateJvdianTeamList(const SJvdianTeamInfo& armies);
    void ShowFrame(int = 0) override;
    bool onBackMenuClick() override;

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;
    void _doClose() override;

    void _clear();
    void _request();
    void _showTopInfo();
    void _loadMyArmyList();
    void _updateMyArmyItem(D_Control* row, int team);
    void _loadPointArmyList(const SJvdianTeamInfo& armies);
    void _onArmyItemClicked(D_Control* row);
    void _onArmyOperateBtnClicked(D_Control* button);
    void _onPageClicked(D_Control* button);
    void _setPageButtons(bool enabled);
    bool _showMoveTip(int kind);
    void _onMoveTipOk();
    void _onTickClicked();
    void _onHelpClicked();
    void _doMoveOrAttack(int team);
    void _closePopCanvas();
    void _backToMap();

    MSG_RESP_STRONG_HOLD_INFO m_node = Stamped<MSG_RESP_STRONG_HOLD_INFO>();
    bool m_ownArmies = true;
    bool m_waiting = false;
    int m_page = 0;
    int m_pages = 0;
    int m_buttonTeam = -1;
    int m_buttonNode = -1;
    ArmyDataObject::EOperateType m_buttonOperation = ArmyDataObject::EOperateType::Move;
    std::map<int, SJvdianTeamMove> m_plans;
    std::map<int, int> m_planCosts;  // the stamina of each plan
    engine::Ref<ShadeFrame> m_pShade;
};
