/*
 * Fills a building's window, either with its description and present figures or with what the next
 * level brings and costs. _initData does all the filling and can run again while the window is
 * open; it sets m_next, and a null m_next means there is no upgrade to show, which most of the
 * steps after it go by. Taps and refreshes first ask _building() whether the object still lives,
 * since m_building is a bare pointer. In the team defence editor the same window shows other
 * prices and buttons. Payment windows and server requests carry out what is tapped, not this code.
 */
#include "UI/City/BuildUpgradeFrame.h"

#include <tinyxml.h>

#include <algorithm>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"
#include "App/Xml.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Data/Records/Building.h"
#include "Data/Records/HeroGrowth.h"
#include "Data/Records/Magic.h"
#include "Data/Records/Soldier.h"
#include "Data/Records/TeamModes.h"
#include "Data/StaticDB.h"
#include "Data/TableRegistry.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/NetCenter/Soldier.h"
#include "Net/NetCenter/TeamDefend.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Social/VisitFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_TimerImage.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"
#include "UIKit/Prices.h"

namespace {

constexpr TextId kNoTime{24};
constexpr TextId kNameAndLevel{61};
constexpr TextId kUpgradeTitle{64};
constexpr TextId kLevel{74};
constexpr TextId kHitPoints{1001};
constexpr TextId kProduction{1002};
constexpr TextId kCapacity{1003};
constexpr TextId kUpgradeTime{1004};
constexpr TextId kSpellBottles{174572};
constexpr TextId kNewSpells{174573};
// Compared with a base id, unlike the BuildingKind values that the other checks use.
constexpr uint16_t kSpellWorkshop = 12;
constexpr TextId kDamage{1007};
constexpr TextId kGuardRange{1008};
constexpr TextId kHousing{1106};
constexpr TextId kBuffRoom{175150};  // a Guild Hall's room, which holds buffs
constexpr TextId kRequires{1608};
constexpr TextId kRange{20020};
constexpr TextId kHeroBonus{34123};
constexpr TextId kBoundHeroes{34145};
constexpr TextId kNoBoundHero{34146};
constexpr TextId kNextLevel{34147};
constexpr TextId kFasterTraining{34211};
constexpr TextId kUpgrade{34444};
constexpr TextId kAnotherIsUpgrading{34451};
constexpr TextId kTooPoor{34456};
constexpr TextId kFree{34556};
constexpr TextId kTotemPower{34606};
constexpr TextId kTotemRange{34607};
constexpr TextId kTotemTriggers{34608};

constexpr BuildingKind kWatchtowerKind{101};
// The level at which a ball's ring is full.
constexpr int kTopBallLevel = 7;
// The position here is the ball's number: it is matched with heroKind, used in the picture's file
// name and set as the tag of the tap. Reordering the names would show heroes on the wrong balls.
constexpr const char* kBalls[] = {"CanvsGreen", "CanvsBlue", "CanvsPurple"};
constexpr const char* kInfo = "CanvasMain.CanvsTop.InfoCanvs";
constexpr const char* kButtons = "CanvasMain.CanvsTop.InfoCanvs.CanvasUpgrade";
constexpr const char* kBottom = "CanvasMain.ButtomCanvas";
constexpr TextId kNextLevelBuilds{173654};
constexpr TextId kThisLevelBuilds{173655};
constexpr TextId kSoldierTip{171700};
constexpr TextId kRoomForHeroes{174060};
constexpr const char* kBinding = "CanvasMain.ButtomCanvas.CanvasHeroBind";

struct Figure {
    TextId name;
    std::string value;
    std::string increase;
};

// What bound heroes add to a tower, in the units of the figures themselves and no longer in
// percent.
struct HeroBonus {
    int hp = 0;
    int attack = 0;
    int range = 0;
};

bool InTeamDefendEditor() {
    return GameLogic::Instance()->GetState() == E_Game_State::TeamDefendEdit;
}

// Below one day the time is formatted down to seconds, from a day on down to minutes.
std::string Duration(int seconds) {
    return FormateTime(seconds, seconds < kSecondsPerDay ? E_FormateTimeType::Second : E_FormateTimeType::Minute);
}

// An unknown building leaves its name empty, but the level is still told.
std::string Requirement(const BuildingDepend& missing) {
    const T_BuildInfo* needed = StaticDB::Instance()->GetBuildInfo(static_cast<uint16_t>(missing.BuildId));
    return Format(GetTextInfo(kRequires), missing.Level, needed ? GetTextInfo(needed->NameId) : std::string());
}

// Goes into both the ball's picture name and the lookup of bound hero levels, so the two have to
// agree on these numbers.
uint8_t BallColor(const Building& tower) {
    return tower.Is(BuildingKind::MagicTower) ? 2 : tower.Is(BuildingKind::CannonTower) ? 1 : 0;
}

// A view into the player's own list, empty when there is none. Use it at once and do not store it:
// it does not keep the list alive.
std::span<const BuildingBindHeroExpLevel> BoundTo(const Building& tower) {
    const auto* bound = GetMainPlayer()->GetBuildingBindHeroLevelInfo(tower.GetID());
    return bound ? std::span(*bound) : std::span<const BuildingBindHeroExpLevel>();
}

// An empty entry for a ball without heroes.
BuildingBindHeroExpLevel BallOf(const Building& tower, int ball) {
    const auto bound = BoundTo(tower);
    const auto found = std::ranges::find(bound, ball, &BuildingBindHeroExpLevel::heroKind);
    return found == bound.end() ? BuildingBindHeroExpLevel{} : *found;
}

// Hit points and damage grow by percentages, the range by plain addition. Each share is rounded
// down by itself: with 250 hit points, two entries of 7 percent add 17 + 17 = 34, not 35.
HeroBonus BonusOf(const Building& tower, const T_BuildLvlInfo& level) {
    HeroBonus bonus;
    for (const BuildingBindHeroExpLevel& entry : BoundTo(tower)) {
        if (!entry.levelInfo) continue;
        bonus.hp += level.Defense_Hp * entry.levelInfo->Defense_Hp / 100;
        bonus.range += entry.levelInfo->Defense_Range;
        // An entry with Fired_2Shots set adds nothing to the damage figure, though its hit points
        // and range still count.
        if (entry.levelInfo->Fired_2Shots == 0)
            bonus.attack += level.Defense_Attack * entry.levelInfo->Defense_Attack / 100;
    }
    return bonus;
}

std::vector<std::pair<const T_SoldierInfo*, int>> SoldiersIn(const Building& barracks) {
    std::vector<std::pair<const T_SoldierInfo*, int>> housed;
    const auto& garrisons = GetMainPlayer()->GetSoldiersList();
    // Asked first because at() throws for a barracks without a garrison entry.
    if (!garrisons.contains(barracks.GetID())) return housed;
    for (const auto& [id, kind] : garrisons.at(barracks.GetID()).kinds) {
        const T_SoldierInfo* info = StaticDB::Instance()->GetSoldierInfo(static_cast<uint16_t>(id));
        if (info && kind.count > 0) housed.emplace_back(info, kind.count);
    }
    return housed;
}

// With a `next` level each figure shows its growth, and without one what bound heroes add.
std::vector<Figure> FiguresOf(const Building& building, const T_BuildLvlInfo& now, const T_BuildLvlInfo* next) {
    using enum BuildingKind;
    using Level = T_BuildLvlInfo;
    std::vector<Figure> figures;
    // Takes a pointer to a member, so that one lambda reads the same field from both levels. With
    // `next` the bonus is ignored: 500 growing to 650 gives "500" and "+150". A growth of zero or
    // less leaves the increase empty, which hides its label. The returned reference is good until
    // the next figure is added, as the vector may then move its elements.
    const auto add = [&](TextId name, auto Level::*field, int bonus = 0, const std::string& unit = "") -> Figure& {
        const int increase = next ? next->*field - now.*field : bonus;
        return figures.emplace_back(name, FormatCount(now.*field) + unit,
                                    increase > 0 ? "+" + FormatCount(increase) + unit : "");
    };
    const HeroBonus bonus = BonusOf(building, now);
    const BuildingKind kind = building.GetKind();

    // Without `next` the stored amount goes in front, as in "300/500"; a negative amount counts as
    // 0. The upgrade view shows the capacity alone.
    if (now.Resources_Stored > 0)
        add(kCapacity, &Level::Resources_Stored)
            .value.insert(0, next ? "" : Format("%d/", Grouped{std::max(0, building.GetStored())}));
    if (now.Resource_Productivity > 0) add(kProduction, &Level::Resource_Productivity);
    if (now.Defense_Hp > 0) add(kHitPoints, &Level::Defense_Hp, bonus.hp);
    if (now.Defense_Attack > 0) add(kDamage, &Level::Defense_Attack, bonus.attack);
    if (kind == Barracks) {
        int space = 0;
        // Housing counts space, not heads: 10 soldiers of space 2 and 3 of space 5 take 35. This
        // goes in front of the room in both views.
        for (const auto& [soldier, count] : SoldiersIn(building)) space += count * soldier->Space;
        if (now.Soldiers_Total_Number > 0)
            add(kHousing, &Level::Soldiers_Total_Number).value.insert(0, Format("%d/", Grouped{space}));
        add(kFasterTraining, &Level::Shorten_Time, 0, "%");
    }
    if (kind == GuildHouse) add(kBuffRoom, &Level::Soldiers_Total_Number);
    // The Hall of Heroes' levels bring room for more heroes, as a barracks' bring housing.
    if (kind == HeroHall && now.Hero_Max_Number > 0) add(kRoomForHeroes, &Level::Hero_Max_Number);
    if (kind == kWatchtowerKind || building.TakesBoundHeroes()) add(kRange, &Level::Defense_Range, bonus.range);
    if (kind == Barracks || kind == HeroSite) add(kGuardRange, &Level::Defense_Range);
    if (kind == HeroSite) add(kHeroBonus, &Level::HeroAddin, 0, "%").value.insert(0, "+");
    if (kind == Totem) {
        // The level number itself is the percentage: going from level 3 to 4 shows "3%" and "+1%".
        add(kTotemPower, &Level::Lvl, 0, "%");
        add(kTotemRange, &Level::Defense_Range, 0, "%");
        add(kTotemTriggers, &Level::Trigger_count, 0, "%");
    }
    // A spell workshop's levels bring bottles and spells: the window says which, or nothing would tell it.
    if (building.GetBaseID() == kSpellWorkshop && now.MaxBuyMagicKind > 0) {
        add(kSpellBottles, &Level::MaxBuyMagicKind);
        std::string spells;
        for (const auto& [id, spell] : StaticDB::Instance()->GetMagics()) {
            // Names just the spells that the next level opens, so without `next` the list stays
            // empty. The check for empty Levels has to come before front() is called below.
            if (!next || spell.Hide || spell.BuildLevel != next->Lvl || spell.Levels.empty()) continue;
            spells += std::string(spells.empty() ? ""
                                  : IsArial()    ? "، "
                                                 : ", ") +
                      GetTextInfo(spell.Levels.front().NameID);
        }
        if (!spells.empty()) figures.push_back({kNewSpells, spells, ""});
    }
    // No time at all is told in words instead of as a zero duration. _showFigures finds this row
    // by its name and may turn it into a countdown.
    if (next)
        figures.push_back(
            {kUpgradeTime, next->Upgrade_Time == 0 ? GetTextInfo(kNoTime) : Duration(next->Upgrade_Time), ""});
    return figures;
}

// By building kind.
std::map<int, std::string> ShopIcons() {
    // Read from the file at each call. If the file cannot be opened the map is empty, and
    // _showAllowances then lists no buildings.
    std::map<int, std::string> icons;
    const XmlDocumentPtr shop = OpenDataFile("zt_data/Shop_config.xml");
    if (!shop) return icons;
    for (const TiXmlElement* tab : XmlChildren(shop->RootElement())) {
        for (const TiXmlElement* good : XmlChildren(tab)) {
            int id = 0;
            // A good without an Id ends its own tab; the next tab is still read. An id met twice
            // keeps the later icon.
            if (!good->Attribute("Id", &id)) break;
            icons[id] = XmlAttribute(good, "Icon");
        }
    }
    return icons;
}

}  // namespace

BuildUpgradeFrame* g_pBuildUpgradeFrame = nullptr;

BuildUpgradeFrame* BuildUpgradeFrame::Instance() {
    return GlobalFrame(g_pBuildUpgradeFrame);
}

BuildUpgradeFrame::BuildUpgradeFrame() : FormBase("buildUpgrade.xml", {.centered = true, .mutex = true}) {}

// In the team defence editor the window does not count as exclusive, whatever the base form says.
bool BuildUpgradeFrame::IsMutex() const {
    return FormBase::IsMutex() && !InTeamDefendEditor();
}

void BuildUpgradeFrame::Show(Building* building, bool upgrade) {
    m_building = building;
    m_upgrade = upgrade;
    // The remembered level says nothing about which building it belonged to. Without this reset, a
    // second building at the same level would keep the first one's picture.
    m_pictureLevel.reset();
    // An open window is filled again in place instead of being shown a second time.
    IsShow() ? _initData() : Show();
}

// The window does not own the building, which may be gone while the window is open. Callers check
// the result, after which they can use m_building directly.
Building* BuildUpgradeFrame::_building() const {
    return GameObjectManager::Instance()->IsAlive(m_building) ? m_building : nullptr;
}

void BuildUpgradeFrame::Reflash(int buildingId) {
    if (IsShow() && _building() && m_building->GetID() == buildingId) _initData();
}

// Matches by base id, for callers that know the sort of building and not the single object.
void BuildUpgradeFrame::ReflashByBaseId(int baseId) {
    if (IsShow() && _building() && m_building->GetBaseID() == baseId) _initData();
}

// The time left is read from the building at each call rather than counted down here, so the
// frame's time step is not needed. The label is set just while an upgrade row is counting.
void BuildUpgradeFrame::Update(float) {
    if (IsShow() && m_countdownLabel && _building())
        m_countdownLabel->SetText(Duration(static_cast<int>(m_building->GetSpareTime())));
}

void BuildUpgradeFrame::_initUI() {
    FormBase::_initUI();
    // A touch on the page closes the ball's pop-up. It must not be swallowed, or the touch would
    // stop here and not reach other listeners.
    if (D_Control* page =
            OverShade(ui().On(D_UI_EvtType::TouchDown, "CanvasMain", this, &BuildUpgradeFrame::_hideBallPop))) {
        page->SetZoomEnable(false);
        page->SetSwallowTouches(false);
    }
    const Controls buttons = ui().In(kButtons);
    OverShade(buttons.OnClick("UpgradeBtn", this, &BuildUpgradeFrame::_upgradeClickEvt));
    OverShade(buttons.OnClick("TeamDefendUpgradeBtn", this, &BuildUpgradeFrame::_teamDefendUpgradeClickEvt));
    OverShade(buttons.OnClick("TeamDefendSpeedBtn", this, &BuildUpgradeFrame::_teamDefendSpeedClickEvt));
    // The ball's number travels as the tag, which _ballClickEvt reads back.
    for (int ball = 0; ball < std::ssize(kBalls); ++ball)
        OverShade(ui().In(kBinding).OnClick(kBalls[ball], this, &BuildUpgradeFrame::_ballClickEvt, ball));
}

void BuildUpgradeFrame::_setText() {
    FormBase::_setText();
    ui().In(kBinding).SetTextId("CanvasPop.LabelTipNext", kNextLevel);
    ui().In(kButtons).SetTextId("TeamDefendUpgradeBtn.Label", kUpgrade);
    ui().In(kBottom).SetTextId("SoldierTip", kSoldierTip);
}

// ---- Filling

void BuildUpgradeFrame::_initData() {
    // The label belongs to a row that is about to be filled anew. _showFigures sets it again if
    // there is still something to count; until then Update must not write to it.
    m_countdownLabel = nullptr;
    const Building* building = _building();
    const auto levelInfo = [building](int level) {
        return StaticDB::Instance()->GetBuildLvlInfo(building->GetBaseID(), static_cast<uint8_t>(level));
    };
    // A building at level 0 is described by its level 1 record. A missing building or record ends
    // the filling here, so the steps below can rely on both.
    const T_BuildLvlInfo* now = building ? levelInfo(std::max<int>(1, building->GetLvl())) : nullptr;
    if (!now) return;
    const T_BuildInfo& info = *building->GetBuildInfo();
    const int level = building->GetLvl();
    // Null when no upgrade was asked for or the top level is reached: with a LevelCount of 10,
    // level 9 still gets record 10 and level 10 gets none. Set before the steps below because they
    // read it.
    m_next = m_upgrade && level < info.LevelCount ? levelInfo(level + 1) : nullptr;

    const std::string& name = GetTextInfo(info.NameId);
    SetTitle(m_next                ? Format(GetTextInfo(kUpgradeTitle), name, level, level + 1)
             : info.LevelCount > 1 ? Format(GetTextInfo(kNameAndLevel), name, level)
                                   : name);
    ui().SetText("CanvasMain.CanvsTop.LabelName", name);
    ui().In(kInfo).SetVisible("ContentLabel", !m_next);
    ui().In(kInfo).SetTextId("ContentLabel", info.TextId);
    _showPicture(*building, m_next ? level + 1 : now->Lvl);
    _showFigures(*building, *now);
    _showSoldiers(*building);
    _showAllowances(*now);
    _initBindHeroLevelInfo(*building);
    _setHeroInfo(*building);
    _showPrice(*building);
    _showTeamDefendPrice(*building);
    // Has to follow the steps that show or hide the parts at the foot, since it looks at their
    // visibility.
    _showAboutAtTheFoot(info);
    // Writes the countdown at once; otherwise the full upgrade time would show until the next
    // update.
    Update(0);
}

// The upgrade's figures take the description's place above; a building with nothing to list at the window's foot
// says there what it is, rather than leaving the foot an empty band.
void BuildUpgradeFrame::_showAboutAtTheFoot(const T_BuildInfo& info) {
    constexpr const char* kFootParts[] = {"ListBoxSoldier", "ListBoxBuilding", "CanvasHeroBind", "TeamDefendCanvas",
                                          "HeroTotemCanvs"};
    const Controls bottom = ui().In(kBottom);
    // A part that this layout does not have counts as not shown, hence the null check.
    const bool footHolds = std::ranges::any_of(kFootParts, [&](const char* part) {
        const D_Control* control = bottom.FindOptional(part);
        return control && control->isVisible();
    });
    bottom.SetVisible("AboutTip", m_next && !footHolds);
    bottom.SetTextId("AboutTip", info.TextId);
}

void BuildUpgradeFrame::_showPicture(const Building& building, int level) {
    D_Control* frame = ui().Find("CanvasMain.CanvsTop.BuildingImg");
    // The exchange stores the new level and compares the old one in one go. A refresh at level 3
    // with 3 already drawn stops here and keeps the picture; going on to level 4 builds a new one.
    if (!frame || std::exchange(m_pictureLevel, level) == level) return;
    frame->removeAllChildren();
    engine::Node* picture = ActionPlayer::GetInstance()->GetNodeWithShadow(building.GetBaseID(), level);
    if (!picture) return;
    picture->setScale((building.Is(BuildingKind::Totem) ? 0.6f : 0.5f) * D_UI::Instance()->GetScale());
    picture->setPosition(engine::Point(frame->Width() / 2, frame->Height() / 2));
    frame->addChild(picture);
}

void BuildUpgradeFrame::_showFigures(const Building& building, const T_BuildLvlInfo& now) {
    ui().In(kInfo).FillList("InfoListBox", FiguresOf(building, now, m_next), [&](Controls row, const Figure& figure) {
        row.SetTextId("ItemTypeLabel", figure.name);
        row.SetText("ItemValueLabel", figure.value);
        row.SetText("ItemValueLabelAdd", figure.increase);
        row.SetVisible("ItemValueLabelAdd", !figure.increase.empty());
        // While the building is being worked on, this row tells the time left instead of the full
        // duration. The row exists only with m_next, so a window without an upgrade has no
        // countdown.
        if (figure.name == kUpgradeTime && building.GetSpareTime() > 0)
            m_countdownLabel = row.Find<D_Label>("ItemValueLabel");
    });
}

void BuildUpgradeFrame::_showSoldiers(const Building& building) {
    // An empty barracks still shows its list, but not the tip about dismissing, which would have
    // no cards to refer to.
    const bool anyHoused = building.Is(BuildingKind::Barracks) && !SoldiersIn(building).empty();
    ui().In(kBottom).SetVisible("ListBoxSoldier", building.Is(BuildingKind::Barracks));
    // A card's cross is a dismissal: the words beside the cards say so.
    ui().In(kBottom).SetVisible("SoldierTip", anyHoused);
    ui().In(kBottom).FillList("ListBoxSoldier", SoldiersIn(building), [this](Controls row, const auto& housed) {
        row.SetImage("ItemCanvas.ImgSoldier", housed.first->Icon_s);
        row.SetText("ItemCanvas.LabelNum", Format("%dx", housed.second));
        // The soldier's id is the tag that _dismissClickEvt sends on.
        OverShade(row.OnClick("ItemCanvas.ImgCancel", this, &BuildUpgradeFrame::_dismissClickEvt, housed.first->Id));
    });
}

// What the city centre allows, or what its next level adds.
void BuildUpgradeFrame::_showAllowances(const T_BuildLvlInfo& now) {
    // Reads m_building without a check, so it may be called only after _initData has found the
    // building alive.
    const bool isCenter = m_building->Is(BuildingKind::CityCenter);
    ui().In(kBottom).SetVisible("ListBoxBuilding", isCenter);
    ui().In(kBottom).SetVisible("BuildingTip", isCenter);
    if (!isCenter) return;
    // The row says what its pictures are: what the upgrade adds, or what the Keep allows as it stands.
    ui().In(kBottom).SetTextId("BuildingTip", m_next ? kNextLevelBuilds : kThisLevelBuilds);
    const std::map<int, std::string> icons = ShopIcons();
    struct Allowance {
        int kind;
        int count;
    };
    std::vector<Allowance> allowed;
    for (const auto& [kind, count] : (m_next ? *m_next : now).Number_Of_Buildings) {
        // In the upgrade view the present count is taken off: 3 now and 5 at the next level shows
        // "2x", and a kind that is new shows its whole count. In the plain view nothing is taken
        // off.
        const int before = m_next && now.Number_Of_Buildings.contains(kind) ? now.Number_Of_Buildings.at(kind) : 0;
        // Unchanged counts are dropped, and so are kinds without a shop icon, which is why
        // icons.at() below cannot fail.
        if (count != before && icons.contains(kind)) allowed.push_back({kind, count - before});
    }
    ui().In(kBottom).FillList("ListBoxBuilding", allowed, [&](Controls row, const Allowance& entry) {
        row.SetImage("CanvasItem.CanvasImage", icons.at(entry.kind));
        row.SetText("CanvasItem.LabelNum", Format("%dx", entry.count));
        // Each picture is named, as the shop names it.
        const T_BuildInfo* building = StaticDB::Instance()->GetBuildInfo(static_cast<uint16_t>(entry.kind));
        row.SetText("CanvasItem.LabelName", building ? GetTextInfo(building->NameId) : std::string());
    });
}

void BuildUpgradeFrame::_initBindHeroLevelInfo(const Building& building) {
    const bool shown = building.TakesBoundHeroes() && !InTeamDefendEditor();
    ui().SetVisible(kBinding, shown);
    // Filling again closes the pop-up, whose text may no longer fit the building.
    _hideBallPop();
    for (uint8_t index = 0; shown && index < std::size(kBalls); ++index) {
        // A ball without heroes gives an empty entry, which counts as level 0 with no experience.
        const BuildingBindHeroExpLevel entry = BallOf(building, index);
        const uint8_t level = entry.levelInfo ? entry.levelInfo->Level : 0;
        const T_BuildingBindHeroLevelInfo* next =
            StaticDB::Instance()->GetBuildingBindHeroLevelInfoNext(BallColor(building), index, level);
        const Controls ball = ui().In(kBinding).In(kBalls[index]);
        ball.SetImage("BallImg", Format("ui/res/heroTower/ball_%d_%d.png", BallColor(building), index));
        // When the lookup finds no further level, the needed experience is shown as 0.
        ball.SetText("ExpLabel", Format("%d/%d", Grouped{entry.exp}, Grouped{next ? next->Exp : 0}));
        // The ring fills by level and not by experience: level 3 of 7 gives about 43 percent.
        if (auto* ring = ball.Find<D_TimerImage>("RingImg")) ring->setPercentage(level * 100.0f / kTopBallLevel);
    }
}

void BuildUpgradeFrame::_setHeroInfo(const Building& building) {
    // For a totem the stored value is a hero's id, not an amount, so it is looked up among the
    // player's heroes.
    const Hero* hero = building.Is(BuildingKind::Totem) ? GetMainPlayer()->GetHeroById(building.GetStored()) : nullptr;
    const Controls view = ui().In(kBottom).In("HeroTotemCanvs");
    view.SetVisible("", hero != nullptr);
    auto* head = view.Find<D_HeroHeadItem>("HeroHead");
    if (!head) return;
    // The head is emptied as well as hidden, so it does not keep the hero of a totem shown
    // earlier.
    if (!hero) return head->ClearItem();
    head->SetHero(hero);
    head->SetLevelCanvasVisible(true);
    view.SetNumber("AddLabel", hero->GetSkillLvl());
}

void BuildUpgradeFrame::_showPrice(const Building& building) {
    const bool offered = m_next && !InTeamDefendEditor();
    // Asked only when the ordinary upgrade is on offer. An unmet requirement takes the button's
    // place with a line that names it; the two do not show together.
    const BuildingDepend* missing = offered ? GetMainPlayer()->CheckBuildingDepend(m_next) : nullptr;
    ui().SetVisible(kButtons, m_next != nullptr);
    ui().In(kInfo).SetVisible("UpgradeLabelTip", missing != nullptr);
    if (missing) ui().In(kInfo).SetText("UpgradeLabelTip", Requirement(*missing));

    const Controls button = ui().In(kButtons).In("UpgradeBtn");
    button.SetVisible("", offered && !missing);
    // Worked out even when the button stays hidden. A balance of 0 means the player has exactly
    // enough, and the price counts as affordable.
    const PayInfo pay = GetMainPlayer()->GetPayInfoBuilding(building.GetBaseID(), building.GetLvl() + 1);
    ShowPrice(button, "NumLabel", pay.price, pay.balance >= 0);
    button.SetImage("ProduceImage", pay.kind == E_PayInfoType::Money ? "ui/res/money.png" : "ui/res/crystal.png");
    // A price beyond what the stores hold says so over the button, which still offers the rest for gems.
    const std::string beyond = offered && !missing ? BeyondTheStores(pay.kind, pay.price) : std::string();
    ui().In(kInfo).SetVisible("StoresTip", !beyond.empty());
    ui().In(kInfo).SetText("StoresTip", beyond);
}

void BuildUpgradeFrame::_showTeamDefendPrice(const Building& building) {
    const bool inRoom = m_next && InTeamDefendEditor();
    const bool working = inRoom && building.GetSpareTime() > 0;
    // While an upgrade runs there is no price to look up, so the window shows either the speed-up
    // button or the upgrade button with its prices, not both.
    const T_TeamDefendBuildingLvlUp* price =
        inRoom && !working ? StaticDB::Instance()->GetTeamDefendBuildingLvlUp(building.GetBaseID(), m_next->Lvl)
                           : nullptr;
    const Controls buttons = ui().In(kButtons);
    const Controls prices = ui().In(kBottom).In("TeamDefendCanvas");
    buttons.SetVisible("TeamDefendSpeedBtn", working);
    buttons.SetVisible("TeamDefendUpgradeBtn", price != nullptr);
    prices.SetVisible("", price != nullptr);
    if (working) {
        const int gems = Player::TimeExchange(static_cast<int>(building.GetSpareTime()));
        buttons.SetText("TeamDefendSpeedBtn.NumLabel", gems == 0 ? GetTextInfo(kFree) : FormatCount(gems));
    }
    if (!price) return;
    // Starts as true and is cleared by whichever of the three currencies falls short; it has to be
    // reset here or one shortage would stick through later fillings. _teamDefendUpgradeClickEvt
    // reads it at the tap.
    m_roomUpgradeAffordable = true;
    const auto show = [&](const char* label, int needed, int held) {
        ShowPrice(prices, label, needed, held >= needed);
        // Holding exactly the needed amount is enough: 500 of 500 passes, 499 clears the flag for
        // good in this filling.
        m_roomUpgradeAffordable &= held >= needed;
    };
    show("MoneyCanvas.Label", price->NeedMoney, GetMainPlayer()->GetMoney());
    show("CrystalCanvas.Label", price->NeedCrystal, GetMainPlayer()->GetCrystal());
    show("HonorCanvas.Label", price->NeedHonor, GetMainPlayer()->GetHonorPoint());
}

// ---- Taps

void BuildUpgradeFrame::_upgradeClickEvt() {
    PlayClick();
    if (!_building() || !m_next) return;
    // Asked again at the tap because the city may have changed since the window was filled.
    if (const BuildingDepend* missing = GetMainPlayer()->CheckBuildingDepend(m_next))
        return showTipInfo(Requirement(*missing));
    // A crystal price decides the currency: with 50 crystal and 200 gold in the record, 50 crystal
    // is asked for and the gold is not looked at.
    const bool inCrystal = m_next->Upgrade_Crystal != 0;
    if (const int price = inCrystal ? m_next->Upgrade_Crystal : m_next->Upgrade_Gold; price != 0) {
        PayAlertFrame::DoPay(inCrystal ? E_PayInfoType::Crystal : E_PayInfoType::Money, price,
                             E_PayAlertType::UpgradeBuilding, {m_building->GetID(), m_next->Upgrade_Time}, this);
    }
    Close();
}

void BuildUpgradeFrame::_teamDefendUpgradeClickEvt() {
    PlayClick();
    if (!_building()) return;
    const Building* upgrading = TeamDefendFrame::Instance()->GetUpgradeBuilding();
    // An upgrade under way on a building with another base id blocks this one. Both refusals are
    // toasts and leave the window open.
    if (upgrading && upgrading->GetBaseID() != m_building->GetBaseID()) return Toast(kAnotherIsUpgrading);
    m_roomUpgradeAffordable ? RequestTeamDefendBuildingLevelUp(m_building->GetBaseID()) : Toast(kTooPoor);
}

void BuildUpgradeFrame::_teamDefendSpeedClickEvt() {
    PlayClick();
    if (_building())
        PayAlertFrame::DoPay(E_PayInfoType::Credit, Player::TimeExchange(static_cast<int>(m_building->GetSpareTime())),
                             E_PayAlertType::SpeedBuilding);
}

void BuildUpgradeFrame::_dismissClickEvt(D_Control* cross) {
    PlayClick();
    // Sends the request and leaves the card where it is; the list changes when the window is next
    // filled.
    if (_building()) RequestDeleteSoldier(m_building->GetID(), cross->getTag());
}

void BuildUpgradeFrame::_ballClickEvt(D_Control* ball) {
    const Controls pop = ui().In(kBinding).In("CanvasPop");
    if (!pop || !_building()) return;
    pop.SetVisible("", true);
    // Centres the pop-up on the ball and sets it one ball's height further up. With a ball 80 wide
    // and a pop-up 200 wide the shift is (80 - 200) / 2 = -60, which puts both middles 40 from the
    // ball's left edge.
    pop.Root()->setPosition(ball->getPosition() +
                            engine::Point((ball->Width() - pop.Root()->Width()) / 2, ball->Height()));
    PopIn(pop.Root());

    const T_BuildingBindHeroLevelInfo* reached = BallOf(*m_building, ball->getTag()).levelInfo;
    // A ball that has reached no level borrows the record looked up from level 0, so the pop-up
    // still has something to describe. If that is missing too, the text id is 0.
    const T_BuildingBindHeroLevelInfo* described =
        reached ? reached
                : StaticDB::Instance()->GetBuildingBindHeroLevelInfoNext(BallColor(*m_building),
                                                                         static_cast<uint8_t>(ball->getTag()), 0);
    pop.SetText("LabelTip", Format("%s (%s)", GetTextInfo(kBoundHeroes),
                                   Format(GetTextInfo(kLevel), reached ? reached->Level : 0)));
    pop.SetTextId("LabelCur", reached ? reached->TextId : kNoBoundHero);
    pop.SetTextId("LabelNext", described ? described->NameId : 0);
}

// Runs both on a touch of the page and on each filling for a living building, so it must do no
// harm when the pop-up is already hidden.
void BuildUpgradeFrame::_hideBallPop() {
    ui().In(kBinding).SetVisible("CanvasPop", false);
}

void BuildUpgradeFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
    // The window can be opened over the player's own city or over a visited one, and either frame
    // may be absent, so each pointer is tested before its tip buttons are brought up to date.
    if (GameFrame::m_pThis) GameFrame::m_pThis->RefreshTipBtn(true);
    if (g_pVisitFrame) g_pVisitFrame->RefreshTipBtn();
}
