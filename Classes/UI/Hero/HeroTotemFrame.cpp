#include "UI/Hero/HeroTotemFrame.h"

#include <algorithm>
#include <utility>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/HeroFilter.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Skill.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kNameAndLevel{61};
constexpr TextId kSkillLevel{193};
constexpr TextId kPlaceAHero{34615};
constexpr E_BtnFuncType kTotemButtonEffect = E_BtnFuncType::HeroTotemIn;

constexpr const char* kTop = "CanvasMain.HeroCanvas";
constexpr const char* kInfo = "CanvasMain.HeroCanvas.InfoBkg";
constexpr const char* kPop = "CanvasMain.HeroSkillCanvas";
constexpr const char* kList = "CanvasMain.ListBoxCanvs.HeroListBox";
constexpr const char* kFilter = "CanvasMain.FilterCanvs.FilterBtn";

void Click() {
    AudioManager::Instance()->PlayEffect(kSoundClick);
}

bool InCity() {
    return GameLogic::Instance()->GetState() == E_Game_State::Home;
}

// The skill that the totem casts with this hero, at the smaller of the hero's skill level and the totem's level.
const T_SkillInfo* TotemSkill(const Hero& hero, const Building& totem, int* level) {
    StaticDB& db = *StaticDB::Instance();
    *level = db.GetHeroTotemSkillLv(static_cast<uint8_t>(totem.GetLvl()), static_cast<uint8_t>(hero.GetSkillLvl()));
    const T_SkillInfo* own = db.GetSkillInfo(hero.GetSkillID());
    const uint16_t totemMark = db.GetBuildingTotem(hero.GetBaseID());
    const uint16_t mark = totemMark ? totemMark : own ? own->Mark : 0;
    return db.GetSkillInfo(mark, static_cast<uint8_t>(*level));
}

}  // namespace

HeroTotemFrame* HeroTotemFrame::m_pThis = nullptr;

HeroTotemFrame* HeroTotemFrame::Instance() {
    return GlobalFrame(m_pThis);
}

HeroTotemFrame::HeroTotemFrame() : FormBase("heroTotem.xml", {.centered = true, .mutex = true}) {}

void HeroTotemFrame::Show(Building* totem) {
    m_building = totem;
    if (GameFrame::m_pThis) GameFrame::m_pThis->UnSetBtnFuncEffect(kTotemButtonEffect);
    if (auto* filter = ui().FindOptional<D_Canvas>(kFilter)) filter->setTag(0);
    IsShow() ? _initData() : Show();
}

void HeroTotemFrame::_initUI() {
    FormBase::_initUI();
    OverShade(ui().In(kTop).OnClick("HeroCanvsTop", this, &HeroTotemFrame::_placedClick));
    OverShade(ui().In(kInfo).OnClick("IconImg2", this, &HeroTotemFrame::_skillClick));
    // The pop-up closes with a tap on itself, or on a hero.
    OverShade(ui().OnClick(kPop, this, &HeroTotemFrame::_hidePop));
    OverShade(ui().OnClick(kFilter, this, &HeroTotemFrame::_filterClick));
    ui().Find(kFilter)->setTag(0);
}

void HeroTotemFrame::_setText() {
    FormBase::_setText();
    ui().In(kTop).SetTextId("LabelTip", kPlaceAHero);
}

void HeroTotemFrame::_initData() {
    if (m_building && !GameObjectManager::Instance()->IsAlive(m_building)) m_building = nullptr;
    if (!m_building) return;
    SetTitle(Format(GetTextInfo(kNameAndLevel), GetTextInfo(m_building->GetBuildInfo()->NameId), m_building->GetLvl()));
    _hidePop();
    if (D_Control* stage = ui().Find("CanvasMain.HeroCanvas.BuildingCanvas")) {
        if (m_buildingPicture) std::exchange(m_buildingPicture, {})->removeFromParent();
        if (engine::Node* picture = ActionPlayer::GetInstance()->GetNodeWithShadow(m_building->GetBaseID(), m_building->GetLvl())) {
            picture->setScale(picture->getScale() * 0.6f * D_UI::Instance()->GetScale());
            picture->setPosition(engine::Point(stage->Width() / 2, stage->Height() / 2));
            stage->addChild(picture);
            m_buildingPicture = picture;
        }
    }
    _setHeroInfo();
    _initHeroList();
}

void HeroTotemFrame::Refresh(Building* totem) {
    if (!IsShow() || totem != m_building) return;
    _hidePop();
    _setHeroInfo();
    _initHeroList();
}

Hero* HeroTotemFrame::_placed() const {
    if (!m_building || m_building->GetStored() <= 0) return nullptr;
    return GetMainPlayer()->GetHeroById(static_cast<uint32_t>(m_building->GetStored()));
}

void HeroTotemFrame::_setHeroInfo() {
    const Hero* hero = _placed();
    const Controls top = ui().In(kTop);
    const Controls info = ui().In(kInfo);
    auto* head = top.FindOptional<D_HeroHeadItem>("HeroCanvsTop.HeroHead");
    top.Find("HeroCanvsTop")->setTag(hero ? static_cast<int>(hero->GetID()) : 0);
    top.SetVisible("HeroCanvsTop.AddLabel", false);
    int level = 0;
    const T_SkillInfo* skill = hero ? TotemSkill(*hero, *m_building, &level) : nullptr;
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
    Player& player = *GetMainPlayer();
    const Hero* here = _placed();
    std::vector<Hero*> heroes;
    for (Hero* hero : std::views::values(player.GetHeroes())) {
        if (!hero->GetHeroInfo() || hero->GetHeroInfo()->UnFight) continue;
        if (hero->GetSiteBuildingId() != 0 || hero->GetBindBuildingId() != 0) continue;
        heroes.push_back(hero);
    }
    std::ranges::stable_sort(heroes, SortHeroSkill);
    HeroFilter(heroes, ui().Find<D_Canvas>(kFilter));
    ui().FillList(kList, heroes, [&](Controls row, Hero* hero) {
        D_Control* cell = row.Find("HeroCanvs");
        cell->setTag(static_cast<int>(hero->GetID()));
        const bool isHere = hero == here;
        const bool sameLine = here && hero->GetHeroInfo()->Mark == here->GetHeroInfo()->Mark;
        const bool enabled = player.IsCanFightHero(hero, HeroPost::Totem) || isHere || sameLine;
        if (auto* head = row.FindOptional<D_HeroHeadItem>("HeroCanvs.HeroHead")) {
            head->SetHero(hero);
            head->SetStar(hero->GetHeroInfo()->Star);
            head->SetLevelCanvasVisible(true);
            head->SetStarCanvasVisible(true);
            head->SetGray(!enabled);
        }
        row.SetNumber("HeroCanvs.AddLabel", hero->GetSkillLvl());
        row.SetVisible("HeroCanvs.ChoiceImg", isHere);
        cell->SetTouchEnable(enabled);
        if (enabled) OverShade(row.OnClick("HeroCanvs", this, &HeroTotemFrame::_heroClick));
    });
}

void HeroTotemFrame::_heroClick(D_Control* cell) {
    auto* list = ui().Find<D_ListBox>(kList);
    if (list->IsDragged() || !m_building) return;
    Click();
    _hidePop();
    if (!InCity()) return;
    const Hero* here = _placed();
    const int heroId = cell->getTag();
    GetMainPlayer()->SetHeroTotemBase(m_building->GetID(), here && static_cast<int>(here->GetID()) == heroId ? 0 : heroId, 1);
}

void HeroTotemFrame::_placedClick() {
    Click();
    if (m_building && _placed() && InCity()) GetMainPlayer()->SetHeroTotemBase(m_building->GetID(), 0, 1);
}

void HeroTotemFrame::_skillClick() {
    using namespace engine::actions;
    if (!_placed()) return;
    D_Control* pop = ui().Find(kPop);
    pop->setVisible(true);
    pop->stopAllActions();
    pop->setScale(1);
    pop->runAction(sequence({scaleTo(0.1f, 1.06f), scaleTo(0.1f, 1)}));
}

void HeroTotemFrame::_hidePop() {
    ui().SetVisible(kPop, false);
}

void HeroTotemFrame::_filterClick() {
    Click();
    D_Control* filter = ui().Find(kFilter);
    filter->setTag(filter->getTag() + 1);
    _initHeroList();
}
