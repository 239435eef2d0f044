/*
 * Runs the hero screen: a grid of the player's heroes with filters, a page for one hero, and the
 * switch to the feeding, promotion and recruit pages. Page changes from outside go through
 * ChangeTab, which lets _changeTab swap the canvases and then reviews the feeding guide;
 * _devour_changeTab picks the filter or the sub-page within a page. m_curHero, m_curTab and
 * m_subTab are the shared state, so the hero is set before a page that draws it. For the hero
 * page, _infoPanelsOf first decides what the hero may show, the fill methods write the contents,
 * and _showInfoPanels sets the visibility.
 */
#include "UI/Hero/HeroFrame.h"
#include "Data/Records/Building.h"

#include <algorithm>
#include <cmath>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/Settings.h"
#include "App/UserSettings.h"
#include "App/Xml.h"
#include "Data/Records/Equipment.h"
#include "Data/Records/Hero.h"
#include "Data/Records/HeroGrowth.h"
#include "Data/Records/Skill.h"
#include "Data/StaticDB.h"
#include "Data/TableRegistry.h"
#include "Guide/StepManager.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/FunctionHelp.h"
#include "Model/Gates.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "UI/City/GameFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Hero/HeroAwakeFrame.h"
#include "UI/Hero/HeroEquipmentDetailFrame.h"
#include "UI/Hero/HeroFigures.h"
#include "UI/Hero/HeroHallowFrame.h"
#include "UI/Hero/HeroHandleFrame.h"
#include "UI/Hero/HeroSiteFrame.h"
#include "UI/Hero/HeroTalentHistoryFrame.h"
#include "UI/Hero/HeroTalentRefreshFrame.h"
#include "UI/Hero/HeroTalentUpgradeFrame.h"
#include "UI/Hero/HeroTotemFrame.h"
#include "UI/Hero/HeroTowerFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Social/HalvexShareFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/ListGrid.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/WayLook.h"

namespace {

constexpr TextId kHeroesTitle{10002};
constexpr TextId kTabAll{42022};
constexpr TextId kTabTop{34046};
constexpr TextId kTabRare{34045};
constexpr TextId kTabCommon{34044};
constexpr TextId kTabSkill{60123};
constexpr TextId kTabAttributes{34582};
constexpr TextId kTabRunes{41115};
constexpr TextId kTabHallow{34562};
constexpr TextId kPromote{1805};
constexpr TextId kAwaken{34546};
constexpr TextId kSkillUpgrade{99};
constexpr TextId kTalentRefresh{34298};
constexpr TextId kTalentUpgrade{52};
constexpr TextId kTalentMemory{34781};
constexpr TextId kGoHallow{40060};
constexpr TextId kTenacity{34574};
constexpr TextId kHit{34573};
constexpr TextId kCrit{34572};
constexpr TextId kDodge{34571};
constexpr TextId kRoquet{34570};
constexpr TextId kHallowNotEquipped{34577};
constexpr TextId kHallowTitle{34575};
constexpr TextId kHallowNeedsAwakening{34576};
constexpr TextId kHallowOnlyTop{34578};
constexpr TextId kSkillChosen{31359};
constexpr TextId kTalentChosen{31360};
constexpr TextId kTalentTip{34368};
constexpr TextId kNoneOfQuality{34547};
constexpr TextId kNotPosted{34595};
constexpr TextId kPostedAt{174535};
constexpr TextId kSandTableTeam{175580};
constexpr TextId kTeamDungeonLineUp{175581};
constexpr float kPostMark = 44;        // units a side of a place's mark
constexpr float kPostGap = 6;          // units between a mark and its name, and between two lines of marks
constexpr float kPostsBelowWord = 24;  // units from the top of the places to their first mark
constexpr TextId kGoJewels{71000};

// Used both as a place for TabPath and as a value compared with the tags of the tabs, so the two
// numberings must agree.
constexpr int kRuneTab = 2;
constexpr int kHallowTab = 3;
constexpr int kTabs = 4;
constexpr int kStarEffects[] = {17, 18};
constexpr int kPromoteEffect = 45;
constexpr int kTalentEffectIds[] = {14, 15, 16};
// A hero's cell carries the hero's id as its tag, and the click handler reads a tag above 0 as a
// hero. These two tags must therefore stay at 0 and below.
constexpr int kEmptyCellTag = 0;
constexpr int kBuyCellTag = -1;
// The tag of the promote button says what a tap on it opens.
constexpr int kOpensPromotion = 0;
constexpr int kOpensAwakening = 1;
// Over the gear button, between it and the figures above.
constexpr WayLineLook kGearLine{.width = 420, .fontSize = 15};

constexpr const char* kGrid = "HeroMainCanvs";
constexpr const char* kList = "HeroMainCanvs.HeroListBoxCanvs.HeroListBox";
constexpr const char* kPage = "HeroInfoCanvs";
constexpr const char* kLeft = "HeroInfoCanvs.LeftCanvs";
constexpr const char* kBase = "HeroInfoCanvs.RightCanvs.BaseInfoCanvs";
constexpr const char* kAtr = "HeroInfoCanvs.RightCanvs.HeroInfoAtrCanvs";
constexpr const char* kHallow = "HeroInfoCanvs.RightCanvs.HallowCanvs";
constexpr const char* kPosts = "HeroInfoCanvs.LeftCanvs.PostionWrap.PostionCanvs";
// The two cells of one list item. _startRow hides both, so an item that is only half filled shows
// one.
constexpr const char* kCells[] = {"HeroCanvs_1", "HeroCanvs_2"};

std::string TabPath(int index) {
    return Format("CanvasTab_%d", index + 1);
}

// The player's heroes that the tables know, in the order of the hero screens.
std::vector<Hero*> SortedHeroes() {
    // Leaving out heroes without a record is what lets SortHero, and the grid after it, read the
    // record without a test.
    std::vector<Hero*> heroes;
    for (Hero* hero : std::views::values(GetMainPlayer()->GetHeroes()))
        if (hero && hero->GetHeroInfo()) heroes.push_back(hero);
    // Two heroes of the same record and level compare as equal. A stable sort keeps them in map
    // order, so separate calls agree on a hero's place; _initHero and _switchHero count on that
    // when they turn a hero into a page number and back.
    std::ranges::stable_sort(heroes, SortHero);
    return heroes;
}

// The hall's guide shows this hero, which the account starts with, as the first recruit: until its recruit step the
// grid leaves the hero out.
constexpr uint16_t kGuideRecruit = 211;
// The last sub-step at which the hero is still left out; it is inclusive, so the hero appears from
// sub-step 20.
constexpr int kGuideRecruitStep = 19;

bool GuideHidesTheRecruit() {
    // A guide that does not exist, or is not on screen, hides nobody.
    const GuideFrameHeroAltar* guide = GuideFrameHeroAltar::m_pThis;
    return guide && guide->IsShow() && guide->GetSubStep() <= kGuideRecruitStep;
}

// May be null, as a cell need not have a head; the callers test it.
D_HeroHeadItem* HeadOf(Controls cell) {
    return cell.FindOptional<D_HeroHeadItem>("HeadCanvs");
}

}  // namespace

// ---- Orders

int HeroSkillLevelCount() {
    // The table is opened at the first call only, and its row count is kept for the rest of the
    // run. A table that can't be opened counts as 0 levels.
    static const int count = [] {
        const XmlDocumentPtr table = OpenDataFile("zt_data/HeroSkillLevels.xml");
        return table ? static_cast<int>(XmlChildren(table->RootElement()).size()) : 0;
    }();
    return count;
}

// Awakening outranks quality, and quality outranks level: an awakened hero of level 1 stands
// before an unawakened one of level 50. At equal level the heroes that never fight go last, and
// the record id settles the rest. Both heroes must have a record.
bool SortHero(const Hero* first, const Hero* second) {
    const T_HeroInfo& a = *first->GetHeroInfo();
    const T_HeroInfo& b = *second->GetHeroInfo();
    if (a.Awake != b.Awake) return a.Awake > b.Awake;
    if (a.Quality != b.Quality) return a.Quality > b.Quality;
    if (first->GetLvl() != second->GetLvl()) return first->GetLvl() > second->GetLvl();
    if (a.UnFight != b.UnFight) return !a.UnFight;
    return a.Id < b.Id;
}

// Skill level leads here and awakening plays no part; after that the order is the one of SortHero.
// Both heroes must have a record.
bool SortHeroSkill(const Hero* first, const Hero* second) {
    const T_HeroInfo& a = *first->GetHeroInfo();
    const T_HeroInfo& b = *second->GetHeroInfo();
    if (first->GetSkillLvl() != second->GetSkillLvl()) return first->GetSkillLvl() > second->GetSkillLvl();
    if (a.Quality != b.Quality) return a.Quality > b.Quality;
    if (first->GetLvl() != second->GetLvl()) return first->GetLvl() > second->GetLvl();
    if (a.UnFight != b.UnFight) return !a.UnFight;
    return a.Id < b.Id;
}

// Groups the heroes by record id and puts the lower level first within a group, the reverse of the
// level order in the two sorts above.
bool SortUnFightHero(const Hero* first, const Hero* second) {
    const uint16_t a = first->GetHeroInfo()->Id;
    const uint16_t b = second->GetHeroInfo()->Id;
    if (a != b) return a < b;
    return first->GetLvl() < second->GetLvl();
}

// Thresholds are totals counted from level 1, so a level's own span is the difference of two. With
// totals of 100, 300 and 600, level 1 with 40 experience gives 40 of 100, and level 2 with 150
// gives 50 of 200. If level 3 is the last, it gives 200 of 200.
LevelSpan LevelSpanOf(int level, int exp, bool isLast, const std::function<int(int)>& threshold) {
    // Level 1 has no threshold before it to subtract. This test comes first, so it holds even when
    // level 1 is the last.
    if (level < 2) return {exp, threshold(level)};
    if (!isLast) return {exp - threshold(level - 1), threshold(level) - threshold(level - 1)};
    // The last level may have no threshold of its own: _fillHeroHead recognises it by a threshold
    // of 0. The span of the level before is shown instead, as a full bar.
    const int full = threshold(level - 1) - threshold(level - 2);
    return {full, full};
}

// ---- The screen

HeroFrame* HeroFrame::m_pThis = nullptr;

HeroFrame* HeroFrame::Instance() {
    return GlobalFrame(m_pThis);
}

HeroFrame::HeroFrame() : FormBase("hero.xml", {.centered = true, .mutex = true}) {}

void HeroFrame::Show() {
    if (IsShow()) return;
    // The gate can refuse, and then the screen stays closed without a result to tell. A caller
    // that goes on to use the screen has to ask IsShow afterwards, as _showDirectly does.
    if (!PassOrRefuse(Way::Heroes)) return;
    FormBase::Show();
    StepManager::Instance()->CheckGuideByFormShow(GuideFrameHeroDevour::Instance());
}

void HeroFrame::Close(bool animate) {
    // The share window lies outside this form, so it has to be closed separately.
    if (IsHalvexVersion() && IsShown(HalvexShareFrame::m_pThis)) HalvexShareFrame::m_pThis->Close();
    _stopDevourAnim();
    FormBase::Close(animate);
}

void HeroFrame::_initUI() {
    FormBase::_initUI();
    OverShade(ui().OnClick("BackImg", this, &HeroFrame::_backClick));
    for (int index = 0; index < kTabs; ++index)
        OverShade(ui().OnClick(TabPath(index), this, &HeroFrame::_tabBtnClick, index));
    // Most buttons of the hero page share _heroPageClick, which tells them apart by control or by
    // name. A new button needs its own branch there: an unmatched sender falls through to
    // _openPost, which takes an unknown name for the totem.
    const Controls left = ui().In(kLeft);
    OverShade(left.OnClick("UpgradeCanvs", this, &HeroFrame::_heroPageClick));
    // The pager owns the page number and wraps at both ends, so the arrow on the last hero leads
    // to the first. _switchHero only reads the number and loads the hero.
    for (D_Control* arrow :
         m_heroPager.Bind(left, "PreImg", "NextImg", this, &HeroFrame::_switchHero, {.ends = Pager::Ends::Wrap}))
        OverShade(arrow);
    OverShade(left.OnClick("LockImg", this, &HeroFrame::_heroPageClick));
    OverShade(left.OnClick("AtrCanvs.AtrCanvs_1.AddExpCanvs", this, &HeroFrame::_heroPageClick));
    for (const char* post : {"TowerIconImg", "SiteIconImg", "TotemIconImg", "SandTableIconImg", "TeamDefendIconImg"})
        OverShade(ui().In(kPosts).OnClick(post, this, &HeroFrame::_heroPageClick));
    const Controls base = ui().In(kBase);
    OverShade(base.OnClick("SkillInfoCanvs.UpgradeCanvs", this, &HeroFrame::_heroPageClick));
    OverShade(base.OnClick("SkillChangeCanvs.SkillInfoCanvs.IconImg", this, &HeroFrame::_heroPageClick));
    OverShade(base.OnClick("SkillChangeCanvs.TalentCanvs.IconImg", this, &HeroFrame::_heroPageClick));
    for (const char* button : {"RefreshCanvs", "SmallRefreshCanvs", "UpgradeCanvs", "SmallMemoryCanvs", "MemoryCanvs"})
        OverShade(base.In("TalentCanvs").OnClick(button, this, &HeroFrame::_heroPageClick));
    OverShade(ui().In(kAtr).OnClick("CanvasGoEqui", this, &HeroFrame::_heroPageClick));
    OverShade(ui().In(kHallow).OnClick("TopCanvs.GoHallowCanvs", this, &HeroFrame::_heroPageClick));
    ui().SetVisible("HeroInfoCanvs.SeparateCanvs", false);
    _promotionInitUI();
    _posyInitUI();
    _devourInitUI();
    _recruitInitUI();
}

void HeroFrame::_setText() {
    FormBase::_setText();
    ui().In(kLeft).SetTextId("UpgradeCanvs.Label", kPromote);
    ui().In(kPosts).SetTextId("PostedLabel", kPostedAt);
    const Controls base = ui().In(kBase);
    base.SetTextId("SkillInfoCanvs.UpgradeCanvs.UpgradeLabel", kSkillUpgrade);
    base.SetTextId("TalentCanvs.RefreshCanvs.RefreshLabel", kTalentRefresh);
    base.SetTextId("TalentCanvs.SmallRefreshCanvs.RefreshLabel", kTalentRefresh);
    base.SetTextId("TalentCanvs.UpgradeCanvs.RefreshLabel", kTalentUpgrade);
    base.SetTextId("TalentCanvs.SmallMemoryCanvs.RefreshLabel", kTalentMemory);
    base.SetTextId("TalentCanvs.MemoryCanvs.RefreshLabel", kTalentMemory);
    base.SetTextId("InfoBkg.SelectNameLabel", kSkillChosen);
    const Controls atr = ui().In(kAtr);
    atr.SetTextId("CanvasGoEqui.Label", kGoJewels);
    const Controls bottom = atr.In("BottomCanvs");
    bottom.SetTextId("Tenacity", kTenacity);
    bottom.SetTextId("Hit", kHit);
    bottom.SetTextId("Crit", kCrit);
    bottom.SetTextId("Dodge", kDodge);
    bottom.SetTextId("Roquet", kRoquet);
    const Controls top = ui().In(kHallow).In("TopCanvs");
    top.SetTextId("GoHallowCanvs.Label", kGoHallow);
    top.SetTextId("TipCanvs_1.Tip", kHallowNotEquipped);
    top.SetTextId("TipCanvs_2.Tip_1", kHallowTitle);
    _devourSetText();
    _promotionSetText();
    _posySetText();
}

void HeroFrame::_initData() {
    const int64_t user = GetMainPlayer()->GetUserId();
    if (std::exchange(m_gridUser, user) != user) m_gridOffset = 0;
    // Opening starts from the grid with no filter and no recruit kind, whatever page was on screen
    // before.
    m_recruitKind = 0;
    SetTitle(kHeroesTitle);
    ChangeTab(E_HeroFrameTab_Main, false);
    _updateCreateMethodBtn();
}

void HeroFrame::_initHero(Hero* hero) {
    // The remembered rune kind belongs to one hero, so it is forgotten on a change of hero but
    // survives a redraw of the same one.
    if (hero != m_curHero) m_rememberedPosyKind = 0;
    m_curHero = hero;
    const std::vector<Hero*> heroes = SortedHeroes();
    const auto found = std::ranges::find(heroes, hero);
    // Places the arrows at the hero's position in the sorted list: the third of twelve heroes is
    // page 2 of 12. A hero that is not in the list gives -1, which _switchHero refuses to use.
    m_heroPager.SetPage(found == heroes.end() ? -1 : static_cast<int>(found - heroes.begin()),
                        static_cast<int>(heroes.size()));
}

// Called before each page change and before the grid is filled again, since the star marks hang on
// images inside the list's cells. The marks are also cleared, because each drawing adds new ones
// for the heroes that can be promoted.
void HeroFrame::_stopHeroEffects() {
    for (EffectSlot& mark : m_starMarks) mark.Stop();
    m_starMarks.clear();
    m_promoteEffect.Stop();
    for (EffectSlot& effect : m_talentEffects) effect.Stop();
    _stopPromotionEffects();
    m_posyCenterEffect.Stop();
}

// ---- Pages

// The feeding guide points at a hero of the grid or its pages: a recruit page, which hides them, puts the guide off, as
// its hand would point at a hidden hero that a tap on the hand's spot would pick, and the grid brings it back.
void HeroFrame::_reviewFeedingGuide() {
    StepManager& steps = *StepManager::Instance();
    GuideFrameHeroDevour* feeding = GuideFrameHeroDevour::m_pThis;
    const bool running = feeding && steps.GetCurGuideFrame() == feeding;
    if (m_curTab == E_HeroFrameTab_Main) {
        // Looking the guide up through m_pThis lets this test run before the guide exists;
        // Instance() is called only when it is to be offered. A guide that is running or already
        // on screen is not started again.
        if (!running && !IsShown(feeding) && IsShow()) steps.CheckGuideByFormShow(GuideFrameHeroDevour::Instance());
    } else if (running && feeding->IsShow() && !feeding->IsActing() &&
               IsOneOf(m_curTab, E_HeroFrameTab_Recruit, E_HeroFrameTab_RecruitHonor, E_HeroFrameTab_RecruitList)) {
        // The guide is taken off as the current one and then paused. A guide in the middle of an
        // action is left alone by the condition above.
        steps.SetCurGuide(nullptr);
        feeding->Pause();
    }
}

void HeroFrame::ChangeTab(int tab, int keepFilter) {
    // A page number out of range, or a call before the form is built, changes nothing.
    if (tab < E_HeroFrameTab_Main || tab > E_HeroFrameTab_RecruitList || !GetFrame()) return;
    _changeTab(tab, keepFilter);
    // Reviewed after the switch because the review reads m_curTab. When _changeTab turns the new
    // page down, it sees the page that stayed.
    _reviewFeedingGuide();
}

void HeroFrame::_changeTab(int tab, int keepFilter) {
    // The new page is asked first, before anything of the old one is taken down. If feeding or
    // promotion can't be shown, the player stays on the page as it was.
    if (tab == E_HeroFrameTab_Devour && !_showDevourPage()) return;
    if (tab == E_HeroFrameTab_Promotion && !_showPromotionPage()) return;
    if (m_curTab == E_HeroFrameTab_Devour) _hideDevourPage();
    if (m_curTab == E_HeroFrameTab_Promotion && tab != E_HeroFrameTab_Promotion) _hidePromotionPage();
    // Set after the old page is hidden, as the tests above need the page being left, and before
    // the new one is drawn, as _devour_changeTab branches on it.
    m_curTab = tab;
    _stopHeroEffects();
    const bool grid = tab == E_HeroFrameTab_Main;
    if (!grid && ui().Find(kGrid)->isVisible()) _saveGridOffset();
    ui().SetVisible(kGrid, false);
    ui().SetVisible("HeroRecruitHVCanvs", tab == E_HeroFrameTab_RecruitList);
    ui().SetVisible("HeroRecruiCanvs", false);
    ui().SetVisible("SkillBackImg", false);
    // For the hero page this call does the whole drawing, down to choosing the skill sub-page, so
    // the switch below has no case for it. For the other pages it only hides the canvas.
    _showHeroInfo(tab == E_HeroFrameTab_Info, false);
    switch (tab) {
        case E_HeroFrameTab_Main: {
            for (int index = 0; index < kTabs; ++index) ui().SetVisible(TabPath(index), true);
            ui().SetVisible("TitleBkgCanvs", false);
            if (m_pTitleLabel) m_pTitleLabel->setVisible(false);
            // The grid and the hero page use the same four tabs: here they are filters, there
            // sub-pages. Each page therefore writes its own captions whenever it is shown.
            const TextId labels[] = {kTabAll, kTabTop, kTabRare, kTabCommon};
            for (int index = 0; index < kTabs; ++index) ui().SetTextId(TabPath(index) + ".Label", labels[index]);
            // The second label holds the hero count on the first tab of the grid. The hero page
            // uses the same label on the rune tab for what is still needed, so leftovers are
            // hidden here.
            ui().SetVisible("CanvasTab_1.Label_1", true);
            for (int index = 1; index < kTabs; ++index) ui().SetVisible(TabPath(index) + ".Label_1", false);
            ui().SetGray(TabPath(kRuneTab), false);  // the grid's tab of this place filters heroes, and is always open
            ui().SetText("CanvasTab_1.Label_1", _heroCountText());
            // With keepFilter the grid comes back with the filter it had, as after the back
            // button; without it, or before a first filter, it shows all heroes.
            _devour_changeTab(keepFilter && m_gridFilter >= 0 ? m_gridFilter : 0);
            break;
        }
        case E_HeroFrameTab_Recruit:
        case E_HeroFrameTab_RecruitHonor: _showHeroRecruit(tab); break;
        case E_HeroFrameTab_RecruitList: _showHeroHVRecruit(); break;
        // Returns at once, so the title and back button set below are left to _devourEnter.
        case E_HeroFrameTab_Devour: return _devourEnter();
        case E_HeroFrameTab_Promotion: _promotion_setCurHeroInfo(); break;
        default: break;
    }
    // The recruit and promotion pages have no sub-pages, so they trade the tabs for a title and a
    // back button.
    if (tab != E_HeroFrameTab_Main && tab != E_HeroFrameTab_Info) {
        for (int index = 0; index < kTabs; ++index) ui().SetVisible(TabPath(index), false);
        ui().SetVisible("TitleBkgCanvs", true);
        if (m_pTitleLabel) m_pTitleLabel->setVisible(true);
        ui().SetVisible("BackImg", true);
    }
}

// Chooses the filter on the grid and the sub-page on the hero page. A refusal returns before the
// last two lines, so m_subTab and the marked tab stay with what is still on screen.
void HeroFrame::_devour_changeTab(int subTab) {
    if (m_curTab == E_HeroFrameTab_Main) {
        ui().SetVisible(kHallow, false);
        ui().SetVisible(kAtr, false);
        ui().SetVisible(kBase, true);
        // Fails only for a quality of which the player has no hero; the grid's cells are then left
        // as they were.
        if (!_initMainHeroListBox(subTab)) return Toast(kNoneOfQuality);
    } else if (m_curTab == E_HeroFrameTab_Info) {
        if (subTab == kRuneTab && !PassOrRefuse(Way::Runes)) return;
        ui().SetVisible(kBase, false);
        const bool runes = subTab == kRuneTab;
        // The list of runes to choose from lies over the page, so it is closed on the way to
        // another sub-page.
        if (!runes) _showPosyItemList(false, 0);
        ui().SetVisible(kPosts, !runes);
        ui().SetVisible("HeroInfoCanvs.HeroPosyCanvs", runes);
        ui().SetVisible("HeroInfoCanvs.LeftCanvs.AtrCanvs.PosyAtrCanvs", runes);
        // The left side has room for either the experience bar or the figures of the runes, so the
        // two swap, and the places where the hero is posted give way to the runes as well.
        ui().SetVisible("HeroInfoCanvs.LeftCanvs.AtrCanvs.AtrCanvs_1", !runes);
        if (runes) {
            ui().SetVisible(kHallow, false);
            ui().SetVisible(kAtr, false);
            _showPosyInfo();
        } else if (subTab == 0) {
            ui().SetVisible(kBase, true);
            ui().SetVisible(kAtr, false);
            // Coming back to this sub-page keeps the choice between skill and talent; the mark
            // follows whichever panel is visible.
            _markSkillIcon(ui().In(kBase).Find("SkillInfoCanvs")->isVisible() ? 0 : 1);
        } else if (subTab == 1) {
            ui().SetVisible(kAtr, true);
            // The gear is kept at the Forge: until it stands the button is grey and says so.
            ShowWay(ui().In(kAtr).Find("CanvasGoEqui"), Way::Gear, WayLine::Above, kGearLine);
        }
    }
    m_subTab = subTab;
    _markTab(subTab);
}

void HeroFrame::_markTab(int subTab) {
    for (int index = 0; index < kTabs; ++index) {
        const Controls tab = ui().In(TabPath(index));
        // Compares the tab's tag, not its place in the loop, with the chosen sub-page.
        const bool chosen = tab.Root()->getTag() == subTab;
        tab.SetVisible("ImgSelected", chosen);
        tab.SetVisible("Img", !chosen);
        const int style = chosen ? LabelUtils::kSelectedTabStyle : LabelUtils::kPlainTabStyle;
        tab.SetStyle("Label", style);
        tab.SetStyle("Label_1", style);
        PlaceTabCaption(tab);
    }
}

void HeroFrame::_tabBtnClick(D_Control* tab) {
    PlayClick();
    const int tag = tab->getTag();
    // Asked here as well as in _devour_changeTab, because the next lines hide panels. Were the
    // runes refused only there, an open attribute or hallow panel would already be gone.
    if (m_curTab == E_HeroFrameTab_Info && tag == kRuneTab && !PassOrRefuse(Way::Runes)) return;
    ui().SetVisible(kAtr, false);
    ui().SetVisible(kHallow, false);
    if (m_curTab == E_HeroFrameTab_Main) {
        m_gridOffset = 0;
        return _devour_changeTab(tag);
    }
    if (m_curTab == E_HeroFrameTab_Info) {
        // _devour_changeTab has no branch that shows the hallow panel, so it is shown here. The
        // call that follows still clears away the runes, hides the skill panel and marks the tab.
        if (tag == kHallowTab) {
            ui().SetVisible(kBase, false);
            ui().SetVisible(kHallow, true);
        }
        return _devour_changeTab(tag);
    }
    if (m_curHero && (tag == 0 || tag == 1)) HeroHandleFrame::Instance()->DirectGoShow(m_curHero->GetID(), tag);
}

// ---- The grid

void HeroFrame::_saveGridOffset() {
    if (auto* list = ui().FindOptional<D_ListBox>(kList)) m_gridOffset = list->GetViewOffset().x;
}

// Filter 0 takes all heroes, 1 the top quality, 2 rare and 3 common. While the guide keeps a
// recruit back, that hero is left out whatever the filter, and its record is put in m_guideHero as
// a side effect.
std::vector<Hero*> HeroFrame::_gridHeroes(int filter) {
    std::vector<Hero*> heroes;
    const bool hideTheRecruit = GuideHidesTheRecruit();
    for (Hero* hero : SortedHeroes()) {
        if (hideTheRecruit && hero->GetBaseID() == kGuideRecruit) {
            m_guideHero = hero->GetHeroInfo();
            continue;
        }
        const uint8_t quality = hero->GetHeroInfo()->Quality;
        if (filter == 0 || (filter == 1 && quality == kHeroQualityTop) ||
            (filter == 2 && quality == kHeroQualityRare) || (filter == 3 && quality == kHeroQualityCommon))
            heroes.push_back(hero);
    }
    return heroes;
}

// The count on the tab is of the heroes that the grid shows, so that a recruit the tutorial still keeps back is not
// counted before it is seen.
std::string HeroFrame::_heroCountText() {
    // Counts with filter 0, so the tab gives the same count under each filter: "12/20" for 12
    // heroes in 20 places.
    return Format("%d/%d", static_cast<int>(_gridHeroes(0).size()), GetMainPlayer()->GetHeroGridCount());
}

bool HeroFrame::_initMainHeroListBox(int filter) {
    const std::vector<Hero*> heroes = _gridHeroes(filter);
    // Tested before anything is changed. Without a filter an empty list is fine, since free cells
    // and the cell that buys more can still be drawn.
    if (filter != 0 && heroes.empty()) return false;
    auto* list = ui().Find<D_ListBox>(kList);
    if (filter != m_gridFilter || list->Count() == 0) {
        m_gridOffset = 0;
        if (IsArial()) {
            list->Build(0);
            m_gridOffset = list->GetViewMinOffset().x;
        }
    }
    m_gridFilter = filter;
    // The old marks must go before BuildGrid works on the cells that they hang on.
    _stopHeroEffects();
    ui().SetVisible("BackImg", false);
    ui().SetVisible(kGrid, true);

    Player& player = *GetMainPlayer();
    // Free cells and the buying cell belong to the unfiltered grid only. With 12 heroes, 3 free
    // cells and room to buy, count is 16: indices 0 to 11 are heroes, 12 to 14 are free and 15
    // buys.
    const int empty = filter == 0 ? player.GetEmptyHeroGridNum() : 0;
    const bool buy =
        filter == 0 && player.GetUnlockedHeroGridNum() < StaticDB::Instance()->GetHeroSettings().MaxChargeHeroNum;
    const int count = static_cast<int>(heroes.size()) + empty + (buy ? 1 : 0);
    const std::vector<D_Control*> cells = BuildGrid(*list, count, kCells);
    // Each list item is reset before its cells are filled. With an odd count the second cell of
    // the last item is not reached below, and so stays hidden.
    for (int row = 0; row < list->Count(); ++row) _startRow(Controls(list->Data(row)));
    for (int index = 0; index < count; ++index) {
        D_Control* cell = cells[static_cast<size_t>(index)];
        // BuildGrid may leave a place without a cell; it is skipped, and the index still moves on.
        if (!cell) continue;
        if (index < std::ssize(heroes)) {
            _showHeroCell(cell, heroes[index]);
        } else if (index < std::ssize(heroes) + empty) {
            _showEmptyCell(cell);
        } else {
            _showBuyCell(cell);
        }
    }
    return true;
}

void HeroFrame::_startRow(Controls row) {
    for (const char* cell : kCells) {
        row.SetVisible(cell, false);
        // Clicks are bound for hidden cells too; the tag that a cell gets when it is filled
        // decides what a tap does.
        OverShade(row.OnClick(cell, this, &HeroFrame::_clickMainHeroListEvt));
    }
}

void HeroFrame::_showHeroCell(D_Control* cell, const Hero* hero) {
    const Controls parts(cell);
    cell->setVisible(true);
    cell->setTag(static_cast<int>(hero->GetID()));
    if (D_HeroHeadItem* head = HeadOf(parts)) {
        head->SetHero(hero);
        head->SetStar(hero->GetHeroInfo()->Star);
        head->SetLevelCanvasVisible(true);
        head->SetStarCanvasVisible(true);
        head->SetCareerCanvasVisible(false);
        head->SetNameCanvasVisible(false);
        // Both star effects are started for a hero that can be promoted, each in a slot of its
        // own, on the star image of the head.
        if (hero->IsCanPromotion()) {
            for (const int effect : kStarEffects) m_starMarks.emplace_back().Start(effect, head->GetStarImage());
        }
    }
    // The first hero drawn becomes the current one if there is none yet. The cast only gives back
    // what _gridHeroes handed out, a pointer to a hero that may be changed.
    if (!m_curHero) _initHero(const_cast<Hero*>(hero));
    parts.SetVisible("LockImg", false);
    // The career picture shows the hero's talent here. A hero that never fights shows none, even
    // if it has a talent id.
    const T_SkillInfo* talent =
        hero->GetHeroInfo()->UnFight ? nullptr : StaticDB::Instance()->GetSkillInfo(hero->GetTalentSkillId());
    parts.SetVisible("CareerImg", talent != nullptr);
    parts.SetImage("CareerImg", talent ? talent->Icon : "");
    parts.SetVisible("HeroLockImg", hero->IsLocked());
}

void HeroFrame::_showEmptyCell(D_Control* cell) {
    const Controls parts(cell);
    cell->setVisible(true);
    cell->setTag(kEmptyCellTag);
    // The head is emptied and its parts are hidden one by one, so nothing of a hero drawn there
    // earlier remains.
    if (D_HeroHeadItem* head = HeadOf(parts)) {
        head->ClearItem();
        head->SetLevelCanvasVisible(false);
        head->SetStarCanvasVisible(false);
        head->SetCareerCanvasVisible(false);
    }
    parts.SetVisible("LockImg", false);
    parts.SetVisible("HeroLockImg", false);
    parts.SetImage("CareerImg", "");
    parts.SetVisible("CareerImg", false);
}

void HeroFrame::_showBuyCell(D_Control* cell) {
    // Must come first: it sets the tag of a free cell and hides the lock, which the next two lines
    // then replace.
    _showEmptyCell(cell);
    cell->setTag(kBuyCellTag);
    Controls(cell).SetVisible("LockImg", true);
}

void HeroFrame::_clickMainHeroListEvt(D_Control* cell) {
    auto* list = ui().Find<D_ListBox>(kList);
    // A touch that scrolled the list is not a tap on the cell under it.
    if (list->IsDragged()) return;
    PlayClick();
    // A hero's id opens its page, and ShowHeroInfo ignores an id that finds no hero. A free cell,
    // with tag 0, passes both tests and does nothing more than click.
    if (cell->getTag() > 0) return ShowHeroInfo(GetMainPlayer()->GetHeroById(cell->getTag()));
    if (cell->getTag() < 0) FunctionHelp::WantToDo(FHELP_TYPE::UnlockHeroGrid, this);
}

void HeroFrame::MainCanvas_AddHeroGrid() {
    // Another filter draws neither free cells nor the buying cell, so a bought place changes
    // nothing there.
    if (!IsShow() || m_gridFilter != 0 || !ui().Find("CanvasTab_1")->isVisible()) return;
    ui().SetText("CanvasTab_1.Label_1", _heroCountText());
    auto* list = ui().Find<D_ListBox>(kList);
    if (list->Count() == 0) return;
    // The grid is drawn again where the player has it: the bought cell becomes free, and the next one is offered.
    const engine::Point scrolled = list->GetViewOffset() - list->GetViewFirstOffset();
    _initMainHeroListBox(0);
    list->AdjustViewOffset(list->GetViewFirstOffset() + scrolled);
}

// ---- The hero page

void HeroFrame::ShowHeroInfo(Hero* hero) {
    if (!hero) return;
    // Set before the page changes, since ChangeTab draws whatever m_curHero points to.
    _initHero(hero);
    ChangeTab(E_HeroFrameTab_Info, false);
}

void HeroFrame::DirectShowHeroInfo(Hero* hero) {
    _showDirectly(hero, E_HeroFrameTab_Info);
}

void HeroFrame::_showDirectly(Hero* hero, int tab) {
    // Acts only while the screen is closed: an open screen keeps its page and its hero.
    if (!hero || IsShow()) return;
    // A form that was built before is brought back; otherwise Show builds it. Show may be refused
    // at its gate, hence the second test of IsShow below.
    GetFrame() ? ShowFrame(0) : Show();
    if (!IsShow()) return;
    // Hero and page are set after the opening, as opening may put the screen on the grid.
    _initHero(hero);
    ChangeTab(tab, false);
}

void HeroFrame::ShowHeroAtrPage(int heroId) {
    Hero* hero = GetMainPlayer()->GetHeroById(heroId);
    if (!hero) return;
    // Unlike _showDirectly, this also works on an open screen. The gate is asked here because
    // bringing back a built form through ShowFrame does not go through Show.
    if (!PassOrRefuse(Way::Heroes)) return;
    if (!IsShow()) GetFrame() ? ShowFrame(0) : Show();
    ShowHeroInfo(hero);
    // ShowHeroInfo ends on the skill sub-page, so the attributes are chosen after it.
    _devour_changeTab(1);
}

void HeroFrame::ShowBackFromHallow() {
    if (!GetFrame()) return;
    ShowFrame(0);
    // Redraws the hero without a jump to the skill sub-page, so that what changed on the hallow
    // screen is seen; the panel is then brought to the front in place of the skill.
    _showHeroInfo(true, true);
    ui().SetVisible(kBase, false);
    ui().SetVisible(kHallow, true);
}

void HeroFrame::Refresh() {
    if (!IsShow()) return;
    // Redraws the page on show in place and keeps the sub-page. The grid and the recruit pages are
    // not redrawn here.
    if (m_curTab == E_HeroFrameTab_Info) {
        _showHeroInfo(true, true);
    } else if (m_curTab == E_HeroFrameTab_Devour) {
        _devourRefresh();
    } else if (m_curTab == E_HeroFrameTab_Promotion) {
        _promotion_setCurHeroInfo();
    }
    // Whatever the page, a running guide may wait for what changed, such as a feeding.
    StepManager::Instance()->checkModuleStep();
}

// Which of the hero page's panels and buttons a hero shows. Only _showInfoPanels turns it into visibility.
struct HeroFrame::InfoPanels {
    enum class Promote { Hidden, Awaken, Promote };
    enum class Talent { None, Plain, Upgradable };
    // The first two show a tip and no button to the hallow screen. The last two show the button,
    // and Equipped the details as well.
    enum class Hallow { OnlyTop, NeedsAwakening, Missing, Equipped };

    Promote promote = Promote::Hidden;
    bool skill = false;   // the hero's skill has a record
    bool fights = false;  // the hero is not one that never fights
    Talent talent = Talent::None;
    // Stands also for a hero of top quality that never fights, since _infoPanelsOf leaves it
    // unchanged for one.
    Hallow hallow = Hallow::OnlyTop;
    bool tower = false, site = false, totem = false, sandTable = false, teamDefend = false;

    bool posted() const { return tower || site || totem || sandTable || teamDefend; }
};

HeroFrame::InfoPanels HeroFrame::_infoPanelsOf(const Hero& hero) {
    const T_HeroInfo& info = *hero.GetHeroInfo();
    StaticDB& db = *StaticDB::Instance();
    InfoPanels panels;
    using enum InfoPanels::Promote;
    // An awakening record wins over promotion. Without one, the hero must be at its highest level
    // and have a next form; a hero that IsCanPromotion allows but that meets neither keeps the
    // button hidden.
    if (!hero.IsCanPromotion()) {
        panels.promote = Hidden;
    } else if (db.GetHeroAwarkInfo(info.Id)) {
        panels.promote = Awaken;
    } else if (hero.GetLvl() == info.MaxLvl && info.NextID != 0) {
        panels.promote = Promote;
    }
    panels.skill = db.GetSkillInfo(hero.GetSkillID()) != nullptr;
    panels.fights = !info.UnFight;
    // A talent needs a skill record to count at all. A further upgrade record then chooses between
    // the layout with the upgrade button and the one without.
    if (panels.fights && db.GetSkillInfo(hero.GetTalentSkillId())) {
        const bool upgradable = db.GetTalentUpgradeInfo(hero.GetTalentID()) != nullptr;
        panels.talent = upgradable ? InfoPanels::Talent::Upgradable : InfoPanels::Talent::Plain;
    }
    if (info.Quality == kHeroQualityTop && panels.fights) {
        using enum InfoPanels::Hallow;
        // Both records must exist for Equipped, because _fillHallow dereferences them without a
        // test. A hero that is not awakened gets the tip first, whatever it wears.
        const bool found = db.GetHallowInfoByEqpt(hero.GetHallowId()) && db.GetHallowEqptInfo(hero.GetHallowId());
        panels.hallow = info.Awake == 0 ? NeedsAwakening : found ? Equipped : Missing;
    }
    // A building id of 0 means that the hero is not posted there. The two teams are asked by
    // membership instead.
    panels.tower = hero.GetBindBuildingId() != 0;
    panels.site = hero.GetSiteBuildingId() != 0;
    panels.totem = hero.GetTotemBuildingId() != 0;
    panels.sandTable = CHeroTeamMgr::Instance()->IsHeroInTeam(EType_Team::SandTable, &hero);
    panels.teamDefend = CHeroTeamMgr::Instance()->IsHeroInTeam(EType_Team::TeamDungeon, &hero);
    return panels;
}

// Draws the hero page, or hides it when show is false or there is no hero. keepSubPage tells a
// redraw in place from a fresh opening, which starts at the skill.
void HeroFrame::_showHeroInfo(bool show, bool keepSubPage) {
    // The canvas must be visible before the talent is filled: _showTalentPanel does nothing while
    // the page is hidden.
    ui().SetVisible(kPage, show && m_curHero);
    if (!show || !m_curHero) return;
    const Hero& hero = *m_curHero;
    const InfoPanels panels = _infoPanelsOf(hero);

    const TextId labels[] = {kTabSkill, kTabAttributes, kTabRunes, kTabHallow};
    for (int index = 0; index < kTabs; ++index) ui().SetTextId(TabPath(index) + ".Label", labels[index]);
    _fillHeroHead(hero);
    // Started for each hero and stopped again in _showInfoPanels when the button is hidden, so
    // this line has to run before that call.
    m_promoteEffect.Restart(kPromoteEffect, ui().In(kLeft).Find("UpgradeCanvs"));
    _fillHeroFigures(hero);
    _fillSkill(hero);
    _showTalentPanel(false, true);
    _fillHallow(hero, panels);
    _showInfoPanels(panels);

    if (keepSubPage) {
        // On a redraw, the other sub-pages are already filled by the calls above; only the runes
        // are drawn separately.
        if (m_subTab == kRuneTab) _showPosyInfo();
    } else {
        ui().SetVisible(kHallow, false);
        // Goes back to the skill first, because _devour_changeTab reads which of the two panels is
        // visible to mark the icon.
        _skillIconClick();
        _devour_changeTab(0);
    }
}

void HeroFrame::_showInfoPanels(const InfoPanels& panels) {
    for (int index = 0; index < kTabs; ++index) {
        ui().SetVisible(TabPath(index), true);
        ui().SetVisible(TabPath(index) + ".Label_1", false);
    }
    // The runes wait for a battle power: their tab is grey and says which under its name.
    const Controls runes = ui().In(TabPath(kRuneTab));
    // Empty once the runes are open, and the label under the tab is then hidden.
    const std::string needs = NeedsToOpen(Way::Runes);
    GreyWhileShut(runes.Root(), Way::Runes);
    runes.SetText("Label_1", needs);
    runes.SetVisible("Label_1", !needs.empty());
    ui().SetVisible("SkillBackImg", false);
    ui().SetVisible("TitleBkgCanvs", false);
    if (m_pTitleLabel) m_pTitleLabel->setVisible(false);
    ui().SetVisible("BackImg", true);

    const Controls promote = ui().In(kLeft).In("UpgradeCanvs");
    promote.SetVisible("", panels.promote != InfoPanels::Promote::Hidden);
    // Stops the effect that _showHeroInfo has just started; for a hidden button it would have
    // nothing to decorate.
    if (panels.promote == InfoPanels::Promote::Hidden) m_promoteEffect.Stop();
    if (panels.promote == InfoPanels::Promote::Awaken) {
        promote.SetTextId("Label", kAwaken);
        // The tag is the only record of what the button offers, and _heroPageClick reads it on a
        // tap. Label and tag must change together.
        promote.Root()->setTag(kOpensAwakening);
    } else if (panels.promote == InfoPanels::Promote::Promote) {
        promote.SetTextId("Label", kPromote);
        promote.Root()->setTag(kOpensPromotion);
    }

    const Controls base = ui().In(kBase);
    // Without a skill record these controls are left untouched, as _fillSkill leaves the texts. A
    // hero that never fights shows its skill without level or upgrade button.
    if (panels.skill) {
        base.SetVisible("SkillInfoCanvs.UpgradeCanvs", panels.fights);
        base.SetVisible("SkillChangeCanvs.SkillInfoCanvs.SkillLvl", panels.fights);
    }
    const Controls talents = base.In("TalentCanvs");
    const bool anyTalent = panels.talent != InfoPanels::Talent::None;
    const bool upgradable = panels.talent == InfoPanels::Talent::Upgradable;
    // Two sets of buttons share the place: two large ones without an upgrade, three with smaller
    // companions when the talent can be upgraded. With no talent both sets are hidden.
    talents.SetVisible("RefreshCanvs", anyTalent && !upgradable);
    talents.SetVisible("MemoryCanvs", anyTalent && !upgradable);
    talents.SetVisible("SmallRefreshCanvs", upgradable);
    talents.SetVisible("UpgradeCanvs", upgradable);
    talents.SetVisible("SmallMemoryCanvs", upgradable);

    using enum InfoPanels::Hallow;
    const Controls top = ui().In(kHallow).In("TopCanvs");
    const bool tip = panels.hallow == OnlyTop || panels.hallow == NeedsAwakening;
    top.SetVisible("InfoCanvs", panels.hallow == Equipped);
    top.SetVisible("TipCanvs_1", panels.hallow == Missing);
    top.SetVisible("TipCanvs_2", tip);
    top.SetVisible("GoHallowCanvs", !tip);

    _placePosts(panels);
}

// The places where the hero stands, each mark with its place's name beside it, one under another from the top; the
// tower, post and totem by their buildings' own names.
void HeroFrame::_placePosts(const InfoPanels& panels) {
    const Controls posts = ui().In(kPosts);
    D_Control* canvas = posts.Root();
    // The canvas sits in a wrap of the same height; both are resized, and a layout that lacks
    // either is left alone.
    D_Control* wrap = canvas ? canvas->GetCanvas() : nullptr;
    if (!canvas || !wrap) return;
    const Hero* hero = m_curHero;
    // An id of 0, a building the player no longer has and a building without a record each give an
    // empty name, and the mark still shows.
    const auto buildingName = [](int id) {
        const Building* building = id != 0 ? GetMainPlayer()->GetBuilding(id) : nullptr;
        const T_BuildInfo* info = building ? building->GetBuildInfo() : nullptr;
        return info ? GetTextInfo(info->NameId) : std::string();
    };
    struct Mark {
        const char* icon;
        const char* name;
        bool shown;
        std::string words;
    };
    const Mark marks[] = {
        {"TowerIconImg", "TowerNameLabel", panels.tower, hero ? buildingName(hero->GetBindBuildingId()) : ""},
        {"SiteIconImg", "SiteNameLabel", panels.site, hero ? buildingName(hero->GetSiteBuildingId()) : ""},
        {"TotemIconImg", "TotemNameLabel", panels.totem, hero ? buildingName(hero->GetTotemBuildingId()) : ""},
        {"SandTableIconImg", "SandTableNameLabel", panels.sandTable, GetTextInfo(kSandTableTeam)},
        {"TeamDefendIconImg", "TeamDefendNameLabel", panels.teamDefend, GetTextInfo(kTeamDungeonLineUp)},
    };
    // The layout's first height holds the word and one line of marks; each further line adds one below it.
    if (m_postsHeight == 0) {
        // Taken from the layout once, before the first resize. Reading it again would take the
        // grown height for the original and add lines on top of it at each redraw.
        m_postsHeight = static_cast<float>(wrap->Height());
        m_postsTop = wrap->getPositionY() + m_postsHeight;
    }
    const float scale = D_UI::Instance()->GetScale();
    const float markSize = kPostMark * scale, line = (kPostMark + kPostGap) * scale;
    const auto lines = static_cast<int>(std::ranges::count_if(marks, &Mark::shown));
    // With three places the box is two lines taller, 2 x (44 + 6) = 100 units before scaling. With
    // one place or none it keeps the layout's height.
    const float height = m_postsHeight + static_cast<float>(std::max(lines - 1, 0)) * line;
    for (D_Control* box : {wrap, canvas}) box->ResetSize(box->Width(), static_cast<int>(height));
    // Positions count upwards from the bottom edge, so the box is lowered by its height to keep
    // its top edge where it was.
    wrap->setPositionY(m_postsTop - height);
    canvas->setPositionY(0);
    const float width = static_cast<float>(canvas->Width());
    if (D_Control* word = posts.Find("PostedLabel")) word->setPositionY(height - static_cast<float>(word->Height()));
    const bool rtl = IsArial();
    // Runs from mark to mark as the upper edge of the next line. At scale 1 the first mark has its
    // lower edge at height - 24 - 44, and the second 50 units below that.
    float top = height - kPostsBelowWord * scale;
    for (const Mark& mark : marks) {
        D_Control* icon = posts.Find(mark.icon);
        auto* name = posts.Find<D_Label>(mark.name);
        if (icon) icon->setVisible(mark.shown);
        if (name) name->setVisible(mark.shown);
        // A hidden place takes no line, so the marks after it move up and leave no gap.
        if (!mark.shown || !icon) continue;
        // Mirrored for a right-to-left layout. In a canvas 300 wide at scale 1 the mark then
        // stands at 256 with the name from 0 to 250; otherwise the mark is at 0 and the name runs
        // from 50 to 300.
        icon->setPosition(rtl ? width - markSize : 0, top - markSize);
        if (name) {
            name->SetText(mark.words);
            name->ResetSize(static_cast<int>(width - line), static_cast<int>(markSize));
            name->setPosition(rtl ? 0 : line, top - markSize);
            name->SetHorizontalAlignment(rtl ? D_TextAlignmentH::Right : D_TextAlignmentH::Left);
        }
        top -= line;
    }
    posts.SetVisible("PostedLabel", panels.posted());
    if (panels.posted()) {
        posts.SetText("TipLabel", "");
    } else {
        posts.SetTextId("TipLabel", kNotPosted);
    }
}

void HeroFrame::_fillHeroHead(const Hero& hero) {
    const T_HeroInfo& info = *hero.GetHeroInfo();
    const Controls left = ui().In(kLeft);
    if (auto* head = left.FindOptional<D_HeroHeadItem>("HeadCanvs")) {
        head->SetHero(&hero);
        head->SetStar(info.Star);
        head->SetName(GetTextInfo(info.NameID).c_str());
        head->SetLevelCanvasVisible(true);
        head->SetNameCanvasVisible(true);
        head->SetStarCanvasVisible(true);
        head->SetCareerCanvasVisible(false);
    }
    left.SetImage("LockImg", hero.IsLocked() ? "ui/res/hero/hero_lock.png" : "ui/res/hero/hero_unlock.png");

    StaticDB& db = *StaticDB::Instance();
    // A level whose threshold is 0 counts as the last one, and LevelSpanOf then shows a full bar
    // and does not use that threshold.
    const LevelSpan span = LevelSpanOf(
        hero.GetLvl(), hero.GetExp(), db.GetHeroUpgradeExp(info.Id, static_cast<uint8_t>(hero.GetLvl())) == 0,
        [&](int k) { return static_cast<int>(db.GetHeroUpgradeExp(info.Id, static_cast<uint8_t>(k))); });
    const Controls exp = left.In("AtrCanvs.AtrCanvs_1");
    exp.SetText("ExpNumLabel", Format("%d/%d", Grouped{span.progress}, Grouped{span.span}));
    exp.SetProgress("ProgressExp", span.progress, span.span);
}

void HeroFrame::_fillHeroFigures(const Hero& hero) {
    const T_HeroInfo& info = *hero.GetHeroInfo();
    // The jewels' share is added for display only; the hero's own values are not changed.
    const JewelBonus bonus = JewelBonusOf(hero);
    const Controls figures = ui().In(kAtr).In("AtrCanvs_2");
    figures.SetCount("AtkNumLabel", hero.GetAttack() + bonus.attack);
    figures.SetCount("HpNumLabel", hero.GetMaxHP() + bonus.hp);
    figures.SetText("AtkSpeedNumLabel", AttackSpeedText(info));
    figures.SetText("MoveSpeedNumLabel", MoveSpeedText(info));

    ShowMinorFigures(ui().In(kAtr).In("BottomCanvs"), info);
}

void HeroFrame::_fillSkill(const Hero& hero) {
    const T_HeroInfo& info = *hero.GetHeroInfo();
    StaticDB& db = *StaticDB::Instance();
    const T_SkillInfo* skill = db.GetSkillInfo(hero.GetSkillID());
    // Without a record the texts of the hero shown before remain, so _infoPanelsOf makes the same
    // lookup for panels.skill.
    if (!skill) return;
    const Controls base = ui().In(kBase);
    const int count = HeroSkillLevelCount();
    base.SetImage("SkillChangeCanvs.SkillInfoCanvs.IconImg", skill->Icon);
    base.SetTextId("SkillInfoCanvs.NameLabel", skill->NameId);
    base.SetTextId("SkillInfoCanvs.CommentLabel", skill->TextId);
    base.SetText("SkillChangeCanvs.SkillInfoCanvs.SkillLvl", Format("%d/%d", static_cast<int>(skill->Lvl), count));
    const int level = hero.GetSkillLvl();
    // Here the last level is known from the number of skill levels in the table, not from a
    // threshold of 0 as for the hero's level.
    const LevelSpan span = LevelSpanOf(level, static_cast<int>(hero.GetSkillExp()), level >= count, [&](int k) {
        return static_cast<int>(db.GetHeroSkillUpgradeExp(info.Id, static_cast<uint8_t>(k)));
    });
    base.SetProgress("SkillInfoCanvs.ProgressExp", span.progress, span.span);
    base.SetText("SkillInfoCanvs.ExpNumLabel", Format("%d/%d", Grouped{span.progress}, Grouped{span.span}));
}

// Writes contents only; which of the canvases is seen is set by _showInfoPanels from the same
// panels.
void HeroFrame::_fillHallow(const Hero& hero, const InfoPanels& panels) {
    const Controls top = ui().In(kHallow).In("TopCanvs");
    switch (const InfoPanels::Hallow hallow = panels.hallow) {
        using enum InfoPanels::Hallow;
        case OnlyTop:
        case NeedsAwakening:
            top.SetText("TipCanvs_2.Tip_1", "");
            top.SetTextId("TipCanvs_2.Tip_2", hallow == OnlyTop ? kHallowOnlyTop : kHallowNeedsAwakening);
            return;
        case Missing: return;
        case Equipped: {
            StaticDB& db = *StaticDB::Instance();
            // Dereferenced without a test because _infoPanelsOf sets Equipped only after it has
            // found both records.
            const T_Hallow& kind = *db.GetHallowInfoByEqpt(hero.GetHallowId());
            const HallowEquipment& slot = *db.GetHallowEqptInfo(hero.GetHallowId());
            top.SetImage("InfoCanvs.IconImg", kind.Icon);
            top.SetText("InfoCanvs.NameLabel",
                        Format("%s Lv %d", GetTextInfo(kind.NameId), static_cast<int>(slot.Level)));
            top.SetTextId("InfoCanvs.CommentLabel", slot.Desc);
            return;
        }
    }
}

void HeroFrame::SetRefreshTalentMark() {
    // Remembers to open the talent window again at the next ShowFrame, unless that window is on
    // screen already.
    m_reopenTalentRefresh = !IsShown(HeroTalentRefreshFrame::m_pThis);
}

void HeroFrame::ShowFrame(int flag) {
    FormBase::ShowFrame(flag);
    // The mark is taken back before the other tests, so it serves for one ShowFrame even when
    // there is no hero to open the window for.
    if (!std::exchange(m_reopenTalentRefresh, false) || !m_curHero || IsShown(HeroTalentRefreshFrame::m_pThis)) return;
    HeroTalentRefreshFrame::Instance()->Show(static_cast<int>(m_curHero->GetID()));
}

void HeroFrame::RefreshHeroTalent() {
    // Plays the effects of a new talent. The talent is looked up even for a hero that never
    // fights, unlike in the normal drawing.
    _showTalentPanel(true, false);
}

void HeroFrame::_showTalentPanel(bool playEffects, bool emptyForUnFight) {
    for (EffectSlot& effect : m_talentEffects) effect.Stop();
    // The effects are stopped before this test, so they end even when the page is hidden and
    // nothing is drawn.
    if (!m_curHero || !ui().Find(kPage)->isVisible()) return;
    const bool unFight = m_curHero->GetHeroInfo()->UnFight;
    const T_SkillInfo* talent =
        emptyForUnFight && unFight ? nullptr : StaticDB::Instance()->GetSkillInfo(m_curHero->GetTalentSkillId());
    const Controls base = ui().In(kBase);
    D_Control* skillIcon = base.Find("SkillChangeCanvs.SkillInfoCanvs");
    // The talent panel may still be open from the hero shown before. The view therefore goes back
    // to the skill, and the old texts and picture are cleared.
    if (!talent) {
        skillIcon->setVisible(true);
        _markSkillIcon(0);
        base.SetVisible("TalentCanvs", false);
        base.SetVisible("SkillInfoCanvs", true);
        base.SetVisible("SkillChangeCanvs.TalentCanvs", false);
        base.SetTextId("InfoBkg.SelectNameLabel", kSkillChosen);
        base.SetImage("SkillChangeCanvs.TalentCanvs.IconImg", "");
        for (const char* label : {"TalentCanvs.NameLabel", "TalentCanvs.CommentLabel", "TalentCanvs.TipLabel",
                                  "SkillChangeCanvs.TalentCanvs.SkillLvl"})
            base.SetText(label, "");
        return;
    }
    skillIcon->setVisible(true);
    base.SetVisible("SkillChangeCanvs.TalentCanvs", true);
    base.SetImage("SkillChangeCanvs.TalentCanvs.IconImg", talent->Icon);
    base.SetTextId("TalentCanvs.NameLabel", talent->NameId);
    base.SetTextId("TalentCanvs.CommentLabel", talent->TextId);
    base.SetTextId("TalentCanvs.TipLabel", kTalentTip);
    // Gives the highest level of the talent's line; a talent without a record shows 0 as the
    // highest.
    const T_TalentInfo* line = StaticDB::Instance()->GetTalentInfo(m_curHero->GetTalentID());
    base.SetText("SkillChangeCanvs.TalentCanvs.SkillLvl",
                 Format("%d/%d", static_cast<int>(talent->Lvl),
                        static_cast<int>(line ? StaticDB::Instance()->GetTalentMaxLvl(line->Mark) : 0)));
    if (playEffects) {
        D_Control* icon = base.Find("SkillChangeCanvs.TalentCanvs.IconImg");
        // One slot for each id in kTalentEffectIds, all on the talent's icon; the two arrays and
        // this count must change together.
        for (int index = 0; index < 3; ++index) m_talentEffects[index].Start(kTalentEffectIds[index], icon);
    }
}

// 0 marks the skill and 1 the talent; another value clears both marks.
void HeroFrame::_markSkillIcon(int which) {
    const Controls change = ui().In(kBase).In("SkillChangeCanvs");
    change.SetVisible("SkillInfoCanvs.SelSkillCanvs", which == 0);
    change.SetVisible("TalentCanvs.SelTalentCanvs", which == 1);
}

// Also called by _showHeroInfo to open a hero on its skill, so the click sound is left to
// _heroPageClick.
void HeroFrame::_skillIconClick() {
    const Controls base = ui().In(kBase);
    base.SetVisible("TalentCanvs", false);
    base.SetVisible("SkillInfoCanvs", true);
    base.SetTextId("InfoBkg.SelectNameLabel", kSkillChosen);
    _markSkillIcon(0);
}

void HeroFrame::_talentIconClick() {
    // A hero that never fights has no talent panel to switch to, so the tap is ignored.
    if (!m_curHero || m_curHero->GetHeroInfo()->UnFight) return;
    const Controls base = ui().In(kBase);
    base.SetVisible("TalentCanvs", true);
    base.SetVisible("SkillInfoCanvs", false);
    base.SetTextId("InfoBkg.SelectNameLabel", kTalentChosen);
    _markSkillIcon(1);
}

void HeroFrame::_heroPageClick(D_Control* sender) {
    PlayClick();
    if (!m_curHero) return;
    const int heroId = static_cast<int>(m_curHero->GetID());
    const std::string& name = sender->GetName();
    const Controls left = ui().In(kLeft);
    const Controls base = ui().In(kBase);
    // Three buttons are named UpgradeCanvs: for the skill, for promotion and for the talent. They
    // are told apart by control; the names below are distinct enough to compare as text.
    if (sender == base.Find("SkillInfoCanvs.UpgradeCanvs")) {
        HeroHandleFrame::Instance()->SetDevourEnterWay(0);
        SetDevourEnterWay(0);
        return ChangeTab(E_HeroFrameTab_Devour, false);
    }
    if (sender == left.Find("UpgradeCanvs")) {
        if (sender->getTag() == kOpensPromotion) return ChangeTab(E_HeroFrameTab_Promotion, false);
        if (sender->getTag() == kOpensAwakening) HeroAwakeFrame::Instance()->Show(m_curHero);
        return;
    }
    if (sender == base.Find("SkillChangeCanvs.SkillInfoCanvs.IconImg")) return _skillIconClick();
    if (sender == base.Find("SkillChangeCanvs.TalentCanvs.IconImg")) return _talentIconClick();
    if (name == "RefreshCanvs" || name == "SmallRefreshCanvs") return HeroTalentRefreshFrame::Instance()->Show(heroId);
    if (sender == base.Find("TalentCanvs.UpgradeCanvs"))
        return HeroTalentUpgradeFrame::Instance()->Show(heroId, nullptr);
    if (name == "SmallMemoryCanvs" || name == "MemoryCanvs") return HeroTalentHistoryFrame::Instance()->Show(heroId);
    if (name == "AddExpCanvs") return HeroHandleFrame::Instance()->goShow(heroId, 0);
    if (name == "CanvasGoEqui") {
        // The same gate that greys the button in _devour_changeTab; a refusal leaves the hero page
        // open.
        if (!PassOrRefuse(Way::Gear)) return;
        return HeroEquipmentDetailFrame::Instance()->Show(heroId);
    }
    if (name == "GoHallowCanvs") return HeroHallowFrame::Instance()->Show(this);
    if (name == "LockImg") return _toggleLock();
    if (name == "SandTableIconImg")
        return CHeroTeamMgr::Instance()->GotoTeamSettingWithHero(EType_Team::SandTable, m_curHero->GetID(), nullptr);
    if (name == "TeamDefendIconImg") return CHeroTeamMgr::Instance()->GotoTeamSetting(EType_Team::TeamDungeon, nullptr);
    // What is left are the marks of tower, site and totem.
    _openPost(sender);
}

void HeroFrame::_openPost(D_Control* icon) {
    const std::string& name = icon->GetName();
    const Hero& hero = *m_curHero;
    // A name that is neither tower nor site counts as the totem. _heroPageClick has already made
    // sure of m_curHero.
    const int id = name == "TowerIconImg"  ? hero.GetBindBuildingId()
                   : name == "SiteIconImg" ? hero.GetSiteBuildingId()
                                           : hero.GetTotemBuildingId();
    // The hero may still name a building that the player's list doesn't hold; the tap then does
    // nothing.
    Building* building = GetMainPlayer()->GetBuilding(id);
    if (!building) return;
    if (name == "TowerIconImg") return HeroTowerFrame::Instance()->Show(building);
    if (name == "SiteIconImg") return HeroSiteFrame::Instance()->Show(building);
    HeroTotemFrame::Instance()->Show(building);
}

void HeroFrame::_switchHero(D_Control*) {
    PlayClick();
    const std::vector<Hero*> heroes = SortedHeroes();
    // The pager has already moved, so this is the page of the new hero. The heroes are sorted
    // afresh, and the test below covers -1 and a list that has become shorter.
    const int page = m_heroPager.GetPage();
    if (page < 0 || page >= std::ssize(heroes)) return;
    _initHero(heroes[page]);
    // Redraws in place, so the player can leaf through the heroes on the same sub-page, such as
    // the attributes or the runes.
    Refresh();
}

void HeroFrame::_toggleLock() {
    Hero& hero = *m_curHero;
    // Locks are kept by account in the local user data; an account without an entry gets an empty
    // one here. The hero's flag, the set and the picture must change together before the file is
    // saved.
    std::set<int>& locked = g_mapUserCasheData[GetMainPlayer()->GetUserId()].lockedHeroes;
    hero.SetLocked(!hero.IsLocked());
    hero.IsLocked() ? (void)locked.insert(static_cast<int>(hero.GetID()))
                    : (void)locked.erase(static_cast<int>(hero.GetID()));
    ui().In(kLeft).SetImage("LockImg", hero.IsLocked() ? "ui/res/hero/hero_lock.png" : "ui/res/hero/hero_unlock.png");
    SaveLocalFile();
}

// ---- Back and close

void HeroFrame::_backClick() {
    PlayClick();
    _stopHeroEffects();
    // The recruit canvas serves more than one page. If its single honor button is visible, back
    // leads to the grid, otherwise to the list of recruit kinds.
    if (ui().Find("HeroRecruiCanvs")->isVisible())
        return ChangeTab(ui().Find("HeroRecruiCanvs.RecruitCanvs.HonorCanvs.HonorOnceCanvs")->isVisible()
                             ? E_HeroFrameTab_Main
                             : E_HeroFrameTab_RecruitList,
                         false);
    // Feeding and promotion are entered from the hero page, so back returns there. From the
    // remaining pages it leads to the grid, which keeps its filter.
    if (m_curTab == E_HeroFrameTab_Devour || m_curTab == E_HeroFrameTab_Promotion)
        return ChangeTab(E_HeroFrameTab_Info, false);
    ChangeTab(E_HeroFrameTab_Main, true);
}

bool HeroFrame::onBackMenuClick() {
    // The feeding page's own back button comes first, as it has its own way back. On the grid both
    // buttons are hidden, and the key falls through to the form.
    if (ui().Find("SkillBackImg")->isVisible()) {
        _devourBackClick();
        return true;
    }
    if (ui().Find("BackImg")->isVisible()) {
        _backClick();
        return true;
    }
    return FormBase::onBackMenuClick();
}

void HeroFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
    if (IsShown(PayAlertFrame::m_pThis)) PayAlertFrame::m_pThis->Close();
    if (GameFrame::m_pThis) GameFrame::m_pThis->RefreshTipBtn(false);
    _stopHeroEffects();
}

void HeroFrame::_doClose() {
    FormBase::_doClose();
    _saveGridOffset();
}
