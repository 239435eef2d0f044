#include "UI/Guide/GuideFrameBattle.h"

#include "App/GameLogic.h"
#include "Guide/StepManager.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/Building.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/Battle/BattleFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr uint16_t kBarracks = 3;
constexpr int kFirstRealDungeonOwner = 1;  // the user id of the dungeon opponent in the first real dungeon
constexpr int kFreeCell = 41;              // a cell of dungeon 1 that takes a soldier
// The tag of a hero's portrait in the army bar (a soldier's is 0): the entry that the guide lays after the spell,
// selected as what its tag says it is.
constexpr int kHeroHeadTag = 1;

enum Steps { kSpell = 0, kBarracksHand = 1, kSoldier = 2, kCellHand = 3, kLay = 4, kEnd = 5 };

IMap* BattleMap() {
    BattleScene* scene = SceneManager::GetInstance()->GetBattleScene();
    return scene ? scene->GetMapLayer() : nullptr;
}

INode* BarracksNode() {
    IMap* map = BattleMap();
    Building* barracks = GetDungePlayer()->GetBuildingByBaseId(kBarracks);
    return map && barracks ? map->GetNodeByData(barracks) : nullptr;
}

D_ListBox* HudList(const char* path) {
    return g_pBattleFrame ? dynamic_cast<D_ListBox*>(GuideTarget("GuideFrameBattle", g_pBattleFrame->ui(), path))
                          : nullptr;
}

void Lay(engine::Point at) {
    if (!g_pBattleFrame) return;
    int x = static_cast<int>(at.x);
    int y = static_cast<int>(at.y);
    g_pBattleFrame->SendSoldier(&x, &y);
}

}  // namespace

GuideFrameBattle* GuideFrameBattle::m_pThis = nullptr;

GuideFrameBattle* GuideFrameBattle::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameBattle::GuideFrameBattle() : FeatureGuide(GuideSub_Battle) {}

bool GuideFrameBattle::CheckBegin() {
    const E_Game_State state = GameLogic::Instance()->GetState();
    const int32_t bits = StepManager::Instance()->GetGuideBits();
    if (state != E_Game_State::Dungeon && state != E_Game_State::SecondDungeon) return false;
    if (bits < 0 || (bits & GuideSub_DungenSub) == 0 || GetDungePlayer()->GetUserId() != kFirstRealDungeonOwner)
        return false;
    if (FrameManager::Instance()->IsShowPop()) return false;
    Show();
    return IsShow();
}

void GuideFrameBattle::_initUI() {
    FeatureGuide::_initUI();
    const Controls view = ui();
    if (D_Control* ground = view.OnClick("CanvasBkg", this, &GuideFrameBattle::_stepClicked))
        ground->SetEvtPriority(kTouchPriority);
    if (D_Control* button = view.OnClick("CanvasStep_Main.StepBtn", this, &GuideFrameBattle::_stepClicked))
        button->SetEvtPriority(kSkipPriority);
}

void GuideFrameBattle::_initData() {
    _closeAll();
    FeatureGuide::_initData();
}

void GuideFrameBattle::_stepClicked(D_Control*) {
    _doStep();
}

void GuideFrameBattle::_doStep() {
    switch (m_subStep) {
        case kSpell: {
            D_ListBox* spells = HudList("CanvasMagic.ListBoxMagic");
            if (!spells || spells->Count() == 0) return _goTo(kCellHand);
            g_pBattleFrame->SelectItem(spells->Data(0), E_BattleFrame_SelecteType::Spell);
            _setHand(spells->Data(0), true);
            break;
        }
        case kBarracksHand: {
            _closeAll();
            INode* barracks = BarracksNode();
            if (IMap* map = BattleMap(); map && barracks) {
                map->CameraMoveTo(static_cast<int>(barracks->getPosition().x),
                                  static_cast<int>(barracks->getPosition().y), 0);
            }
            _setHand(barracks);
            break;
        }
        case kSoldier: {
            _closeAll();
            if (INode* barracks = BarracksNode()) Lay(barracks->getPosition());
            D_ListBox* soldiers = HudList("CanvasSoldier.ListBoxSoldier");
            D_Canvas* chosen = nullptr;
            for (int index = 0; soldiers && index < soldiers->Count() && !chosen; ++index) {
                const D_Control* head = _target(soldiers->Data(index), "ItemCanvas.HeroHead");
                if (head && head->getTag() == kHeroHeadTag) chosen = soldiers->Data(index);
            }
            if (!chosen && soldiers && soldiers->Count() > 0) chosen = soldiers->Data(0);
            if (chosen) {
                D_Control* cell = _target(chosen, "ItemCanvas");
                const D_Control* head = _target(chosen, "ItemCanvas.HeroHead");
                const bool hero = head && head->getTag() == kHeroHeadTag;
                // The frame and what a tap lays are one choice: a hero's card lays the hero, as its own tap would.
                g_pBattleFrame->SelectItem(cell,
                                           hero ? E_BattleFrame_SelecteType::Hero : E_BattleFrame_SelecteType::Soldier);
                _setHand(cell);
            }
            break;
        }
        case kCellHand:
            _closeAll();
            if (IMap* map = BattleMap()) {
                // The camera turns to halfway between the camp's barracks and the ground to lay on, so that the ground
                // lies near the middle of the window, where no panel of the HUD covers it or the hand in either
                // reading direction, and the camp stays in sight beside it.
                engine::Point middle = map->GetMapPositionByCell(0, kFreeCell, kFreeCell, true);
                if (const INode* barracks = BarracksNode()) middle = (middle + barracks->getPosition()) * 0.5f;
                map->CameraMoveTo(static_cast<int>(middle.x), static_cast<int>(middle.y), 0);
                _showHand(map->GetScenePoint(kFreeCell, kFreeCell));
            }
            break;
        case kLay:
            _closeAll();
            if (IMap* map = BattleMap()) Lay(map->GetMapPositionByCell(0, kFreeCell, kFreeCell, true));
            // Nothing is left to show: waiting for another tap would hold the battle's clock with no word.
            Close(true);
            return;
        case kEnd: Close(true); return;
        default: return Close(true);
    }
    ++m_subStep;
}
