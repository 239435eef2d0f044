// The feeding page of the hero screen: other heroes are fed to the current one to train its skill.
#include <algorithm>
#include <ranges>

#include "App/Format.h"
#include "App/Xml.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Skill.h"
#include "Data/StaticDB.h"
#include "Data/TableRegistry.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/NetCenter/Hero.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroHandleFrame.h"
#include "UI/Hero/HeroSelectFrame.h"
#include "UI/Hero/SignedFigure.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kTabExpBooks{40075};
constexpr TextId kTabSkillBooks{42079};
constexpr TextId kTabFeeding{42078};
constexpr TextId kFeed{99};
constexpr TextId kQuickAdd{34263};
constexpr TextId kNothingToAdd{34278};
constexpr TextId kSlotsTip{74000};
constexpr TextId kChoiceTip{74001};
constexpr TextId kNoneToFeed{166020};

// _devourInitUI builds this many slots, DevourHeros refuses a longer request, and
// _updateDevorUpgradeBtnStatus takes fewer free slots than this as a sign that something is
// chosen.
constexpr int kSlotCount = 5;
// Counted from 0, like the labels in _devourEnter where kTabFeeding has index 2. The tab controls
// themselves are named from 1.
constexpr int kFeedingTab = 2;
constexpr int kSkillEffect = 10;
constexpr uint16_t kPreciousFodder = 504;
// With a span of 1000 the bar gains 50 a frame, so an empty bar fills in 20 frames.
constexpr double kStepShare = 0.05;  // of a level's span, per frame

constexpr const char* kDevour = "HeroDevourCanvs";
constexpr const char* kSkill = "HeroDevourCanvs.InfoCanvs.SkillCanvs";
constexpr const char* kSlots = "HeroDevourCanvs.InfoCanvs.DevourListBox";
constexpr const char* kCandidates = "HeroDevourCanvs.ChoiceCanvs.HeroListBox";

// The table is opened once and its row count kept for the rest of the run. A table that can't be
// opened counts as 0 rows, and then a hero with a skill record can't be fed, because no level is
// below 0.
int SkillLevelRows() {
    static const int count = [] {
        const XmlDocumentPtr table = OpenDataFile("zt_data/HeroSkillLevels.xml");
        return table ? static_cast<int>(XmlChildren(table->RootElement()).size()) : 0;
    }();
    return count;
}

// Callers test the result, since a control without this child gives them nothing to draw on.
D_HeroHeadItem* HeadIn(D_Control* control) {
    return Controls(control).FindOptional<D_HeroHeadItem>("HeadCanvs");
}

// Candidate cells and feeding slots both carry a hero's ID in their tag, and 0 marks an empty
// slot. The hero is looked up again at each use instead of keeping a pointer, so
// CheckDeleteDevourListBoxHero can notice one that no longer exists.
Hero* HeroOf(const D_Control* control) {
    return control && control->getTag() > 0 ? GetMainPlayer()->GetHeroById(control->getTag()) : nullptr;
}

bool StationedAnywhere(const Hero& hero) {
    return hero.GetSiteBuildingId() > 0 || hero.GetBindBuildingId() > 0 || hero.GetTotemBuildingId() > 0;
}

bool WearsNothing(const Hero& hero) {
    return !hero.HasPosys() && hero.GetJewelryCount() < 1;
}

// Heroes that may be fed: fodder first in its own order, then fighters from the weakest.
std::vector<Hero*> FeedingCandidates(const Hero* fed) {
    std::vector<Hero*> fodder;
    std::vector<Hero*> fighters;
    for (Hero* hero : std::views::values(GetMainPlayer()->GetHeroes())) {
        // These conditions hold for both groups: the fed hero itself, locked heroes and heroes
        // wearing runes or jewelry are left out. Requiring a hero record here lets the code that
        // fills the cells read it without a test.
        if (!hero || hero == fed || !hero->GetHeroInfo() || hero->IsLocked() || !WearsNothing(*hero)) continue;
        if (hero->GetHeroInfo()->UnFight) {
            // Fodder is held back only by a site building, while a fighter must be free of all
            // three building posts and of every team.
            if (hero->GetSiteBuildingId() <= 0) fodder.push_back(hero);
        } else if (!StationedAnywhere(*hero) && !CHeroTeamMgr::Instance()->IsHeroInTeam(EType_Team::Any, hero)) {
            fighters.push_back(hero);
        }
    }
    // Each group is sorted by its own rule, and the stable sort keeps heroes that compare equal in
    // the order they were collected.
    std::ranges::stable_sort(fodder, SortUnFightHero);
    std::ranges::stable_sort(fighters, SortHero);
    // SortHero puts the best fighters first, so they are appended in reverse. Fighters sorted A,
    // B, C end up after the fodder as C, B, A.
    fodder.insert(fodder.end(), fighters.rbegin(), fighters.rend());
    return fodder;
}

// A hero worth more than plain fodder asks the player first.
bool AsksFirst(const Hero& material) {
    // The record is read without a test, which holds for heroes that came through
    // FeedingCandidates. One condition is enough: a level 1 hero with an untrained skill still
    // asks when its quality is the top one, fodder included.
    const T_HeroInfo& info = *material.GetHeroInfo();
    return material.GetLvl() >= 2 || material.GetSkillLvl() >= 2 || info.Quality == kHeroQualityTop ||
           info.Id == kPreciousFodder;
}

}  // namespace

// ---- Showing and hiding

void HeroFrame::_devourInitUI() {
    // This button lies outside the feeding canvas, so hiding that canvas doesn't hide it.
    // _devourEnter and _hideDevourPage switch it separately.
    OverShade(ui().OnClick("SkillBackImg", this, &HeroFrame::_devourBackClick));
    const Controls info = ui().In(kDevour).In("InfoCanvs");
    OverShade(info.OnClick("UpgradeCanvs", this, &HeroFrame::_devourFeedClick));
    OverShade(info.OnClick("QuickAddCanvs", this, &HeroFrame::_devourQuickAdd));
    info.FillList("DevourListBox", kSlotCount, [this](Controls row, int) {
        OverShade(row.OnClick("ItemCanvs", this, &HeroFrame::_clickDevourHeroListEvt));
    });
    ui().SetVisible(kDevour, false);
}

void HeroFrame::_devourSetText() {
    const Controls info = ui().In(kDevour).In("InfoCanvs");
    info.SetTextId("UpgradeCanvs.Label", kFeed);
    info.SetTextId("QuickAddCanvs.Label", kQuickAdd);
    info.SetTextId("SlotsTip", kSlotsTip);
    ui().In(kDevour).SetTextId("ChoiceCanvs.ChoiceTip", kChoiceTip);
    ui().In(kDevour).SetTextId("ChoiceCanvs.ChoiceEmpty", kNoneToFeed);
}

// Draws nothing, only tells whether there is a hero to feed. The page is filled by _devourEnter.
bool HeroFrame::_showDevourPage() {
    return m_curHero != nullptr;
}

// Swaps the screen's title and back button for those of the feeding page, then starts with empty
// slots. The skill bar is set at once, without the run-up that _devourRefresh starts.
void HeroFrame::_devourEnter() {
    ui().SetVisible("BackImg", false);
    ui().SetVisible("SkillBackImg", true);
    ui().SetVisible(kDevour, true);
    ui().SetVisible("TitleBkgCanvs", false);
    if (m_pTitleLabel) m_pTitleLabel->setVisible(false);
    const TextId labels[] = {kTabExpBooks, kTabSkillBooks, kTabFeeding};
    for (int index = 0; index < 3; ++index) {
        const std::string tab = Format("CanvasTab_%d", index + 1);
        ui().SetVisible(tab, true);
        ui().SetTextId(tab + ".Label", labels[index]);
        ui().SetVisible(tab + ".Label_1", false);
        ui().SetGray(tab, false);  // the hero page greys its runes' tab in this place while they are shut
    }
    ui().SetVisible("CanvasTab_4", false);
    _markTab(kFeedingTab);
    _devour_setCurHeroInfo(true);
    // Slots could still hold heroes from an earlier visit. They are emptied before the label and
    // the buttons are worked out, because both read the slots' tags.
    for (D_Control* slot : _devourSlots()) _freeDevourSlot(slot);
    RefreshDevourAddExpLabel();
    _updateDevorUpgradeBtnStatus();
}

// Undoes what _devourEnter changed outside the feeding canvas. The run-up is stopped first, so
// that it doesn't go on writing to a hidden page.
void HeroFrame::_hideDevourPage() {
    _stopDevourAnim();
    m_devourSkillEffect.Stop();
    ui().SetVisible(kDevour, false);
    for (int index = 1; index <= 4; ++index) ui().SetVisible(Format("CanvasTab_%d", index), false);
    ui().SetVisible("SkillBackImg", false);
    ui().SetVisible("TitleBkgCanvs", true);
    if (m_pTitleLabel) m_pTitleLabel->setVisible(true);
}

void HeroFrame::ShowHeroDevour() {
    if (!m_curHero) return;
    ShowFrame(0);
    ChangeTab(E_HeroFrameTab_Devour, false);
}

void HeroFrame::DirectShowHeroDevour(Hero* hero) {
    _showDirectly(hero, E_HeroFrameTab_Devour);
}

// Brings the open page up to date with the hero's new state. The label and buttons come last,
// since they depend on the candidates just listed and on the slots just checked.
void HeroFrame::_devourRefresh() {
    _devour_setCurHeroInfo(false);
    CheckDeleteDevourListBoxHero();
    if (D_Control* icon = ui().Find(std::string(kSkill) + ".SkillImg")) m_devourSkillEffect.Restart(kSkillEffect, icon);
    RefreshDevourAddExpLabel();
    _updateDevorUpgradeBtnStatus();
}

// ---- The candidates and the skill

void HeroFrame::_devour_setCurHeroInfo(bool reset) {
    // Refills the candidates and the fed hero's head, then treats the skill bar by `reset`: true
    // writes the present figures at once, false leaves the shown ones and lets the animation run
    // from them to the new ones.
    if (!m_curHero) return;
    const std::vector<Hero*> candidates = FeedingCandidates(m_curHero);
    ui().FillList(kCandidates, candidates, [this](Controls row, const Hero* hero) {
        D_Control* cell = OverShade(row.OnClick("HeroCanvs", this, &HeroFrame::_clickDevourHeroChoiceList));
        cell->setTag(static_cast<int>(hero->GetID()));
        if (D_HeroHeadItem* head = HeadIn(cell)) {
            head->SetHero(hero);
            head->SetStar(hero->GetHeroInfo()->Star);
            head->SetLevelCanvasVisible(true);
            head->SetStarCanvasVisible(true);
            head->SetCareerCanvasVisible(false);
            head->SetNameCanvasVisible(false);
            // Grey is the mark of a chosen hero and _devourChoose decides by it, so a newly filled
            // cell starts as not chosen.
            head->SetGray(false);
        }
        row.SetText("HeroCanvs.ExpLabel", SignedFigure("+%d", Grouped{_devourValue(hero)}));
    });
    ui().In(kDevour).SetVisible("ChoiceCanvs.ChoiceEmpty", candidates.empty());
    if (D_HeroHeadItem* head = ui().In(kDevour).FindOptional<D_HeroHeadItem>("InfoCanvs.HeroCanvs")) {
        head->SetHero(m_curHero);
        head->SetStar(m_curHero->GetHeroInfo()->Star);
        head->SetLevelCanvasVisible(true);
        head->SetStarCanvasVisible(true);
        head->SetNameCanvasVisible(false);
        head->SetCareerCanvasVisible(false);
    }

    StaticDB& db = *StaticDB::Instance();
    const T_SkillInfo* skill = db.GetSkillInfo(m_curHero->GetSkillID());
    if (!skill) return;
    if (!reset) {
        // The flag keeps the animation from being scheduled twice. A second update during a run
        // needs nothing more, because each frame reads the hero's level and experience afresh.
        if (!std::exchange(m_devourAnimating, true)) schedule(&HeroFrame::_devour_heroUpgradeAnim);
        return;
    }
    const int count = SkillLevelRows();
    const int level = m_curHero->GetSkillLvl();
    const uint16_t baseId = m_curHero->GetHeroInfo()->Id;
    const LevelSpan span = LevelSpanOf(level, static_cast<int>(m_curHero->GetSkillExp()), level >= count, [&](int k) {
        return static_cast<int>(db.GetHeroSkillUpgradeExp(baseId, static_cast<uint8_t>(k)));
    });
    // These three are the starting point of the next run-up, so they must match what is written to
    // the labels below.
    m_devourShownLevel = level;
    m_devourShownProgress = span.progress;
    m_devourShownSpan = span.span;
    const Controls shown = ui().In(kSkill);
    shown.SetImage("SkillImg", skill->Icon);
    // Whole percent, rounded down: 50 of 200 gives 25, 1 of 300 gives 0. An empty span shows an
    // empty bar and avoids a division by zero.
    shown.SetProgress("ProgressExp", span.span > 0 ? span.progress * 100 / span.span : 0, 100);
    shown.SetTextId("SkillName", skill->NameId);
    shown.SetText("ExpNumLabel", Format("%d/%d", Grouped{span.progress}, Grouped{span.span}));
    shown.SetText("SkillLvl", Format("%d/%d", static_cast<int>(skill->Lvl), count));
}

// A null material is worth 0, which lets RefreshDevourAddExpLabel add up the slots without
// skipping the empty ones.
int HeroFrame::_devourValue(const Hero* material) const {
    const T_HeroInfo* info = material ? material->GetHeroInfo() : nullptr;
    if (!info) return 0;
    // Material with the same Mark as the fed hero counts double: an Exp of 150 adds 300.
    const bool sameMark = m_curHero && m_curHero->GetHeroInfo() && info->Mark == m_curHero->GetHeroInfo()->Mark;
    return sameMark ? info->Exp * 2 : info->Exp;
}

std::vector<D_Control*> HeroFrame::_devourSlots() const {
    std::vector<D_Control*> slots;
    auto* list = ui().FindOptional<D_ListBox>(kSlots);
    for (int row = 0; list && row < list->Count(); ++row)
        slots.push_back(Controls(static_cast<D_Control*>(list->Data(row))).Find("ItemCanvs"));
    return slots;
}

std::vector<D_Control*> HeroFrame::_devourCandidates() const {
    std::vector<D_Control*> cells;
    auto* list = ui().FindOptional<D_ListBox>(kCandidates);
    for (int row = 0; list && row < list->Count(); ++row)
        cells.push_back(Controls(static_cast<D_Control*>(list->Data(row))).Find("HeroCanvs"));
    return cells;
}

// ---- Choosing

void HeroFrame::_clickDevourHeroChoiceList(D_Control* cell) {
    ClickDevourHeroChoiceList(cell, false);
}

// The tap serves both ways: it chooses a plain cell and gives back a grey one. `forced` skips the
// drag test, for choices made by code and not by a finger on the list.
void HeroFrame::ClickDevourHeroChoiceList(D_Control* cell, bool forced) {
    auto* list = ui().Find<D_ListBox>(kCandidates);
    if (!forced && list->IsDragged()) return;
    if (!HeroOf(cell)) return;
    PlayClick();
    _devourChoose(cell);
    RefreshDevourAddExpLabel();
    _updateDevorUpgradeBtnStatus();
}

// The cell's greyness tells which way to go. A chosen hero is recorded twice, as the grey of its
// cell and as the tag of its slot, and both must change together.
void HeroFrame::_devourChoose(D_Control* cell) {
    D_HeroHeadItem* head = HeadIn(cell);
    Hero* hero = HeroOf(cell);
    if (!head || !hero) return;
    const std::vector<D_Control*> slots = _devourSlots();
    if (!head->IsGray()) {
        // The first free slot is taken. When all are full the tap does nothing and the cell stays
        // plain.
        const auto free = std::ranges::find_if(slots, [](const D_Control* slot) { return slot->getTag() < 1; });
        if (free == slots.end()) return;
        (*free)->setTag(cell->getTag());
        Controls(*free).SetVisible("BkImg", false);
        if (D_HeroHeadItem* slotHead = HeadIn(*free)) {
            slotHead->setVisible(true);
            slotHead->SetHero(hero);
            slotHead->SetStar(hero->GetHeroInfo()->Star);
            slotHead->SetLevelCanvasVisible(true);
            slotHead->SetStarCanvasVisible(true);
            slotHead->SetNameCanvasVisible(false);
            slotHead->SetCareerCanvasVisible(false);
        }
        head->SetGray(true);
        return;
    }
    // The slot is found by the hero's ID, so a hero can be taken back whatever slot it landed in.
    // The other slots don't move up, and the gap is the first to be filled again.
    const auto held =
        std::ranges::find_if(slots, [&](const D_Control* slot) { return slot->getTag() == cell->getTag(); });
    if (held != slots.end()) _freeDevourSlot(*held);
    head->SetGray(false);
}

// Taking a hero back from its slot is refused while the skill bar is running up.
void HeroFrame::_clickDevourHeroListEvt(D_Control* slot) {
    if (m_devourAnimating || ui().Find<D_ListBox>(kSlots)->IsDragged()) return;
    PlayClick();
    if (!HeroOf(slot)) return;
    // The hero's cell among the candidates has to lose its grey too, or the next tap on it would
    // be read as giving the hero back instead of choosing it.
    for (D_Control* cell : _devourCandidates()) {
        if (cell->getTag() != slot->getTag()) continue;
        if (D_HeroHeadItem* head = HeadIn(cell)) head->SetGray(false);
    }
    _freeDevourSlot(slot);
    RefreshDevourAddExpLabel();
    _updateDevorUpgradeBtnStatus();
}

// Clearing the tag is what makes the slot free for the other methods; the rest only restores its
// empty look.
void HeroFrame::_freeDevourSlot(D_Control* slot) {
    slot->setTag(0);
    Controls(slot).SetVisible("BkImg", true);
    if (D_HeroHeadItem* head = HeadIn(slot)) {
        head->ClearItem();
        head->setVisible(false);
    }
}

// Fills the free slots from the top of the candidate list, so fodder goes in before fighters and
// the weakest fighters before stronger ones.
void HeroFrame::_devourQuickAdd() {
    PlayClick();
    const std::vector<D_Control*> cells = _devourCandidates();
    // With 2 free slots and 7 candidates, at most 2 are picked.
    const int limit = std::min(GetDevourEmptyPosCount(), static_cast<int>(cells.size()));
    std::vector<D_Control*> taken;
    for (D_Control* cell : cells) {
        if (std::ssize(taken) >= limit) break;
        const D_HeroHeadItem* head = HeadIn(cell);
        const Hero* hero = HeroOf(cell);
        // Only heroes still at level 1 are picked. Fodder of any quality qualifies, a fighter only
        // below the top quality.
        if (!head || head->IsGray() || !hero || hero->GetLvl() != 1) continue;
        if (hero->GetHeroInfo()->UnFight || hero->GetHeroInfo()->Quality < kHeroQualityTop) taken.push_back(cell);
    }
    // The picks go through the same path as a tap, which keeps slots, grey marks, label and
    // buttons in step.
    for (D_Control* cell : taken) ClickDevourHeroChoiceList(cell, true);
    if (taken.empty() && !cells.empty()) Toast(kNothingToAdd);
}

int HeroFrame::GetDevourEmptyPosCount() const {
    return static_cast<int>(
        std::ranges::count_if(_devourSlots(), [](const D_Control* slot) { return slot->getTag() < 1; }));
}

void HeroFrame::RefreshDevourAddExpLabel() {
    int total = 0;
    for (const D_Control* slot : _devourSlots()) total += _devourValue(HeroOf(slot));
    ui().In(kSkill).SetText("ExpAddNumLabel", SignedFigure("+%d", Grouped{total}));
}

// Frees slots whose hero the player no longer has, for example one that has just been fed away.
void HeroFrame::CheckDeleteDevourListBoxHero() {
    for (D_Control* slot : _devourSlots()) {
        if (slot->getTag() > 0 && !HeroOf(slot)) _freeDevourSlot(slot);
    }
}

// Must run after each change of slots or candidates, since the buttons don't follow them on their
// own.
void HeroFrame::_updateDevorUpgradeBtnStatus() {
    const Controls info = ui().In(kDevour).In("InfoCanvs");
    const bool anyChosen = GetDevourEmptyPosCount() < kSlotCount;
    const T_SkillInfo* skill = m_curHero ? StaticDB::Instance()->GetSkillInfo(m_curHero->GetSkillID()) : nullptr;
    // A hero without a skill record isn't held back here; one whose skill has reached the last
    // level is.
    const bool canGrow = !skill || skill->Lvl < SkillLevelRows();
    const bool feed = anyChosen && canGrow && m_curHero;
    info.SetEnabled("UpgradeCanvs", feed);
    info.SetGray("UpgradeCanvs.BkgImg", !feed);
    const std::vector<D_Control*> cells = _devourCandidates();
    // Quick add needs a free slot and at least one candidate that isn't grey. It doesn't look at
    // level or quality, so a tap may still end in the kNothingToAdd message.
    const bool quick = GetDevourEmptyPosCount() > 0 && std::ranges::any_of(cells, [](D_Control* cell) {
                           const D_HeroHeadItem* head = HeadIn(cell);
                           return head && !head->IsGray();
                       });
    info.SetEnabled("QuickAddCanvs", quick);
    info.SetGray("QuickAddCanvs.BkgImg", !quick);
}

// ---- Feeding

void HeroFrame::_devourFeedClick() {
    PlayClick();
    // The request is gathered in a member so that it outlives this call: when the player is asked
    // first, the screen closes and DevourHeros later reads the same list.
    m_devourRequest.clear();
    bool asks = false;
    for (const D_Control* slot : _devourSlots()) {
        if (slot->getTag() < 1) continue;
        m_devourRequest.push_back(static_cast<uint32_t>(slot->getTag()));
        if (const Hero* hero = HeroOf(slot); hero && AsksFirst(*hero)) asks = true;
    }
    if (!asks) return DevourHeros();
    Close(false);
    AlertFrame::Instance()->Show(E_AlertType::DevourHeroes);
}

void HeroFrame::DevourHeros() {
    if (m_devourRequest.empty() || m_devourRequest.size() > kSlotCount || !m_curHero) return;
    // The slots are emptied before any answer arrives, so the same heroes can't be sent by a
    // second tap.
    for (D_Control* slot : _devourSlots()) _freeDevourSlot(slot);
    ui().In(kSkill).SetText("ExpAddNumLabel", "+0");
    RequestUpgradeHero(m_curHero->GetID(), m_devourRequest);
    m_devourRequest.clear();
}

// Sends what lies in the slots without the question that _devourFeedClick may ask.
void HeroFrame::DevourHerosGuide() {
    m_devourRequest.clear();
    for (const D_Control* slot : _devourSlots())
        if (slot->getTag() >= 1) m_devourRequest.push_back(static_cast<uint32_t>(slot->getTag()));
    DevourHeros();
}

// ---- The skill bar running up

void HeroFrame::_devour_heroUpgradeAnim(float) {
    // Runs once a frame and moves the shown level, progress and span towards the hero's real ones.
    // Lower levels are filled to the end one by one; on the real level the bar stops at the hero's
    // experience.
    if (!m_curHero) return _stopDevourAnim();
    StaticDB& db = *StaticDB::Instance();
    const uint16_t baseId = m_curHero->GetHeroInfo()->Id;
    const auto threshold = [&](int k) {
        // Level 1 starts at 0 experience, so anything below the first threshold counts as 0 and
        // the differences below work for level 1 too.
        return k < 1 ? 0 : static_cast<int>(db.GetHeroSkillUpgradeExp(baseId, static_cast<uint8_t>(k)));
    };
    const int count = SkillLevelRows();
    const int actual = m_curHero->GetSkillLvl();
    int& level = m_devourShownLevel;
    int& progress = m_devourShownProgress;
    int& span = m_devourShownSpan;
    // The sum is cut to a whole number, so with a span under 20 the step may add nothing. Taking
    // at least progress + 1 where it is used keeps the bar moving.
    const auto step = [&](int limit) { return std::min(limit, static_cast<int>(progress + kStepShare * span)); };
    if (level < actual) {
        if (progress >= span) {
            ++level;
            if (level >= count || count == 0) {
                // The last level has no span of its own, so the bar stays full with the span of
                // the level before. With 10 levels, reaching 10 shows threshold(9) - threshold(8).
                progress = span = threshold(level - 1) - threshold(level - 2);
            } else {
                progress = 0;
                // If level 1 ends at 100 and level 2 at 300, arriving at level 2 starts an empty
                // bar with a span of 200.
                span = threshold(level) - threshold(level - 1);
            }
        } else {
            progress = std::max(step(span), progress + 1);
        }
    } else {
        const int exp = static_cast<int>(m_curHero->GetSkillExp());
        // Experience is counted from the start, so the part spent on earlier levels is taken off:
        // 350 at level 3, with level 2 ending at 300, leaves 50. The limit to the span keeps the
        // bar from running past its end.
        const int target = std::min(actual < 2 ? exp : exp - threshold(actual - 1), span);
        if (progress >= target) {
            _stopDevourAnim();
        } else {
            progress = std::max(step(target), progress + 1);
        }
    }
    const Controls shown = ui().In(kSkill);
    shown.SetProgress("ProgressExp", span > 0 ? progress * 100 / span : 0, 100);
    shown.SetText("ExpNumLabel", Format("%d/%d", Grouped{progress}, Grouped{span}));
    shown.SetText("SkillLvl", Format("%d/%d", level, count));
    RefreshDevourAddExpLabel();
}

void HeroFrame::_stopDevourAnim() {
    // Can be called at any time: it does nothing when no run-up is on.
    if (!std::exchange(m_devourAnimating, false)) return;
    unschedule(&HeroFrame::_devour_heroUpgradeAnim);
}

// ---- Back

void HeroFrame::_devourBackClick() {
    PlayClick();
    // The way back follows how the page was entered, as set by SetDevourEnterWay. Values other
    // than 0 and 1 leave the page open.
    if (m_devourEnterWay == 0) return ChangeTab(E_HeroFrameTab_Info, false);
    if (m_devourEnterWay == 1) HeroSelectFrame::Instance()->goShow(1);
}
