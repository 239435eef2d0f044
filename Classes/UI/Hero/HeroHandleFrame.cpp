/*
 * Spends items to raise a hero's level or skill, and offers the promotion once the hero stands at
 * the top level of his record. Opening resets the choice, and _initData then fetches the hero,
 * seeds m_choice with every usable item at count zero and draws the panel, the button and the
 * lower area. Each tap on an item goes through refreshOneChoice, which keeps m_choice, m_addedExp
 * and the previewed bar in step. Sending empties the choice at once, and the Resp methods redraw
 * from a freshly fetched hero when an answer comes. m_tab decides throughout whether hero
 * experience or skill experience is counted.
 */
#include "UI/Hero/HeroHandleFrame.h"

#include <algorithm>
#include <cmath>

#include "App/Format.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Item.h"
#include "Data/Records/Skill.h"
#include "Data/StaticDB.h"
#include "Model/CItemMgr.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/NetCenter/Hero.h"
#include "Net/NetCenter/Item.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroSelectFrame.h"
#include "UI/Hero/SignedFigure.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_Types.h"
#include "UIKit/FrameManager.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/Prices.h"

namespace {

// Indexed by tab, so the order must follow kExpTab, kSkillTab and kFeedingTab.
constexpr TextId kTabLabels[] = {TextId{40075}, TextId{42079}, TextId{42078}};
constexpr TextId kUseBooks{40075};
constexpr TextId kTrainSkill{99};
constexpr TextId kLevel{196};
constexpr TextId kConsume{34122};
// What each requirement of the promotion is, before its icon: the gold is paid, the honour and the stars are only held.
constexpr TextId kGoldName{173918};
constexpr TextId kHonourName{173919};
constexpr TextId kCampaignStars{173917};
constexpr TextId kPromote{1805};
constexpr TextId kLevelReached{40078};
constexpr TextId kChosenReachTheTop{173916};
constexpr TextId kNoMoreBooks{40082};
constexpr TextId kUnmet{31229};
// RefreshChoiceMatter takes entry 1 for the skill tab and entry 0 for any other.
constexpr TextId kNoBooks[] = {TextId{169200}, TextId{169201}};  // by tab, with where they are found
// Said in the chosen books' place while the hero waits at the highest level before the promotion: without experience
// past it, and with what is kept of it for the promotion.
constexpr TextId kWaitsForPromotion{173914};
constexpr TextId kKeptForPromotion{173915};

constexpr int kExpTab = 0;
constexpr int kSkillTab = 1;
constexpr int kFeedingTab = 2;
constexpr int kTabs = 3;
// Both the number of cells drawn for the choice and the number of different items that _addBook
// lets into it.
constexpr int kChosenCells = 3;
// Caps the entries of one request. The choice holds at most three kinds, so this limit is not
// reached by tapping.
constexpr int kMostBooksSent = 5;
constexpr int kUseExpBooks = 1;
constexpr int kUseSkillBooks = 4;
constexpr uint8_t kBookGroup = 0;
constexpr uint8_t kCardGroup = 4;
constexpr int kDearBook = 2;  // books of a higher quality ask first
constexpr int kCellStyle = 7;
constexpr int kUseEffect = 10;
constexpr int kStarEffects[] = {17, 18};
constexpr int kPromoteEffect = 91;
// These two are stored as the promotion button's tag by _showPromotion and read back by
// _promotionClick.
constexpr int kMet = 0;
constexpr int kUnmetTag = -1;
constexpr int kFastStep = 10;
constexpr int kFastThreshold = 30;

constexpr const char* kInfo = "HeroDevourCanvs.InfoCanvs";
constexpr const char* kSkill = "HeroDevourCanvs.InfoCanvs.SkillCanvs";
constexpr const char* kChosen = "HeroDevourCanvs.InfoCanvs.DevourListBox";
constexpr const char* kBookList = "HeroDevourCanvs.ChoiceCanvs.BookListBox";
constexpr const char* kPromotion = "HeroDevourCanvs.PromotionCanvs";

// Tabs count from 0 in code and from 1 in the layout: index 0 gives "CanvasTab_1".
std::string TabPath(int index) {
    return Format("CanvasTab_%d", index + 1);
}

// Any tab other than the skill tab falls back to experience books.
enumITEM_LOGICTYPE LogicOf(int tab) {
    return tab == kSkillTab ? enumITEM_LOGICTYPE::SkillBooks : enumITEM_LOGICTYPE::ExpBooks;
}

int Held(uint16_t itemId) {
    return CItemMgr::Instance()->GetItemNumByID(itemId);
}

// Hero-exchange items first, the lower quality first; then the rest by quality and id.
bool refresh_choice_matter_callback(const T_ItemInfo* first, const T_ItemInfo* second) {
    const bool a = first->ItemType == 1;
    const bool b = second->ItemType == 1;
    if (a != b) return a;
    if (first->Quality != second->Quality) return first->Quality < second->Quality;
    // Two hero-exchange items of equal quality compare as equal in both directions, so the stable
    // sort in _books leaves them in the order of the item data.
    return !a && first->Id < second->Id;
}

// A third of the rest while 30 or more remain, then ten at a time.
int FastStep(int rest) {
    // With 90 left the step is 30, with 30 left it is 10, and with 29 left it is 10 again. The
    // result can exceed what remains when fewer than ten are left, so callers must cap it: 4 left
    // still gives 10.
    return rest < kFastThreshold ? kFastStep : rest / 3;
}

}  // namespace

HeroHandleFrame* HeroHandleFrame::m_pThis = nullptr;

HeroHandleFrame* HeroHandleFrame::Instance() {
    return GlobalFrame(m_pThis);
}

HeroHandleFrame::HeroHandleFrame() : FormBase("HeroBook.xml", {.centered = true, .mutex = true}) {}

// ---- Showing

void HeroHandleFrame::_reset(int heroId, int tab) {
    // Only the request and the choice are reset. m_hero and m_drawnTab keep their old values until
    // _initData runs, so nothing should rely on m_hero matching m_heroId in between.
    m_heroId = heroId;
    m_tab = tab;
    m_choice.clear();
    m_cellOf.clear();
    m_addedExp = 0;
    m_levelsGained = 0;
}

// The state is set before Show so that whatever drawing follows already sees the new hero and tab.
void HeroHandleFrame::goShow(int heroId, int tab) {
    _reset(heroId, tab);
    Show();
}

// Unlike goShow, this leaves a form that is already shown alone: the state is reset, but nothing
// is redrawn from here.
void HeroHandleFrame::DirectGoShow(int heroId, int tab) {
    _reset(heroId, tab);
    if (!IsShow()) Show();
}

void HeroHandleFrame::_initUI() {
    FormBase::_initUI();
    OverShade(ui().OnClick("BackImg", this, &HeroHandleFrame::_backClick));
    for (int index = 0; index < kTabs; ++index)
        OverShade(ui().OnClick(TabPath(index), this, &HeroHandleFrame::_tabBtnClick, index));
    OverShade(ui().OnClick(std::string(kInfo) + ".UpgradeCanvs", this, &HeroHandleFrame::_useClick));
    OverShade(ui().OnClick(std::string(kPromotion) + ".BtnPromotion", this, &HeroHandleFrame::_promotionClick));
    ui().SetVisible("TitleBkgCanvs", false);
}

void HeroHandleFrame::_setText() {
    for (int index = 0; index < kTabs; ++index) ui().SetTextId(TabPath(index) + ".Label", kTabLabels[index]);
    ui().SetTextId(std::string(kSkill) + ".SkillName", kLevel);
    const Controls promotion = ui().In(kPromotion);
    promotion.SetTextId("Consume", kConsume);
    promotion.SetTextId("MoneyName", kGoldName);
    promotion.SetTextId("HonorName", kHonourName);
    promotion.SetTextId("StarName", kCampaignStars);
    promotion.SetTextId("BtnPromotion.Label", kPromote);
}

// The order matters: the hero is fetched first because _isItemValid refuses every book without
// one, and m_choice is filled before the button and the cells are drawn from it.
void HeroHandleFrame::_initData() {
    _stopEffects();
    m_hero = GetMainPlayer()->GetHeroById(m_heroId);
    _drawTabs();
    // The cells are made once per opening or tab change and then reused; refreshSelectMatter only
    // refills them and changes their tags.
    ui().FillList(kChosen, kChosenCells, [this](Controls row, int) {
        OverShade(row.OnClick("ItemCanvs", this, &HeroHandleFrame::btnCancleBookClick));
        row.On(D_UI_EvtType::KeptPressed, "ItemCanvs", this, &HeroHandleFrame::btnCancleBookKeep);
    });
    // Every usable item gets an entry at count zero, because _addBook ignores an item that has no
    // entry. A count of zero therefore means not chosen.
    m_choice.clear();
    for (const T_ItemInfo* book : CItemMgr::GetDBItemsByType(LogicOf(m_tab))) {
        if (!book) break;
        if (_isItemValid(book)) m_choice.push_back({book->Id, 0});
    }
    // Records the tab now on screen. _tabBtnClick compares against it to ignore a tap on the open
    // tab, and _useClick reads it before asking about dear books.
    m_drawnTab = m_tab;
    ShowHeroInfo();
    _updateBtnUpgradeUI();
    _refreshBottomUI();
    refreshSelectMatter();
}

void HeroHandleFrame::_drawTabs() {
    for (int index = 0; index < kTabs; ++index) {
        const Controls tab = ui().In(TabPath(index));
        // The control's tag is compared, not the loop index. _tabBtnClick reads the same tag, so
        // highlighting and switching agree on which tab is which.
        const bool chosen = tab.Root()->getTag() == m_tab;
        tab.SetVisible("ImgSelected", chosen);
        tab.SetVisible("Img", !chosen);
        tab.SetStyle("Label", chosen ? LabelUtils::kSelectedTabStyle : LabelUtils::kPlainTabStyle);
        PlaceTabCaption(tab);  // as the hero screen's tabs, which these take over from
    }
}

void HeroHandleFrame::_stopEffects() {
    for (EffectSlot& effect : m_promotionEffects) effect.Stop();
    m_useEffect.Stop();
}

// ---- Books

int HeroHandleFrame::_bookValue(const T_ItemInfo& book) const {
    // Worth of one item in experience. Outside the skill tab it is the item's own figure. On the
    // skill tab a book gives its figure and a hero card gives that hero's Exp, doubled when both
    // heroes share the same Mark: a card with Exp 50 gives 100 for a match and 50 otherwise. Zero
    // means the item gives nothing here.
    if (m_tab != kSkillTab) return book.Data;
    if (book.TypeId == kBookGroup) return book.Data;
    if (book.TypeId != kCardGroup) return 0;
    const T_HeroInfo* card = CItemMgr::Instance()->GetItemMatchHeroDBInfo(book.Id);
    if (!card || !m_hero || !m_hero->GetHeroInfo()) return 0;
    return card->Mark == m_hero->GetHeroInfo()->Mark ? 2 * card->Exp : card->Exp;
}

bool HeroHandleFrame::_isItemValid(const T_ItemInfo* book) const {
    // On the skill tab an item must be held, and a card must also be worth something. On the other
    // tab every book passes, held or not, so those the player has run out of stay listed at x0.
    if (!m_hero || !m_hero->GetHeroInfo() || !book) return false;
    if (m_tab == kSkillTab && Held(book->Id) < 1) return false;
    return m_tab != kSkillTab || book->TypeId == kBookGroup || (book->TypeId == kCardGroup && _bookValue(*book) > 0);
}

int HeroHandleFrame::_skillLevels() const {
    return HeroSkillLevelCount();
}

bool HeroHandleFrame::_canPromoteHere() const {
    // True only at exactly the top level of the current record and when a next record exists. A
    // hero whose NextID is 0 is at his end and keeps the ordinary book view.
    const T_HeroInfo* info = m_hero ? m_hero->GetHeroInfo() : nullptr;
    return info && m_hero->GetLvl() == info->MaxLvl && info->NextID != 0;
}

// How many more of this item are useful on top of everything already chosen. The figure for the
// level just below the top serves as the total at which the top is reached, and the hero's own and
// chosen experience are taken off it.
int HeroHandleFrame::_getEatItemMaxNum(uint16_t itemId) const {
    const T_ItemInfo* book = CItemMgr::GetItemDBInfo(itemId);
    if (!book || !m_hero || !m_hero->GetHeroInfo()) return 0;
    StaticDB& db = *StaticDB::Instance();
    const uint16_t kind = m_hero->GetBaseID();
    const int cap =
        m_tab == kSkillTab
            ? static_cast<int>(db.GetHeroSkillUpgradeExp(kind, static_cast<uint8_t>(_skillLevels() - 1)))
            : static_cast<int>(db.GetHeroUpgradeExp(kind, static_cast<uint8_t>(m_hero->GetHeroInfo()->MaxLvl - 1)));
    const int own = m_tab == kSkillTab ? static_cast<int>(m_hero->GetSkillExp()) : m_hero->GetExp();
    const int rest = cap - own - m_addedExp;
    const int value = _bookValue(*book);
    // Rounded up, so the last book may overshoot: 250 missing at 100 a book gives (250 + 99) / 100
    // = 3. Nothing missing or a worthless item gives 0, which also avoids dividing by zero.
    return rest > 0 && value > 0 ? (rest + value - 1) / value : 0;
}

// ---- The hero panel and the preview

namespace {

// A level whose upgrade figure is 0 is treated as the last one. The span and the progress in it
// come from LevelSpanOf, with total experience passed in rather than experience within the level.
LevelSpan HeroSpan(uint16_t kind, int level, int exp) {
    StaticDB& db = *StaticDB::Instance();
    return LevelSpanOf(level, exp, db.GetHeroUpgradeExp(kind, static_cast<uint8_t>(level)) == 0,
                       [&](int k) { return static_cast<int>(db.GetHeroUpgradeExp(kind, static_cast<uint8_t>(k))); });
}

LevelSpan SkillSpan(uint16_t kind, int level, int exp) {
    StaticDB& db = *StaticDB::Instance();
    return LevelSpanOf(level, exp, level >= HeroSkillLevelCount(), [&](int k) {
        return static_cast<int>(db.GetHeroSkillUpgradeExp(kind, static_cast<uint8_t>(k)));
    });
}

}  // namespace

// Draws the hero as he is now, then lets refreshExpAddNumLabel lay the chosen books over it. Both
// tabs share the same widgets, so each branch blanks the labels that the other one fills.
void HeroHandleFrame::ShowHeroInfo() {
    if (!m_hero || !m_hero->GetHeroInfo()) return;
    const Hero& hero = *m_hero;
    const T_HeroInfo& info = *hero.GetHeroInfo();
    if (auto* head = ui().In(kInfo).FindOptional<D_HeroHeadItem>("HeroCanvs")) {
        head->SetHero(&hero);
        head->SetStar(info.Star);
        head->SetName(GetTextInfo(info.NameID).c_str());
        head->SetStarCanvasVisible(true);
        head->SetNameCanvasVisible(true);
        head->SetCareerCanvasVisible(false);
    }
    const Controls skill = ui().In(kSkill);
    LevelSpan span;
    if (m_tab != kSkillTab) {
        skill.SetText("SkillNowLv", "");
        skill.SetText("SkillName", "");
        skill.SetTextId("SkillLabel", kLevel);
        skill.SetNumber("SkillLvl", hero.GetLvl());
        skill.SetImage("ImgCanvs.SkillImg", "ui/res/task/3.png");
        skill.SetVisible("ImgCanvs.SkillImg", true);
        skill.SetImage("ImgCanvs.ImgBkg", "ui/res/task/face_bkg.png");
        span = HeroSpan(hero.GetBaseID(), hero.GetLvl(), hero.GetExp());
    } else {
        skill.SetText("SkillLabel", "");
        skill.SetText("SkillLvl", "");
        StaticDB& db = *StaticDB::Instance();
        const int level = db.GetHeroSkillLevel(hero.GetBaseID(), hero.GetSkillExp());
        const T_SkillInfo* record = db.GetSkillInfo(info.Skill1, static_cast<uint8_t>(level));
        if (!record) return;
        skill.SetTextId("SkillName", record->NameId);
        skill.SetText("SkillNowLv", Format("%d/%d", level, _skillLevels()));
        skill.SetImage("ImgCanvs.ImgBkg", record->Icon);
        // The skill icon goes into the background image here, so the foreground image has to be
        // hidden or it would cover it. DevourItemForHero picks its effect's target by the same
        // split.
        skill.SetVisible("ImgCanvs.SkillImg", false);
        span = SkillSpan(hero.GetBaseID(), level, static_cast<int>(hero.GetSkillExp()));
    }
    // A hero waiting for the promotion at the highest level of his star keeps the experience that books or battles
    // bring past it, and counts it once promoted: the bar stays full, and the place of the chosen books says so.
    const bool waits = m_tab != kSkillTab && _canPromoteHere();
    // With a progress of 1300 in a span of 1000, 300 is reported as kept and the bar reads
    // 1000/1000. The surplus must be taken before the next line cuts the progress.
    const int kept = waits ? std::max(span.progress - span.span, 0) : 0;
    if (waits) span.progress = std::min(span.progress, span.span);
    ui().SetVisible(kChosen, !waits);
    ui().In(kInfo).SetVisible("KeptLabel", waits);
    if (waits) {
        ui().In(kInfo).SetText("KeptLabel", kept > 0
                                                ? Format(GetTextInfo(kKeptForPromotion), hero.GetLvl(), Grouped{kept})
                                                : Format(GetTextInfo(kWaitsForPromotion), hero.GetLvl()));
    }
    skill.SetText("ExpNumLabel", Format("%d/%d", Grouped{span.progress}, Grouped{span.span}));
    skill.SetProgress("ProCreate", span.progress, span.span);
    skill.SetProgress("ProCreateAdd", span.progress, span.span);
    // Stored before the preview is refreshed, because _resetBars, called from there, draws from
    // these two fields.
    m_curSpan = span.span;
    m_curProgress = span.progress;
    refreshExpAddNumLabel();
}

// Previews the hero with m_addedExp on top. It reads m_addedExp but does not change it, so callers
// must update that first. On the experience tab it also sets m_levelsGained, which _addBook uses
// to tell whether there is still room.
void HeroHandleFrame::refreshExpAddNumLabel() {
    if (!m_hero || !m_hero->GetHeroInfo()) return;
    const Hero& hero = *m_hero;
    const T_HeroInfo& info = *hero.GetHeroInfo();
    StaticDB& db = *StaticDB::Instance();
    const Controls skill = ui().In(kSkill);
    skill.SetText("ExpAddNumLabel", SignedFigure("+%d", Grouped{m_addedExp}));
    skill.SetVisible("ExpAddNumLabel", m_addedExp > 0);
    if (m_tab != kSkillTab) {
        const int exp = hero.GetExp() + m_addedExp;
        const int level = db.GetHeroLevel(hero.GetBaseID(), static_cast<uint32_t>(exp));
        // A hero at level 10 whose total with the chosen books reaches level 13 gives 3, shown as
        // "+3".
        m_levelsGained = level - hero.GetLvl();
        skill.SetText("LvAddNumLabel", SignedFigure("+%d", m_levelsGained));
        skill.SetVisible("LvAddNumLabel", m_levelsGained > 0);
        // At the top level the bar and its figures stay as ShowHeroInfo drew them, including the
        // full bar of a hero waiting for promotion.
        if (hero.GetLvl() >= info.MaxLvl) return;
        // When the books reach the top level, the span of the level below is shown: with a top of
        // 20, level 20 is drawn as level 19, and its progress is cut to that span.
        const int shownLevel = level == info.MaxLvl ? level - 1 : level;
        const LevelSpan preview = HeroSpan(hero.GetBaseID(), shownLevel, exp);
        m_previewSpan = preview.span;
        m_previewProgress = std::min(preview.progress, preview.span);
        // Puts the current progress back under the preview; the added bar and the figures are then
        // overwritten just below.
        _resetBars();
        // Once a level is gained the added bar is drawn full, while the figures beside it show the
        // progress in the previewed level.
        skill.SetProgress("ProCreateAdd", m_levelsGained > 0 ? m_previewSpan : m_previewProgress, m_previewSpan);
        if (hero.GetLvl() + m_levelsGained >= info.MaxLvl) m_previewProgress = m_previewSpan;
        skill.SetText("ExpNumLabel", Format("%d/%d", Grouped{m_previewProgress}, Grouped{m_previewSpan}));
        return;
    }
    skill.SetVisible("LvAddNumLabel", false);
    const int exp = static_cast<int>(hero.GetSkillExp()) + m_addedExp;
    const int level = db.GetHeroSkillLevel(hero.GetBaseID(), static_cast<uint32_t>(exp));
    skill.SetText("SkillNowLv", Format("%d/%d", level, _skillLevels()));
    const LevelSpan preview = SkillSpan(hero.GetBaseID(), level, exp);
    m_previewSpan = preview.span;
    m_previewProgress = preview.progress;
    // On this tab a preview span wider than the current one fills the added bar; otherwise it
    // shows the previewed progress.
    skill.SetProgress("ProCreateAdd", m_curSpan < m_previewSpan ? m_previewSpan : m_previewProgress, m_previewSpan);
    skill.SetText("ExpNumLabel", Format("%d/%d", Grouped{m_previewProgress}, Grouped{m_previewSpan}));
}

// Draws both bars and the figures without any chosen books, from the values ShowHeroInfo last
// stored. The choice itself is left as it is.
void HeroHandleFrame::_resetBars() {
    const Controls skill = ui().In(kSkill);
    skill.SetProgress("ProCreate", m_curProgress, m_curSpan);
    skill.SetProgress("ProCreateAdd", m_curProgress, m_curSpan);
    skill.SetText("ExpNumLabel", Format("%d/%d", Grouped{m_curProgress}, Grouped{m_curSpan}));
}

// ---- Choosing books

bool HeroHandleFrame::_listDragged(const char* path) const {
    const auto* list = ui().FindOptional<D_ListBox>(path);
    return list && list->IsDragged();
}

// A touch that is scrolling the list must not add a book, so it is dropped before the sound plays.
void HeroHandleFrame::btnAddBookClick(D_Control* cell) {
    if (_listDragged(kBookList)) return;
    PlayClick();
    _addBook(cell, false);
}

void HeroHandleFrame::btnAddBookKeep(D_Control* cell) {
    if (_listDragged(kBookList)) return;
    _addBook(cell, true);
}

// Adds one book, or a larger step while the cell is kept pressed. The checks run from the silent
// ones (empty cell, unknown item, no free cell for another kind) to those that tell the player why
// nothing was added.
void HeroHandleFrame::_addBook(D_Control* cell, bool fast) {
    const auto itemId = static_cast<uint16_t>(cell->getTag());
    if (itemId == 0 || !m_hero || !m_hero->GetHeroInfo()) return;
    const auto entry = std::ranges::find(m_choice, itemId, &ItemInfo::itemId);
    if (entry == m_choice.end()) return;
    const auto chosenKinds = std::ranges::count_if(m_choice, [](const ItemInfo& choice) { return choice.count > 0; });
    // A fourth kind is refused, but a kind already among the three can still grow.
    if (entry->count == 0 && chosenKinds >= kChosenCells) return;
    // Remembers the list cell, so that taking a book back from the chosen cells can correct the
    // count shown in the list.
    m_cellOf[itemId] = cell;
    // The skill level is worked out afresh, because m_levelsGained is updated only for hero
    // levels.
    const bool room = m_tab == kSkillTab ? StaticDB::Instance()->GetHeroSkillLevel(
                                               m_hero->GetBaseID(), m_hero->GetSkillExp() + m_addedExp) < _skillLevels()
                                         : m_hero->GetLvl() + m_levelsGained < m_hero->GetHeroInfo()->MaxLvl;
    // The books already chosen may be what reaches the highest level, and then the refusal says so.
    if (!room) return Toast(m_addedExp > 0 ? kChosenReachTheTop : kLevelReached);
    const int held = Held(itemId);
    if (held == 0) return Toast(kNoMoreBooks);
    entry->count = static_cast<uint16_t>(std::min<int>(entry->count, held));
    if (entry->count == held) return Toast(kNoMoreBooks);
    const int rest = held - entry->count;
    // The smallest of three limits wins. With 100 held and 10 chosen, 90 remain and a fast step
    // would be 30, but if 12 books already reach the top, 12 are added.
    const int step = std::min({fast ? FastStep(rest) : 1, rest, _getEatItemMaxNum(itemId)});
    refreshOneChoice(itemId, step, cell);
}

void HeroHandleFrame::btnCancleBookClick(D_Control* cell) {
    PlayClick();
    // The tag is copied before anything changes, because refreshOneChoice refills the cells and
    // this one may then carry another item or 0.
    const auto itemId = static_cast<uint16_t>(cell->getTag());
    const auto entry = std::ranges::find(m_choice, itemId, &ItemInfo::itemId);
    if (itemId == 0 || entry == m_choice.end() || entry->count == 0) return;
    // If no list cell was remembered, the lookup yields null, and refreshOneChoice then skips the
    // list label.
    refreshOneChoice(itemId, -1, m_cellOf[itemId]);
}

void HeroHandleFrame::btnCancleBookKeep(D_Control* cell) {
    const auto itemId = static_cast<uint16_t>(cell->getTag());
    const auto entry = std::ranges::find(m_choice, itemId, &ItemInfo::itemId);
    if (itemId == 0 || entry == m_choice.end() || entry->count == 0) return;
    const int chosen = entry->count;
    // The step depends on the number chosen, not on what is held: 45 chosen gives back 15, 12
    // gives back 10, and 4 gives back all 4.
    refreshOneChoice(itemId, -std::min(FastStep(chosen), chosen), m_cellOf[itemId]);
}

// The one place where taps change a count. The step is negative when books are taken back, and the
// callers keep the count between zero and what is held, since it is stored unsigned and is not
// checked here.
void HeroHandleFrame::refreshOneChoice(uint16_t itemId, int step, D_Control* bookCell) {
    const auto entry = std::ranges::find(m_choice, itemId, &ItemInfo::itemId);
    const T_ItemInfo* book = CItemMgr::GetItemDBInfo(itemId);
    if (entry == m_choice.end() || !book) return;
    entry->count = static_cast<uint16_t>(entry->count + step);
    if (bookCell) Controls(bookCell).SetText("NumLabel", Format("x%d", Held(itemId) - entry->count));
    // Must be updated before the preview is refreshed, which reads it.
    m_addedExp += step * _bookValue(*book);
    refreshExpAddNumLabel();
    _updateBtnUpgradeUI();
    refreshSelectMatter();
}

// Packs the chosen items to the left in the order of m_choice. When a kind drops to zero, those
// after it move up one cell.
void HeroHandleFrame::refreshSelectMatter() {
    auto* cells = ui().FindOptional<D_ListBox>(kChosen);
    if (!cells) return;
    auto chosen = m_choice | std::views::filter([](const ItemInfo& entry) { return entry.count > 0; });
    auto next = chosen.begin();
    for (int index = 0; index < cells->Count() && index < kChosenCells; ++index) {
        const Controls cell = Controls(cells->Data(index)).In("ItemCanvs");
        const bool shown = next != chosen.end();
        // The tag tells the cancel handlers which item a cell holds; 0 marks an empty cell, and
        // they ignore it.
        cell.Root()->setTag(shown ? next->itemId : 0);
        for (const char* part : {"IconImg", "AddNumLabel", "NumLabel"}) cell.SetVisible(part, shown);
        if (!shown) continue;
        const T_ItemInfo* book = CItemMgr::GetItemDBInfo(next->itemId);
        if (auto* icon = cell.FindOptional<D_ItemCanvas>("IconImg")) icon->SetItem(next->itemId, kCellStyle);
        cell.SetText("AddNumLabel", SignedFigure("+%d", Grouped{book ? _bookValue(*book) : 0}));
        cell.SetText("NumLabel", Format("x%u", static_cast<unsigned>(next->count)));
        ++next;
    }
}

std::vector<const T_ItemInfo*> HeroHandleFrame::_books() const {
    std::vector<const T_ItemInfo*> books;
    for (const T_ItemInfo* book : CItemMgr::GetDBItemsByType(LogicOf(m_tab)))
        if (book && _isItemValid(book)) books.push_back(book);
    // Only the skill list is sorted, as it mixes books and hero cards. Experience books keep the
    // order of the item data.
    if (m_tab == kSkillTab) std::ranges::stable_sort(books, refresh_choice_matter_callback);
    return books;
}

void HeroHandleFrame::RefreshChoiceMatter() {
    const std::vector<const T_ItemInfo*> books = _books();
    // Asks whether anything is held, not whether the list is empty, because the experience tab
    // lists books the player has none of.
    const bool none = std::ranges::none_of(books, [](const T_ItemInfo* book) { return Held(book->Id) > 0; });
    ui().SetTextId("HeroDevourCanvs.ChoiceCanvs.ChoiceEmpty", kNoBooks[m_tab == kSkillTab ? 1 : 0]);
    ui().SetVisible("HeroDevourCanvs.ChoiceCanvs.ChoiceEmpty", none);
    ui().FillList(kBookList, books, [this](Controls row, const T_ItemInfo* book) {
        D_Control* cell = OverShade(row.OnClick("ItemCanvs", this, &HeroHandleFrame::btnAddBookClick));
        row.On(D_UI_EvtType::KeptPressed, "ItemCanvs", this, &HeroHandleFrame::btnAddBookKeep);
        cell->setTag(book->Id);
        if (auto* icon = row.FindOptional<D_ItemCanvas>("ItemCanvs.IconImg")) icon->SetItem(book->Id, kCellStyle);
        row.SetText("ItemCanvs.AddNumLabel", SignedFigure("+%d", Grouped{_bookValue(*book)}));
        const auto entry = std::ranges::find(m_choice, book->Id, &ItemInfo::itemId);
        const int chosen = entry == m_choice.end() ? 0 : entry->count;
        // Shows what is left after the choice, so a redraw in the middle of choosing keeps the
        // counts right: 10 held with 4 chosen reads x6.
        row.SetText("ItemCanvs.NumLabel", Format("x%u", static_cast<unsigned>(std::max(Held(book->Id) - chosen, 0))));
    });
}

// ---- The use button and the lower area

void HeroHandleFrame::_updateBtnUpgradeUI() {
    const Controls button = ui().In(kInfo).In("UpgradeCanvs");
    if (m_tab == kSkillTab) {
        button.SetTextId("Label", kTrainSkill);
    } else if (_canPromoteHere()) {
        // The promotion panel has its own button, so this one is hidden. The other cases make it
        // visible again below.
        button.Root()->setVisible(false);
        return;
    } else {
        button.SetTextId("Label", kUseBooks);
    }
    const bool any = std::ranges::any_of(m_choice, [](const ItemInfo& entry) { return entry.count > 0; });
    button.Root()->setVisible(true);
    button.Root()->SetEnabled(any);
    button.SetGray("BkgImg", !any);
}

// The promotion panel and the book list share the same area, and one of them is shown. The effects
// are stopped first, so none stays behind when the view changes to the list.
void HeroHandleFrame::_refreshBottomUI() {
    for (EffectSlot& effect : m_promotionEffects) effect.Stop();
    const bool promotion = m_tab != kSkillTab && _canPromoteHere();
    ui().SetVisible("HeroDevourCanvs.ChoiceCanvs", !promotion);
    ui().SetVisible(kPromotion, promotion);
    promotion ? _showPromotion() : RefreshChoiceMatter();
}

void HeroHandleFrame::_showPromotion() {
    const T_HeroInfo& info = *m_hero->GetHeroInfo();
    const Player& player = *GetMainPlayer();
    const Controls panel = ui().In(kPromotion);
    // The result for gold is not used: lack of gold does not block the button, and _promotionClick
    // opens the payment dialog for it. Honour and stars do decide the tag.
    ShowNeed(panel, "MoneyLabel", info.NeedGold, player.GetMoney());
    const bool honour = ShowNeed(panel, "HonorLabel", info.NeedHonor, player.GetHonorPoint());
    const bool stars = ShowNeed(panel, "StarLabel", info.DungeonStar, player.GetDungensStarSum());
    // Grouped in thousands, as every count of the game is.
    panel.SetCount("MoneyLabel", info.NeedGold);
    panel.SetCount("HonorLabel", info.NeedHonor);
    D_Control* button = panel.Find("BtnPromotion");
    // The button stays enabled even when a requirement is missing, so that a tap can say so; the
    // tag carries the verdict.
    button->setTag(honour && stars ? kMet : kUnmetTag);
    button->SetEnabled(true);
    panel.SetGray("BtnPromotion.BkgImg", false);
    // Slots 0 and 1 play on the hero's star image, and slot 2 on the button, the last only when
    // honour and stars suffice.
    if (auto* head = ui().In(kInfo).FindOptional<D_HeroHeadItem>("HeroCanvs")) {
        for (int index = 0; index < 2; ++index)
            m_promotionEffects[index].Start(kStarEffects[index], head->GetStarImage());
    }
    if (honour && stars) m_promotionEffects[2].Start(kPromoteEffect, button);
}

// ---- Taps

void HeroHandleFrame::_useClick() {
    if (!GetFrame()) return;
    PlayClick();
    const bool dear = std::ranges::any_of(m_choice, [](const ItemInfo& entry) {
        const T_ItemInfo* book = CItemMgr::GetItemDBInfo(entry.itemId);
        return entry.count > 0 && book && book->Quality > kDearBook;
    });
    // Away from the experience tab, a chosen item of quality above 2 leads to an alert that
    // receives the hero and the tab, and nothing is sent from here. Otherwise the books go out at
    // once.
    if (m_drawnTab != kExpTab && dear)
        return AlertFrame::Instance()->Show(E_AlertType::FeedHeroItems, {m_heroId, m_tab});
    DevourItemForHero();
}

// Sends the chosen entries and clears the choice without waiting for the answer, so the same books
// are not sent again by a second tap. With nothing chosen it does nothing.
void HeroHandleFrame::DevourItemForHero() {
    std::vector<ItemInfo> sent;
    for (const ItemInfo& entry : m_choice)
        if (entry.count > 0 && std::ssize(sent) < kMostBooksSent) sent.push_back(entry);
    if (sent.empty()) return;
    RequestUseItem(m_heroId, m_tab == kSkillTab ? kUseSkillBooks : kUseExpBooks, sent);
    // The entries stay in place at zero rather than being erased, because _addBook needs them for
    // the next choice.
    for (ItemInfo& entry : m_choice) entry.count = 0;
    m_cellOf.clear();
    refreshSelectMatter();
    // Cleared before the refresh, which then also sets the previewed level gain back to nothing.
    m_addedExp = 0;
    refreshExpAddNumLabel();
    const Controls button = ui().In(kInfo).In("UpgradeCanvs");
    // Stays disabled until _updateBtnUpgradeUI runs again and finds a chosen book.
    button.Root()->SetEnabled(false);
    button.SetGray("BkgImg", true);
    const Controls images = ui().In(kSkill).In("ImgCanvs");
    // Plays on the image visible on this tab: ShowHeroInfo hides SkillImg on the skill tab and
    // uses ImgBkg there.
    m_useEffect.Restart(kUseEffect, images.Find(m_tab == kExpTab ? "SkillImg" : "ImgBkg"));
}

void HeroHandleFrame::_promotionClick() {
    PlayClick();
    if (!m_hero || !m_hero->GetHeroInfo()) return;
    D_Control* button = ui().In(kPromotion).Find("BtnPromotion");
    if (button->getTag() == kUnmetTag) return Toast(kUnmet);
    const T_HeroInfo& info = *m_hero->GetHeroInfo();
    // Checked at the tap and not taken from the tag, so gold earned or spent since the panel was
    // drawn counts. If it is short, the effects stop, the payment dialog opens and no request is
    // sent.
    if (GetMainPlayer()->GetMoney() < info.NeedGold) {
        m_useEffect.Stop();
        m_promotionEffects[2].Stop();
        return PayAlertFrame::DoPay(E_PayInfoType::Money, info.NeedGold, E_PayAlertType::UpgradeHeroStar, {m_heroId},
                                    this);
    }
    RequestUpgradeHeroStar(m_heroId);
    // Blocks a second request while the first is on its way. RespUpgradeHeroStar or a redraw of
    // the panel enables the button again.
    button->SetEnabled(false);
    ui().In(kPromotion).SetGray("BtnPromotion.BkgImg", true);
}

void HeroHandleFrame::_tabBtnClick(D_Control* tab) {
    PlayClick();
    const int tag = tab->getTag();
    if (tag == m_drawnTab) return;
    // Feeding is handled by another screen, so this form closes and hands over the hero. The
    // pointer is copied first, so the call does not depend on what closing does to the members.
    if (tag == kFeedingTab) {
        _stopEffects();
        Hero* hero = m_hero;
        Close(false);
        HeroFrame::Instance()->DirectShowHeroDevour(hero);
        return;
    }
    goShow(m_heroId, tag);
    // Redraws for the new tab directly, after goShow has cleared the old choice; without cleared
    // counts, books of one tab would carry over to the other.
    _initData();
}

void HeroHandleFrame::_backClick() {
    if (!GetFrame()) return;
    PlayClick();
    _resetBars();
    _stopEffects();
    Hero* hero = m_hero;
    // The hero and the tab are copied before Close and used after it. m_enterWay then selects the
    // screen to return to: 0 leads to the hero's information, any other value to the hero
    // selection on the same tab.
    const int tab = m_tab;
    Close(false);
    if (m_enterWay == 0) return HeroFrame::Instance()->DirectShowHeroInfo(hero);
    HeroSelectFrame::Instance()->DirectShow(tab);
}

// The device's back action does the same as the on-screen button while that is visible and reports
// itself handled; otherwise the base form decides.
bool HeroHandleFrame::onBackMenuClick() {
    if (GetFrame() && ui().Find("BackImg")->isVisible()) {
        _backClick();
        return true;
    }
    return FormBase::onBackMenuClick();
}

void HeroHandleFrame::_closeClickEvt(D_Control* sender) {
    PlayClick();
    _resetBars();
    _stopEffects();
    Close(true);
}

// Every way of closing through this method stops the effects before the base form closes.
void HeroHandleFrame::Close(bool animate) {
    _stopEffects();
    FormBase::Close(animate);
}

// ---- Answers

void HeroHandleFrame::RespUpgradeHeroExp() {
    if (!GetFrame() || !IsShow()) return;
    m_hero = GetMainPlayer()->GetHeroById(m_heroId);
    ShowHeroInfo();
    _updateBtnUpgradeUI();
    _refreshBottomUI();
}

// Rebuilds the choice from the items now usable and keeps what was chosen as far as it is still
// held: 8 chosen with 5 held becomes 5. Skipped while the promotion panel stands in place of the
// list.
void HeroHandleFrame::RefreshBookNum() {
    if (!GetFrame() || !IsShow() || (m_tab != kSkillTab && _canPromoteHere())) return;
    std::vector<ItemInfo> choice;
    for (const T_ItemInfo* book : _books()) {
        const auto entry = std::ranges::find(m_choice, book->Id, &ItemInfo::itemId);
        const int chosen = entry == m_choice.end() ? 0 : std::min<int>(entry->count, Held(book->Id));
        choice.push_back({book->Id, static_cast<uint16_t>(chosen)});
    }
    m_choice = std::move(choice);
    RefreshChoiceMatter();
    // Refilling the list can leave the remembered cells showing other items, so each one is looked
    // up again by its item. An item no longer listed gets null, which refreshOneChoice accepts.
    for (auto& [itemId, cell] : m_cellOf) cell = _listCellOf(itemId);
}

// Finds the cell by the tag RefreshChoiceMatter gave it, so it must run after the list is filled.
// A missing list or item gives null.
D_Control* HeroHandleFrame::_listCellOf(uint16_t itemId) const {
    auto* list = ui().FindOptional<D_ListBox>(kBookList);
    for (int index = 0; list && index < list->Count(); ++index) {
        D_Control* cell = Controls(static_cast<D_Control*>(list->Data(index))).Find("ItemCanvs");
        if (cell && cell->getTag() == itemId) return cell;
    }
    return nullptr;
}

void HeroHandleFrame::RespUpgradeHeroSkillExp() {
    RespUpgradeHeroExp();
}

void HeroHandleFrame::RespUpgradeHeroStar() {
    RespUpgradeHeroExp();
    // Checked again because the call above returns silently when the form is closed, and the
    // controls below need an open one.
    if (!GetFrame() || !IsShow()) return;
    ui().In(kPromotion).SetEnabled("BtnPromotion", true);
    ui().In(kPromotion).SetGray("BtnPromotion.BkgImg", false);
}
