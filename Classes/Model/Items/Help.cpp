/*
 * Answers requests for help with something that has run out, such as hero slots, dungeon attempts
 * or stamina. The WantToDo overloads bring their arguments into one parameter list, and
 * ResolveHelper picks the method for the kind. For attempts, talents and stamina, the method
 * offers a usable item first and a payment otherwise. AlertUseItem handles the use of a given
 * item, with or without asking the player.
 */
#include <algorithm>

#include "Data/Lookup.h"
#include "Data/Records/Item.h"
#include "Data/Records/SandTable.h"
#include "Data/StaticDB.h"
#include "Data/StaticDB_ST.h"
#include "Model/CItemMgr.h"
#include "Model/FunctionHelp.h"
#include "Model/Player.h"
#include "SandTable/PuzzlePlayer.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/HeroSlotOffers.h"

namespace {

// Item ids. The talent and dungeon items also appear in the lists in Use.cpp that decide whether a
// screen is returned to, so a change here has to be made there too.
constexpr int kTalentItem = 51;
constexpr int kDungeonItem = 52;
constexpr int kStaminaItem = 86;
// Fills the first place in the parameters when an item has no target, because the item id is read
// from the second.
constexpr int kNoTarget = -1;
// The draw constants are codes for the kind of draw, not numbers of draws: ten draws are sent as
// 2.
constexpr int kOneDraw = 1;
constexpr int kTenDraws = 2;

void OfferItem(int target, int itemId, FormBase* owner) {
    // The order matters: target first, then item id, as AlertUseItem and ConfirmUseFromAlert read
    // them.
    AlertFrame::Instance()->Show(E_AlertType::UseItem, {target, itemId}, owner);
}

void OfferForGems(int price, E_PayAlertType action, const std::vector<int>& params, FormBase* owner) {
    PayAlertFrame::DoPay(E_PayInfoType::Credit, price, action, params, owner);
}

}  // namespace

void FunctionHelp::WantToDo(FHELP_TYPE kind, FormBase* owner) {
    WantToDo(kind, std::vector<int>{}, owner);
}

void FunctionHelp::WantToDo(FHELP_TYPE kind, int value, FormBase* owner) {
    // A lone value goes in the second place, where AlertUseItem looks for the item id.
    WantToDo(kind, std::vector{kNoTarget, value}, owner);
}

void FunctionHelp::WantToDo(FHELP_TYPE kind, const std::vector<int>& params, FormBase* owner) {
    CItemMgr::Instance()->ResolveHelper(kind, params, owner);
}

void CItemMgr::ResolveHelper(FHELP_TYPE kind, const std::vector<int>& params, FormBase* owner) {
    // The helpers share one signature, so a new kind needs a method of that form and a row here. A
    // kind without a row is ignored.
    static const std::map<FHELP_TYPE, decltype(&CItemMgr::AlertUseItem)> kHelpers{
        {FHELP_TYPE::RefreshDungenTime, &CItemMgr::RefreshDungenTime},
        {FHELP_TYPE::UnlockHeroGrid, &CItemMgr::UnlockHeroGrid},
        {FHELP_TYPE::RefreshTalent, &CItemMgr::RefreshTalent},
        {FHELP_TYPE::AddSandTableSP, &CItemMgr::AddSandTableSP},
        {FHELP_TYPE::AlertUseItem, &CItemMgr::AlertUseItem},
        {FHELP_TYPE::PayAlertOnceLottery, &CItemMgr::PayAlertOnceLottery},
        {FHELP_TYPE::PayAlertTenLottery, &CItemMgr::PayAlertTenLottery},
    };
    if (const auto* helper = Find(kHelpers, kind)) (this->**helper)(params, owner);
}

// True means there is no room and the player has already been told, so a caller has nothing more
// to report.
bool CItemMgr::judgeHeroIsFull(int slotsNeeded, FormBase* owner) {
    const Player* player = GetMainPlayer();
    if (player->GetEmptyHeroGridNum() >= slotsNeeded) return false;
    Instance()->AlertUseItemError(
        player->CanUnlockHeroGrid() ? ItemUseError::HeroSlotsFull : ItemUseError::HeroSlotsAtMost, owner);
    return true;
}

void CItemMgr::RefreshDungenTime(const std::vector<int>&, FormBase* owner) {
    // CanUseItem gives 0 when none is held or when the day's uses are spent, and both lead to the
    // payment.
    if (CanUseItem(kDungeonItem)) return OfferItem(kNoTarget, kDungeonItem, owner);
    // The price is looked up by the number of attempts bought so far.
    const int price = StaticDB::Instance()->getDungenCost(static_cast<int>(GetMainPlayer()->GetDungenBuyCount()));
    OfferForGems(price, E_PayAlertType::AddEctypeNum, {}, owner);
}

void CItemMgr::UnlockHeroGrid(const std::vector<int>&, FormBase* owner) {
    // Both cases open the same window. An empty list goes with the case where no slot item can be
    // used.
    const auto params = CanUseItem(kHeroSlotItem) ? std::vector{kNoTarget, kHeroSlotItem} : std::vector<int>{};
    AlertFrame::Instance()->Show(E_AlertType::UnlockHeroSlots, params, owner);
}

// The parameter is the hero.
void CItemMgr::RefreshTalent(const std::vector<int>& params, FormBase* owner) {
    // The hero parameter travels with the payment. The item path needs exactly one parameter and
    // does nothing otherwise.
    if (!CanUseItem(kTalentItem))
        return OfferForGems(StaticDB::Instance()->GetTalentRefreshCash(), E_PayAlertType::RefreshHeroTalent, params,
                            owner);
    if (params.size() == 1) OfferItem(params[0], kTalentItem, owner);
}

void CItemMgr::AddSandTableSP(const std::vector<int>&, FormBase* owner) {
    if (CanUseItem(kStaminaItem)) return OfferItem(kNoTarget, kStaminaItem, owner);
    const StaticDB_ST* rules = StaticDB_ST::Instance();
    const T_STL_LevelExp* level = rules->GetSTLvlInfo(GetPuzzlePlayer()->GetLevel());
    // Without a record for the current level the purchase limit is unknown, so nothing is offered.
    if (!level) return;
    const int bought = GetPuzzlePlayer()->GetSPBuyTimes();
    // The second parameter is the number of purchases left: with BuySP 3 and 1 bought it is 2. The
    // floor of 0 keeps it from going negative.
    OfferForGems(rules->GetBuySPNeedCredit(bought), E_PayAlertType::AddSandTableSp,
                 {rules->GetRestoreSP(), std::max(level->BuySP - bought, 0)}, nullptr);
}

// Parameters are the target, the item id and optionally a flag, where 1 means use without asking.
// So {-1, 52} opens the question and {-1, 52, 1} uses the item at once, provided the checks pass.
void CItemMgr::AlertUseItem(const std::vector<int>& params, FormBase* owner) {
    if (params.size() < 2) return;
    if (const ItemUseError error = CheckUseItemValid(static_cast<uint16_t>(params[1])); error != ItemUseError::None)
        return AlertUseItemError(error, owner);
    if (params.size() == 2 || (params.size() == 3 && params[2] == 1)) {
        // If gold or crystal would be lost, that question takes the place of the usual one, and
        // this call must end without using the item.
        if (AskBeforeFillingPastStore(static_cast<uint16_t>(params[1]), 1, ItemUseKind::One, params[0])) return;
    }
    const bool unasked = params.size() > 2 && params[2] == 1;
    if (!unasked) return AlertFrame::Instance()->Show(E_AlertType::UseItem, params, owner);
    // ConfirmUseFromAlert returns true for items whose screen should come back, and the owner is
    // reopened just for those.
    if (ConfirmUseFromAlert(params)) ReturnTo(owner);
}

void CItemMgr::PayAlertOnceLottery(const std::vector<int>&, FormBase* owner) {
    OfferForGems(StaticDB::Instance()->GetItemSettings().CashCost1, E_PayAlertType::ItemLottery, {kOneDraw}, owner);
}

void CItemMgr::PayAlertTenLottery(const std::vector<int>&, FormBase* owner) {
    OfferForGems(StaticDB::Instance()->GetItemSettings().CashCost2, E_PayAlertType::ItemLottery, {kTenDraws}, owner);
}
