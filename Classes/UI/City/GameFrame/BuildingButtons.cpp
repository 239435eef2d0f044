// Which buttons the selected building gets, and what they show.
#include "App/Format.h"
#include "App/TextUtil.h"
#include "Data/Records/Building.h"
#include "Data/Records/Competition.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Guide/StepManager.h"
#include "Model/Gates.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "UI/City/GameFrame.h"
#include "UI/City/GameFrame/Paths.h"
#include "UI/City/GameFrame/WallRow.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/Prices.h"
#include "UIKit/WayLook.h"

using namespace city_hud;

namespace {

using enum E_BtnFuncType;

constexpr TextId kDemolish{15};
constexpr TextId kTrain{53};
constexpr TextId kCollect{54};
constexpr TextId kHero{55};
constexpr TextId kRemove{56};
constexpr TextId kSpells{57};
constexpr TextId kResearch{58};
constexpr TextId kEnter{59};
constexpr TextId kNameAndLevel{61};
constexpr TextId kFree{34556};

constexpr const char* kArenaPicture = "ui/res/main/arena.png";
constexpr const char* kMoneyPicture = "ui/res/main/s_money.png";
constexpr const char* kCrystalPicture = "ui/res/main/s_crystal.png";

constexpr int kSignTextPrice = 100000;  // crystal
constexpr int kLeagueBattlesADay = 10;

// Sites and totems keep the id of their hero in the stored value. The result is null when the
// player has no hero by that id, and callers must allow for it.
const Hero* HeroOn(const Building& site) {
    return GetMainPlayer()->GetHeroById(static_cast<uint32_t>(site.GetStored()));
}

// The hero's portrait takes the place of the button's picture.
void ShowHead(Controls button, const Hero* hero) {
    // A null hero, or one without a record, brings the ordinary picture back. That matters because
    // one button serves several buildings and may still show the portrait from the last one.
    const T_HeroInfo* info = hero ? hero->GetHeroInfo() : nullptr;
    button.SetVisible("HeadCanvs", info != nullptr);
    button.SetVisible("BtnImage", info == nullptr);
    if (info) button.SetImage("HeadCanvs.Img", info->Icon_s);
}

// A button whose way waits for something is grey and carries a tag that says what; a tap says the same.
void OfferShut(const Controls& button, Way way) {
    GreyWhileShut(button.Root(), way);
    ShowGateTag(button.Root(), way);
}

// Zero and negative counts hide the badge, so callers may pass a plain subtraction without
// clamping it.
void ShowCount(Controls button, int count) {
    button.SetVisible("NumCanvas", count > 0);
    if (count > 0) button.SetNumber("NumCanvas.NameLabel", count);
}

void ShowUpgradePrice(Controls button, E_PayInfoType currency, int price, bool affordable) {
    ShowPrice(button, "UpgradeCanvas.NumLabel", price, affordable);
    button.SetImage("UpgradeCanvas.ProduceImage",
                    currency == E_PayInfoType::Money ? "ui/res/money.png" : "ui/res/crystal.png");
}

// Credit counts as affordable whatever the player holds. For money and crystal the exact sum is
// enough: a price of 500 with 500 in hand passes.
bool CanAfford(const WallRowUpgrade& walls) {
    if (walls.currency == E_PayInfoType::Credit) return true;
    return walls.price <=
           (walls.currency == E_PayInfoType::Money ? GetMainPlayer()->GetMoney() : GetMainPlayer()->GetCrystal());
}

// The mark is held back during the guide's hero altar step, even when free recruits are waiting.
bool HasFreeRecruitToShow() {
    const StepManager& guide = *StepManager::Instance();
    return GetMainPlayer()->GetFreeHeroCardNum() > 0 && guide.GetCurGuideSub() != GuideSub_HeroAltar;
}

bool HasGuildEvent(const Player& player) {
    return player.IsFlameFightVaild() || player.IsFlameHaveReward() || player.HasConsortiaBattleToFight() ||
           player.IsConsortiaBattleHasReward() || player.IsFirstJoinConsortiaTerritory();
}

}  // namespace

// Appends to the row and returns the control so that the caller can dress it. The order of calls
// is the order on screen, because _layOutRow places buttons by their index in m_row. Nothing is
// shown yet, and nothing checks for duplicates: the row must have been emptied by _hideTipBtn
// first.
Controls GameFrame::_offer(E_BtnFuncType button) {
    m_row.push_back(button);
    return _button(button);
}

// Writes the title and fills m_row for the building. The build info is dereferenced without a
// test, so the caller must have checked it, as _showBuildingTipBtn does.
void GameFrame::_offerButtons(Building& building) {
    const T_BuildInfo& info = *building.GetBuildInfo();
    const BuildingClass type = building.GetClass();
    const bool wholeRow = GetMainPlayer()->IsWallRowPicked();
    // A totem is let in by its kind, whatever class it has.
    const bool hasJobs =
        type == BuildingClass::Ordinary || type == BuildingClass::Defence || building.Is(BuildingKind::Totem);
    const std::string& name = GetTextInfo(info.NameId);
    // A building still going up has no level yet: its name alone.
    const bool leveled = hasJobs && info.LevelCount > 1 && building.GetLvl() > 0;
    WriteOnItsPlate(ui(), kBuildingTitle, kBuildingTitlePlate,
                    leveled ? Format(GetTextInfo(kNameAndLevel), name, building.GetLvl()) : name);

    // With a whole row of walls picked there is no single building to describe, so Info is left
    // out, and the wall offers RotateRow in place of SelectRow.
    if (!wholeRow && (hasJobs || type == BuildingClass::Trap)) _offer(Info);
    if (building.Is(BuildingKind::Wall)) _offer(wholeRow ? RotateRow : SelectRow);
    // Traps, obstacles and other classes without jobs end here, with removal as their remaining
    // choice.
    if (!hasJobs) return _offerRemoval(building);

    _offerJobButtons(building);
    // The Function button is shared between kinds, so the portrait and count left by the last
    // building are cleared first. This has to come before _offerOwnButtons, which may set them
    // again.
    ShowHead(_button(Function), nullptr);
    ShowCount(_button(Function), 0);
    // Time left above zero passes as well, so a level 3 building under upgrade keeps its own
    // buttons beside Cancel and Speed. One at level 0 gets none of its own.
    const bool isWorking = building.GetSpareTime() >= 0 && building.GetLvl() > 0;
    if (isWorking) _offerOwnButtons(building);
    const Hero* hero = building.Is(BuildingKind::HeroSite) ? HeroOn(building) : nullptr;
    // ReviveHeroOf repeats this test at the tap, as the time may run out while the row stands.
    if (hero && hero->revivalSeconds > 0) _offer(HeroRevive);
}

// A busy building gets Cancel and Speed, an idle one gets Upgrade and Evolution where the player's
// checks allow them; the two pairs do not mix.
void GameFrame::_offerJobButtons(Building& building) {
    Player& player = *GetMainPlayer();
    if (!building.IsIdle()) {
        // A job with no time left can be neither cancelled nor hurried, so it gets no job button.
        if (building.GetSpareTime() <= 0) return;
        _offer(Cancel);
        const int gems = Player::TimeExchange(static_cast<int>(building.GetSpareTime()));
        // When the time left converts to 0 gems, the label reads as free instead of showing a
        // zero.
        _offer(Speed).SetText("NumLabel", gems == 0 ? GetTextInfo(kFree) : Format("%d", Grouped{gems}));
        return;
    }
    if (player.IsWallRowPicked()) {
        const WallRowUpgrade walls = WallRowUpgrade::OfSelection();
        // Left out when no wall can be upgraded, the same condition under which UpgradeWallRow
        // does nothing.
        if (!walls.wallIds.empty()) ShowUpgradePrice(_offer(Upgrade), walls.currency, walls.price, CanAfford(walls));
    } else if (player.CheckUpgradeBuilding(&building)) {
        // The cost is that of the next level: a building at level 3 asks for the price of level 4.
        // A negative balance marks it as more than the player can pay.
        const PayInfo cost = player.GetPayInfoBuilding(building.GetBaseID(), building.GetLvl() + 1);
        ShowUpgradePrice(_offer(Upgrade), cost.kind, cost.price, cost.balance >= 0);
    }
    if (player.CheckChangeBuilding(&building)) _offer(Evolution);
}

// Function has no fixed caption in kButtons, so both its picture and its caption must be set
// whenever it is offered.
void GameFrame::_offerFunction(const char* picture, TextId caption) {
    const Controls button = _offer(Function);
    button.SetImage("BtnImage", picture);
    button.SetTextId("NameLabel", caption);
}

void GameFrame::_offerOwnButtons(const Building& building) {
    // For buttons whose look does not depend on the building: they go into the row without being
    // touched.
    const auto offerEach = [this](std::initializer_list<E_BtnFuncType> buttons) { m_row.insert(m_row.end(), buttons); };
    switch (building.GetKind()) {
        using enum BuildingKind;
        case ArrowTower:
        case MagicTower:
        case CannonTower: return offerEach({HeroIn});
        case Totem: return ShowHead(_offer(HeroTotemIn), HeroOn(building));
        case HeroHall:
            _offerFunction(kArenaPicture, kEnter);
            // The badge here is a bare mark without a number. The text is blanked because the same
            // label holds the arena's count when that building is picked.
            _button(Function).SetText("NumCanvas.NameLabel", "");
            _button(Function).SetVisible("NumCanvas", HasFreeRecruitToShow());
            offerEach({HeroBook});
            return OfferShut(_offer(HeroPosy), Way::Runes);
        case Barracks: return _offerFunction("ui/res/main/sword.png", kTrain);
        case MoneyMine:
        case CrystalMine:
            // Both mines use the one Collect button, so picture and caption are set at every pick.
            _offer(Collect).SetImage("BtnImage", building.Is(MoneyMine) ? kMoneyPicture : kCrystalPicture);
            return _button(Collect).SetTextId("NameLabel", kCollect);
        case Arena: return _offerArenaButtons();
        case PropsHouse:
            _offerFunction("ui/res/main/potion.png", kSpells);
            _offer(MagicSupply);
            if (GetMainPlayer()->IsHeroAwake()) _offer(Hallow);
            return;
        // ShowHead comes after the picture is set and decides which of the two is visible: an
        // empty site shows the picture, an occupied one its hero.
        case HeroSite: _offerFunction(kArenaPicture, kHero); return ShowHead(_button(Function), HeroOn(building));
        case Training: return _offerFunction("ui/res/main/soldier_up.png", kResearch);
        case GuildHouse: return _offerGuildButtons();
        case CrystalShop:
            _offerFunction("ui/res/main/s_box.png", kEnter);
            offerEach({ItemShop});
            return OfferShut(_offer(CrestForge), Way::Runes);
        case EquipmentHouse: return offerEach({EquipForge, EquipUse, EquipUpgrade, EquipDepot});
        default: return;
    }
}

void GameFrame::_offerArenaButtons() {
    const Player& player = *GetMainPlayer();
    // A mode that waits for a battle power counts no attempts.
    const auto offerGated = [this](E_BtnFuncType button, Way way, int count) {
        const Controls entry = _offer(button);
        ShowCount(entry, IsOpen(way) ? count : 0);
        OfferShut(entry, way);
    };
    const int best3Allowance = StaticDB::Instance()->GetBest3Settings().BattleNumberMax;
    _offerFunction(kArenaPicture, kEnter);
    ShowCount(_button(Function), player.GetRacingNum());
    // What is left of the day's battles: after 4 attempts the badge shows 6, and after 10 it
    // disappears, since ShowCount hides zero.
    offerGated(League, Way::League, kLeagueBattlesADay - player.GetLeagueAttempts());
    offerGated(Best3, Way::BestOfThree, best3Allowance - player.GetBest3BattleNum());
}

void GameFrame::_offerGuildButtons() {
    const Player& player = *GetMainPlayer();
    const int applicants = player.GetConsortiaAuthNum();
    _offer(Consortia).SetVisible("NumCanvas", applicants > 0);
    _button(Consortia).SetNumber("NumCanvas.NameLabel", applicants);
    // Without a guild, the entry to the guild itself is the row's last button.
    if (!player.HasConsortia()) return;
    _offer(BuyBuff);
    // For this button and the reward one only the badge's visibility is set; no number is written
    // to it.
    _offer(ConsortiaBoss).SetVisible("NumCanvas", HasGuildEvent(player));
    _offer(ConsortiaReward).SetVisible("NumCanvas", !player.GetLastFortifiedReward().empty());
}

// A building that is busy or of unknown class cannot be removed. Both branches below set the
// caption, price label and picture, because the Delete button may last have been dressed for the
// other case.
void GameFrame::_offerRemoval(const Building& building) {
    if (!building.IsIdle() || building.GetClass() == BuildingClass::Unknown) return;
    Player& player = *GetMainPlayer();
    const Controls button = _offer(Delete);
    const bool isObstacle = building.GetClass() == BuildingClass::Obstacle;
    button.SetTextId("NameLabel", isObstacle ? kRemove : kDemolish);
    button.SetVisible("NumLabel", isObstacle);
    if (isObstacle) {
        // Removal is priced at the present level, where an upgrade asks for the level after it.
        const PayInfo cost = player.GetPayInfoBuilding(building.GetBaseID(), building.GetLvl());
        ShowPrice(button, "NumLabel", cost.price, cost.balance >= 0);
        button.SetImage("BtnImage", cost.kind == E_PayInfoType::Money ? kMoneyPicture : kCrystalPicture);
    } else {
        button.SetImage("BtnImage", "ui/res/main/blast.png");
    }
    // A sign gets a second button for its text, at a fixed price. Holding exactly that much
    // crystal counts as enough.
    if (building.IsSign())
        ShowPrice(_offer(BuildingText), "CostCanvas.NumLabel", FormatCount(kSignTextPrice),
                  player.GetCrystal() >= kSignTextPrice);
}
