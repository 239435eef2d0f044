/*
 * Lets the player put a hero in a totem building or take it out, and shows the skill that results.
 * _initData fills the whole form once a building is held, and Refresh redraws the hero part for
 * that same building. Both draw from _postedHero, so the hero panel, the mark in the list and the
 * click handlers agree on who is placed. A click does not redraw the panel itself; it hands a hero
 * id, or 0, to the player object. The skill pop-up gets its text together with the hero panel and
 * is shown later by a tap on the icon.
 */
#include "UI/Hero/HeroTotemFrame.h"

#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Skill.h"
#include "Data/StaticDB.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"
#include "UIKit/PopIn.h"

namespace {

constexpr TextId kNameAndLevel{61};
constexpr TextId kSkillLevel{193};
constexpr TextId kPlaceAHero{34615};
constexpr E_BtnFuncType kTotemButtonEffect = E_BtnFuncType::HeroTotemIn;
constexpr float kPictureScale = 0.6f;

constexpr const char* kTop = "CanvasMain.HeroCanvas";
constexpr const char* kInfo = "CanvasMain.HeroCanvas.InfoBkg";
constexpr const char* kPop = "CanvasMain.HeroSkillCanvas";
constexpr const char* kList = "CanvasMain.ListBoxCanvs.HeroListBox";

// The skill that the totem casts with this hero, at the smaller of the hero's skill level and the totem's level.
const T_SkillInfo* TotemSkill(const Hero& hero, const Building& totem, int* level) {
    StaticDB& db = *StaticDB::Instance();
    *level = db.GetHeroTotemSkillLv(static_cast<uint8_t>(totem.GetLvl()), static_cast<uint8_t>(hero.GetSkillLvl()));
    // The hero's skill may have no record, so own can be null and is tested before its mark is
    // read.
    const T_SkillInfo* own = db.GetSkillInfo(hero.GetSkillID());
    const uint16_t totemMark = db.GetBuildingTotem(hero.GetBaseID());
    // A non-zero totem mark for the hero's base id wins over the mark of its own skill. With
    // totemMark 0 and an own mark of 40 the result is 40; with totemMark 55 it is 55 and the own
    // skill no longer counts.
    const uint16_t mark = totemMark ? totemMark : own ? own->Mark : 0;
    return db.GetSkillInfo(mark, static_cast<uint8_t>(*level));
}

}  // namespace

HeroTotemFrame* HeroTotemFrame::m_pThis = nullptr;

HeroTotemFrame* HeroTotemFrame::Instance() {
    return GlobalFrame(m_pThis);
}

HeroTotemFrame::HeroTotemFrame() : HeroPostFrame("heroTotem.xml") {}

void HeroTotemFrame::Show(Building* totem) {
    if (GameFrame::m_pThis) GameFrame::m_pThis->UnSetBtnFuncEffect(kTotemButtonEffect);
    HeroPostFrame::Show(totem);
}

void HeroTotemFrame::_initUI() {
    HeroPostFrame::_initUI();
    OverShade(ui().In(kTop).OnClick("HeroCanvsTop", this, &HeroTotemFrame::_placedClick));
    OverShade(ui().In(kInfo).OnClick("IconImg2", this, &HeroTotemFrame::_skillClick));
    // The pop-up closes with a tap on itself, or on a hero.
    OverShade(ui().OnClick(kPop, this, &HeroTotemFrame::_hidePop));
}

void HeroTotemFrame::_setText() {
    FormBase::_setText();
    ui().In(kTop).SetTextId("LabelTip", kPlaceAHero);
}

void HeroTotemFrame::_initData() {
    // Everything below reads m_building, so the form is not filled when no building is kept.
    if (!_keepBuilding()) return;
    SetTitle(Format(GetTextInfo(kNameAndLevel), GetTextInfo(m_building->GetBuildInfo()->NameId), m_building->GetLvl()));
    _hidePop();
    _showBuildingPicture(kPictureScale);
    _setHeroInfo();
    _initHeroList();
}

void HeroTotemFrame::Refresh(Building* totem) {
    // Calls for another totem, or while the form is hidden, change nothing. The title and the
    // picture are not redrawn here.
    if (!IsShow() || totem != m_building) return;
    _hidePop();
    _setHeroInfo();
    _initHeroList();
}

void HeroTotemFrame::_setHeroInfo() {
    const Hero* hero = _postedHero();
    const Controls top = ui().In(kTop);
    const Controls info = ui().In(kInfo);
    auto* head = top.FindOptional<D_HeroHeadItem>("HeroCanvsTop.HeroHead");
    // The tag carries the id of the placed hero, with 0 for an empty totem.
    top.Find("HeroCanvsTop")->setTag(hero ? static_cast<int>(hero->GetID()) : 0);
    top.SetVisible("HeroCanvsTop.AddLabel", false);
    int level = 0;
    const T_SkillInfo* skill = hero ? TotemSkill(*hero, *m_building, &level) : nullptr;
    // An empty totem ends here and leaves the old text in the pop-up labels. That text stays out
    // of sight, because both callers hide the pop-up first and _skillClick opens nothing without a
    // hero.
    if (!hero) {
        if (head) head->ClearItem();
        info.SetVisible("IconImg1", true);
        info.SetVisible("IconImg2", false);
        for (const char* label : {"SkillLvl", "HeroSkillLvl", "BuildingSkillLvl"}) info.SetText(label, "");
        top.SetGray("GemIconImg", true);
        top.SetVisible("LabelTip", true);
        return;
    }
    if (head) {
        head->SetHero(hero);
        head->SetStar(hero->GetHeroInfo()->Star);
        head->SetLevelCanvasVisible(true);
        head->SetStarCanvasVisible(true);
    }
    info.SetVisible("IconImg1", false);
    info.SetVisible("IconImg2", true);
    // A hero can be placed while no skill record is found, so each use of skill from here on has a
    // fallback.
    info.SetImage("IconImg2", skill ? skill->Icon : "");
    info.SetText("SkillLvl", Format(GetTextInfo(kSkillLevel), level));
    info.SetNumber("HeroSkillLvl", level);
    info.SetText("BuildingSkillLvl", Format(IsArial() ? "%d/" : "/%d", m_building->GetLvl()));
    const Controls pop = ui().In(kPop);
    pop.SetTextId("NameLabel", skill ? skill->NameId : TextId{});
    pop.SetTextId("DesLabel", skill ? skill->TextId : TextId{});
    info.SetVisible("", true);
    top.SetGray("GemIconImg", false);
    top.SetVisible("LabelTip", false);
}

void HeroTotemFrame::_initHeroList() {
    const Hero* here = _postedHero();
    // A hero on a site or a tower stays there.
    const std::vector<Hero*> heroes = _candidates(
        [](const Hero& hero) { return hero.GetSiteBuildingId() != 0 || hero.GetBindBuildingId() != 0; }, SortHeroSkill);
    ui().FillList(kList, heroes, [&](Controls row, Hero* hero) {
        D_Control* cell = row.Find("HeroCanvs");
        cell->setTag(static_cast<int>(hero->GetID()));
        // The filter above does not test for a totem post, so the hero of this totem can be listed
        // and gets the choice mark.
        const bool isHere = hero == here;
        const bool enabled = _mayChoose(*hero, HeroPost::Totem);
        if (auto* head = row.FindOptional<D_HeroHeadItem>("HeroCanvs.HeroHead")) {
            head->SetHero(hero);
            head->SetStar(hero->GetHeroInfo()->Star);
            head->SetLevelCanvasVisible(true);
            head->SetStarCanvasVisible(true);
            head->SetGray(!enabled);
        }
        row.SetNumber("HeroCanvs.AddLabel", hero->GetSkillLvl());
        row.SetVisible("HeroCanvs.ChoiceImg", isHere);
        // A row that may not be chosen stays in the list with a grey head, but takes no touch and
        // gets no click handler.
        cell->SetTouchEnable(enabled);
        if (enabled) OverShade(row.OnClick("HeroCanvs", this, &HeroTotemFrame::_heroClick));
    });
    _sayWhenEmpty(kList);
}

void HeroTotemFrame::_heroClick(D_Control* cell) {
    auto* list = ui().Find<D_ListBox>(kList);
    // A drag that scrolls the list can end on a row, and must not post the hero there.
    if (list->IsDragged() || !m_building) return;
    PlayClick();
    _hidePop();
    if (!_inCity()) return;
    GetMainPlayer()->SetHeroTotemBase(m_building->GetID(), _heroToPost(cell->getTag()), 1);
}

void HeroTotemFrame::_placedClick() {
    PlayClick();
    // Hero id 0 takes the place of a real id to empty the totem. Nothing is sent when it is empty
    // already.
    if (m_building && _postedHero() && _inCity()) GetMainPlayer()->SetHeroTotemBase(m_building->GetID(), 0, 1);
}

void HeroTotemFrame::_skillClick() {
    if (!_postedHero()) return;
    D_Control* pop = ui().Find(kPop);
    pop->setVisible(true);
    PopIn(pop);
}

void HeroTotemFrame::_hidePop() {
    ui().SetVisible(kPop, false);
}
