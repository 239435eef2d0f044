// The city display's buttons that lead elsewhere, the attack choice and the drawer.
#include "App/Settings.h"
#include "Engine/Actions.h"
#include "Guide/StepManager.h"
#include "Model/Gates.h"
#include "Model/Player.h"
#include "Model/WantOfTroops.h"
#include "Net/NetCenter/Task.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/City/GameFrame/Paths.h"
#include "UI/City/HelpFrame.h"
#include "UI/City/HonorInfoFrame.h"
#include "UI/City/SettingFrame.h"
#include "UI/Guide/GuideFrameMagicUnLock.h"
#include "UI/Guild/FortifiedBuffFrame.h"
#include "UI/Hero/HeroShrineFrame.h"
#include "UI/Hero/HeromapFrame.h"
#include "UI/Shop/AchievementFrame.h"
#include "UI/Shop/CashRewardFrame.h"
#include "UI/Shop/FriendInvitationFrame.h"
#include "UI/Shop/GiftBagFrame.h"
#include "UI/Shop/GiftShopFrame.h"
#include "UI/Shop/InternalActivityFrame.h"
#include "UI/Shop/MainTaskFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Shop/RegressionFrame.h"
#include "UI/Shop/SamsungTaskFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UI/Shop/VipFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UI/Social/InvitationNotifysFrame.h"
#include "UI/Social/NobilityFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/D_UI.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/Prices.h"
#include "UIKit/WayLook.h"

using namespace city_hud;
using namespace engine::actions;

namespace {

// Binds the city display's buttons to what they open and runs its two fold-outs, the attack choice
// and the drawer. Plain buttons get a row of kEntries, which _entryClick finds again through the
// sender's tag; buttons that need more have a handler of their own. Every click handler asks
// _waitsForName first and stops there while the name window shows. The handlers that toggle a
// fold-out read whether it is open before _beginMenuClick, which folds everything, and then show
// or hide it by what they read.
constexpr TextId kAwardNotReady{31683};
constexpr int kResourcesTab = 4;
constexpr int kProtectionTab = 5;
constexpr int kPlayerTarget = 1;  // of the alert that warns of losing the shield
constexpr int kChoiceFrameEffect = 24;
constexpr int kChoiceSparkleEffect = 25;
constexpr const char* kRaidChoice = "AttackCanvas_1";
constexpr const char* kCampaignChoice = "AttackCanvas_2";
constexpr float kDrawerRise = 28;
constexpr float kDrawerSeconds = 0.2f;

template <class Screen>
void Open() {
    Screen::Instance()->Show();
}

// The tab is a template parameter so that each tab gives a function without arguments, the only
// kind that Entry::open can hold.
template <int kTab>
void OpenShop() {
    ShopFrame::Instance()->Show(kTab);
}

void OpenActivities() {
    InternalActivityFrame::Instance()->Show(true, false);
}

void OpenRankings() {
    if (GetMainPlayer()->CheckName()) GetMainPlayer()->OpenRankRameBegin();
}

// The display's own gift shop button also takes down the shop's tip; the rainbow stone button
// opens the same shop through Open and leaves the tip alone.
void OpenGiftShop() {
    Open<GiftShopFrame>();
    GameFrame::Instance()->UpdateGiftShopTipVisible(false);
}

// The price is asked for at the tap, not when the button is bound, so it is the one that holds at
// that moment.
void HireBuilder() {
    PayAlertFrame::DoPay(E_PayInfoType::Credit, GetMainPlayer()->GetAddQueueCredit(), E_PayAlertType::AddBuildingQueue);
}

// A row's action is a plain function pointer, which keeps the table constexpr; an action that
// passes arguments or checks something first needs a small function such as OpenActivities.
struct Entry {
    const char* path;
    void (*open)();
    bool quiet = false;  // makes no sound, and leaves the chat panel as it is
};

// A button's tag is its row number here: kShop carries 0, kMailbox 1. Rows can be added or moved
// freely, but nothing else may set the tags of these buttons, or a tap would open another row's
// screen.
constexpr Entry kEntries[] = {
    {kShop, OpenShop<0>},
    {kMailbox, Open<EmailFrame>},
    {kRankings, OpenRankings},
    {kAchievements, Open<AchievementFrame>},
    {kActivities, OpenActivities},
    {"CanvasAttack.SettingsCanvas", Open<SettingFrame>},
    {"RoomCanvas", Open<InvitationNotifysFrame>},
    {"CashRewardCanvas", Open<CashRewardFrame>},
    {"MainTaskCanvas", Open<MainTaskFrame>},
    {"GiftBagCanvas", Open<GiftBagFrame>},
    {"GiftShopCanvas", OpenGiftShop},
    {"RegressionCanvas", Open<RegressionFrame>},
    {"InvititionCanvas", Open<FriendInvitationFrame>},
    {"SamsungTaskCanvas", Open<SamsungTaskFrame>},
    {"HiddenBtnCanvas.HelpCanvas", Open<HelpFrame>},
    {"HiddenBtnCanvas.HeroCanvas", Open<HeromapFrame>},
    {"HiddenBtnCanvas.HeroShrineCanvas", Open<HeroShrineFrame>},
    {"FarmerCanvs.BtnImg", HireBuilder},
    {"ProtectCanvas.BtnImg", OpenShop<kProtectionTab>},
    {"PlayerBaseInfo.CashCanvs.BtnImg", OpenShop<kResourcesTab>},
    {"PlayerBaseInfo.RainbowStoneCanvs.BtnImg", Open<GiftShopFrame>},
    {"PlayerBaseInfo.HonorCanvs.Image", Open<HonorInfoFrame>},
    {"ForceCanvs.BkImg", Open<NobilityFrame>},
    {kNobilityIcon, Open<NobilityFrame>},
    {"VipCanvs", Open<VipFrame>, true},
    {"FortifiedBuffCanvas", Open<FortifiedBuffFrame>, true},
};

}  // namespace

void GameFrame::_bindEntries() {
    for (int index = 0; const Entry& entry : kEntries) ui().OnClick(entry.path, this, &GameFrame::_entryClick, index++);
    ui().OnClick(kAttackButton, this, &GameFrame::_attackClick);
    ui().In(kAttackPop).OnClick("AttackCanvas_1", this, &GameFrame::_findOpponentClick);
    ui().In(kAttackPop).OnClick("AttackCanvas_2", this, &GameFrame::_dungeonClick);
    ui().OnClick(kDrawerHandle, this, &GameFrame::_hiddenBtnClick);
    ui().OnClick("MagicCanvas", this, &GameFrame::_magicClick);
    ui().Optional().OnClick("EditHomeCanvas", this, &GameFrame::_editClick);
    if (IsHalvexVersion()) {
        for (const char* path : {"VipRewardCanvas", "OnlineAwardCanvas"})
            ui().OnClick(path, this, &GameFrame::_halvexBtnClick);
    }
    // The two that slide keep their resting places in their tags.
    if (D_Control* pop = ui().Find(kAttackPop)) pop->setTag(static_cast<int>(pop->getPosition().x));
    // A drawer resting at y = 40 gets the tag 40, with any fraction cut off. This has to run
    // before the first slide, or a place on the way would be taken for the resting one.
    if (D_Control* drawer = ui().Find(kDrawer)) drawer->setTag(static_cast<int>(drawer->getPosition().y));
}

// While the name window is up, a tap elsewhere only nudges it; a caller that gets true must return
// without doing anything more.
bool GameFrame::_waitsForName() {
    if (!IsShown(CreateRoleFrame::m_pThis)) return false;
    CreateRoleFrame::m_pThis->Nudge();
    return true;
}

// Folds before it opens, so the chat panel and the drawer are already closing when the new screen
// comes up. Quiet rows skip both the fold and the click.
void GameFrame::_entryClick(D_Control* sender) {
    if (_waitsForName()) return;
    const Entry& entry = kEntries[sender->getTag()];
    if (!entry.quiet) {
        UnExpandAll();
        PlayClick();
    }
    entry.open();
}

void GameFrame::_halvexBtnClick(D_Control* sender) {
    if (_waitsForName()) return;
    UnExpandAll();
    PlayClick();
    if (sender->GetName() == "VipRewardCanvas") return Open<VipFrame>();
    // A countdown above zero means that the award is still to come, so the player is told to wait;
    // at zero or below it is asked for.
    GetMainPlayer()->GetCountdowns().onlineAward > 0 ? Toast(kAwardNotReady) : RequestGainOnlineAward();
}

// ---- The layout editor

bool GameFrame::_canEditLayout() {
    return IsOpen(Way::LayoutEditor);
}

void GameFrame::ShowEditButton(bool enable) {
    // The whole medallion greys, as the arena's shut buttons do; a tap says what opens it.
    ui().Optional().SetGray("EditHomeCanvas", !enable);
}

void GameFrame::_editClick() {
    if (_waitsForName()) return;
    PlayClick();
    // A greyed button still takes its tap, so the way is tested again here and the editor is made
    // only when it is open.
    if (PassOrRefuse(Way::LayoutEditor)) GetMainPlayer()->CreateEditMap();
}

// ---- Unlocked spells

void GameFrame::UnLockMagic(uint32_t magicId) {
    // An id is listed once however often it is reported: with 7 in the list, another 7 changes
    // nothing.
    if (std::ranges::find(m_unlockedMagics, magicId) == m_unlockedMagics.end()) m_unlockedMagics.push_back(magicId);
}

void GameFrame::_magicClick(D_Control* sender) {
    if (_waitsForName()) return;
    UnExpandAll();
    PlayClick();
    const auto magicId = static_cast<uint32_t>(sender->getTag());
    GuideFrameMagicUnLock::Instance()->Show(magicId);
    // Once its window has been shown, the spell leaves the list; an id that is not there is no
    // error.
    std::erase(m_unlockedMagics, magicId);
}

// ---- The attack choice and the drawer

void GameFrame::_beginMenuClick() {
    // The common start of the menu handlers. UnExpandAll closes the attack choice and the drawer
    // here, so a handler that toggles one of them must read its state before calling this.
    UnExpandAll();
    PlayClick();
    SelfScene* scene = HomeScene();
    scene->NodeMoveEnd(true);
    scene->SetSelectedStatus(nullptr, false);
    GetMainPlayer()->PickUpGameObject(nullptr, false);
    _hideTipBtn(false);
}

// Takes the same path as a tap on the attack button, so the name window can hold it back too; it
// does nothing until the frame is built.
void GameFrame::ShowAttack(AttackChoice lit) {
    if (m_pFrame) _openAttack(lit);
}

// Null unless a choice is lit and the pop-up is visible. The card must match the one that
// _showAttack lights: Raid is AttackCanvas_1, Campaign AttackCanvas_2.
const D_Control* GameFrame::GetLitAttackChoice() const {
    if (!m_litAttackChoice || !_isVisible(kAttackPop)) return nullptr;
    return ui().In(kAttackPop).FindOptional(*m_litAttackChoice == AttackChoice::Raid ? kRaidChoice : kCampaignChoice);
}

void GameFrame::_attackClick() {
    _openAttack(AttackChoice::Campaign);
}

void GameFrame::_openAttack(AttackChoice lit) {
    if (_waitsForName()) return;
    // Read first: dropping the selection closes the choice.
    const bool wasOpen = _isVisible(kAttackPop);
    _beginMenuClick();
    _showAttack(!wasOpen, lit);
    // Asked last, so that the tutorial looks at the choice as it now stands, open or closed.
    StepManager::Instance()->checkStep();
}

// The checks run in order: too few troops refuses outright, then a running shield asks for
// confirmation, and only with neither in the way does the payment for an opponent begin.
void GameFrame::_findOpponentClick() {
    if (_waitsForName()) return;
    _beginMenuClick();
    Player* player = GetMainPlayer();
    if (!player->CheckBattle()) {
        RefuseForWantOfTroops();
    } else if (player->GetProtectEndTime() > 0) {
        AlertFrame::Instance()->Show(E_AlertType::ConfirmAttack, std::vector{kPlayerTarget});
    } else {
        PayAlertFrame::DoPay(E_PayInfoType::Money, player->GetFindBattleMoney(), E_PayAlertType::AttackPlayer);
    }
    StepManager::Instance()->checkStep();
}

void GameFrame::_dungeonClick() {
    if (_waitsForName()) return;
    _beginMenuClick();
    Open<DungenMainFrame>();
    StepManager::Instance()->checkStep();
}

void GameFrame::_showAttack(bool show, AttackChoice lit) {
    D_Control* pop = ui().Find(kAttackPop);
    if (!pop) return;
    for (EffectSlot& effect : m_attackEffects) effect.Stop();
    m_litAttackChoice.reset();
    pop->stopAllActions();
    pop->setScale(1);
    // A sway stopped midway leaves the pop-up off its place: with the tag 100 and x at 102, it
    // goes back to 100. Without this the next sway would start from 102. The height is never
    // animated, so it is kept.
    pop->setPosition({static_cast<float>(pop->getTag()), pop->getPosition().y});
    pop->setVisible(show);
    if (!show) return;

    const Controls choices(pop);
    // The frame and a sparkle on the way that the player is led to, a sparkle on the other: a raid's task that lit the
    // campaign pointed away from the raid that it asks for.
    m_litAttackChoice = lit;
    const char* litCard = lit == AttackChoice::Raid ? kRaidChoice : kCampaignChoice;
    const char* otherCard = lit == AttackChoice::Raid ? kCampaignChoice : kRaidChoice;
    m_attackEffects[0].Start(kChoiceFrameEffect, choices.Find(litCard));
    m_attackEffects[1].Start(kChoiceSparkleEffect, choices.Find(litCard));
    m_attackEffects[2].Start(kChoiceSparkleEffect, choices.Find(otherCard));
    const Player& player = *GetMainPlayer();
    const int price = player.GetFindBattleMoney();
    // Having exactly the price counts as enough: 500 money covers a price of 500.
    ShowPrice(choices, "AttackCanvas_1.MoneyCanvas.Label", price, player.GetMoney() >= price);

    // Two opposite moves of 4, so that each five-second round ends where it began. It starts from
    // a call after the bounce of 0.14 seconds.
    const auto sway = [pop] { pop->runAction(repeatForever(sequence({moveBy(2.5f, {4, 0}), moveBy(2.5f, {-4, 0})}))); };
    pop->runAction(sequence({scaleTo(0.08f, 1.12f), scaleTo(0.06f, 1), call(sway)}));
}

void GameFrame::_hiddenBtnClick() {
    if (_waitsForName()) return;
    // Read before the fold for the same reason as in _openAttack. When the drawer was open, the
    // fold has already started its slide home, and the call below starts that slide again towards
    // the same place.
    const bool wasOpen = _isVisible(kDrawer);
    _beginMenuClick();
    _showHiddenBtn(!wasOpen);
}

void GameFrame::_showHiddenBtn(bool show) {
    D_Control* drawer = ui().Find(kDrawer);
    // Closing a drawer that is already hidden does nothing, so ResetControl can call this at any
    // time.
    if (!drawer || (!show && !drawer->isVisible())) return;
    drawer->stopAllActions();
    const engine::Point resting(drawer->getPosition().x, static_cast<float>(drawer->getTag()));
    if (!show) {
        // It hides only when the slide ends, so for 0.2 seconds after closing begins the drawer
        // still counts as visible.
        drawer->runAction(sequence({moveTo(kDrawerSeconds, resting), hide()}));
        return;
    }
    ui().SetVisible(kDrawerHandle, false);
    drawer->setVisible(true);
    // The target is worked out from the resting place, not from where the drawer is now, so an
    // interrupted slide adds no error: a tag of 40 at scale 2 gives 40 + 28 * 2 = 96.
    drawer->runAction(moveTo(kDrawerSeconds, resting + engine::Point(0, kDrawerRise * D_UI::Instance()->GetScale())));
}
