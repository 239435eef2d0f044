/*
 * Shows the hero posted at one building with figures, skill, talent and marks, above a list of the
 * heroes that could take the post. _initData keeps the building and draws both halves through
 * Refresh, which also serves later changes. A tap on a list cell posts that hero, through the team
 * defence's frame while its editor is open and through the player in the city. A tap on the posted
 * hero empties the post, and the switch moves on to the player's next building of the same kind.
 */
#include "UI/Hero/HeroSiteFrame.h"

#include <algorithm>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "Data/Records/Equipment.h"
#include "Data/Records/Hero.h"
#include "Data/Records/HeroGrowth.h"
#include "Data/Records/Skill.h"
#include "Data/StaticDB.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/Hero/HeroFigures.h"
#include "UI/Hero/HeroFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"
#include "UIKit/WayLook.h"

namespace {

constexpr TextId kTitle{10015};
constexpr TextId kPower{34261};
constexpr TextId kAttack{1007};
constexpr TextId kHitPoints{1001};
constexpr TextId kAttackSpeed{34120};
constexpr TextId kMoveSpeed{34034};
constexpr TextId kHeroes{10002};
constexpr TextId kSkill{31359};
constexpr TextId kTalent{31360};
constexpr TextId kEmptyPost{173600};
constexpr TextId kWhoFights{174531};
constexpr uint16_t kCitySite = 15;
// The player's battle power has to be above this, not equal to it, before the rune set's mark is
// shown.
constexpr uint32_t kRuneSetPower = 9999;

constexpr const char* kTop = "CanvasMain.TopCanvs";
constexpr const char* kAtr = "CanvasMain.TopCanvs.AtrCanvs";
constexpr const char* kList = "CanvasMain.ListBoxCanvs.HeroListBox";
// Over the button to the hero screen, over two lines reaching inward from its outer edge.
constexpr WayLineLook kAltarLine{.width = 280, .lines = 2, .fontSize = 14, .lean = true};

}  // namespace

HeroSiteFrame* HeroSiteFrame::m_pThis = nullptr;

HeroSiteFrame* HeroSiteFrame::Instance() {
    return GlobalFrame(m_pThis);
}

HeroSiteFrame::HeroSiteFrame() : HeroPostFrame("heroSite.xml") {}

void HeroSiteFrame::_initUI() {
    HeroPostFrame::_initUI();
    OverShade(ui().In(kTop).OnClick("HeroCanvas", this, &HeroSiteFrame::_stationedClick));
    OverShade(ui().In(kTop).OnClick("HeroAltarBtn", this, &HeroSiteFrame::_altarClick));
    OverShade(ui().In(kTop).OnClick("SwitchImg", this, &HeroSiteFrame::_switchClick));
}

void HeroSiteFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    const Controls atr = ui().In(kAtr);
    atr.SetTextId("PowerLabel", kPower);
    atr.SetTextId("AtkLabel", kAttack);
    atr.SetTextId("HpLabel", kHitPoints);
    atr.SetTextId("AtkSpeedLabel", kAttackSpeed);
    atr.SetTextId("MoveSpeedLabel", kMoveSpeed);
    atr.SetTextId("SkillInfoCanvs.Caption", kSkill);
    atr.SetTextId("TalentCanvs.Caption", kTalent);
    ui().In(kTop).SetTextId("HeroAltarBtn.Label", kHeroes);
    atr.SetTextId("EmptyTip", kEmptyPost);
    ui().SetTextId("CanvasMain.FightTip", kWhoFights);
}

void HeroSiteFrame::_initData() {
    _keepBuilding();
    ui().In(kTop).SetVisible("HeroAltarBtn", _inCity());
    // The hero screen waits for the Hall of Heroes, which comes after the post: until it stands the button says so.
    ShowWay(ui().In(kTop).Find("HeroAltarBtn"), Way::Heroes, WayLine::Above, kAltarLine);
    // Lets Refresh through while the form may not count as shown yet, and has the list scroll to
    // the posted hero. It is cleared right after, so later refreshes leave the list where the
    // player scrolled it.
    m_justShown = true;
    Refresh();
    m_justShown = false;
}

void HeroSiteFrame::Refresh() {
    if (!IsShow() && !m_justShown) return;
    _setHeroInfo();
    _initHeroList();
}

// Blanks all figures, icons and marks before filling them. Much of what follows depends on a
// record being found, and without the blanking a value of the hero shown before would stay.
void HeroSiteFrame::_setHeroInfo() {
    const Hero* hero = _postedHero();
    const Controls top = ui().In(kTop);
    const Controls atr = ui().In(kAtr);
    auto* head = top.FindOptional<D_HeroHeadItem>("HeroCanvas.HeroHead");
    top.Find("HeroCanvas")->setTag(hero ? static_cast<int>(hero->GetID()) : 0);
    for (const char* label : {"AtkNumLabel", "HpNumLabel", "AtkSpeedNumLabel", "MoveSpeedNumLabel", "PowerNumLabel",
                              "SkillInfoCanvs.SkillLvl", "TalentCanvs.SkillLvl"})
        atr.SetText(label, "");
    atr.SetImage("SkillInfoCanvs.IconImg", "");
    atr.SetImage("TalentCanvs.IconImg", "");
    top.SetVisible("HallowImg", false);
    top.SetVisible("PosyImg", false);
    // An empty post says how it is filled, where a posted hero's skill and talent stand.
    atr.SetVisible("EmptyTip", hero == nullptr);
    atr.SetVisible("SkillInfoCanvs", hero != nullptr);
    atr.SetVisible("TalentCanvs", hero != nullptr);
    if (!hero) {
        if (head) head->ClearItem();
        return;
    }
    const T_HeroInfo& info = *hero->GetHeroInfo();
    StaticDB& db = *StaticDB::Instance();
    if (head) {
        head->SetHero(hero);
        head->SetStar(info.Star);
        head->SetName(GetTextInfo(info.NameID).c_str());
        head->SetLevelCanvasVisible(true);
        head->SetStarCanvasVisible(true);
        head->SetNameCanvasVisible(true);
    }
    const JewelBonus bonus = JewelBonusOf(*hero);
    // Attack and hit points include the bonus from the jewels, which is added here on top of the
    // hero's own values; the power is shown as the hero reports it.
    atr.SetCount("AtkNumLabel", hero->GetAttack() + bonus.attack);
    atr.SetCount("HpNumLabel", hero->GetMaxHP() + bonus.hp);
    atr.SetText("AtkSpeedNumLabel", AttackSpeedText(info));
    atr.SetText("MoveSpeedNumLabel", MoveSpeedText(info));
    atr.SetCount("PowerNumLabel", hero->GetPower());
    if (const T_SkillInfo* skill = db.GetSkillInfo(hero->GetSkillID())) {
        atr.SetImage("SkillInfoCanvs.IconImg", skill->Icon);
        atr.SetText("SkillInfoCanvs.SkillLvl", Format("%d/%d", hero->GetSkillLvl(), HeroSkillLevelCount()));
    }
    if (const T_SkillInfo* talent = db.GetSkillInfo(hero->GetTalentSkillId())) {
        // The level comes from the talent's skill record and the maximum from its talent line;
        // without a line the maximum reads 0.
        const T_TalentInfo* line = db.GetTalentInfo(hero->GetTalentID());
        atr.SetImage("TalentCanvs.IconImg", talent->Icon);
        atr.SetText("TalentCanvs.SkillLvl", Format("%d/%d", static_cast<int>(talent->Lvl),
                                                   static_cast<int>(line ? db.GetTalentMaxLvl(line->Mark) : 0)));
    }
    // The mark needs a hero of top quality that may fight and is awakened at least once, and after
    // that both records for its hallow.
    if (info.Quality == kHeroQualityTop && !info.UnFight && info.Awake > 0) {
        const T_Hallow* hallow = db.GetHallowInfoByEqpt(hero->GetHallowId());
        if (hallow && db.GetHallowEqptInfo(hero->GetHallowId())) {
            top.SetVisible("HallowImg", true);
            top.SetImage("HallowImg", hallow->Icon);
        }
    }
    const Hero::Posys& posys = hero->GetPosys();
    // The first rune sets the group that the others must match. Groups 4, 4 and 5 are no set, and
    // one empty place is enough to fail, since it yields no record. If the first place is empty,
    // nothing further is looked up.
    const T_EquipmentLvlInfo* first = posys[0] ? db.GetEquipmentLvlInfo(posys[0]) : nullptr;
    const bool oneSet = first && std::ranges::all_of(posys, [&](uint16_t posy) {
                            const T_EquipmentLvlInfo* rune = posy ? db.GetEquipmentLvlInfo(posy) : nullptr;
                            return rune && rune->GroupNumber == first->GroupNumber;
                        });
    if (oneSet && GetMainPlayer()->GetBattlePower() > kRuneSetPower) {
        top.SetVisible("PosyImg", true);
        top.SetImage("PosyImg", Format("icon/Posy/%d.png", static_cast<int>(first->GroupNumber)));
    }
}

void HeroSiteFrame::_initHeroList() {
    const Hero* here = _postedHero();
    // A hero on a tower or a totem stays there.
    const std::vector<Hero*> heroes = _candidates(
        [](const Hero& hero) { return hero.GetBindBuildingId() != 0 || hero.GetTotemBuildingId() != 0; }, SortHero);
    // Stays -1 when the posted hero is not among the rows, and the list is then not scrolled.
    int chosen = -1;
    D_ListBox* list = ui().FillList(kList, heroes, [&](Controls row, Hero* hero) {
        D_Control* cell = row.Find("HeroCanvs");
        // _heroClick reads the hero's id back from this tag.
        cell->setTag(static_cast<int>(hero->GetID()));
        const bool isHere = hero == here;
        // A hero that may not be chosen stays in the list, but grey and without touch.
        const bool enabled = _mayChoose(*hero, HeroPost::Site);
        if (auto* head = row.FindOptional<D_HeroHeadItem>("HeroCanvs.HeroHead")) {
            head->SetHero(hero);
            head->SetStar(hero->GetHeroInfo()->Star);
            head->SetLevelCanvasVisible(true);
            head->SetStarCanvasVisible(true);
            head->SetSelected(isHere);
            head->SetGray(!enabled);
        }
        if (isHere) chosen = Controls::RowIndex(cell);
        row.SetVisible("HeroCanvs.DeadImg", hero->revivalSeconds > 0);
        cell->SetTouchEnable(enabled);
        if (enabled) OverShade(row.OnClick("HeroCanvs", this, &HeroSiteFrame::_heroClick));
    });
    _sayWhenEmpty(kList);
    // Scrolling waits until the rows are filled, because the row's index is found during the
    // filling.
    if (list && chosen >= 0 && m_justShown) list->BringIntoView(chosen);
}

void HeroSiteFrame::_heroClick(D_Control* cell) {
    auto* list = ui().Find<D_ListBox>(kList);
    // The end of a scroll is not a choice, and without a building there is no post to fill.
    if (list->IsDragged() || !m_building) return;
    // In the team defence's editor the seat takes the mode's copy of the hero, and the city keeps its own.
    if (GameLogic::Instance()->GetState() == E_Game_State::TeamDefendEdit) {
        PlayClick();
        TeamDefendFrame::Instance()->SetHeroBase(static_cast<int>(m_building->GetID()), _heroToPost(cell->getTag()));
        // The editor's change is redrawn at once here; the city's branch below does not redraw by
        // itself.
        return Refresh();
    }
    // Outside the city and the editor the list can be looked at, but a tap changes nothing.
    if (!_inCity()) return;
    PlayClick();
    GetMainPlayer()->SetHeroBase(m_building->GetID(), _heroToPost(cell->getTag()));
}

void HeroSiteFrame::_stationedClick() {
    PlayClick();
    // Hero id 0 stands for nobody, as in the tag of an empty post, so this clears the post.
    if (m_building && _postedHero() && _inCity()) GetMainPlayer()->SetHeroBase(m_building->GetID(), 0);
}

void HeroSiteFrame::_altarClick() {
    PlayClick();
    if (!PassOrRefuse(Way::Heroes)) return;
    // Null for an empty post; the hero screen then opens without being sent to a particular hero.
    Hero* hero = _postedHero();
    HeroFrame* heroes = HeroFrame::Instance();
    heroes->GetFrame() ? heroes->ShowFrame(0) : heroes->Show();
    if (hero && heroes->IsShow()) heroes->ShowHeroInfo(hero);
}

void HeroSiteFrame::_switchClick() {
    PlayClick();
    if (!m_building) return;
    // Gathers the player's buildings of this kind in the order of the building list, which is the
    // order the switch follows.
    std::vector<Building*> sites;
    for (const auto& [id, building] : GetMainPlayer()->GetBuildingList())
        if (building->GetBaseID() == kCitySite) sites.push_back(building);
    const auto found = std::ranges::find(sites, m_building);
    // A building that is not in the gathered list has no next one, so nothing happens.
    if (sites.empty() || found == sites.end()) return;
    // Wraps round at the end: of three sites the third leads back to the first, and a single site
    // leads to itself.
    Building* next = std::next(found) == sites.end() ? sites.front() : *std::next(found);
    GetMainPlayer()->MoveNodeByBuilding(next);
    Show(next);
}
