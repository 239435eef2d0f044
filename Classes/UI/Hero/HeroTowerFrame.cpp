/*
 * Binds up to three heroes to a tower and shows the three balls whose levels grow with the
 * experience those heroes bring. A tap on a list row or on a filled slot builds the complete new
 * list of hero ids from _boundIds and passes it to _send. In the team defence's editor _send
 * changes that mode's binding and redraws at once; in the city it sends a request, and the form
 * changes when Refresh is called. _boundIds and BallOf choose between the same two sources, so
 * slots and balls describe the same binding. m_colour must be set before the balls are drawn.
 */
#include "UI/Hero/HeroTowerFrame.h"

#include <algorithm>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
#include "Data/Records/HeroGrowth.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Objects/TowerBinding.h"
#include "Model/Player.h"
#include "Net/Messages/Building.h"
#include "Net/NetCenter/Building.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/SignedFigure.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_TimerImage.h"
#include "UIKit/FrameManager.h"
#include "UIKit/PopIn.h"

namespace {

constexpr TextId kNameAndLevel{61};
constexpr TextId kLevel{74};
constexpr TextId kBoundHeroes{34145};
constexpr TextId kNoBoundHero{34146};
constexpr TextId kNextLevel{34147};
constexpr TextId kBindTip{34131};
constexpr E_BtnFuncType kTowerButtonEffect = E_BtnFuncType::HeroIn;
constexpr float kPictureScale = 0.5f;
// Equals the number of entries in kSlots and the cap on the count in _send; the three have to
// change together.
constexpr size_t kMostBound = 3;
// The level at which a ball's ring is full.
constexpr int kTopBallLevel = 7;

constexpr const char* kTop = "CanvasMain.HeroCanvas";
constexpr const char* kPop = "CanvasMain.HeroCanvas.CanvasPop";
constexpr const char* kList = "CanvasMain.ListBoxCanvs.HeroListBox";
constexpr const char* kSlots[] = {"HeroCanvsTop", "HeroCanvsCenter", "HeroCanvsBottom"};
// The position in this array is the ball's number everywhere: in the control tags, the image file
// names, the level table and the heroKind that BallOf looks for.
constexpr const char* kBalls[] = {"CanvsGreen", "CanvsBlue", "CanvsPurple"};

// Qualities 1 and 2 have colours of their own; 0 and any other value fall to the default.
engine::Color3 QualityColour(int quality) {
    switch (quality) {
        case 1: return {27, 252, 255};
        case 2: return {249, 97, 255};
        default: return {166, 255, 27};
    }
}

// What the hero adds to the ball of its quality.
int BindExp(const Hero& hero) {
    return StaticDB::Instance()->GetHeroBindBuildingExp(hero.GetSkillLvl(), hero.GetLvl());
}

// Serves the bound slots as well as the list rows, which both hold a HeroHead and an AddLabel. It
// turns the two visible again, since _setBoundHeroes hides them in an empty slot.
void ShowHead(Controls cell, const Hero& hero) {
    if (auto* head = cell.FindOptional<D_HeroHeadItem>("HeroHead")) {
        head->setVisible(true);
        head->SetHero(&hero);
        head->SetLevelCanvasVisible(true);
        head->SetCareer(hero.GetHeroInfo()->Career);
        head->SetCareerCanvasVisible(true);
    }
    cell.SetVisible("AddLabel", true);
    cell.SetText("AddLabel", SignedFigure("+%d", Grouped{BindExp(hero)}));
    cell.SetColor("AddLabel", QualityColour(hero.GetHeroInfo()->Quality));
}

// In the team defence's editor the towers bind the mode's copies of the heroes, and the city keeps its own.
bool InTeamDefendEditor() {
    return GameLogic::Instance()->GetState() == E_Game_State::TeamDefendEdit;
}

// Returns null when the tower has no level data or no entry for this ball. The result points into
// the owner's vector, so use it at once and do not keep it across a change of the binding.
const BuildingBindHeroExpLevel* BallOf(const Building& tower, int ball) {
    const std::vector<BuildingBindHeroExpLevel>* bound =
        InTeamDefendEditor()
            ? TeamDefendFrame::Instance()->GetBuildingBindHeroLevelInfo(static_cast<int>(tower.GetID()))
            : GetMainPlayer()->GetBuildingBindHeroLevelInfo(tower.GetID());
    if (!bound) return nullptr;
    const auto found = std::ranges::find(*bound, ball, &BuildingBindHeroExpLevel::heroKind);
    return found == bound->end() ? nullptr : &*found;
}

}  // namespace

HeroTowerFrame* HeroTowerFrame::m_pThis = nullptr;

HeroTowerFrame* HeroTowerFrame::Instance() {
    return GlobalFrame(m_pThis);
}

HeroTowerFrame::HeroTowerFrame() : HeroPostFrame("heroTower.xml") {}

void HeroTowerFrame::Show(Building* tower) {
    if (GameFrame::m_pThis) GameFrame::m_pThis->UnSetBtnFuncEffect(kTowerButtonEffect);
    HeroPostFrame::Show(tower);
}

void HeroTowerFrame::_initUI() {
    HeroPostFrame::_initUI();
    const Controls top = ui().In(kTop);
    for (const char* slot : kSlots) OverShade(top.OnClick(slot, this, &HeroTowerFrame::_boundClick));
    for (int ball = 0; ball < static_cast<int>(std::size(kBalls)); ++ball) {
        // _ballClick gets the image and reads its tag as an index into kBalls, so the tag has to
        // stay within that array.
        top.Find(kBalls[ball])->setTag(ball);
        D_Control* image = top.In(kBalls[ball]).Find("BallImg");
        image->setTag(ball);
        OverShade(top.In(kBalls[ball]).OnClick("BallImg", this, &HeroTowerFrame::_ballClick));
    }
    OverShade(ui().OnClick(kPop, this, &HeroTowerFrame::_hidePop));
}

void HeroTowerFrame::_setText() {
    FormBase::_setText();
    ui().In(kTop).SetTextId("LabelTip", kBindTip);
    ui().In(kPop).SetTextId("LabelTipNext", kNextLevel);
}

void HeroTowerFrame::_initData() {
    if (!_keepBuilding()) return;
    SetTitle(Format(GetTextInfo(kNameAndLevel), GetTextInfo(m_building->GetBuildInfo()->NameId), m_building->GetLvl()));
    _hidePop();
    _showBuildingPicture(kPictureScale);
    // Picks the ball images and the rows of the level table, so it comes before both. A tower
    // without a binding kind uses 0.
    m_colour = BindingKindOf(*m_building).value_or(0);
    const Controls top = ui().In(kTop);
    for (size_t ball = 0; ball < std::size(kBalls); ++ball)
        top.In(kBalls[ball])
            .SetImage("BallImg", Format("ui/res/heroTower/ball_%d_%d.png", m_colour, static_cast<int>(ball)));
    _initHeroList();
    _setBoundHeroes();
    // No animation on opening: m_ballLevels may still hold the levels of the tower shown before.
    _initBindHeroLevelInfo(false);
    StepManager::Instance()->CheckGuideByFormShow(GuideFrameHeroTower::Instance());
}

void HeroTowerFrame::Refresh(Building* tower) {
    if (!IsShow() || tower != m_building) return;
    _hidePop();
    _initHeroList();
    _setBoundHeroes();
    // Here m_ballLevels holds this tower's last drawn levels, so a ring moves only where the level
    // has changed.
    _initBindHeroLevelInfo(true);
}

// Returns a copy that the click handlers may edit before sending. It is empty without a building
// or a binding.
std::vector<int> HeroTowerFrame::_boundIds() const {
    std::vector<int> ids;
    const MSG_BUILDINGBINDHERO* binding =
        !m_building            ? nullptr
        : InTeamDefendEditor() ? TeamDefendFrame::Instance()->GeBuildingBindHero(static_cast<int>(m_building->GetID()))
                               : GetMainPlayer()->GeBuildingBindHero(m_building->GetID());
    if (!binding) return ids;
    for (const uint8_t heroId : binding->heroes())
        if (GetMainPlayer()->GetHeroById(heroId)) ids.push_back(heroId);
    return ids;
}

void HeroTowerFrame::_setBoundHeroes() {
    const std::vector<int> bound = _boundIds();
    const Controls top = ui().In(kTop);
    for (size_t slot = 0; slot < std::size(kSlots); ++slot) {
        const Controls cell = top.In(kSlots[slot]);
        // Slots fill from the first one on. With two heroes bound, the third slot gets tag 0,
        // takes no touch and hides its head and label.
        const Hero* hero = slot < bound.size() ? GetMainPlayer()->GetHeroById(bound[slot]) : nullptr;
        cell.Root()->setTag(hero ? static_cast<int>(hero->GetID()) : 0);
        cell.Root()->SetTouchEnable(hero != nullptr);
        if (hero) {
            ShowHead(cell, *hero);
        } else {
            cell.SetVisible("HeroHead", false);
            cell.SetVisible("AddLabel", false);
        }
    }
}

void HeroTowerFrame::_initHeroList() {
    // A hero that holds any post stays there, this tower's own included.
    const std::vector<Hero*> heroes = _candidates(
        [](const Hero& hero) {
            return hero.GetSiteBuildingId() != 0 || hero.GetBindBuildingId() != 0 || hero.GetTotemBuildingId() != 0;
        },
        SortHero);
    ui().FillList(kList, heroes, [&](Controls row, Hero* hero) {
        D_Control* cell = row.Find("HeroCanvs");
        cell->setTag(static_cast<int>(hero->GetID()));
        ShowHead(row.In("HeroCanvs"), *hero);
        OverShade(row.OnClick("HeroCanvs", this, &HeroTowerFrame::_heroClick));
    });
    _sayWhenEmpty(kList);
}

void HeroTowerFrame::_initBindHeroLevelInfo(bool animated) {
    if (!m_building) return;
    const Controls top = ui().In(kTop);
    for (int index = 0; index < static_cast<int>(std::size(kBalls)); ++index) {
        const BuildingBindHeroExpLevel* entry = BallOf(*m_building, index);
        // An entry can hold experience without having reached a level; levelInfo is then null and
        // counts as level 0.
        const int level = entry && entry->levelInfo ? entry->levelInfo->Level : 0;
        const T_BuildingBindHeroLevelInfo* next = StaticDB::Instance()->GetBuildingBindHeroLevelInfoNext(
            static_cast<uint8_t>(m_colour), static_cast<uint8_t>(index), static_cast<uint8_t>(level));
        const Controls ball = top.In(kBalls[index]);
        // The second figure is the experience of the next level, or 0 when the table has none.
        ball.SetText("ExpLabel", Format("%d/%d", Grouped{entry ? entry->exp : 0}, Grouped{next ? next->Exp : 0}));
        // The ring shows the level, not the experience within it: level 3 of 7 gives about 42.9
        // percent, level 7 gives 100.
        const float percent = level * 100.0f / kTopBallLevel;
        if (auto* ring = ball.FindOptional<D_TimerImage>("RingImg")) {
            // A progress action still running from an earlier refresh would go on moving the ring
            // over the value set below.
            ring->stopAllActions();
            if (animated && level != m_ballLevels[index]) {
                ring->runAction(engine::actions::progressTo(0.3f, percent));
            } else {
                ring->setPercentage(percent);
            }
        }
        // Stored after the comparison above, as the base for the next refresh.
        m_ballLevels[index] = level;
    }
}

// Takes the complete list of heroes the tower shall have, not the change; an empty list unbinds
// them all.
void HeroTowerFrame::_send(const std::vector<int>& heroIds) {
    if (m_building && InTeamDefendEditor()) {
        std::vector<unsigned> ids(heroIds.begin(), heroIds.end());
        TeamDefendFrame::Instance()->BuildingBindHero(m_building->GetID(), ids.data(),
                                                      static_cast<uint8_t>(std::min<size_t>(ids.size(), 3)));
        // The editor's binding is changed by the call above, so the form is redrawn right away.
        return Refresh(m_building);
    }
    if (!m_building || !_inCity()) return;
    std::vector<uint32_t> ids(heroIds.begin(), heroIds.end());
    RequestBuildingBindHero(m_building->GetID(), ids);
}

void HeroTowerFrame::_heroClick(D_Control* cell) {
    // A drag that scrolls the list can end on a row, and must not bind its hero.
    if (ui().Find<D_ListBox>(kList)->IsDragged()) return;
    PlayClick();
    _hidePop();
    std::vector<int> bound = _boundIds();
    const int heroId = cell->getTag();
    // With heroes 4 and 9 bound, a tap on 12 sends 4, 9, 12; with three bound, or on a hero bound
    // already, nothing is sent.
    if (bound.size() >= kMostBound || std::ranges::find(bound, heroId) != bound.end()) return;
    const Hero* hero = GetMainPlayer()->GetHeroById(heroId);
    // The list was filtered when it was filled. The hero's posts are tested again because they may
    // have changed since.
    if (!hero || hero->GetSiteBuildingId() != 0 || hero->GetTotemBuildingId() != 0 || hero->GetBindBuildingId() != 0)
        return;
    bound.push_back(heroId);
    _send(bound);
}

void HeroTowerFrame::_boundClick(D_Control* slot) {
    PlayClick();
    _hidePop();
    std::vector<int> bound = _boundIds();
    // Erasing the tapped id from 4, 9, 12 with tag 9 leaves 4, 12 to send. If the id is no longer
    // bound, nothing is erased and nothing is sent.
    if (std::erase(bound, slot->getTag()) == 0) return;
    _send(bound);
}

void HeroTowerFrame::_ballClick(D_Control* image) {
    if (!m_building) return;
    PlayClick();
    const int index = image->getTag();
    D_Control* ball = ui().In(kTop).Find(kBalls[index]);
    D_Control* pop = ui().Find(kPop);
    pop->setVisible(true);
    // The ball sits in a row of its own: place the pop-up in the space of its parent.
    const engine::Point corner = pop->getParent()->convertToNodeSpace(ball->convertToWorldSpace(engine::Point(0, 0)));
    // Centres the pop-up on the ball and sets it two thirds of the ball's height from the corner.
    // For a ball of 90 x 90 and a pop-up 250 wide, the offset is (90 - 250) / 2 = -80 and 60.
    pop->setPosition(corner + engine::Point((ball->Width() - pop->Width()) / 2, ball->Height() * 2 / 3));
    PopIn(pop);

    const BuildingBindHeroExpLevel* entry = BallOf(*m_building, index);
    const T_BuildingBindHeroLevelInfo* reached = entry ? entry->levelInfo : nullptr;
    const Controls panel = ui().In(kPop);
    panel.SetText("LabelTip", Format("%s (%s)", GetTextInfo(kBoundHeroes),
                                     Format(GetTextInfo(kLevel), reached ? reached->Level : 0)));
    if (reached) {
        panel.SetTextId("LabelCur", reached->TextId);
        panel.SetTextId("LabelNext", reached->NameId);
    } else {
        // With no level reached, the search starts from level 0, as in _initBindHeroLevelInfo, and
        // the text of the first level found is shown as the next one.
        const T_BuildingBindHeroLevelInfo* first = StaticDB::Instance()->GetBuildingBindHeroLevelInfoNext(
            static_cast<uint8_t>(m_colour), static_cast<uint8_t>(index), 0);
        panel.SetTextId("LabelCur", kNoBoundHero);
        panel.SetTextId("LabelNext", first ? first->TextId : TextId{});
    }
}

void HeroTowerFrame::_hidePop() {
    ui().SetVisible(kPop, false);
}
