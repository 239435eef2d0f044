/*
 * Runs the form in which a hero is awakened: it compares the hero with its next kind, gathers what
 * the awakening costs, and asks for confirmation before sending one request. The chosen clips,
 * card and heroes are shared state: _materialClick changes them, and the cells and the condition
 * panel are drawn from the counts made of them. _awakeClick copies that selection into m_request,
 * _confirmClick sends it through AwakeHero, and RespHeroAwake ends the wait and plays the result.
 * The labels moved by that animation go back to their recorded places when the form closes.
 */
#include "UI/Hero/HeroAwakeFrame.h"

#include <algorithm>
#include <ranges>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/HeroImages.h"
#include "App/TextUtil.h"
#include "Data/Records/Hero.h"
#include "Data/Records/HeroGrowth.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/CItemMgr.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/NetCenter/Hero.h"
#include "UI/Hero/HeroFigures.h"
#include "UI/Hero/HeroFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_Types.h"
#include "UIKit/FrameManager.h"
#include "UIKit/ListGrid.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"
#include "UIKit/Prices.h"

namespace {

constexpr TextId kAwaken{34546};
constexpr TextId kGrade{34071};
constexpr TextId kAttack{1007};
constexpr TextId kLife{1001};
constexpr TextId kAttackSpeed{34120};
constexpr TextId kMoveSpeed{34034};
constexpr TextId kPopTitle{51};
constexpr TextId kTip{34559};
constexpr TextId kRefundTip{34557};
constexpr TextId kNoRefundTip{34558};
constexpr TextId kNothingHeld{34560};
constexpr TextId kOk{1};

constexpr uint8_t kCardGroup = 4;
// These two work as a pair in _refreshTermCanvas: the record is passed over only while the needed
// character is the mark below, so it can still supply the portrait in no other case.
constexpr uint16_t kSkippedRecord = 651;
constexpr uint16_t kSkippedMark = 59;
// Caps how many hero ids _awakeClick writes into the request, however many are selected.
constexpr int kMostMaterials = 10;
constexpr int kStarEffects[] = {17, 18};
constexpr int kAwakenEffects[] = {86, 87};
constexpr int kCellStyle = 7;
constexpr float kFuseSeconds = 0.6f;
constexpr float kLabelsRight = 60;
constexpr float kLabelsLeftInArabic = 90;
constexpr float kNewLeft = 100;
constexpr float kNewRightInArabic = 90;

constexpr const char* kMain = "HeroAwakeCanvs";
constexpr const char* kAtr = "HeroAwakeCanvs.AtrCanvs";
constexpr const char* kTerms = "HeroAwakeCanvs.TermCanvs";
constexpr const char* kList = "HeroAwakeCanvs.HeroListCanvs";
constexpr const char* kListBox = "HeroAwakeCanvs.HeroListCanvs.HeroListBox";
constexpr const char* kPop = "CanvasPop";
// The rows that _playFuse animates and _restoreFuse puts back. The star row is not among them, as
// its images are hidden and shown instead. _setText pairs its captions with these names by index,
// so both orders must change together.
constexpr const char* kRows[] = {"GradeCanvs", "AttackCanvs", "LifeCanvs", "AtkSpeedCanvs", "MoveSpeedCanvs"};
constexpr const char* kCells[] = {"HeroCanvs1", "HeroCanvs2"};

// Lower awake level first, then lower quality, lower level and lower record id.
bool CompareAwakeMaterialHeroes(const Hero* first, const Hero* second) {
    // Both records are read without a check, so the list must hold only heroes that have one;
    // _materialHeroes drops the others before it sorts.
    const T_HeroInfo& a = *first->GetHeroInfo();
    const T_HeroInfo& b = *second->GetHeroInfo();
    if (a.Awake != b.Awake) return a.Awake < b.Awake;
    if (a.Quality != b.Quality) return a.Quality < b.Quality;
    if (first->GetLvl() != second->GetLvl()) return first->GetLvl() < second->GetLvl();
    return a.Id < b.Id;
}

// One nonzero building id of the three is enough to keep a hero out of the materials.
bool BoundToABuilding(const Hero& hero) {
    return hero.GetSiteBuildingId() != 0 || hero.GetBindBuildingId() != 0 || hero.GetTotemBuildingId() != 0;
}

}  // namespace

HeroAwakeFrame* HeroAwakeFrame::m_pThis = nullptr;

HeroAwakeFrame* HeroAwakeFrame::Instance() {
    return GlobalFrame(m_pThis);
}

HeroAwakeFrame::HeroAwakeFrame() : FormBase("heroawake.xml", {.centered = true, .mutex = true}) {
    _clearSelection();
}

void HeroAwakeFrame::Show(Hero* hero) {
    // Stored before the check because _record() looks the awake record up through m_hero. A null
    // hero, or one without a record, leaves the form unopened.
    m_hero = hero;
    if (!hero || !hero->GetHeroInfo() || !_record()) return;
    Show();
}

// Gives null when there is no hero, no hero info or no awake record, so callers test the result
// before they use it.
const T_HeroAwakeInfo* HeroAwakeFrame::_record() const {
    return m_hero && m_hero->GetHeroInfo() ? StaticDB::Instance()->GetHeroAwarkInfo(m_hero->GetHeroInfo()->Id)
                                           : nullptr;
}

// Clears all three kinds of material together, since _selectedCount adds them up and a leftover of
// one would count towards the next awakening.
void HeroAwakeFrame::_clearSelection() {
    m_chosenHeroes.clear();
    m_clipReplacements = 0;
    m_cardItem = 0;
    m_cardCount = 0;
}

// Counts in heroes, not in clips: m_clipReplacements is the number of heroes that clips stand in
// for. Two replaced by clips, one card and one real hero make 4.
int HeroAwakeFrame::_selectedCount() const {
    return m_clipReplacements + m_cardCount + static_cast<int>(m_chosenHeroes.size());
}

int HeroAwakeFrame::_lackingCount() const {
    const T_HeroAwakeInfo* record = _record();
    // Never negative. With 5 heroes needed and 4 selected it gives 1, and without a record it
    // gives 0, which makes _materialClick refuse further choices.
    return record ? std::max(record->HeroNeedCount - _selectedCount(), 0) : 0;
}

// ---- Building the form

void HeroAwakeFrame::_initUI() {
    FormBase::_initUI();
    OverShade(ui().OnClick("BackImg", this, &HeroAwakeFrame::_backClick));
    OverShade(ui().OnClick(std::string(kTerms) + ".HeroCanvs", this, &HeroAwakeFrame::_tabClick));
    OverShade(ui().OnClick(std::string(kTerms) + ".AwakeCanvs", this, &HeroAwakeFrame::_awakeClick));
    OverShade(ui().OnClick(std::string(kList) + ".RtnTermCanvs", this, &HeroAwakeFrame::_tabClick));
    // The confirmation has a shade of its own over the form's controls; its ground takes the taps that miss its own
    // controls, which are asked first.
    OverShade(ui().OnClick("CanvasShade", this, &HeroAwakeFrame::_closeConfirm));
    ui().Find(kPop)->SetEvtPriority(TouchPriority::kList);
    // The buttons stand one step before the window itself in touch order; at the same step the
    // window's ground could take their taps.
    ui().OnClick(std::string(kPop) + ".CloseImg", this, &HeroAwakeFrame::_closeConfirm)
        ->SetEvtPriority(TouchPriority::kList - 1);
    ui().OnClick(std::string(kPop) + ".CanvasMain.SubMitCanvas", this, &HeroAwakeFrame::_confirmClick)
        ->SetEvtPriority(TouchPriority::kList - 1);
    if (auto* item = ui().FindOptional<D_ItemCanvas>(std::string(kPop) + ".CanvasMain.CanvasItem"))
        item->SetItem(StaticDB::Instance()->GetHeroAwakeSettings().ExpBackItem, kCellStyle);
    // The places of the labels that an awakening moves, of the controls built now: a form closed for good builds
    // its controls afresh when it opens again.
    m_labelPlaces.clear();
    // The places are recorded before an animation has run. _playFuse moves labels by a distance,
    // not to a target, so _restoreFuse needs these absolute positions to undo it.
    const Controls atr = ui().In(kAtr);
    for (const char* row : kRows)
        for (const char* part : {"Label", "CurNum", "NewNum"}) {
            D_Control* label = atr.In(row).Find(part);
            m_labelPlaces.emplace_back(label, label->getPosition());
        }
}

void HeroAwakeFrame::_setText() {
    SetTitle(kAwaken);
    ui().SetTextId(std::string(kTerms) + ".AwakeCanvs.Label", kAwaken);
    const Controls atr = ui().In(kAtr);
    const TextId labels[] = {kGrade, kAttack, kLife, kAttackSpeed, kMoveSpeed};
    for (int row = 0; row < 5; ++row) atr.SetTextId(std::string(kRows[row]) + ".Label", labels[row]);
    ui().SetTextId(std::string(kPop) + ".TitleLabel", kPopTitle);
    ui().SetTextId(std::string(kPop) + ".CanvasMain.SubMitCanvas.Label", kOk);
    ui().SetTextId(std::string(kList) + ".RtnTermCanvs.Label", kOk);
    ui().SetTextId(std::string(kMain) + ".TipLabel", kTip);
}

void HeroAwakeFrame::_initData() {
    // The selection is emptied before _changeTab(0) draws the conditions, which would otherwise
    // still count the materials chosen for an earlier hero.
    _clearSelection();
    _showHead();
    _refreshHeroAttCanvas();
    _changeTab(0);
    _showConfirm(false);
}

void HeroAwakeFrame::_showHead() {
    if (!m_hero || !m_hero->GetHeroInfo()) return;
    if (auto* head = ui().In(kMain).FindOptional<D_HeroHeadItem>("HeroCanvs")) {
        head->SetHero(m_hero);
        head->SetStar(m_hero->GetHeroInfo()->Star);
        head->SetName(GetTextInfo(m_hero->GetHeroInfo()->NameID).c_str());
        head->SetLevelCanvasVisible(true);
        head->SetNameCanvasVisible(true);
        head->SetStarCanvasVisible(true);
        head->SetCareerCanvasVisible(false);
    }
}

void HeroAwakeFrame::_refreshHeroAttCanvas() {
    if (!m_hero || !m_hero->GetHeroInfo()) return;
    const Hero& hero = *m_hero;
    const T_HeroInfo& info = *hero.GetHeroInfo();
    // The jewel bonus is added to the present and to the new values alike, so the difference
    // between the two columns comes from the hero alone.
    const JewelBonus bonus = JewelBonusOf(hero);
    const Controls atr = ui().In(kAtr);
    atr.SetNumber("StarCanvs.CurNum", info.Star);
    atr.SetImage("StarCanvs.CurAwakeImg", GetHeroAwakeResources(info.Awake));
    atr.SetText("GradeCanvs.CurNum", Format("%d/%d", hero.GetLvl(), static_cast<int>(info.MaxLvl)));
    atr.SetCount("AttackCanvs.CurNum", hero.GetAttack() + bonus.attack);
    atr.SetCount("LifeCanvs.CurNum", hero.GetMaxHP() + bonus.hp);
    atr.SetText("AtkSpeedCanvs.CurNum", AttackSpeedText(info));
    atr.SetText("MoveSpeedCanvs.CurNum", MoveSpeedText(info));
    const T_HeroAwakeInfo* record = _record();
    const T_HeroInfo* next = record ? StaticDB::Instance()->GetHeroInfo(record->NextId) : nullptr;
    // Without a next kind the new column is blanked and its awake image repeats the present one.
    // The early return also leaves the star effects unstarted.
    if (!next) {
        for (const char* label : {"StarCanvs.NewNum", "GradeCanvs.NewNum", "AttackCanvs.NewNum", "LifeCanvs.NewNum",
                                  "AtkSpeedCanvs.NewNum", "MoveSpeedCanvs.NewNum"})
            atr.SetText(label, "");
        atr.SetImage("StarCanvs.NewAwakeImg", GetHeroAwakeResources(info.Awake));
        return;
    }
    atr.SetNumber("StarCanvs.NewNum", next->Star);
    atr.SetImage("StarCanvs.NewAwakeImg", GetHeroAwakeResources(next->Awake));
    // The new column shows the next kind at level 1, with attack and life straight from its
    // record. A record life of 900 with a jewel bonus of 40 shows as 940, beside a present value
    // taken at the hero's own level.
    atr.SetText("GradeCanvs.NewNum", Format("%d/%d", 1, static_cast<int>(next->MaxLvl)));
    atr.SetCount("AttackCanvs.NewNum", next->Attack + bonus.attack);
    atr.SetCount("LifeCanvs.NewNum", next->HP + bonus.hp);
    atr.SetText("AtkSpeedCanvs.NewNum", AttackSpeedText(*next));
    atr.SetText("MoveSpeedCanvs.NewNum", MoveSpeedText(*next));
    D_Control* star = atr.Find("StarCanvs.CurImg");
    for (int index = 0; index < 2; ++index) m_starEffects[index].Start(kStarEffects[index], star);
}

// ---- The conditions

void HeroAwakeFrame::_refreshTermCanvas() {
    const T_HeroAwakeInfo* record = _record();
    ui().SetVisible(kTerms, record != nullptr);
    if (!record) return;
    const Controls terms = ui().In(kTerms);
    const Player& player = *GetMainPlayer();
    const bool item = CItemMgr::Instance()->GetItemNumByID(record->ItemNeedId) >= record->ItemNeedCount;
    ShowPrice(terms, "ItemLabel", record->ItemNeedCount, item);
    if (auto* cell = terms.FindOptional<D_ItemCanvas>("CanvasItem")) cell->SetItem(record->ItemNeedId, kCellStyle);
    // The need is cast to unsigned to match the type it is compared with, so it must not be
    // negative: a negative need would become a huge one.
    const bool essence = player.GetRedEssence() >= static_cast<uint32_t>(record->OtherNeedAmount);
    ShowPrice(terms, "CrystalLabel", FormatCount(record->OtherNeedAmount), essence);
    const bool heroes = _selectedCount() >= record->HeroNeedCount;
    terms.SetText("HeroCanvs.Label", Format("%d/%d", _selectedCount(), static_cast<int>(record->HeroNeedCount)));
    terms.SetColor("HeroCanvs.Label", PriceColor(heroes));
    // Takes the portrait of the first kind that bears the needed mark, then stops. If none
    // matches, the image stays as it was.
    for (const auto& [id, kind] : StaticDB::Instance()->GetHeroes()) {
        if (kind.Mark != record->HeroNeedId || (record->HeroNeedId == kSkippedMark && id == kSkippedRecord)) continue;
        terms.SetImage("HeroCanvs.HeadImg", kind.Icon_s);
        break;
    }
    // The button opens only when all three conditions hold. This runs again after each change of
    // the selection, so the button follows the choices made in the list.
    const bool ready = item && essence && heroes;
    terms.SetEnabled("AwakeCanvs", ready);
    terms.SetGray("AwakeCanvs.BkgImg", !ready);
}

void HeroAwakeFrame::_changeTab(int tab) {
    m_tab = tab;
    ui().SetVisible(kList, tab == 1);
    // The list is filled afresh each time it opens, so its cells follow the heroes and items held
    // at that moment. The conditions need no redraw here, because _materialClick refreshes them
    // itself.
    if (tab == 1) return _showMaterialList();
    _refreshTermCanvas();
}

void HeroAwakeFrame::_tabClick(D_Control*) {
    PlayClick();
    // Serves both the button that opens the list and the one that leaves it. It asks the list
    // itself rather than m_tab, because _awakeClick hides the list without passing through
    // _changeTab.
    _changeTab(ui().Find(kList)->isVisible() ? 0 : 1);
}

// ---- The materials

uint16_t HeroAwakeFrame::_cardItem() const {
    const T_HeroAwakeInfo* record = _record();
    if (!record) return 0;
    // Searches the items of the card group for one whose matching hero bears the needed mark. A
    // result of 0 means there is no such card, and _showMaterialList then leaves its cell out.
    for (const auto& [itemId, item] : StaticDB::Instance()->GetItems()) {
        if (item.TypeId != kCardGroup) continue;
        const T_HeroInfo* hero = CItemMgr::Instance()->GetItemMatchHeroDBInfo(itemId);
        if (hero && hero->Mark == record->HeroNeedId) return itemId;
    }
    return 0;
}

std::vector<Hero*> HeroAwakeFrame::_materialHeroes() const {
    std::vector<Hero*> heroes;
    if (!m_hero || !m_hero->GetHeroInfo()) return heroes;
    for (Hero* hero : std::views::values(GetMainPlayer()->GetHeroes())) {
        // Keeps the hero being awakened out of its own materials, along with heroes that are
        // bound, locked, placed or in a team, and those of another character. The test for hero
        // info must stay ahead of the last comparison, which reads it.
        if (!hero || hero == m_hero || !hero->GetHeroInfo() || BoundToABuilding(*hero) || hero->IsLocked() ||
            hero->HasPosys() || CHeroTeamMgr::Instance()->IsHeroInTeam(EType_Team::Any, hero) ||
            hero->GetHeroInfo()->Mark != m_hero->GetHeroInfo()->Mark)
            continue;
        heroes.push_back(hero);
    }
    std::ranges::sort(heroes, CompareAwakeMaterialHeroes);
    return heroes;
}

void HeroAwakeFrame::_showMaterialList() {
    const uint16_t card = _cardItem();
    const std::vector<Hero*> heroes = _materialHeroes();
    // Each tag packs a kind and a value into one number. Hero 37 becomes 2 * 100000 + 37 = 200037;
    // dividing by the step gives back kind 2, and the remainder gives 37. Values must stay below
    // the step, or they would spill into the kind. An item id always fits, as 16 bits end at
    // 65535.
    std::vector<int> tags{kClips * kKindStep};
    if (card) tags.push_back(kCard * kKindStep + card);
    for (const Hero* hero : heroes) tags.push_back(kMaterialHero * kKindStep + static_cast<int>(hero->GetID()));
    const std::vector<D_Control*> cells =
        BuildGrid(*ui().Find<D_ListBox>(kListBox), static_cast<int>(tags.size()), kCells);
    for (size_t index = 0; index < cells.size(); ++index) {
        if (!cells[index]) continue;
        OverShade(Controls(cells[index]).OnClick("", this, &HeroAwakeFrame::_materialClick));
        // Cells and tags run in parallel by index. The tag has to be set before the cell is drawn,
        // since _drawMaterialCell learns from it what the cell stands for.
        cells[index]->setTag(tags[index]);
        _drawMaterialCell(cells[index]);
    }
}

void HeroAwakeFrame::_drawMaterialCell(D_Control* cell) {
    const T_HeroAwakeInfo* record = _record();
    if (!record) return;
    const Controls parts(cell);
    const int kind = cell->getTag() / kKindStep;
    const int value = cell->getTag() % kKindStep;
    parts.SetVisible("HeroClipImg", kind == kClips);
    parts.SetVisible("CanvasItem", kind == kCard);
    parts.SetVisible("HeadCanvs", kind == kMaterialHero);
    parts.SetVisible("ItemNum", kind != kMaterialHero);
    const Player& player = *GetMainPlayer();
    if (kind == kClips) {
        const bool chosen = m_clipReplacements > 0;
        parts.SetVisible("ChoiceImg", chosen);
        const int clips = player.GetHeroClip();
        // An unchosen clip cell shows the clips needed for all heroes still lacking against the
        // clips held. With 2 lacking at 50 clips each and 240 held, it reads 100/240. Once chosen,
        // it shows only what is being spent, 2 * 50 = 100.
        const int needed = _lackingCount() * record->HeroChipInstead;
        parts.SetText("ItemNum", chosen ? FormatCount(m_clipReplacements * record->HeroChipInstead)
                                        : Format("%d/%d", needed, clips));
        parts.SetColor("ItemNum", PriceColor(chosen || clips >= needed));
    } else if (kind == kCard) {
        const bool chosen = m_cardCount > 0;
        parts.SetVisible("ChoiceImg", chosen);
        if (auto* item = parts.FindOptional<D_ItemCanvas>("CanvasItem"))
            item->SetItem(static_cast<uint16_t>(value), kCellStyle);
        const int held = CItemMgr::Instance()->GetItemNumByID(static_cast<uint16_t>(value));
        // Shows the cards in use once chosen, otherwise the cards held. The unchosen price counts
        // as met only if the cards could cover the whole lack, though fewer can still be chosen.
        ShowPrice(parts, "ItemNum", FormatCount(chosen ? m_cardCount : held), chosen || held >= _lackingCount());
    } else {
        const Hero* hero = GetMainPlayer()->GetHeroById(value);
        parts.SetVisible("ChoiceImg", std::ranges::count(m_chosenHeroes, value) > 0);
        // The lookup by id may find no hero, in which case the portrait is left untouched.
        if (auto* head = parts.FindOptional<D_HeroHeadItem>("HeadCanvs"); head && hero) {
            head->SetHero(hero);
            head->SetStar(hero->GetHeroInfo()->Star);
            head->SetLevelCanvasVisible(true);
            head->SetStarCanvasVisible(true);
            head->SetNameCanvasVisible(false);
            head->SetCareerCanvasVisible(false);
        }
    }
}

void HeroAwakeFrame::_refreshOtherCells(D_Control* changed) {
    auto* list = ui().Find<D_ListBox>(kListBox);
    for (int item = 0; item < list->Count(); ++item) {
        for (const char* name : kCells) {
            D_Control* cell = Controls(list->Data(item)).Find(name);
            const int kind = cell->getTag() / kKindStep;
            // Only clip and card cells depend on how many heroes are lacking, so hero cells need
            // no redraw. The changed cell was already drawn by the caller, and hidden cells are
            // passed over.
            if (cell != changed && cell->isVisible() && (kind == kClips || kind == kCard)) _drawMaterialCell(cell);
        }
    }
}

void HeroAwakeFrame::_materialClick(D_Control* cell) {
    // Letting go after scrolling the list must not count as choosing the cell under the finger.
    if (ui().Find<D_ListBox>(kListBox)->IsDragged()) return;
    PlayClick();
    const T_HeroAwakeInfo* record = _record();
    if (!record) return;
    const int kind = cell->getTag() / kKindStep;
    const int value = cell->getTag() % kKindStep;
    const bool chosen = kind == kClips  ? m_clipReplacements > 0
                        : kind == kCard ? m_cardCount > 0
                                        : std::ranges::count(m_chosenHeroes, value) > 0;
    // A second tap takes the whole choice back, for clips and cards the full amount at once. This
    // comes before the check for a lack, so a choice can be undone even when the need is already
    // filled.
    if (chosen) {
        if (kind == kClips) m_clipReplacements = 0;
        if (kind == kCard) m_cardItem = m_cardCount = 0;
        if (kind == kMaterialHero) std::erase(m_chosenHeroes, value);
    } else {
        const int lacking = _lackingCount();
        if (lacking == 0) return;
        if (kind == kCard) {
            const int held = CItemMgr::Instance()->GetItemNumByID(static_cast<uint16_t>(value));
            if (held == 0) return Toast(kNothingHeld);
            m_cardItem = static_cast<uint16_t>(value);
            // Takes as many as are lacking, or all that are held if that is fewer. The rest can
            // then come from the other materials.
            m_cardCount = static_cast<uint16_t>(std::min(lacking, held));
        } else if (kind == kMaterialHero) {
            m_chosenHeroes.push_back(value);
        } else {
            // Only whole replacements count. At 50 clips per hero, 70 clips replace 70 / 50 = 1
            // hero and 20 stay unused. A rate of 0 gives 0 instead of a division by zero.
            const int replaceable =
                record->HeroChipInstead > 0 ? GetMainPlayer()->GetHeroClip() / record->HeroChipInstead : 0;
            if (replaceable == 0) return Toast(kNothingHeld);
            m_clipReplacements = static_cast<uint8_t>(std::min(lacking, replaceable));
        }
    }
    _drawMaterialCell(cell);
    _refreshOtherCells(cell);
    _refreshTermCanvas();
}

// ---- Awakening

void HeroAwakeFrame::_awakeClick() {
    PlayClick();
    if (!m_hero) return;
    // Starts from an empty request, so ids from an earlier and longer selection do not linger.
    // From here on the confirmation sends this copy, not the live selection.
    m_request = {};
    m_request.heroId = static_cast<uint8_t>(m_hero->GetID());
    m_request.clipCount = m_clipReplacements;
    m_request.materialCount = static_cast<uint8_t>(std::min<size_t>(m_chosenHeroes.size(), kMostMaterials));
    for (int index = 0; index < m_request.materialCount; ++index)
        m_request.materialIds[index] = static_cast<uint8_t>(m_chosenHeroes[static_cast<size_t>(index)]);
    m_request.cardItemId = m_cardItem;
    m_request.cardCount = m_cardCount;
    ui().SetVisible(kList, false);
    _showConfirm(!ui().Find(kPop)->isVisible());
}

void HeroAwakeFrame::_showConfirm(bool show) {
    D_Control* shade = ui().Find("CanvasShade");
    D_Control* pop = ui().Find(kPop);
    if (!show || !m_hero) {
        shade->setVisible(show);
        pop->setVisible(show);
        return;
    }
    RaisePop(shade, pop);
    const T_HeroAwakeInfo* record = _record();
    const T_HeroAwakeSettings& settings = StaticDB::Instance()->GetHeroAwakeSettings();
    // The experience looked up for one level below the needed one is the threshold; what the hero
    // has beyond it counts as surplus. Without a record the threshold is 0 and all of its
    // experience counts.
    const int threshold = record ? static_cast<int>(StaticDB::Instance()->GetHeroUpgradeExp(
                                       m_hero->GetBaseID(), static_cast<uint8_t>(record->LevelNeed - 1)))
                                 : 0;
    const int surplus = m_hero->GetExp() - threshold;
    // Rounds up, so a started portion earns a whole item. With a surplus of 2500 and a base of
    // 1000, (2500 + 999) / 1000 gives 3, while exactly 2000 gives 2. No surplus or a base of 0
    // gives none. The number is only shown here and is not part of the request.
    const int refund =
        surplus > 0 && settings.ExpBackBase > 0 ? (surplus + settings.ExpBackBase - 1) / settings.ExpBackBase : 0;
    const Controls main = ui().In(kPop).In("CanvasMain");
    main.SetTextId("TipLabel", refund > 0 ? kRefundTip : kNoRefundTip);
    main.SetVisible("CanvasItem", refund > 0);
    main.SetVisible("ItemNum", refund > 0);
    main.SetCount("ItemNum", refund);
}

void HeroAwakeFrame::_closeConfirm() {
    PlayClick();
    _showConfirm(false);
}

void HeroAwakeFrame::_confirmClick() {
    _showConfirm(false);
    AwakeHero();
}

void HeroAwakeFrame::AwakeHero() {
    // While an answer is awaited nothing is sent, and the selection stays as it is.
    if (m_pending) return;
    RequestHeroAwake(m_request);
    // The request has already gone out from m_request, so the selection can be emptied before
    // _changeTab redraws the conditions with it.
    _clearSelection();
    _changeTab(0);
    m_pending = true;
}

// Every answer ends the wait, whether the form is still shown or not.
void HeroAwakeFrame::RespHeroAwake(const MSG_RESP_HERO_AWAKE& msg) {
    m_pending = false;
    // Any other result, or a form that has been closed, gets no animation. The wait has ended
    // above in either case.
    if (msg.result != MSG_RESP_HERO_AWAKE::kAwoken || !m_hero || !IsShow()) return;
    _showHead();
    if (auto* head = ui().In(kMain).FindOptional<D_HeroHeadItem>("HeroCanvs")) {
        for (int index = 0; index < 2; ++index)
            m_promotionEffects[index].Restart(kAwakenEffects[index], head->GetHeroIcon());
    }
    // The comparison columns are not refreshed here: the animation needs the old numbers to fade
    // out while the new ones slide over.
    _playFuse();
    _refreshTermCanvas();
}

void HeroAwakeFrame::_playFuse() {
    using namespace engine::actions;
    const Controls atr = ui().In(kAtr);
    atr.SetVisible("StarCanvs.CurAwakeImg", false);
    atr.SetVisible("StarCanvs.CurImg", false);
    // The columns are mirrored when IsArial() holds: labels then move 90 to the left and new
    // numbers 90 to the right, instead of 60 to the right and 100 to the left.
    const float labels = IsArial() ? -kLabelsLeftInArabic : kLabelsRight;
    const float numbers = IsArial() ? kNewRightInArabic : -kNewLeft;
    for (const char* row : kRows) {
        const Controls line = atr.In(row);
        line.Find("Label")->runAction(moveBy(kFuseSeconds, {labels, 0}));
        line.Find("CurNum")->runAction(fadeOut(kFuseSeconds));
        line.SetVisible("Arrow", false);
        line.Find("NewNum")->runAction(moveBy(kFuseSeconds, {numbers, 0}));
    }
}

void HeroAwakeFrame::_restoreFuse() {
    const Controls atr = ui().In(kAtr);
    atr.SetVisible("StarCanvs.CurAwakeImg", true);
    atr.SetVisible("StarCanvs.CurImg", true);
    for (const char* row : kRows) atr.In(row).SetVisible("Arrow", true);
    for (auto& [label, place] : m_labelPlaces) {
        // Running actions are stopped first, as a move still in progress would push the label away
        // from the place set next. Full opacity undoes the fade of the present numbers.
        label->stopAllActions();
        label->setPosition(place);
        label->setOpacity(255);
    }
}

void HeroAwakeFrame::_stopEffects() {
    for (EffectSlot& effect : m_starEffects) effect.Stop();
    for (EffectSlot& effect : m_promotionEffects) effect.Stop();
}

// ---- Leaving

void HeroAwakeFrame::_backClick() {
    PlayClick();
    // The hero is kept aside before closing, so that the hero form can be opened on the same one.
    // If that form is already shown it only switches to the hero's page; otherwise it is opened
    // there directly, or plainly when there is no hero.
    Hero* hero = m_hero;
    if (hero && IsShown(HeroFrame::m_pThis)) {
        Close(false);
        return HeroFrame::Instance()->ShowHeroInfo(hero);
    }
    Close(false);
    if (hero) return HeroFrame::Instance()->DirectShowHeroInfo(hero);
    HeroFrame::Instance()->Show();
}

bool HeroAwakeFrame::onBackMenuClick() {
    // The frame is tested first, because the back button can only be looked up among controls that
    // have been built.
    if (GetFrame() && ui().Find("BackImg")->isVisible()) {
        _backClick();
        return true;
    }
    return FormBase::onBackMenuClick();
}

// The effects and the moved labels are put back while the form's controls still stand.
void HeroAwakeFrame::_doClose() {
    // m_pending is left alone on purpose of the wait: a request sent before closing still blocks
    // another until its answer arrives.
    _clearSelection();
    _stopEffects();
    _restoreFuse();
    FormBase::_doClose();
}
