// The dungeon guide: from the attack button through the dungeon map into the first real dungeon battle, and a word
// on coming back.
#include "App/GameLogic.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr const char* kGuide = "GuideFrameDungenSub";  // as it is named in reports of a missing target
constexpr TextId kToDungeons{37066};
constexpr TextId kBackFromDungeon{37068};
constexpr const char* kFirstDungeonCell = "1";

enum Steps { kText = 0, kAttackHand = 1, kDungeonHand = 2, kChapterHand = 3, kCellHand = 4, kAttack = 5, kBack = 6 };

D_Control* FirstChapter() {
    auto* list =
        dynamic_cast<D_ListBox*>(GuideTarget(kGuide, DungenMainFrame::Instance()->ui(), "CanvasMain.ListBoxDungen"));
    return list && list->Count() > 0 ? GuideTarget(kGuide, list->Data(0), "CanvasItem") : nullptr;
}

D_Control* FirstDungeonCell() {
    auto* list =
        dynamic_cast<D_ListBox*>(GuideTarget(kGuide, DungenMainFrame::Instance()->ui(), "CanvasSub.ListBoxSub"));
    return list && list->Count() > 0 ? GuideTarget(kGuide, list->Data(0), kFirstDungeonCell) : nullptr;
}

}  // namespace

GuideFrameDungenSub* GuideFrameDungenSub::m_pThis = nullptr;

GuideFrameDungenSub* GuideFrameDungenSub::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameDungenSub::GuideFrameDungenSub() : FeatureGuide(GuideSub_DungenSub) {}

bool GuideFrameDungenSub::CheckBegin() {
    if (GameLogic::Instance()->GetState() != E_Game_State::Home || FrameManager::Instance()->IsShowPop()) return false;
    Show();
    return false;
}

void GuideFrameDungenSub::CheckStep() {
    if (IsShow() || m_subStep != kAttack) return;
    const E_Game_State state = GameLogic::Instance()->GetState();
    if (state == E_Game_State::Dungeon || state == E_Game_State::SecondDungeon) m_fought = true;
    // Back from the battle, whether won, lost or left, once the city is in front again with no window over it.
    StepManager* steps = StepManager::Instance();
    if (!m_fought || state != E_Game_State::Home || _screenUp() || steps->GetCurGuideFrame()) return;
    m_subStep = kBack;
    m_comingBack = true;
    Show();
    m_comingBack = false;
    if (IsShow()) steps->SetCurGuide(this);
}

void GuideFrameDungenSub::_doStep() {
    switch (m_subStep) {
        case kText:
            setSkipVisible(true);
            _text(m_centreBox, kToDungeons);
            break;
        case kAttackHand: _setHand(_hud("CanvasAttack.AttackCanvs"), true); break;
        case kDungeonHand:
            GameFrame::Instance()->ShowAttack(GameFrame::AttackChoice::Campaign);
            _setHand(_hud("CanvasAttack.AttackCanvasPop.AttackCanvas_2"), true);
            break;
        case kChapterHand:
            _closeAll();
            DungenMainFrame::Instance()->ShowDungeon(E_DungenGroupTab::Normal);
            _setHand(FirstChapter());
            break;
        case kCellHand:
            if (D_Control* chapter = FirstChapter()) DungenMainFrame::Instance()->ShowSubByGroupId(chapter->getTag());
            _setHand(FirstDungeonCell(), true);
            break;
        case kAttack: {
            D_Control* cell = FirstDungeonCell();
            const int dungeonId = cell ? cell->getTag() : 1;
            // Closed first, so that the battle's own guide may begin inside the battle; the guide waits for the
            // player's return with its last word.
            _actedForTheTap();
            m_fought = false;
            StepManager::Instance()->AwaitReturnOf(this);
            Close(true);
            GetMainPlayer()->CheckBattle();
            GetMainPlayer()->AttackDungen(dungeonId);
            return;
        }
        case kBack:
            // The battle is behind the player: nothing is left to skip.
            setSkipVisible(false);
            _text(m_centreBox, kBackFromDungeon);
            break;
        default: return Close(true);
    }
    ++m_subStep;
}
