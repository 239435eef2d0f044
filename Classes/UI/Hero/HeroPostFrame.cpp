/*
 * Supplies what the hero-posting screens have in common: gathering the candidate heroes, judging a
 * tapped hero and drawing the building. The building's stored value serves as the id of the posted
 * hero, and both the choice rule and the tap rule start from it. A derived screen fills its list
 * in _initHeroList, which runs again whenever the filter button moves on. The building is held by
 * plain pointer, so _keepBuilding must run before the methods that follow that pointer.
 */
#include "UI/Hero/HeroPostFrame.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "App/GameLogic.h"
#include "App/HeroFilter.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Data/Records/Hero.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"

namespace {

constexpr const char* kFilter = "CanvasMain.FilterCanvs.FilterBtn";
constexpr const char* kStage = "CanvasMain.HeroCanvas.BuildingCanvas";

}  // namespace

HeroPostFrame::HeroPostFrame(std::string layoutFile)
    : FormBase(std::move(layoutFile), {.centered = true, .mutex = true}) {}

void HeroPostFrame::Show(Building* building) {
    m_building = building;
    ResetHeroFilterButton(ui().FindOptional(kFilter));
    // A form already on screen is refilled in place for the new building.
    IsShow() ? _initData() : Show();
}

void HeroPostFrame::_initUI() {
    FormBase::_initUI();
    OverShade(ui().OnClick(kFilter, this, &HeroPostFrame::_filterClick));
    ResetHeroFilterButton(ui().Find(kFilter));
}

void HeroPostFrame::_filterClick() {
    PlayClick();
    // The filter has to advance before the list is rebuilt, because _candidates reads the current
    // filter from this same button.
    NextHeroFilter(ui().Find(kFilter));
    _initHeroList();
}

bool HeroPostFrame::_keepBuilding() {
    if (m_building && !GameObjectManager::Instance()->IsAlive(m_building)) m_building = nullptr;
    return m_building != nullptr;
}

Hero* HeroPostFrame::_postedHero() const {
    // Tested before the cast: a stored -1 would otherwise be looked up as hero 4294967295.
    if (!m_building || m_building->GetStored() <= 0) return nullptr;
    return GetMainPlayer()->GetHeroById(static_cast<uint32_t>(m_building->GetStored()));
}

std::vector<Hero*> HeroPostFrame::_candidates(bool (*busy)(const Hero&),
                                              bool (*before)(const Hero*, const Hero*)) const {
    std::vector<Hero*> heroes;
    for (Hero* hero : std::views::values(GetMainPlayer()->GetHeroes())) {
        // The record is checked first, so `busy` and the later steps can count on GetHeroInfo()
        // being set.
        if (!hero->GetHeroInfo() || hero->GetHeroInfo()->UnFight || busy(*hero)) continue;
        heroes.push_back(hero);
    }
    std::ranges::stable_sort(heroes, before);
    HeroFilter(heroes, ui().Find<D_Canvas>(kFilter));
    return heroes;
}

void HeroPostFrame::_sayWhenEmpty(const char* listPath) {
    auto* list = ui().FindOptional<D_ListBox>(listPath);
    auto* filter = ui().FindOptional<D_Canvas>(kFilter);
    if (list) list->SetEmptyText(NoHeroLine(filter ? UpdateHeroFilterButton(filter) : HeroFilterKind::All));
}

// `hero` must have a record, as those from _candidates do. While a defending team is being edited,
// that team's own rules decide who is free instead of the player's.
bool HeroPostFrame::_mayChoose(const Hero& hero, HeroPost post) const {
    const Hero* posted = _postedHero();
    const bool sameLine = posted && hero.GetHeroInfo()->Mark == posted->GetHeroInfo()->Mark;
    const bool free =
        GameLogic::Instance()->GetState() == E_Game_State::TeamDefendEdit
            ? TeamDefendFrame::Instance()->IsCanFightHero(
                  TeamDefendFrame::Instance()->GetHeroById(static_cast<int>(hero.GetID())), static_cast<int>(post))
            : GetMainPlayer()->IsCanFightHero(&hero, post);
    return free || &hero == posted || sameLine;
}

// With hero 12 posted, a tap on 12 gives 0 and a tap on 15 gives 15.
int HeroPostFrame::_heroToPost(int tappedId) const {
    const Hero* posted = _postedHero();
    return posted && static_cast<int>(posted->GetID()) == tappedId ? 0 : tappedId;
}

void HeroPostFrame::_showBuildingPicture(float scale) {
    D_Control* stage = ui().Find(kStage);
    if (!stage || !m_building) return;
    // The old picture goes before the new one is requested, so a building without a picture does
    // not keep showing the previous one.
    if (m_buildingPicture) std::exchange(m_buildingPicture, {})->removeFromParent();
    engine::Node* picture =
        ActionPlayer::GetInstance()->GetNodeWithShadow(m_building->GetBaseID(), m_building->GetLvl());
    if (!picture) return;
    // Multiplies the scale the node came with instead of replacing it.
    picture->setScale(picture->getScale() * scale * D_UI::Instance()->GetScale());
    picture->setPosition(engine::Point(stage->Width() / 2, stage->Height() / 2));
    stage->addChild(picture);
    m_buildingPicture = picture;
}

bool HeroPostFrame::_inCity() {
    return IsAtHome();
}
