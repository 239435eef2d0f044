// What confirming, and what closing, each kind of alert does. Each _confirm function takes the kinds of one area.
#include <utility>

#include "App/AuthManager.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/CItemMgr.h"
#include "Model/EditPlayer.h"
#include "Model/FunctionHelp.h"
#include "Model/Player.h"
#include "Net/NetCenter/Activity.h"
#include "Net/NetCenter/Chat.h"
#include "Net/NetCenter/Guild.h"
#include "SandTable/PuzzlePlayer.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/DefendsiveBattleWatchFrame.h"
#include "UI/Battle/RacingFrame.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/City/LoginFrame.h"
#include "UI/City/SettingFrame.h"
#include "UI/City/TrainingFrame.h"
#include "UI/City/UpdateFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Hero/ComposeHeroPosyFrame.h"
#include "UI/Hero/EquipmentForgeFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroHandleFrame.h"
#include "UI/Hero/HeroShrineFrame.h"
#include "UI/Hero/HeroTalentRefreshFrame.h"
#include "UI/Hero/HeroTalentUpgradeFrame.h"
#include "UI/Shop/GiftShopFrame.h"
#include "UI/Shop/MainTaskFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Shop/RewardTaskFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UI/Social/InvitationNotifysFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/HeroSlotOffers.h"

namespace {

using enum E_AlertType;

constexpr int kResourcesTab = 4;
constexpr int kTeamDefendLayoutTab = 3;
constexpr int kRuneComposeTab = 0;
constexpr int kPlayerTarget = 1;
constexpr int kBountyBoardPrice = 10'000;
constexpr int kBountyRefreshItem = 54;

std::vector<int> AfterFirst(const std::vector<int>& params) {
    return {params.begin() + std::min<size_t>(1, params.size()), params.end()};
}

void TakeSlotOffer(bool several, FormBase* owner) {
    constexpr int kFromSlotAlert = 6;
    const HeroSlotOffer offer = CurrentHeroSlotOffers()[several];
    if (!offer.byItems) {
        PayAlertFrame::DoPay(E_PayInfoType::Credit, HeroSlotPrice(offer), E_PayAlertType::AddHeroGrid, {offer.slots},
                             owner);
    } else if (several) {
        FunctionHelp::WantToDo(FHELP_TYPE::AlertUseItem, {-1, kHeroSlotItem, 1, offer.slots, kFromSlotAlert}, owner);
    } else {
        FunctionHelp::WantToDo(FHELP_TYPE::AlertUseItem, kHeroSlotItem, owner);
    }
}

void OpenOffer(E_AlertType type, const D_Control& button) {
    const std::string userId = std::to_string(GetMainPlayer()->GetUserId());
    PlatformImpl* platform = PlatformImpl::getInstance();
    if (button.GetName() == "FreeGemCanvas") return platform->TapjoyLink(userId);
    type == VideoOffers ? platform->TapjoyOffer(userId) : platform->TapcashOffer(userId);
}

void OpenBounties() {
    if (GetMainPlayer()->GetMoney() >= kBountyBoardPrice) return RewardTaskFrame::Instance()->DoGoOpenRewardTask();
    PayAlertFrame::DoPay(E_PayInfoType::Money, kBountyBoardPrice, E_PayAlertType::OpenRewardTask);
}

}  // namespace

void AlertFrame::_confirm(const D_Control& button, FormBase* owner) {
    if (IsOneOf(m_type, OwnerCountNotice, BountyOwnerNotice, ItemNotice, OwnerNotice1, OwnerNotice2, FreeText)) {
        return ReturnTo(owner);
    }
    // An answer goes where it leads; only a window that the caller named comes back after it.
    if (std::exchange(m_ownerAdopted, false)) owner = nullptr;
    if (_confirmConnection() || _confirmCity(owner) || _confirmHeroes(button, owner) || _confirmSocial(owner)) return;
    _confirmRewards(button, owner);
}

bool AlertFrame::_confirmConnection() {
    GameLogic* game = GameLogic::Instance();
    switch (m_type) {
        case LinkLost:
        case ReconnectCountdown:
            game->ReloadGame();
            game->RestartLogin();
            break;
        case LoginFailed:
        case LoginRefused:
        case IdleTooLong:
            game->SetConSrvStep(E_ConSrvStep::Idle, true);
            IsHalvexVersion() ? LoginFrame::Instance()->HalvexLogin() : game->ConnectLoginSrv();
            break;
        case SessionExpired:
        case HalvexLoginFailed: game->LogoutToLoginScreen(); break;
        case LoginForbidden: game->Exit(); break;
        case AccountBanned: PlatformImpl::getInstance()->BrowserToJump(g_strSubmitBugUrl); break;
        case ConfirmBind:
        case ConfirmAccountChange: SettingFrame::Instance()->DoAccountBind(); break;
        case GoToSettings:
            if (GameFrame::m_pThis) GameFrame::m_pThis->UnExpandAll();
            SettingFrame::Instance()->Show();
            break;
        case SwitchGameCenter: AuthManager::Instance()->ChangeGameCenterAccount(); break;
        case ReloadForUpdate: UpdateFrame::Instance()->ReLoad(); break;
        default: return false;
    }
    return true;
}

bool AlertFrame::_confirmCity(FormBase* owner) {
    Player* player = GetMainPlayer();
    switch (m_type) {
        case NeedResources: ShopFrame::Instance()->Show(kResourcesTab); break;
        case GoToTraining: TrainingFrame::Instance()->Show(); break;
        case CancelBuilding: player->CancleBuilding(_param(0)); break;
        case ChangeBuilding: player->ChangeBuilding(_param(0), static_cast<uint16_t>(_param(1))); break;
        case DeleteBuilding: player->DelBuilding(_param(0), 0); break;
        case LeaveLayoutEditor: GetEditPlayer()->ExitEditMode(); break;
        case ClearLayout: GetEditPlayer()->RemoveAllBuildings(); break;
        case ReloadLayout: GetEditPlayer()->ReloadCurrentLayout(); break;
        case UpgradeWalls:
            if (m_params.size() >= 2)
                PayAlertFrame::DoPay(E_PayInfoType::Money, _param(0), E_PayAlertType::UpgradeWalls,
                                     AfterFirst(m_params));
            break;
        case SellSpell:
            if (m_params.size() == 1) player->SoldMagicProps(_param(0));
            break;
        case SellItem:
            if (m_params.size() == 2) CItemMgr::Instance()->SellItem(_param(0), _param(1));
            ReturnTo(owner);
            break;
        case OpenPacksPastStores:
            if (m_params.size() == 4)
                CItemMgr::Instance()->BatchOpenGift(static_cast<uint16_t>(_param(0)), static_cast<uint16_t>(_param(1)),
                                                    true);
            break;
        case UseItem:
            if (CItemMgr::Instance()->ConfirmUseFromAlert(std::vector(m_params))) ReturnTo(owner);
            break;
        case UseItemPastStore:
            if (m_params.size() != 5) break;
            if (static_cast<ItemUseKind>(_param(3)) == ItemUseKind::Batch) {
                CItemMgr::Instance()->BatchUseItem(static_cast<uint16_t>(_param(0)), static_cast<uint16_t>(_param(1)),
                                                   ItemUseKind::Batch, true);
            } else {
                CItemMgr::Instance()->ConfirmUseFromAlert({_param(4), _param(0)});
            }
            break;
        case ClaimPastStores:
            if (MainTaskFrame::m_pThis) MainTaskFrame::m_pThis->ClaimPastStores();
            break;
        default: return false;
    }
    return true;
}

bool AlertFrame::_confirmHeroes(const D_Control& button, FormBase* owner) {
    switch (m_type) {
        case GoToHeroes: owner ? ReturnTo(owner) : HeroFrame::Instance()->Show(); break;
        case UnlockHeroSlots: TakeSlotOffer(button.GetCanvas()->GetName() == "SubmitCanvas_2", owner); break;
        case MeltRune: ComposeHeroPosyFrame::Instance()->ShowForMelting(owner); break;
        case ActivateShrine: HeroShrineFrame::Instance()->ActiveHeroPower(); break;
        case DevourHeroes:
            ReturnTo(HeroFrame::Instance());
            HeroFrame::Instance()->DevourHeros();
            break;
        case FeedHeroItems:
            ReturnTo(HeroHandleFrame::Instance());
            HeroHandleFrame::Instance()->DevourItemForHero();
            break;
        case RefreshTalent:
            // The first request of a visit brings its screen back by itself.
            if (m_params.size() != 1 || !HeroTalentRefreshFrame::Instance()->DoReqRefreshTalent(_param(0)))
                ReturnTo(owner);
            break;
        case ReplaceTalent:
            HeroTalentRefreshFrame::Instance()->DoReqRePlaceTalent();
            ReturnTo(owner);
            break;
        case UpgradeTalent:
            HeroTalentUpgradeFrame::Instance()->DoReqUpgradeHeroTalent();
            ReturnTo(owner);
            break;
        case EquipmentProperty:
            ReturnTo(EquipmentForgeFrame::Instance());
            EquipmentForgeFrame::Instance()->Refresh();
            break;
        case ForgeWithGems:
            if (m_params.size() == 2) EquipmentForgeFrame::Instance()->ShowCreditAction(_param(1));
            break;
        default: return false;
    }
    return true;
}

bool AlertFrame::_confirmSocial(FormBase* owner) {
    Player* player = GetMainPlayer();
    switch (m_type) {
        case DeleteFriend: ChatFrame::Instance()->deleteFriend(); break;
        case RenameGuild: MyConsortiaFrame::Instance()->Rename(); break;
        case EnterGuildBoss: player->EnterConsortiaBoss(0); break;
        case LadderRefreshClosed: ReturnTo(RacingFrame::Instance()); break;
        case LadderRefreshForGems:
        case LadderRefresh: RacingFrame::Instance()->RefreshEnemy(); break;
        case SetUpTeamDungeon:
            CHeroTeamMgr::Instance()->GotoTeamSetting(EType_Team::TeamDungeon, InvitationNotifysFrame::Instance());
            break;
        case SetUpTeamDefend:
            TeamDefendFrame::Instance()->Show(InvitationNotifysFrame::Instance());
            TeamDefendFrame::Instance()->SelectTab(kTeamDefendLayoutTab);
            break;
        case GuildInvitation:
            RequestInvite(player->GetConsortiaId(), "");
            ChatFrame::Instance()->ClearSocialLabelText();
            break;
        case ConfirmAttack:
            if (_param(0) == kPlayerTarget) {
                PayAlertFrame::DoPay(E_PayInfoType::Money, player->GetFindBattleMoney(), E_PayAlertType::AttackPlayer,
                                     AfterFirst(m_params));
            } else if (m_params.size() == 2) {
                player->AttackDungen(_param(1));
            }
            break;
        default: return false;
    }
    return true;
}

void AlertFrame::_confirmRewards(const D_Control& button, FormBase* owner) {
    switch (m_type) {
        case OpenGiftShop: return GiftShopFrame::Instance()->Show();
        case OpenBountyBoard: return OpenBounties();
        case BountyRefreshCountdown: return FunctionHelp::WantToDo(FHELP_TYPE::AlertUseItem, kBountyRefreshItem, owner);
        case ReplaceChest: return GetPuzzlePlayer()->ReplaceOldChest(true);
        case VideoOffers:
        case CashOffers: return OpenOffer(m_type, button);
        case DonateResource:
            if (m_params.size() == 3) RewardTaskFrame::Instance()->DoDonateResource(_param(0));
            return;
        case CheckLuckyBingo:
            if (m_params.size() == 2) RequestCheckLuckbingo(_param(0), _param(1));
            return ReturnTo(owner);
        default: return;
    }
}

void AlertFrame::_opening(E_AlertType type) {
    // The city folds its drawers away under every alert but those that the chat raises over itself: the price notice
    // of a paid line, and the bind a world line needs, whose refusal leaves the panel and the typed line as they were.
    if (type != TwoLineNotice && type != GoToSettings && GameFrame::m_pThis) GameFrame::m_pThis->UnExpandAll();
}

void AlertFrame::_dismiss() {
    if (m_type == FeedHeroItems) HeroHandleFrame::Instance()->goShow(_param(0), _param(1));
    if (m_type == ReplaceChest) GetPuzzlePlayer()->ReplaceOldChest(false);
}

// Runs however the alert was closed, and before a confirmation's action.
void AlertFrame::_runCloseEffect() {
    switch (m_type) {
        case EndBattle: return BattleFrame::Instance()->EndBattleFromAlert();
        case DevourHeroes: return HeroFrame::Instance()->ShowHeroDevour();
        case DefenceWon:
        case DefenceLost: return DefendsiveBattleWatchFrame::Instance()->EndBattle(false);
        case ReturnHome:
        case BattleOverReturnHome: GameLogic::Instance()->SetGameState(E_Game_State::Home); return;
        case MeltRune:
            m_pOwner = nullptr;
            ComposeHeroPosyFrame::Instance()->Show(nullptr);
            return ComposeHeroPosyFrame::Instance()->ChangeTab(kRuneComposeTab);
        default: return;
    }
}
