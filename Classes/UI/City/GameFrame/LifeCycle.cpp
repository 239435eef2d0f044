// Setting the city display up, showing and closing it, and lending it to the tutorial.
#include "App/Globals.h"
#include "App/ScreenUtil.h"
#include "App/Settings.h"
#include "App/TimeUtil.h"
#include "Guide/GuideFrameMainTask.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Scene/Nodes/Hand.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/City/GameFrame.h"
#include "UI/City/GameFrame/Paths.h"
#include "UI/Shop/NoticeEmailFrame.h"
#include "UI/Shop/SamsungTaskFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UI/Social/SocialFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Frame.h"
#include "UIKit/DrawnTouches.h"
#include "UIKit/FrameManager.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/MsgInfoFrame.h"

using namespace city_hud;

namespace {

// Builds the city display, fills it when it shows, keeps it current through Update and takes down
// its effects and side panels on closing. _initUI binds the buttons and hides what starts hidden;
// Show then refreshes the figures and badges and hands over to ShowCompleted for celebrations, the
// name question and notices. _topChanged follows other screens as they open and close over the
// city. The tutorial hides the display with HideAll, and m_allHidden carries that to the next
// Show, which brings it back through ShowAll once no step is running.
constexpr int kActivityEffect = 84;
constexpr int kRankEffect = 26;
// The tag of CanvasTip while no hand stands in it. Tips are uint8_t, so -1 can never be one of
// them.
constexpr int kNoTip = -1;
constexpr float kNameFontGrowth = 4;
constexpr TextId kEdit{36021};

constexpr std::pair<const char*, TextId> kCaptions[] = {
    {"CanvasAttack.AttackCanvs.TxtLabel", 16},
    {"CanvasShop.ShopCanvs.TxtLabel", 1607},
    {"CanvasAttack.AttackCanvasPop.AttackCanvas_1.NameLabel", 37209},
    {"CanvasAttack.AttackCanvasPop.AttackCanvas_2.NameLabel", 37210},
    {"CashRewardCanvas.TxtLabel", 98101},
    {"NewActivityExCanvas.TxtLabel", 98102},
    {"GiftShopCanvas.TxtLabel", 98103},
    {"HiddenBtnCanvas.HelpCanvas.TxtLabel", 98104},
    {"HiddenBtnCanvas.HeroCanvas.TxtLabel", 98105},
    {"HiddenBtnCanvas.HeroShrineCanvas.TxtLabel", 98106},
};

// _initUI hides these first and only then applies settings, so an entry here can still be shown at
// once, as the InvititionCanvas is when its setting is on.
constexpr const char* kHiddenAtFirst[] = {"GiftBagCanvas",
                                          "RegressionCanvas",
                                          "MagicCanvas",
                                          "InvititionCanvas",
                                          "FortifiedBuffCanvas",
                                          "SamsungTaskCanvas",
                                          "GiftShopCanvas.ImgBk",
                                          "HiddenBtnCanvas.HeroCanvas.NumCanvas",
                                          "CanvasShop.ShopCanvs.NumCanvas",
                                          kAttackPop,
                                          kDrawer,
                                          kAchievementFlyer,
                                          kAchievementCaption,
                                          kNobilityFlyer,
                                          kBuildingTitlePlate};

// "13:05"
std::string ClockText(int64_t serverTime) {
    // Cuts from the last colon on, so "13:05:42" becomes "13:05"; a text without a colon comes
    // back whole, since substr then takes everything.
    const std::string withSeconds = FormateDateTime(serverTime);
    return withSeconds.substr(0, withSeconds.rfind(':'));
}

}  // namespace

GameFrame* GameFrame::m_pThis = nullptr;

GameFrame* GameFrame::Instance() {
    return GlobalFrame(m_pThis);
}

// The display listens from the moment it is made, not only while it shows, which is why
// _topChanged checks for itself whether the city is up or on top.
GameFrame::GameFrame() : PlayerInfoFrame("main.xml") {
    SetBtnFuncEffect(E_BtnFuncType::Speed);
    FrameManager::Instance()->AddTopListener(
        this, [this](E_TopChange change, const BaseFrame* screen) { _topChanged(change, screen); });
}

void GameFrame::_topChanged(E_TopChange change, const BaseFrame* screen) {
    switch (change) {
        case E_TopChange::Opened:
            // Another screen opening folds the attack choice, the drawer and the tip buttons. The
            // message window is left out, so a message does not shut what the player has just
            // opened.
            if (IsShow() && screen != this && screen != MsgInfoFrame::m_pThis) ResetControl();
            return;
        case E_TopChange::Closing: return RefreshTipBtn(false);
        case E_TopChange::Closed:
            // Back on top, the city asks for the name it may have held back while the screen was open, and a
            // first-time step that waited for the city begins.
            if (FrameManager::Instance()->GetTopFrame() != this) return;
            AskForNameIfDue();
            // Windows that give way to one another leave the city in front for a moment only: the step looks again
            // on the next frame.
            scheduleOnce("cityInFront", 0, [this](float) {
                // Tested again because another window may have come up since the timer was set;
                // the step is then left for the next time the city is on top.
                if (FrameManager::Instance()->GetTopFrame() == this) StepManager::Instance()->OnCityInFront();
            });
            return;
    }
}

// The base goes first, since the paths looked up below need its controls. _bindEntries also
// records where the fold-outs rest, so it must run before anything slides.
void GameFrame::_initUI() {
    PlayerInfoFrame::_initUI();
    _bindEntries();
    _setBtnFunc();
    for (const char* path : kHiddenAtFirst) ui().SetVisible(path, false);
    ui().SetVisible("InvititionCanvas", Settings().friendInvitationButton);
    for (const char* path : {"VipRewardCanvas", "OnlineAwardCanvas"}) ui().SetVisible(path, IsHalvexVersion());
    ui().SetTag("CanvasTip", kNoTip);
    if (auto* name = ui().Find<D_Label>("ForceCanvs.NameLabel")) {
        if (g_Lang != kLangEnglish) {
            // The growth is added to the present size, so it belongs in this one-time setup: run
            // twice, a size of 20 would become 24 and then 28.
            name->SetFontSize(name->GetFontSize() + kNameFontGrowth);
        } else if (!name->IsBmpFont()) {
            name->SetBmpFont("font_1.fnt");
        }
    }
    YieldToShade(ui().Root());
    // A celebration flies across the city for a moment: what it passes over still takes its taps.
    KeepTouchesOnWhatIsDrawn(*ui().Root(), {kAchievementFlyer, kAchievementCaption, kNobilityFlyer});
}

void GameFrame::_setText() {
    PlayerInfoFrame::_setText();
    for (const auto& [path, text] : kCaptions) {
        ui().SetTextId(path, text);
        if (auto* label = ui().FindOptional<D_Label>(path)) setLabelBoarder(label);
    }
    if (IsHalvexVersion()) ui().Optional().SetTextId("EditHomeCanvas.TxtLabel", kEdit);
    _setBtnTexts();
}

// A control that is not in the layout counts as hidden, so callers need no null check of their
// own.
bool GameFrame::_isVisible(std::string_view path) const {
    const D_Control* control = ui().FindOptional(path);
    return control && control->isVisible();
}

void GameFrame::Show() {
    PlayerInfoFrame::Show();
    // The base may leave the display unshown; the rest is only for a display that is up.
    if (!IsShow()) return;
    Player* player = GetMainPlayer();
    ShopFrame::Instance()->RefreshBuildNum(true);
    SetPlayerName(player->GetName());
    using enum E_UpdatePlayerType;
    for (const auto kind : {BattlePower, MaxMoney, MaxCrystal, Money, Crystal, Credit, RainbowStone, BuildQueue, Honor})
        UpdatePlayerInfoData(kind, false);
    UpdateVipInfo();
    UpdateNobilityIcon();
    UpdateGiftShopIcon();
    UpdateInteralActivityTipVisible();
    ReflashTip(E_GameFrame_TipType::CashReward);  // a building raised meanwhile may let a reward be claimed
    UpdateRegressionCanvasVisible();
    UpdateHeroMapBubbleTip();

    _hideTipBtn(false);
    _showSidePanels();
    player->RequestTipBubbleNeedInfo();
    ResetControl();
    // Both badges start from nothing and are counted again in ShowCompleted: the mail's directly,
    // the achievements' through CheckPlayAchievementTask when no celebration is queued.
    _showBadge(kMailbox, 0);
    _showBadge(kAchievements, 0);
    // Forgotten before Update(0), so that _showShield starts without a remembered value.
    m_shownShield.reset();
    ReflashGiftBag();
    // Fills the clock, the shield and the countdowns at once, with no time passing, rather than
    // leaving old figures up until the next tick.
    Update(0);
    ShowCompleted();
    _showEditionControls();

    // ShowAll itself ends with CheckIcoShow, so only the other branch calls it. While a tutorial
    // step runs, a hidden display stays hidden.
    m_allHidden && !StepManager::Instance()->IsStepRunning() ? ShowAll() : SamsungTaskFrame::Instance()->CheckIcoShow();
    if (IsHalvexVersion()) StepManager::Instance()->CheckGuideByFormShow(GuideFrameMainTask::Instance());
    ShowEditButton(_canEditLayout());
    m_activityEffect.Start(kActivityEffect, ui().Find(kActivities));
    m_rankEffect.Start(kRankEffect, ui().Find(kRankings));
}

void GameFrame::ShowCompleted() {
    if (!m_pFrame) return;
    ui().SetVisible(kAchievementFlyer, false);
    ui().SetVisible(kAchievementCaption, false);
    // Must come before CheckPlayAchievementTask: _canCelebrate refuses while this effect runs, and
    // a celebration cut short would hold up those queued behind it.
    m_achievementEffect.Stop();
    CheckPlayAchievementTask();
    using enum E_GameFrame_TipType;
    for (const auto kind : {Email, CashReward, Invitation}) ReflashTip(kind);
    m_nobilityEffect.Stop();
    for (EffectSlot& effect : m_onlineAwardEffects) effect.Stop();
    AskForNameIfDue();
    _checkNoticeEmail();
    ReflashOnlineAward();
}

void GameFrame::_checkNoticeEmail() {
    if (!FrameManager::Instance()->IsShowPop()) NoticeEmailFrame::Instance()->Show();
}

// Highlights, celebrations and effects are stopped first, while the controls that they are drawn
// on still belong to an open display; the base closes it last.
void GameFrame::Close(bool) {
    _stopHighlights();
    _stopCelebrations();
    for (EffectSlot& effect : m_onlineAwardEffects) effect.Stop();
    for (EffectSlot& effect : m_giftBagEffects) effect.Stop();
    m_giftBagShown = false;  // back in the city, the button glows as it shows again
    m_activityEffect.Stop();
    m_rankEffect.Stop();
    // Asked before the base closes the display, while the answer still tells whether the city was
    // up.
    if (IsShow()) _closeSidePanels();
    PlayerInfoFrame::Close(false);
}

void GameFrame::Update(float dt) {
    if (!m_pFrame) return;
    Player* player = GetMainPlayer();
    ui().SetText("ServerTimeLabel", ClockText(player->GetServerTimeShort()));
    _showShield();
    ReflashOnlineAward();
    // Counted before and after the lapsed ones are cleared: 3 and then 2 means that one lapsed and
    // the open list is made anew, while 3 and 3 refreshes only the number.
    const auto held = [player] { return player->GetRoomInvitationCount() + player->GetTeamDefendInvitationCount(); };
    const int before = held();
    player->ClearTimeOutInvitationNotifys();
    // The open list is made anew only when an invitation has lapsed: made anew under a finger, it loses the tap.
    ReflashTip(held() == before ? E_GameFrame_TipType::InvitationCount : E_GameFrame_TipType::Invitation);
    _countDownGiftBag(dt);
    RefreshGlows();  // the tutorial's veil comes and goes between steps
    UpdateGiftShopTime();
    UpdateFortifiedBuffTime();
    AskForNameIfDue();  // held back while something was in its way
}

// Empties what the display has gathered, queued celebrations and unlocked spells included, so that
// none of it carries over. Highlights are stopped before their lists are cleared.
void GameFrame::ResetAll() {
    _stopHighlights();
    m_highlights.clear();
    m_suppressedHighlights.clear();
    m_row.clear();
    m_celebrations.clear();
    m_unlockedMagics.clear();
    ui().SetVisible("MagicCanvas", false);
    if (IsHalvexVersion()) ui().SetVisible("OnlineAwardCanvas", true);
    WriteOnItsPlate(ui(), kBuildingTitle, kBuildingTitlePlate, "");
}

// Folds only what belongs to the display itself; the chat and social panels stay as they are, and
// UnExpandAll is what folds those too.
void GameFrame::ResetControl() {
    _showAttack(false);
    _showHiddenBtn(false);
    _hideTipBtn(false);
}

// ---- The side panels

namespace {

// The panels that slide in beside the city's display, shown and closed with it; made only when `make` says so.
template <class Visit>
void ForEachSidePanel(bool make, Visit visit) {
    // With `make` false a panel that was never made arrives as a null pointer, so the visitor has
    // to allow for it.
    visit(make ? ChatFrame::Instance() : ChatFrame::m_pThis);
    if (IsHalvexVersion()) visit(make ? SocialFrame::Instance() : SocialFrame::m_pThis);
}

}  // namespace

void GameFrame::_showSidePanels() {
    ForEachSidePanel(true, [](BaseFrame* panel) {
        panel->Show();
        // A side panel stands over the city as the display does, and keeps the touches on what it draws too.
        if (panel->GetFrame()) KeepTouchesOnWhatIsDrawn(*panel->GetFrame()->GetRoot());
    });
}

void GameFrame::_closeSidePanels() {
    ForEachSidePanel(false, [](BaseFrame* panel) { CloseIfPresent(panel); });
}

// Empty while the city is not shown; otherwise the display comes first, followed by the side
// panels that are up. Asking makes no panel.
std::vector<const BaseFrame*> GameFrame::GetDisplayScreens() const {
    std::vector<const BaseFrame*> screens;
    if (!IsShow()) return screens;
    screens.push_back(this);
    ForEachSidePanel(false, [&screens](const BaseFrame* panel) {
        if (IsShown(panel)) screens.push_back(panel);
    });
    return screens;
}

// Returns whether anything was open. Each state is read before its fold, because afterwards the
// answer would be lost.
bool GameFrame::UnExpandAll() {
    bool folded = false;
    if (ChatFrame::m_pThis) {
        folded = ChatFrame::m_pThis->IsShow() && ChatFrame::m_pThis->IsExpanded();
        ChatFrame::m_pThis->DoExpand(false, 0);
    }
    if (IsHalvexVersion() && SocialFrame::m_pThis) {
        // Keeps what the chat panel reported: with the chat open and the social panel folded, the
        // result stays true.
        folded = folded || (SocialFrame::m_pThis->IsShow() && SocialFrame::m_pThis->IsExpanded());
        SocialFrame::m_pThis->DoExpand(false);
    }
    // The side panels can exist before the display's own frame does, so they are folded first and
    // this check guards only the fold-outs below.
    if (!m_pFrame) return folded;
    // The HUD's own fold-outs, the battle choice and the drawer, fold with the panels.
    if (_isVisible(kAttackPop)) {
        _showAttack(false);
        folded = true;
    }
    if (_isVisible(kDrawer)) {
        _showHiddenBtn(false);
        _tipBtnHideCallback();
        folded = true;
    }
    return folded;
}

void GameFrame::_showEditionControls() {
    ui().SetVisible("ForceCanvs.HalvexVip", IsHalvexVersion() && g_bHalvexVip);
    _showMainTask();
    if (IsHalvexVersion()) return;
    // ShowAll makes every control of the root visible just before this, so outside the Halvex
    // version the two award buttons have to be hidden again each time.
    for (const char* path : {"VipRewardCanvas", "OnlineAwardCanvas"}) ui().SetVisible(path, false);
}

// ---- For the tutorial

void GameFrame::HideAll() {
    if (!m_pFrame) return;
    for (D_Control* control : m_pFrame->GetRoot()->GetControls()) control->setVisible(false);
    _closeSidePanels();
    // The next Show reads this; without it the display would come back with its controls still
    // hidden.
    m_allHidden = true;
}

void GameFrame::ShowAll() {
    if (!m_pFrame) return;
    // Everything first and the exceptions after it: the other way round, this loop would bring
    // back the flyers, the drawer and the buttons that wait for their occasion.
    for (D_Control* control : m_pFrame->GetRoot()->GetControls()) control->setVisible(true);
    for (const char* path : {kAchievementFlyer, kAchievementCaption, kNobilityFlyer, kDrawer, "MagicCanvas",
                             "InvititionCanvas", "SamsungTaskCanvas"})
        ui().SetVisible(path, false);
    ui().SetVisible("InvititionCanvas", Settings().friendInvitationButton);
    ShowEditButton(_canEditLayout());
    RefreshTipBtn(false);
    ReflashGiftBag();
    UpdateRegressionCanvasVisible();
    _showSidePanels();
    _showEditionControls();
    m_allHidden = false;
    SamsungTaskFrame::Instance()->CheckIcoShow();
}

void GameFrame::ShowControl(std::string_view path, bool show) {
    ui().Optional().SetVisible(path, show);
}

void GameFrame::GuideBtnTip(uint8_t tip) {
    if (tip != kTipNobility && tip != kTipHelp) return;
    const D_Control* target = ui().Find(tip == kTipNobility ? kNobilityIcon : "HiddenBtnCanvas.HelpCanvas");
    D_Control* holder = ui().Find("CanvasTip");
    // The hand is made only when both its target and its holder are found, so none is left without
    // a parent.
    INode* hand = target && holder ? MakePointingHand() : nullptr;
    if (!hand) return;
    // A hidden canvas has let go of its controls' nodes, so the way up is through the canvases.
    engine::Point centre(target->Width() / 2.0f, target->Height() / 2.0f);
    // Adds up the places of the target and of each canvas around it: a target of 40 by 20 at (10,
    // 5) in a canvas at (100, 50) gives (20, 10) + (10, 5) + (100, 50) = (130, 65).
    for (const D_Control* step = target; step; step = step->GetCanvas()) centre = centre + step->getPosition();
    hand->setPosition(centre);
    // Clears an earlier hand, so that one at most is up, and the tag set below names the tip that
    // it belongs to.
    holder->removeAllChildren();
    holder->addChild(hand);
    holder->setTag(tip);
}

// Takes the hand away only if it still stands for this tip, so a late call for the nobility tip
// leaves a hand that has since moved on to help.
void GameFrame::ClearTip(int tip) {
    D_Control* holder = ui().Find("CanvasTip");
    if (!holder || holder->getTag() != tip) return;
    holder->removeAllChildren();
    holder->setTag(kNoTip);
}

// Returns true when the press was used to let go of a picked building or to remove the site
// buttons. With neither there, with the city not shown or while a test node is being placed, it
// changes nothing and returns false.
bool GameFrame::onBackMenuClick() {
    SelfScene* scene = SceneManager::GetInstance()->GetSelfScene();
    Player* player = GetMainPlayer();
    const bool picked = player && player->GetPickedBuilding() != nullptr;
    if (!IsShow() || !scene || scene->GetTestAddNode() || (!picked && !scene->GetSiteButton(0))) return false;
    scene->RemoveSiteButtons();
    // Letting go ends a move too, so the picked building's marks and arrows go with the selection, as on a tap.
    scene->NodeMoveEnd(true);
    scene->SetSelectedStatus(nullptr, false);
    player->PickUpGameObject(nullptr, false);
    return true;
}
