/*
 * Fills and drives the display that lies over the city while another player is being visited. Each
 * of the three set-up hooks runs its PlayerInfoFrame part first and then adds its own. The visited
 * player's figures come from the shared ChoosePlayer, while the stores and force plate show the
 * main player's. IsHalvexVersion() picks between two layouts: a title plate with a like button, or
 * a plain name with a line of figures. The exit canvas and the back key on a shown frame both
 * leave through _goHome.
 */
#include "UI/Social/VisitFrame.h"

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/ScreenUtil.h"
#include "App/Settings.h"
#include "App/TextUtil.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Data/Records/Reward.h"
#include "Data/Records/Task.h"
#include "Data/StaticDB.h"
#include "Model/ChoosePlayer.h"
#include "Model/Player.h"
#include "Net/NetCenter/Friend.h"
#include "UI/Social/HalvexPromptFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

VisitFrame* g_pVisitFrame = nullptr;

namespace {

constexpr TextId kGoHome{96500};
constexpr TextId kVisiting{96501};
constexpr TextId kVisitedFigures{163201};
constexpr float kNameFontGrowth = 4;
constexpr const char* kTitle = "TargetNobilityCanvs";
constexpr const char* kLike = "BtnLike";
// The achievement whose first level counts the likes a player can give.
constexpr uint16_t kLikeTask = 28;
constexpr uint8_t kFirstLevel = 1;

// The messenger-friend flag of the visited player, in the regional edition.
enum class LikeState : uint8_t { NotAFriend = 0, MayLike = 1, Liked = 2, LikedWithCount = 3 };

// English names are drawn in the game's bitmap font; other scripts need the system font, a little larger.
void StyleName(D_Label* name) {
    if (!name) return;
    // The growth is added to the label's present size, so a second call on the same label would
    // enlarge it again.
    if (g_Lang != kLangEnglish) {
        name->SetFontSize(name->GetFontSize() + kNameFontGrowth);
    } else if (!name->IsBmpFont()) {
        name->SetBmpFont("font_1.fnt");
    }
}

}  // namespace

VisitFrame* VisitFrame::Instance() {
    return GlobalFrame(g_pVisitFrame);
}

VisitFrame::VisitFrame() : PlayerInfoFrame("Visit.xml") {}

// Puts a fixed prefix before the name it is given: "Money" would become
// "PlayerBaseInfo.AttrCanvs.SelfMoney".
std::string VisitFrame::_gaugePath(const char* canvas) const {
    return std::string("PlayerBaseInfo.AttrCanvs.Self") + canvas;
}

void VisitFrame::_initUI() {
    PlayerInfoFrame::_initUI();
    const Controls view = ui();
    // If the layout lacks one of these three controls, the rest is skipped and neither the exit
    // nor the like button gets its click handler from here.
    if (!view.Find("ForceCanvs.NameLabel") || !view.Find(kTitle) || !view.Find(kLike)) return;
    view.SetVisible(kLike, IsHalvexVersion());
    if (IsHalvexVersion()) view.OnClick(kLike, this, &VisitFrame::_btnClick);
    StyleName(view.Find<D_Label>("ForceCanvs.NameLabel"));
    view.OnClick("CanvasExit", this, &VisitFrame::_btnClick);
    YieldToShade(view.Root());
}

void VisitFrame::_setText() {
    PlayerInfoFrame::_setText();
    ui().SetTextId("CanvasExit.Label", kGoHome);
    ui().SetTextId("TitleLabel", kVisiting);
    if (auto* label = ui().FindOptional<D_Label>("CanvasExit.Label")) setLabelBoarder(label);
}

void VisitFrame::_initData() {
    PlayerInfoFrame::_initData();
    const Player& player = *GetMainPlayer();
    const Controls view = ui();
    if (auto* name = view.Find<D_Label>("NameLabel"); name && g_Lang == kLangEnglish && !name->IsBmpFont())
        name->SetBmpFont("font_1.fnt");
    view.SetText("NameLabel", GetChoosePlayer()->GetName());
    // The top corner's plate is the player's own, as at home; the visited player's figures stand under its name.
    view.SetText("FigureLabel", Format(GetTextInfo(kVisitedFigures), GetChoosePlayer()->GetLevel(),
                                       Grouped{GetChoosePlayer()->GetBattlePower()}));
    view.SetText("ForceCanvs.ForceLabel", Format("%d", Grouped{player.GetBattlePower()}));
    view.SetText("ForceCanvs.NameLabel", player.GetName());
    using enum E_UpdatePlayerType;
    for (const E_UpdatePlayerType kind : {MaxMoney, MaxCrystal, Money, Crystal, Credit, Honor})
        UpdatePlayerInfoData(kind, false);
    view.Root()->setVisible(true);
    // Fills the title plate in both editions; _showLike then decides whether that plate or the
    // plain labels are seen.
    _showVisitedPlayer();
    _showLike();
}

void VisitFrame::_showVisitedPlayer() {
    const ChoosePlayer& visited = *GetChoosePlayer();
    const Controls title = ui().In(kTitle);
    title.SetText("NameLabel", visited.GetName());
    title.SetText("LabelBattlePower", Format("%d", Grouped{visited.GetBattlePower()}));
    // With no rank record for this battle power, the icon stays as it was.
    if (const T_NobilityInfo* rank =
            StaticDB::Instance()->GetNobilityInfoByBattlePower(static_cast<int>(visited.GetBattlePower())))
        title.SetImage("ImageNobility", rank->Icon);
}

// Sets the like button from the friend flag, in the regional edition only. Flag 0 hides it, 1
// leaves it lit and touchable, 2 greys it and blocks touches, and 3 does the same and adds the
// count. A number outside the enum would act like 2.
void VisitFrame::_showLike() {
    const Controls view = ui();
    view.SetVisible(kTitle, IsHalvexVersion());
    view.SetVisible("NameLabel", !IsHalvexVersion());
    view.SetVisible("FigureLabel", !IsHalvexVersion());
    if (!IsHalvexVersion()) return view.SetVisible(kLike, false);

    const Controls like = view.In(kLike);
    // Hidden first, because the early returns below would otherwise leave a count from an earlier
    // visit on show.
    like.SetVisible("LabelLikeNum", false);
    const auto state = static_cast<LikeState>(GetChoosePlayer()->GetHalvexFriendFlag());
    view.SetVisible(kLike, state != LikeState::NotAFriend);
    if (state == LikeState::NotAFriend) return;
    like.SetGray("Image", state != LikeState::MayLike);
    view.Find(kLike)->SetTouchEnable(state == LikeState::MayLike);
    if (state != LikeState::LikedWithCount) return;
    const TaskLevelInfo* task = StaticDB::Instance()->GetTaskLevelInfo(kLikeTask, kFirstLevel);
    const int count = task ? task->Num : 0;
    // The same number stands on both sides, as a used-up allowance: a Num of 5 reads "5/5", and a
    // missing task record reads "0/0".
    like.SetText("LabelLikeNum", Format("%d/%d", count, count));
    like.SetVisible("LabelLikeNum", true);
}

void VisitFrame::_btnClick(D_Control* button) {
    PlayClick();
    // One handler serves both buttons and tells them apart by control name, so a rename in the
    // layout must be matched here and in _initUI.
    if (button->GetName() == "CanvasExit") return _goHome();
    if (button->GetName() == kLike) _like();
}

void VisitFrame::_goHome() {
    GetChoosePlayer()->ResetAll();
    GameLogic::Instance()->SetGameState(E_Game_State::Home);
    GameAIManager::Instance()->setCurrHome(GetMainPlayer());
}

// Greys and locks the button at once, without waiting for an answer, so a second tap cannot send
// the request again. The friend flag is not touched here, so a later _showLike goes by whatever
// ChoosePlayer then holds.
void VisitFrame::_like() {
    const ChoosePlayer& visited = *GetChoosePlayer();
    RequestAddFriendPraise(visited.GetUserId());
    ui().In(kLike).SetGray("Image", true);
    ui().Find(kLike)->SetTouchEnable(false);
    HalvexPromptFrame* prompt = HalvexPromptFrame::Instance();
    prompt->SetFriendName(visited.GetName());
    prompt->Show(E_HalvexPromptType::Like, {visited.GetUserId()}, nullptr);
}

bool VisitFrame::onBackMenuClick() {
    // Only a shown frame takes the back key for going home; a hidden one leaves the decision to
    // the base class.
    if (!IsShow()) return PlayerInfoFrame::onBackMenuClick();
    _goHome();
    return true;
}
