/*
 * Holds the current map as a child node and receives touches and the back key. Entering the scene
 * registers for touches and starts the scheduled work; leaving undoes both. ReplaceMap adds the
 * new map and lets the old one fade out, which ends in finishReplaceMap. The back key is offered
 * to one claimant after another, with the question to quit as the last resort.
 */
#include "App/Stage.h"

#include <utility>

#include "App/GameLogic.h"
#include "App/TileFade.h"
#include "App/TimeUtil.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/Best3BattleReportFrame.h"
#include "UI/Battle/TeamDungeonBattleReportFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Flow/ExitFrame.h"
#include "UI/SandTable/SandTableMonsterBattleReportFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/FrameManager.h"

double TimeNow = 0;

namespace {

constexpr int kTouchPriority = -999;  // ahead of every control
constexpr int kLeavingMapTag = 10000;
constexpr float kMapFadeSeconds = 1.2f;

bool IsBattleReportShown() {
    return IsShown(g_pBattleReportFrame) || TeamDungeonBattleReportFrame::Instance()->IsShow() ||
           SandTableMonsterBattleReportFrame::Instance()->IsShow() || Best3BattleReportFrame::Instance()->IsShow();
}

bool IsAnswerRequired() {
    return AlertFrame::Instance()->IsShowing(E_AlertType::SessionExpired) ||
           PayAlertFrame::Instance()->IsShowing(E_PayAlertType::SandTableSnatchBattle);
}

}  // namespace

Stage* Stage::Instance() {
    static auto* instance = new Stage;
    return instance;
}

// The keypad is registered once, on construction, unlike touches, which onEnter and onExit add and
// remove.
Stage::Stage() {
    TimeNow = NowMs();
    _resetAllTime();
    engine::Keypad::instance().addDelegate(this);
}

void Stage::onEnter() {
    Node::onEnter();
    engine::TouchDispatcher::instance().addDelegate(this, kTouchPriority, false);
    TimeNow = NowMs();
    _resetAllTime();
    // onExit stops the scheduled loading and updating, so these flags decide which of them starts
    // again.
    if (m_loading) LoadGame();
    if (m_updating) UpdateGame();
    schedule(&Stage::_repositionSprite);
}

void Stage::onExit() {
    engine::TouchDispatcher::instance().removeDelegate(this);
    unschedule(&Stage::_repositionSprite);
    unschedule(&Stage::_loadGame);
    unschedule(&Stage::_updateGame);
    Node::onExit();
}

void Stage::SetConnected(bool connected) {
    if (connected) m_connectedAt = NowMs();
    m_connected = connected;
}

void Stage::SetServerTime(int64_t longTime, int64_t shortTime) {
    GetMainPlayer()->SetServerTimeLong(longTime);
    GetMainPlayer()->SetServerTimeShort(shortTime);
    m_heartbeatPending = false;
}

// Returning false leaves the touch unclaimed, so the controls behind this priority can still get
// it; only its time is noted.
bool Stage::onTouchBegan(const engine::Touch&) {
    m_lastTouch = NowMs();
    return false;
}

void Stage::ShowMap(engine::Node* map) {
    // The map may already be a child, and removing all children could then drop the last reference
    // to it.
    const engine::Ref<engine::Node> keptAlive = map;
    m_onMapReplaced = nullptr;
    removeAllChildren();
    addChild(map);
}

void Stage::ReplaceMap(engine::Node* map, std::function<void()> onFinished) {
    engine::Node* oldMap = nullptr;
    // Loops over a copy, because removeChild changes the list of children.
    for (engine::Node* child : std::vector(getChildren())) {
        if (!dynamic_cast<IMap*>(child)) {
            removeChild(child);
        } else if (child != map) {
            oldMap = child;
        }
    }
    if (!oldMap) {
        ShowMap(map);
        return;
    }

    addChild(map);
    addChild(FadeOutInTiles(oldMap, kMapFadeSeconds, [this] { finishReplaceMap(); }), 1, kLeavingMapTag);
    m_onMapReplaced = std::move(onFinished);
}

void Stage::finishReplaceMap() {
    removeChildByTag(kLeavingMapTag);
    // The member is emptied before the call, so the callback can start another ReplaceMap without
    // its new callback being wiped.
    if (const auto callback = std::exchange(m_onMapReplaced, nullptr)) callback();
}

void Stage::keyBackClicked() {
    if (!GameLogic::Instance()->IsInited() || IsBattleReportShown()) return;
    StepManager* tutorial = StepManager::Instance();
    // While the tutorial guides, the key goes no further unless SetPause returns true.
    if (tutorial->IsGuiding() && !tutorial->SetPause(true)) return;
    if (IsAnswerRequired()) return;

    // An open side panel, such as the chat, folds away; with no window over the city that is the key's one step back.
    const bool windowUp = FrameManager::Instance()->IsShowPop();
    // UnExpandAll comes before the window test, so panels fold in either case; with a window up,
    // the key then goes on to it.
    if (GameFrame::m_pThis && GameFrame::m_pThis->UnExpandAll() && !windowUp) return;
    // The question to quit lies over everything, even over a city shown after it, as when loading ends beneath it.
    if (IsShown(ExitFrame::m_pThis) && ExitFrame::m_pThis->onBackMenuClick()) return;
    BaseFrame* top = FrameManager::Instance()->GetTopFrame();
    // A top frame that returns false leaves the key unused, which leads to the same question as
    // having no frame at all.
    if (!top || !top->onBackMenuClick()) ExitFrame::Instance()->Show(E_ExitFrameType::QuitGame);
}
