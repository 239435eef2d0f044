// The first-time steps' state machines.
#include <tinyxml.h>

#include <algorithm>
#include <ranges>

#include "App/GameLogic.h"
#include "App/Tinyxml_loader.h"
#include "Guide/HomeCamera.h"
#include "Guide/IGuideFrame.h"
#include "Guide/PlayerGuide.h"
#include "Guide/Step.h"
#include "Guide/StepManager.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "Model/Objects/Soldier.h"
#include "Model/Player.h"
#include "Model/Player/Soldiers.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/DrawnBox.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/City/BarracksFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Guide/GuideStepFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr const char* kBarracksStep = "BarracksStep";  // as the steps are named in reports of a missing target
constexpr const char* kDungenSelectStep = "DungenSelectStep";
constexpr uint16_t kBarracksKind = 3;
constexpr int kFirstSoldier = 1;
constexpr int kTutorialDungeon = 0;

bool AtHome() {
    return GameLogic::Instance()->GetState() == E_Game_State::Home;
}

GameFrame* Hud() {
    return GameFrame::Instance();
}

// A step takes the screen only from the city with no window over it: every shown window pumps the steps, and a step
// that rose over a window the player had opened would close it under the finger.
bool NoWindowOverTheCity() {
    return !FrameManager::Instance()->IsShowPop();
}

// A missing or non-numeric attribute leaves `value` untouched, so it reads as 0. In the battle
// file that means an item without "Num" makes no heroes, and a group without "Type" is passed
// over.
int IntOf(const TiXmlElement& element, const char* name) {
    int value = 0;
    element.QueryIntAttribute(name, &value);
    return value;
}

engine::Point WorldCentre(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

}  // namespace

// Null is accepted so that callers can hand over a lookup's result directly. The overlay then
// keeps whatever focus it had.
void FocusOnControl(const D_Control* control, bool circle) {
    if (!control) return;
    // The content size is in the control's own units, so the rectangle goes through the world
    // transform to pick up every parent's scale. A control of 100 by 40 under a scale of 0.5 gives
    // a focus of 50 by 20.
    const engine::Rect area = control->nodeToWorld().apply(engine::Rect({0, 0}, control->getContentSize()));
    PlayerGuide::Instance()->onSetSpriteAndPosition(area.size.width, area.size.height, WorldCentre(*control), circle);
}

// ---- The scripted first dungeon battle

DungenStep::DungenStep() {
    // During construction a call to Init runs this class's version, even if a derived class
    // overrides it; the qualified name says so openly.
    DungenStep::Init();
}

DungenStep::~DungenStep() {
    _dropHeroes();
}

void DungenStep::Init() {
    m_id = kId;
    m_state = Idle;
}

// The heroes are created by GameObjectManager, so they go back through it; m_heroes holds plain
// pointers and frees nothing by itself. Clearing the list afterwards makes a second call harmless.
void DungenStep::_dropHeroes() {
    for (Hero* hero : m_heroes) GameObjectManager::Instance()->DestoryObject(hero);
    m_heroes.clear();
}

// One call can pass through two states. Idle turns Ready and shows the frame at once, and Begun
// turns Done and hands over to StepNext at once. Before the city is in front with no window over
// it, an Idle step does nothing and waits for the next check.
void DungenStep::checkStep() {
    if (m_state == Idle && AtHome() && NoWindowOverTheCity()) m_state = Ready;
    // Being home is not enough to end the step: the dungeon player's id must also be 0, the value
    // of kTutorialDungeon. stepFinished sets Done, which the last branch below picks up in this
    // same call.
    if (m_state == Begun && AtHome() && GetDungePlayer()->GetUserId() == 0) stepFinished();
    if (m_state == Ready) {
        // Ready lasts until stepBegin, so this block can run on many checks. The soldiers serve as
        // the mark that the battle is loaded, which keeps the file from being read again each
        // time.
        if (m_soldiers.empty()) _loadConfig();
        Hud()->HideAll();
        GuideFrameDungen::Instance()->Show();
        PlayerGuide::Instance()->SetVisible(true, true);
    } else if (m_state == Done) {
        StepManager::Instance()->StepNext();
    }
}

void DungenStep::stepBegin() {
    if (m_state == Begun) return;
    // The state changes before the attack starts. A change of game state runs the checks, and one
    // arriving during AttackDungen must not find Ready, or it would hide the HUD and show the
    // guide frame over the battle.
    m_state = Begun;
    GetMainPlayer()->CheckBattle();
    GetMainPlayer()->AttackDungen(kTutorialDungeon);
    PlayerGuide::Instance()->SetVisible(false, true);
}

void DungenStep::stepFinished() {
    PlayerGuide::Instance()->SetVisible(false, true);
    // Done is set before the frame closes, so a check raised by the closing would not find the
    // step still Begun.
    m_state = Done;
    CloseIfPresent(GuideFrameDungen::m_pThis, true);
}

// Fills the soldiers, heroes and spells of the scripted battle from an XML file whose groups carry
// a "Type" and whose items carry "ID", "Lvl" and "Num". Returns false only when the file gives no
// root element; unknown types are ignored, and an empty root still counts as success.
bool DungenStep::_loadConfig(const std::string& path) {
    if (!m_soldiers.empty()) return true;
    // An earlier load may have made heroes but no soldiers, and so not count as loaded. Dropping
    // them first keeps the heroes from doubling.
    _dropHeroes();
    // The elements walked below belong to this document, so it has to stay in scope until the
    // loops end.
    const XmlDocumentPtr document = Tinyxml_loader::LoadTiXmlCodument(path, true);
    const TiXmlElement* root = document ? document->RootElement() : nullptr;
    if (!root) return false;
    int heroId = 0;
    for (const TiXmlElement* group = root->FirstChildElement(); group; group = group->NextSiblingElement()) {
        const int type = IntOf(*group, "Type");
        for (const TiXmlElement* item = group->FirstChildElement(); item; item = item->NextSiblingElement()) {
            const int id = IntOf(*item, "ID");
            const int level = IntOf(*item, "Lvl");
            const int count = IntOf(*item, "Num");
            switch (type) {
                case 1:
                    // Soldiers of one kind share a single entry that carries the count, unlike
                    // heroes, which become one object each.
                    m_soldiers.push_back(std::make_unique<T_BattleSoldierInfo>(
                        T_BattleSoldierInfo{.kind = id, .level = level, .count = count}));
                    break;
                case 2:
                    for (int made = 0; made < count; ++made) {
                        auto* hero = dynamic_cast<Hero*>(GameObjectManager::Instance()->CreateObject(
                            E_GameObjectType::Hero, static_cast<uint16_t>(id)));
                        if (!hero) continue;
                        hero->SetLvl(level);
                        // Ids start at 1 and run on across all items and groups. An item with
                        // "Num" 2 followed by one with "Num" 1 gives ids 1, 2 and 3. A hero that
                        // could not be created uses up no id.
                        hero->SetID(++heroId);
                        m_heroes.push_back(hero);
                    }
                    break;
                case 3:
                    m_magics.push_back(std::make_unique<T_BattleMagicInfo>(
                        T_BattleMagicInfo{static_cast<uint16_t>(id), static_cast<uint16_t>(level)}));
                    break;
                default: break;
            }
        }
    }
    return true;
}

// ---- The walk through the barracks

BarracksStep::BarracksStep() {
    BarracksStep::Init();
}

// The pointers are borrowed from the player, the map and the frames. Clearing them makes checkStep
// look each one up again.
void BarracksStep::Init() {
    m_id = kId;
    m_state = Idle;
    m_subStep = 0;
    m_freeRoom = kRoom;
    m_barracks = nullptr;
    m_node = nullptr;
    m_functionBtn = nullptr;
    m_firstSoldier = nullptr;
    m_speedCanvas = nullptr;
    m_productionList = nullptr;
}

bool BarracksStep::checkBegin() {
    // No registered step has the id below sub-step 0, so the step is ready at once; the registry's order decides.
    return StepManager::Instance()->IsStepFinish(static_cast<uint16_t>(m_subStep - 1));
}

// Looks up what the walk needs, then moves the state on. While Idle it waits for a free city or
// skips the walk if the training is already done; while Begun it follows the player from sub-step
// to sub-step. Without the barracks or its map node it returns with the state unchanged, and the
// next check tries again.
void BarracksStep::checkStep() {
    if (m_state == Idle || m_state == Begun) {
        if (!m_barracks) {
            m_barracks = GetMainPlayer()->GetBuildingByBaseIdMaxLvl(kBarracksKind);
            m_functionBtn = GuideTarget(kBarracksStep, Hud()->ui(), "ButtomCanvas.FunctionBtn");
            if (!m_barracks) return;
        }
        // The node is looked up apart from the building, because the player can have the barracks
        // while there is no home map to show it.
        if (!m_node) {
            IMap* map = HomeMap();
            m_node = map ? map->GetNodeByData(m_barracks) : nullptr;
            if (!m_node) return;
        }
        const uint16_t sub = _getSubStepId();
        if (m_state == Begun) {
            // The soldier's card and the function button move while the sub-step lasts, so the focus follows them.
            if (sub != m_subStep || sub == TrainSoldier || sub == TapFunction) {
                m_subStep = sub;
                _runSubStep();
            }
        } else if (sub == Trained) {
            return StepManager::Instance()->StepNext();
        } else if (AtHome() && IsShown(GameFrame::m_pThis) && NoWindowOverTheCity()) {
            // Locked once, on the way from Idle to Ready. stepFinished releases it, so any new way
            // of ending the walk has to go through there.
            LockHomeCamera(true);
            m_state = Ready;
        }
    }
    if (m_state == Ready) {
        Hud()->HideAll();
        Hud()->ShowControl("ButtomCanvas", true);
        GuideFrameBarracks::Instance()->Show();
        PlayerGuide::Instance()->SetVisible(true, true);
    } else if (m_state == Done) {
        // A sub-step that called stepFinished above has just set Done, so the registry moves on
        // within the same call.
        StepManager::Instance()->StepNext();
    }
}

void BarracksStep::stepBegin() {
    if (m_state == Begun) return;
    m_state = Begun;
    // Checks at once, so that the first focus is set without waiting for another event to run the
    // checks.
    checkStep();
}

// Works out the sub-step afresh from the open windows and the player's soldiers, not from the
// previous sub-step. A player who closes the barracks halfway is therefore led back to it. It also
// fills the cached controls and m_freeRoom, and needs m_barracks to be set, which checkStep
// ensures.
uint16_t BarracksStep::_getSubStepId() {
    const bool barracksShown = IsShown(g_pBarracksFrame);
    // The list may still be empty when the window first shows. m_firstSoldier then stays null and
    // the lookup is repeated on the next check.
    if (barracksShown && !m_firstSoldier) {
        const Controls screen(g_pBarracksFrame->GetFrame());
        if (auto* kinds =
                dynamic_cast<D_ListBox*>(GuideTarget(kBarracksStep, screen, "CanvasMain.CanvasSoldier.ListBoxSoldier"));
            kinds && kinds->Count() > 0) {
            m_firstSoldier = kinds->Data(0);
        }
        m_speedCanvas = GuideTarget(kBarracksStep, screen, "CanvasMain.CanvasTop.CanvasTotal.CanvasSpeed");
        m_productionList = GuideTarget(kBarracksStep, screen, "CanvasMain.CanvasTop.CanvasPro.ListBoxPro");
    }
    // The payment prompt comes before everything else, since the player has to answer it before
    // going on.
    if (IsShown(PayAlertFrame::m_pThis)) return ConfirmPay;
    Player* player = GetMainPlayer();
    const int id = m_barracks->GetID();
    int trained = 0;
    int kindsTrained = 0;
    if (const auto* housed = player->GetCompleteSoldier(id)) {
        for (const T_CompleteSoldierInfo& kind : std::views::values(*housed)) {
            // A kind can be listed with nothing left in it; it must not count towards the two
            // kinds that end the walk.
            if (kind.count <= 0) continue;
            ++kindsTrained;
            if (kind.soldierId == kFirstSoldier) trained += kind.count;
        }
    }
    // Two kinds of soldier show that the player has trained beyond the first one, so the walk ends
    // whatever is still queued or open.
    if (kindsTrained >= 2) return Trained;
    // This may go below zero, and the sign decides the sub-step while first soldiers are queued.
    // If kRoom were 20, with 5 trained, a soldier number of 15 gives 0 and SpeedUp, 16 gives -1
    // and CancelOne, and 10 gives 5 and TrainSoldier.
    m_freeRoom = kRoom - static_cast<int>(player->_getSoldierNum(id)) - trained;
    uint16_t candidate = TrainSoldier;
    const std::list<BuildSoldier>* queue = player->GetBuildSoldierList(id);
    const auto queued =
        queue ? std::ranges::find_if(*queue, [](const BuildSoldier& entry) { return entry.soldierId == kFirstSoldier; })
              : std::list<BuildSoldier>::const_iterator();
    // `queue` is tested first because without a queue `queued` is a default iterator, which must
    // not be compared or dereferenced.
    if (queue && queued != queue->end() && queued->count != 0) {
        candidate = m_freeRoom == 0 ? SpeedUp : m_freeRoom < 0 ? CancelOne : TrainSoldier;
    } else if (trained >= kRoom) {
        // With the window already closed there is nothing left to tap, so the walk counts as done;
        // otherwise CloseBarracks closes it first.
        if (!barracksShown) return Trained;
        candidate = CloseBarracks;
    }
    // A visible function button overrides the candidate chosen above, whatever it is.
    if (m_functionBtn && m_functionBtn->IsVisibleEx()) return TapFunction;
    return barracksShown ? candidate : static_cast<uint16_t>(TapBarracks);
}

// Puts the overlay's focus on the target of m_subStep. checkStep repeats it for TrainSoldier and
// TapFunction even when nothing has changed, so the work done here must bear repeating.
void BarracksStep::_runSubStep() {
    if (!m_barracks || !m_node) return;
    PlayerGuide* overlay = PlayerGuide::Instance();
    switch (m_subStep) {
        case TapBarracks: {
            if (SelfScene* home = HomeScene(); home && HomeMap()) {
                HomeMap()->SetOffsetStatus(true);
                home->ShowInTheOpen(m_node);
            }
            // The circle lights the barracks as it is drawn: its node's own size is the footprint's, round the
            // ground point at its foot, where a hole of that size lit only the middle of the roof.
            const engine::Rect drawn = DrawnBox(m_node);
            // The longer side is used both ways, so the hole is round and covers the whole
            // drawing: a box of 120 by 80 gets a focus of 120 by 120.
            const float side = std::max(drawn.size.width, drawn.size.height);
            overlay->onSetSpriteAndPosition(side, side, drawn.center(), true);
            break;
        }
        case TapFunction:
            // The row slides in from below the window; the focus waits until the button stands where it stays.
            if (m_functionBtn && Hud()->IsRowSettled()) FocusOnControl(m_functionBtn);
            break;
        case TrainSoldier: FocusOnControl(GuideTarget(kBarracksStep, m_firstSoldier, "ItemCanvas")); break;
        case SpeedUp: FocusOnControl(m_speedCanvas); break;
        case CancelOne: {
            auto* list = dynamic_cast<D_ListBox*>(m_productionList);
            // The list can be empty between two checks; the focus then stays where it was.
            if (list && list->Count() > 0)
                FocusOnControl(GuideTarget(kBarracksStep, list->Data(0), "ItemCanvas.ImgCancel"));
            break;
        }
        case CloseBarracks:
            if (!IsShown(g_pBarracksFrame)) break;
            // This sub-step asks nothing of the player: it closes the window itself and ends the
            // walk.
            g_pBarracksFrame->Close(true);
            stepFinished();
            break;
        case ConfirmPay:
            if (PayAlertFrame::m_pThis)
                FocusOnControl(GuideTarget(kBarracksStep, PayAlertFrame::m_pThis->ui(), "CanvasMain.SubMitCanvas"));
            break;
        case Trained: stepFinished(); break;
        default: break;
    }
}

void BarracksStep::stepFinished() {
    LockHomeCamera(false);
    // The walk is over: the city comes back as a new player first sees it, with nothing picked.
    if (SelfScene* home = HomeScene(); home && m_state != Done) {
        home->NodeMoveEnd(false);
        home->SetSelectedStatus(nullptr, false);
        GetMainPlayer()->PickUpGameObject(nullptr, false);
        home->ShowTheTown();
    }
    PlayerGuide::Instance()->SetVisible(false, true);
    m_state = Done;
    CloseIfPresent(GuideFrameBarracks::m_pThis, true);
}

// ---- The walk through the dungeon map, which nothing creates

DungenSelectStep::DungenSelectStep() {
    DungenSelectStep::Init();
}

void DungenSelectStep::Init() {
    m_id = kId;
    m_state = Idle;
    m_subStep = 0;
    m_attackCanvas = nullptr;
    m_attackPop = nullptr;
}

bool DungenSelectStep::checkBegin() {
    return StepManager::Instance()->IsStepFinish(static_cast<uint16_t>(m_subStep - 1));
}

// Reads the sub-step off the screen: 1 and 2 are the attack button and its pop-up on the HUD, 3
// the dungeon list, 4 the sub-dungeon list, and 5 the attack button once sub-dungeon 1 is
// selected.
uint16_t DungenSelectStep::_getSubStepId() const {
    DungenMainFrame* dungeons = DungenMainFrame::m_pThis;
    if (!IsShown(dungeons)) return m_attackPop && m_attackPop->IsVisibleEx() ? 2 : 1;
    if (dungeons->ui().FindOptional("CanvasSub") && dungeons->ui().FindOptional("CanvasSub")->isVisible()) {
        return dungeons->GetSelectedSubDungeon() == 1 ? 5 : 4;
    }
    return 3;
}

// Cases 3 to 5 use the dungeon frame without a null test. They rely on _getSubStepId having just
// returned such a number, which it does only while that frame is shown.
void DungenSelectStep::_runSubStep() {
    const Controls hud(m_attackCanvas);
    DungenMainFrame* dungeons = DungenMainFrame::m_pThis;
    switch (m_subStep) {
        case 1: FocusOnControl(GuideTarget(kDungenSelectStep, hud, "Img"), true); break;
        case 2: FocusOnControl(GuideTarget(kDungenSelectStep, m_attackPop, "Img"), true); break;
        case 3:
            // The rows are made from data, so the first one is looked up each time; an empty list
            // leaves the focus alone.
            if (auto* list = dungeons->ui().FindOptional<D_ListBox>("CanvasMain.ListBoxDungen");
                list && list->Count() > 0)
                FocusOnControl(Controls(list->Data(0)).FindOptional("CanvasItem"));
            break;
        case 4:
            if (auto* list = dungeons->ui().FindOptional<D_ListBox>("CanvasSub.ListBoxSub"); list && list->Count() > 0)
                FocusOnControl(Controls(list->Data(0)).FindOptional("1"), true);
            break;
        case 5:
            FocusOnControl(GuideTarget(kDungenSelectStep, dungeons->ui(), "CanvasSub.ButtomCanvas.CanvasAttack"));
            break;
        default: break;
    }
}

void DungenSelectStep::checkStep() {
    if (m_state == Idle && AtHome() && IsShown(GameFrame::m_pThis)) {
        m_attackCanvas = GuideTarget(kDungenSelectStep, Hud()->ui(), "CanvasAttack.AttackCanvs");
        m_attackPop = GuideTarget(kDungenSelectStep, Hud()->ui(), "CanvasAttack.AttackCanvasPop.AttackCanvas_2");
        m_state = Ready;
    }
    if (m_state == Begun) {
        // The walk goes on until the dungeon player's id is 1. After that the overlay is hidden
        // while the player is away, and the step finishes on the first check back home.
        if (GetDungePlayer()->GetUserId() != 1) {
            const uint16_t sub = _getSubStepId();
            // The focus is set only when the sub-step changes, so a target that moves within one
            // sub-step is not followed, unlike in the barracks walk.
            if (sub != m_subStep) {
                m_subStep = sub;
                _runSubStep();
            }
        } else if (AtHome()) {
            stepFinished();
            // No case in _runSubStep has the number 6, so it marks the walk as past its last
            // target.
            m_subStep = 6;
        } else {
            PlayerGuide::Instance()->SetVisible(false, true);
        }
    }
    if (m_state == Ready || m_state == Done) {
        Hud()->HideAll();
        Hud()->ShowControl("AttackCanvas", true);
        GuideFrameDungenSelect::Instance()->Show();
        if (m_state == Ready) PlayerGuide::Instance()->SetVisible(true, true);
    }
}

void DungenSelectStep::stepBegin() {
    m_state = Begun;
    checkStep();
}

void DungenSelectStep::stepFinished() {
    PlayerGuide::Instance()->SetVisible(false, true);
    m_state = Done;
    CloseIfPresent(GuideFrameDungenSelect::m_pThis, true);
}
