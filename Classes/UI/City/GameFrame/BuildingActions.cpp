// What the selected building's buttons do.
#include "Data/Records/Building.h"
#include "Data/StaticDB.h"
#include "Model/Gates.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Battle/LeagueFrame.h"
#include "UI/City/BagFrame.h"
#include "UI/City/BarracksFrame.h"
#include "UI/City/BuildEvolutionFrame.h"
#include "UI/City/BuildUpgradeFrame.h"
#include "UI/City/BuildingSetTextFrame.h"
#include "UI/City/BuyBuffFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/City/GameFrame/WallRow.h"
#include "UI/City/PropRoomFrame.h"
#include "UI/City/TrainingFrame.h"
#include "UI/Guild/ConsortiaActivityFrame.h"
#include "UI/Guild/FortifiedRewardFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Hero/ComposeHeroPosyFrame.h"
#include "UI/Hero/EquipmentForgeFrame.h"
#include "UI/Hero/HeroEquipmentFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroHallowFrame.h"
#include "UI/Hero/HeroSelectFrame.h"
#include "UI/Hero/HeroSiteFrame.h"
#include "UI/Hero/HeroTotemFrame.h"
#include "UI/Hero/HeroTowerFrame.h"
#include "UI/Shop/ItemShopFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

// The values 0, 1 and 2 go straight to HeroEquipmentFrame::ChangeTab, so reordering them changes
// which tab a button opens.
enum EquipmentTab { kUseTab, kUpgradeTab, kDepotTab };

constexpr TextId kTreasuryFull{174240};
constexpr TextId kCrystalVaultFull{174241};
constexpr TextId kMineEmpty{174242};

void Confirm(E_AlertType alert, const std::vector<int>& params) {
    AlertFrame::Instance()->Show(alert, params);
}

// The first parameter is the price and the wall ids follow it: a price of 5000 for walls 11 and 12
// gives {5000, 11, 12}. Whatever answers the alert depends on that order. A selection with no wall
// to upgrade opens no alert.
void UpgradeWallRow() {
    const WallRowUpgrade walls = WallRowUpgrade::OfSelection();
    if (walls.wallIds.empty()) return;
    std::vector<int> params{walls.price};
    params.insert(params.end(), walls.wallIds.begin(), walls.wallIds.end());
    Confirm(E_AlertType::UpgradeWalls, params);
}

// The price is worked out anew from the time left at the tap. It uses the same
// Player::TimeExchange as the button's label, so after a wait it can differ from the label, which
// was written when the row was built.
void SpeedUp(const Building& building) {
    const int gems = Player::TimeExchange(static_cast<int>(building.GetSpareTime()));
    PayAlertFrame::DoPay(E_PayInfoType::Credit, gems, E_PayAlertType::SpeedBuilding, {building.GetID()});
}

// Anything but an obstacle goes to a confirmation that carries just its id. An obstacle goes to a
// payment instead, priced from its level's record, and a missing record ends the tap quietly.
void Remove(const Building& building) {
    if (building.GetClass() != BuildingClass::Obstacle) return Confirm(E_AlertType::DeleteBuilding, {building.GetID()});
    const T_BuildLvlInfo* level = building.GetLvlInfo();
    if (!level) return;
    // Crystal takes precedence when the record holds both prices: 20 crystal and 500 gold cost 20
    // crystal, while 0 crystal and 500 gold cost 500 gold.
    const bool inCrystal = level->Upgrade_Crystal > 0;
    const int price = inCrystal ? level->Upgrade_Crystal : level->Upgrade_Gold;
    if (price <= 0) return;
    PayAlertFrame::DoPay(inCrystal ? E_PayInfoType::Crystal : E_PayInfoType::Money, price,
                         E_PayAlertType::RemoveBuilding, {building.GetID(), level->Upgrade_Time});
}

// The row's Collect empties the mine of whatever it holds, where a tap on the mine collects only once a fifth of it is
// full and else picks it; what it cannot collect, it says why.
void CollectTheMine(Player& player, Building& mine) {
    // A successful collection needs no message, and a toast is held back while a screen covers the
    // city.
    if (player.GainresBuilding(&mine, false) || SelfScene::IsCoveredByScreen()) return;
    const bool gold = mine.Is(BuildingKind::MoneyMine);
    // The empty mine is tested before the full stores, so that a full treasury is not blamed when
    // there was nothing to collect. Less than one whole unit counts as empty.
    if (mine.GetStored() < 1) return Toast(kMineEmpty);
    if (gold && player.GetMoney() >= player.GetMaxMoney()) return Toast(kTreasuryFull);
    if (!gold && player.GetCrystal() >= player.GetMaxCrystal()) Toast(kCrystalVaultFull);
}

// For a hero's site GetStored holds the id of the hero on it, not an amount. The revival time is
// checked again here, since the hero may have come back to life after the row was drawn.
void ReviveHeroOf(const Building& site) {
    const Hero* hero = GetMainPlayer()->GetHeroById(static_cast<uint32_t>(site.GetStored()));
    if (!hero || hero->revivalSeconds <= 0) return;
    PayAlertFrame::DoPay(E_PayInfoType::Credit, StaticDB::Instance()->GetHeroRevivCash(), E_PayAlertType::ReviveHero,
                         {hero->GetID()});
}

// Handles the Function button, which changes its meaning with the kind of building. The kinds
// listed here are the ones that _offerOwnButtons gives that button; a kind added there needs a
// case here too, or its tap does nothing.
void Enter(Building* building) {
    switch (building->GetKind()) {
        using enum BuildingKind;
        case HeroHall: return HeroFrame::Instance()->Show();
        case Barracks: return BarracksFrame::Instance()->Show(building->GetID());
        case Arena:
            // No frame is opened from here: the racing information is requested, and that only
            // once CheckName has passed.
            if (GetMainPlayer()->CheckName()) GetMainPlayer()->GetRacingInfo();
            return;
        case PropsHouse: return PropRoomFrame::Instance()->Show(building);
        case HeroSite: return HeroSiteFrame::Instance()->Show(building);
        case Training: return TrainingFrame::Instance()->Show();
        case CrystalShop: return BagFrame::Instance()->goShow(0);
        default: return;
    }
}

// Tests the same Way::Runes that greys the button in _offerOwnButtons, so a tap on the grey button
// ends in the refusal and does not reach the forge.
void OpenRuneForge() {
    if (!PassOrRefuse(Way::Runes)) return;
    ComposeHeroPosyFrame::Instance()->Show(nullptr);
    ComposeHeroPosyFrame::Instance()->ChangeTab(0);
}

// Three buttons share this one frame and differ only in the tab chosen after it is shown.
void OpenEquipment(EquipmentTab tab) {
    HeroEquipmentFrame::Instance()->Show(nullptr);
    HeroEquipmentFrame::Instance()->ChangeTab(tab);
}

}  // namespace

// The tag is the button's E_BtnFuncType value as set by _setBtnFunc, so Collect arrives as 10 and
// is cast back. While the name form waits, the tap is dropped before its click sounds.
void GameFrame::_tipBtnUp(D_Control* sender) {
    if (_waitsForName()) return;
    PlayClick();
    _tipBtnAnimEnd(E_BtnFuncType{sender->getTag()});
}

// Acts on the building picked at this moment, not on one remembered from when the row was built.
// If the pick is gone by then, the tap does nothing.
void GameFrame::_tipBtnAnimEnd(E_BtnFuncType button) {
    Player* player = GetMainPlayer();
    Building* building = player->GetPickedBuilding();
    if (!building) return;
    switch (button) {
        using enum E_BtnFuncType;
        case Info: return BuildUpgradeFrame::Instance()->Show(building, false);
        case Upgrade:
            // A picked row of walls is upgraded together through one alert, where a single
            // building opens the same frame as Info with the flag turned to true.
            return player->IsWallRowPicked() ? UpgradeWallRow() : BuildUpgradeFrame::Instance()->Show(building, true);
        case Speed: return SpeedUp(*building);
        case Delete: return Remove(*building);
        case Cancel: return Confirm(E_AlertType::CancelBuilding, {building->GetID()});
        case Function: return Enter(building);
        case Evolution: return BuildEvolutionFrame::Instance()->Show(building);
        case SelectRow: HomeScene()->SelectAllWall(); return;
        case RotateRow: HomeScene()->RotateSelected(); return;
        case Collect:
            if (!building->IsMine()) return;
            CollectTheMine(*player, *building);
            // What the mine holds may have changed, so the row is rebuilt in place, without its
            // entrance.
            return RefreshTipBtn(false);
        case HeroRevive: return ReviveHeroOf(*building);
        case HeroIn: return HeroTowerFrame::Instance()->Show(building);
        case Consortia: return MyConsortiaFrame::Instance()->Show();
        case BuyBuff: return BuyBuffFrame::Instance()->Show(building);
        case ConsortiaBoss: return ConsortiaActivityFrame::Instance()->Show();
        case HeroBook: return HeroSelectFrame::Instance()->goShow(0);
        case League:
            if (PassOrRefuse(Way::League)) LeagueFrame::Instance()->Show();
            return;
        case ItemShop: return ItemShopFrame::Instance()->Show();
        case CrestForge: return OpenRuneForge();
        case HeroPosy: return HeroFrame::Instance()->ShowHeroPosy();
        case MagicSupply:
            // The frame is not created for this: with a null pointer the tap has no effect.
            if (g_pPropRoomFrame) g_pPropRoomFrame->FastMagicSupply();
            return;
        case Best3: player->GoToBest3Racing(); return;
        case Hallow: return HeroHallowFrame::Instance()->Show(nullptr);
        case HeroTotemIn: return HeroTotemFrame::Instance()->Show(building);
        case BuildingText: return BuildingSetTextFrame::Instance()->Show(building);
        case EquipForge: return EquipmentForgeFrame::Instance()->Show();
        case EquipUse: return OpenEquipment(kUseTab);
        case EquipUpgrade: return OpenEquipment(kUpgradeTab);
        case EquipDepot: return OpenEquipment(kDepotTab);
        case ConsortiaReward: return FortifiedRewardFrame::Instance()->Show();
    }
}
