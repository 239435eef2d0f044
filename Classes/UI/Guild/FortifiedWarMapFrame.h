// The territory war's screen: the stronghold map, the guilds' scores, the player's own score and rank, the war's time,
// the stamina with its refresh and purchase, and the ways to the war teams, the ranking and the rewards; or, read
// only, the map of the last war.
#pragma once

#include <memory>
#include <string>

#include "Engine/Node.h"
#include "UIKit/FormBase.h"

class FortfiedPointView;
class FortifiedPointItem;
class FortifiedPointMenu;
class ShadeFrame;

class FortifiedWarMapFrame : public FormBase {
public:
    static FortifiedWarMapFrame* Instance();
    static FortifiedWarMapFrame* m_pThis;

    FortifiedWarMapFrame();
    ~FortifiedWarMapFrame() override;

    // Once a second while shown.
    void Update(float dt);
    // Opens on the running war, or on the last one.
    void ShowMap();
    void ShowHistoryMap();
    enum class RefreshType { All = 0, Stamina = 1, Node = 2, Scores = 3 };
    // For a node, `data` points to its id (or is null).
    void Refresh(RefreshType kind, const void* data = nullptr);
    void StartMoveAction(int team, int fromNode, int toNode);
    void OnMoveActionEnd(int team);
    // Scrolls the map to the node and points at it.
    void GotoJvdian(int nodeId);
    void SetFreezeTouch(bool freeze);
    void SetHide(bool hide);
    // Only hides the screen: the war is not left.
    void Close(bool animate = true) override;
    void ShowFrame(int = 0) override;
    bool onBackMenuClick() override;

    // For the map view and the node menu.
    void HideNodeMenu();
    void _onClickFortPointItem(FortifiedPointItem* cell);
    void _setAssembleInfoCanvasVisible(bool show, const std::string& text = {}, bool edit = false, int nodeId = -1);
    void _setAssembleInfoReplaceTipVisible(bool show, int nodeId);
    void _setBreadCityInfoCanvasVisible(bool show, int nodeId);
    FortfiedPointView* GetMapView() const { return m_pMapView; }

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;

    void _refreshAll();
    void _updatecScoreBroadcastList();
    void _updateMyScore();
    void _updateStamina();
    void _timeOut();
    void _leave();
    void _clickEvt(D_Control* control);
    void _onWaypointArrived(engine::Node* figure);
    void _setHelpVisible(bool show);
    void _setHistAwardCanvasVisible(bool show);
    void _setAwardCanvasVisible(bool show);
    void _closePopCanvas();
    void _showShade(bool show);
    void _onEditMarkMsgOkBtnClicked();
    void _onBreakOkBtnClicked();

    bool m_history = false;
    FortfiedPointView* m_pMapView = nullptr;
    std::unique_ptr<FortifiedPointMenu> m_menu;
    engine::Ref<ShadeFrame> m_pShade;
    int m_gatherNode = -1;
    int m_breakNode = -1;
    bool m_hidden = false;
};
