/*
 * Draws the shrine as two pages in one form, a list with the strongest hero of each line and a
 * page where duplicates or cards of the chosen line are put into slots and offered. Opening the
 * form asks for the handbook, and ShowMain then draws the list. Tapping a hero sets m_selected,
 * and the activation page is built from it. The slots hold material numbers that index m_cards
 * first and m_heroes after them, so the slots and both vectors have to be kept in step.
 * ActiveHeroPower turns those numbers into ids and sends them, and UpdateHeros empties the slots
 * and redraws.
 */
#include "UI/Hero/HeroShrineFrame.h"
#include "Data/Records/Building.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/CItemMgr.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/NetCenter/Hero.h"
#include "UI/Hero/HeroEquipmentFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/SignedFigure.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_ScrollLabel.h"
#include "UIKit/D_Types.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/WayLook.h"

namespace {

constexpr TextId kTitle{38279};
constexpr TextId kLevelName{38280};
constexpr TextId kAsleep{81003};
constexpr TextId kTopLevel{31968};
constexpr TextId kNotRecruited{38290};
constexpr TextId kNextLevel{31967};
constexpr TextId kOffer{38286};
constexpr TextId kMax{81004};
// Beside the button to the hero's page, over two lines.
constexpr WayLineLook kAltarLine{.width = 200, .lines = 2, .fontSize = 14};
// Over the vault's button, reaching inward from its outer edge.
constexpr WayLineLook kVaultLine{.width = 380, .fontSize = 15, .lean = true};
constexpr TextId kTip{38282};
constexpr TextId kIntro{173731};
constexpr TextId kVault{38218};
constexpr TextId kActivate{38288};
constexpr TextId kRules{81005};
constexpr TextId kHeroes{10002};
constexpr std::array kRuleTexts{TextId{889}, TextId{890}, TextId{891}, TextId{892}, TextId{893}};

constexpr int kVaultTab = 2;
constexpr int kLightEffect = 14;
// An exclusive upper bound: initHeroList takes records whose FirstId lies below it.
constexpr int kFirstAwakenedId = 10000;
constexpr int kPlainQuality = 1;
constexpr int kEventQuality = 3;
// The bonus that reads as 100 percent, since bonuses count in hundredths of a percent.
constexpr int kFullBonus = 10000;
// Unscaled; _layOutBonus multiplies it by the interface scale before use.
constexpr float kLabelGap = 5;

constexpr const char* kMain = "CanvasMain";
constexpr const char* kList = "CanvasMain.HeroListBoxCanvs.HeroListBox";
constexpr const char* kBottom = "CanvasMain.CanvasBottom";
constexpr const char* kUpgrade = "CanvasUpgrade";
constexpr const char* kRight = "CanvasUpgrade.RightCanvs";
constexpr const char* kMatters = "CanvasUpgrade.ListBoxCanvs.HeroListBox";
constexpr const char* kHelp = "HelpCanvs";
constexpr const char* kShade = "ShadeBg";
constexpr const char* kRuleText = "HelpCanvs.RuleCanvs.SkillScrollLabTip";
constexpr const char* kMoreBelow = "ui/res/hero/sign_down.png";
constexpr int kMoreBelowWidth = 18;
constexpr int kMoreBelowHeight = 12;

StaticDB& Db() {
    return *StaticDB::Instance();
}

std::string SlotPath(int slot) {
    return Format("CanvasHero_%d", slot + 1);
}

// A bonus in hundredths of a percent, with no more decimals than it needs.
std::string _setFloatString(int bonus) {
    // Dividing by 100.0 keeps the fraction for the formats below: 1200 gives "+12%", 1250 gives
    // "+12.5%" and 1234 gives "+12.34%".
    const double percent = bonus / 100.0;
    if (bonus % 100 == 0) return SignedFigure("+%0.0f%%", percent);
    if (bonus % 10 == 0) return SignedFigure("+%0.1f%%", percent);
    return SignedFigure("+%0.2f%%", percent);
}

// The line's key is the name's text id, shared by the kinds of hero that carry the same name.
// Without an info record the answer is 0.
int LineOf(const Hero& hero) {
    return hero.GetHeroInfo() ? hero.GetHeroInfo()->NameID : 0;
}

// Activations are counted by line, so two heroes of one name have the same bonus however different
// their own power is.
int LineBonus(const Hero& hero) {
    return Db().GetHeroExcitationFight(GetMainPlayer()->GetHeroAdditionTimes(LineOf(hero)));
}

// Adds the line's bonus to the hero's own power and drops the fraction: power 2000 with a bonus of
// 1250 gives 2000 * 1.125 = 2250. This figure is for display; the sorts below compare the power
// without the bonus.
int BoostedPower(const Hero& hero) {
    return static_cast<int>(hero.GetPower() * (1 + LineBonus(hero) / 10000.0));
}

// True when the first hero is the stronger, so a sort with it runs from strong to weak.
// greater_hero below answers the other way round, and swapping the two would reverse a list.
bool greater_power(const Hero* a, const Hero* b) {
    return a->GetPower() > b->GetPower();
}

// Less by battle power, then stars, awakening, level and experience.
bool greater_hero(const Hero* a, const Hero* b) {
    // Tuples compare from left to right, so stars count when power is equal, awakening when stars
    // are equal too, and so on. The info record is read without a test, so both heroes must have
    // one.
    const auto key = [](const Hero* hero) {
        const T_HeroInfo& info = *hero->GetHeroInfo();
        return std::tuple(hero->GetPower(), static_cast<int>(info.Star), static_cast<int>(info.Awake), hero->GetLvl(),
                          hero->GetExp());
    };
    return key(a) < key(b);
}

// The caption and the bonus of the activations so far; answers that bonus.
int ShowCurrentBonus(const Controls& panel, int uses) {
    // The text of LabelMax is filled in here, but whether it shows is left to the caller, because
    // the two panels measure the maximum differently.
    panel.SetTextId("LabelPow", kOffer);
    const int bonus = Db().GetHeroExcitationFight(uses);
    panel.SetText("LabelBase", bonus == 0 ? "0%" : _setFloatString(bonus));
    panel.SetText("LabelMax", Format("(%s)", GetTextInfo(kMax)));
    return bonus;
}

void EnableActivation(const Controls& form, bool enabled) {
    const Controls button = form.In(std::string(kUpgrade) + ".UpdatePowerBtn");
    button.Root()->SetEnabled(enabled);
    button.SetGray("BkgImg", !enabled);
}

// Not the chosen hero, and held by nothing: no post, lock, rune, team or jewel.
bool MayBeOffered(Hero* hero, const Hero* selected) {
    return hero != selected && hero->GetSiteBuildingId() == 0 && hero->GetBindBuildingId() == 0 &&
           hero->GetTotemBuildingId() == 0 && !hero->IsLocked() && !hero->HasPosys() &&
           !CHeroTeamMgr::Instance()->IsHeroInTeam(EType_Team::Any, hero) && hero->GetJewelryCount() == 0;
}

// A missing head is tolerated, but the hero must have an info record. The name is hidden here, so
// a caller that wants it shown has to set it after this call, as _drawSelectedHero does. The grey
// is taken off because the same kind of cell is greyed for heroes not recruited.
void ShowHeadOf(D_HeroHeadItem* head, const Hero* hero, bool withLevel) {
    if (!head) return;
    head->SetHero(hero);
    head->SetStar(hero->GetHeroInfo()->Star);
    head->SetStarCanvasVisible(true);
    head->SetLevelCanvasVisible(withLevel);
    head->SetNameCanvasVisible(false);
    head->SetGray(false);
}

}  // namespace

HeroShrineFrame* HeroShrineFrame::m_pThis = nullptr;

HeroShrineFrame* HeroShrineFrame::Instance() {
    return GlobalFrame(m_pThis);
}

HeroShrineFrame::HeroShrineFrame() : FormBase("heroShrine.xml", {.centered = true, .mutex = true}) {}

void HeroShrineFrame::_initUI() {
    FormBase::_initUI();
    const Controls form = ui();
    form.SetImage(kShade, "ui/res/shade.png");
    OverShade(form.OnClick(kShade, this, &HeroShrineFrame::_shadeClick));
    OverShade(form.In(kMain).OnClick("ImgHelp", this, &HeroShrineFrame::_helpClick));
    OverShade(form.In(kBottom).OnClick("EquipmentBag", this, &HeroShrineFrame::_bagClick));
    OverShade(form.In(kUpgrade).OnClick("SwitchImg", this, &HeroShrineFrame::_switchClick));
    OverShade(form.In(kUpgrade).OnClick("UpdatePowerBtn", this, &HeroShrineFrame::_activateClick));
    const Controls right = form.In(kRight);
    OverShade(right.OnClick("BtnAltar", this, &HeroShrineFrame::_altarClick));
    // The slot number handed over with the click is what _slotClick expects to find in the
    // sender's tag.
    for (int slot = 0; slot < kSlots; ++slot) {
        OverShade(right.OnClick(SlotPath(slot), this, &HeroShrineFrame::_slotClick, slot));
        if (D_Control* head = right.FindOptional(SlotPath(slot) + ".HeadCanvs")) head->setScale(0.8f);
    }
    if (D_Control* rules = form.FindOptional(std::string(kHelp) + ".RuleCanvs"))
        rules->SetEvtPriority(TouchPriority::kList);
    // The rules are longer than their box: they scroll, with a mark below while there is more to read.
    if (auto* rules = form.FindOptional<D_ScrollLabel>(kRuleText))
        rules->SetScrollableIndicatorImage(kMoreBelow, kMoreBelowWidth, kMoreBelowHeight, D_ImgSizeMode::Stretch);
    // Everything starts hidden, so the form shows neither page until showMain runs, which on the
    // first opening waits for the handbook.
    for (const char* page : {kMain, kUpgrade, kHelp, kShade}) form.SetVisible(page, false);
}

void HeroShrineFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    const Controls form = ui();
    form.SetTextId(std::string(kMain) + ".LabelIntro", kIntro);
    form.SetTextId(std::string(kBottom) + ".LabelTip", kTip);
    form.SetTextId(std::string(kBottom) + ".EquipmentBag.Label", kVault);
    form.SetTextId(std::string(kUpgrade) + ".UpdatePowerBtn.Label", kActivate);
    form.SetTextId(std::string(kRight) + ".BtnAltar.Label", kHeroes);
    form.SetTextId(std::string(kHelp) + ".RuleCanvs.SelectNameLabel", kRules);
    std::string rules;
    // A blank line goes between the rules, and the first one gets none before it.
    for (const TextId text : kRuleTexts) rules += (rules.empty() ? "" : "\n\n") + GetTextInfo(text);
    if (auto* label = form.FindOptional<D_ScrollLabel>(kRuleText)) label->SetText(rules);
}

// Once the handbook has come, later openings draw at once from what is already held. Before that
// the request goes out and ShowMain continues when the answer is in.
void HeroShrineFrame::_initData() {
    if (m_handbookReceived) return showMain();
    RequestHeroHandBookInfo();
}

// Which page is open is read from the control's visibility; there is no separate flag to keep in
// step with it.
bool HeroShrineFrame::_onUpgradePage() const {
    D_Control* page = ui().FindOptional(kUpgrade);
    return page && page->isVisible();
}

// The flag is set even when the form is closed, so an answer that arrives late still spares the
// next opening a request.
void HeroShrineFrame::ShowMain() {
    m_handbookReceived = true;
    if (IsShow()) showMain();
}

void HeroShrineFrame::UpdateShrine() {
    if (IsShow()) initShrineInfo();
}

// On the main page a fresh list is enough. On the activation page the chosen hero must still be
// among the player's heroes, otherwise the form falls back to the main page.
void HeroShrineFrame::UpdateHeros() {
    if (!IsShow()) return;
    if (!_onUpgradePage()) return initHeroList();
    const Player& player = *GetMainPlayer();
    if (!m_selected || !player.GetHeroById(static_cast<uint32_t>(m_selected->GetID()))) return showMain();
    _drawSelectedHero();
    // The slots are emptied before anything is rebuilt, since their numbers refer to the cards and
    // heroes held before the offering.
    m_slots.fill(kEmpty);
    setUpgradeData();
    initBottomMatterList();
    const Controls right = ui().In(kRight);
    // setUpgradeData has already switched the panels, so the light goes on the one that is now
    // visible.
    const char* panel = right.Find("CanvasChange")->isVisible() ? "CanvasChange.CanvasLight" : "CanvasInit.CanvasLight";
    m_light.Restart(kLightEffect, right.Find(panel));
}

// ---- The main page

void HeroShrineFrame::showMain() {
    // The light plays on the activation page, so it is stopped before that page is hidden.
    m_light.Stop();
    ui().SetVisible(kMain, true);
    ui().SetVisible(kUpgrade, false);
    SetTitle(kTitle);
    initHeroList();
    initShrineInfo();
}

// Builds one entry for each line that qualifies: the player's strongest hero of it, or the table's
// own record when none is held. Owned lines come first by power and the others follow in table
// order. m_owned is rebuilt here, and the cells' tags are positions in it.
void HeroShrineFrame::initHeroList() {
    const Player& player = *GetMainPlayer();
    std::set<TextId> lines;
    m_owned.clear();
    m_unowned.clear();
    for (const T_HeromapInfo& record : Db().GetHeromap()) {
        // A record counts when its FirstId is below the bound, its quality is above 1 and not 3,
        // and at least one of the four ways of getting it is set. Quality 2 with DiamondGet
        // passes, for example, while quality 3 fails whatever else is set.
        const bool accepted = record.FirstId < kFirstAwakenedId && record.Quality > kPlainQuality &&
                              record.Quality != kEventQuality &&
                              (record.DiamondGet || record.EventWas || record.FragmentsObtained || record.Rainbow);
        const T_HeroInfo* first = accepted ? Db().GetHeroInfo(static_cast<uint16_t>(record.FirstId)) : nullptr;
        // A name already in the set is skipped, so a line appears once. A rejected record stops at
        // the first test and does not claim the name, which leaves it free for a later record.
        if (!first || !lines.insert(first->NameID).second) continue;
        Hero* best = nullptr;
        // Heroes of any kind under this name compete. On a complete tie the one met first stays,
        // because greater_hero then answers false.
        if (const std::set<uint16_t>* kinds = Db().GetHeroIDsByName(first->NameID)) {
            for (Hero* hero : std::views::values(player.GetHeroes()))
                if (kinds->contains(hero->GetBaseID()) && (!best || greater_hero(best, hero))) best = hero;
        }
        if (best) {
            m_owned.push_back(best);
        } else {
            m_unowned.push_back(first);
        }
    }
    // Sorting has to come before the cells are filled, because their tags store positions in the
    // sorted vector. Lines of equal power keep their table order.
    std::ranges::stable_sort(m_owned, greater_power);
    const int entries = static_cast<int>(m_owned.size() + m_unowned.size());
    // Two entries share a row and the count is rounded up: five entries give (5 + 1) / 2 = 3 rows,
    // and the third row shows entry 4 and hides the cell for entry 5.
    ui().FillList(kList, (entries + 1) / 2, [&](Controls row, int index) {
        for (int side = 0; side < 2; ++side) {
            const int entry = 2 * index + side;
            const std::string name = Format("HeroCanvs_%d", side + 1);
            const Controls cell = row.In(name);
            cell.Root()->setVisible(entry < entries);
            if (entry >= entries) continue;
            auto* head = cell.FindOptional<D_HeroHeadItem>("HeadCanvs");
            if (entry < std::ssize(m_owned)) {
                Hero* hero = m_owned[entry];
                cell.Root()->SetEnabled(true);
                // _entryClick reads this tag back as an index into m_owned.
                cell.Root()->setTag(entry);
                OverShade(row.OnClick(name, this, &HeroShrineFrame::_entryClick, entry));
                ShowHeadOf(head, hero, false);
                cell.SetVisible("ImgPower", true);
                cell.SetVisible("LabelLocked", false);
                cell.SetText("LabelPower", Format("%d", Grouped{BoostedPower(*hero)}));
                const int bonus = LineBonus(*hero);
                cell.SetText("LabelAdd", bonus > 0 ? _setFloatString(bonus) : "+0%");
            } else {
                // The entries run on past the owned ones: with three owned, entry 4 is
                // m_unowned[1].
                const T_HeroInfo* info = m_unowned[entry - m_owned.size()];
                // A line without a hero cannot be offered to, so its cell takes no touch.
                cell.Root()->SetTouchEnable(false);
                if (head) {
                    head->SetHeroInfo(info);
                    head->SetName(GetTextInfo(info->NameID).c_str());
                    head->SetNameCanvasVisible(true);
                    head->SetLevelCanvasVisible(false);
                    head->SetGray(true);
                }
                cell.SetVisible("ImgPower", false);
                cell.SetText("LabelPower", "");
                cell.SetText("LabelAdd", "");
                cell.SetVisible("LabelLocked", true);
                cell.SetTextId("LabelLocked", kNotRecruited);
            }
        }
    });
}

// Progress is measured against the figure for the next level, so at level 4 the bar fills towards
// the one for level 5. The line below it has three cases: level 0, the top level, which names the
// present gain alone, and the levels between, which name the present and the next gain.
void HeroShrineFrame::initShrineInfo() {
    const Player& player = *GetMainPlayer();
    const Controls bottom = ui().In(kBottom);
    const int level = player.GetHeroShrineLevel();
    const int measure = Db().GetShrineFight(level + 1);
    bottom.SetText("LabelName", Format(GetTextInfo(kLevelName), level));
    bottom.SetProgress("ProgressExp", player.GetHeroShrinePower(), measure);
    bottom.SetText("LabelPercent", Format("%d/%d", Grouped{player.GetHeroShrinePower()}, Grouped{measure}));
    if (level == 0) {
        bottom.SetTextId("LabelUnlockLevel", kAsleep);
    } else if (level >= Db().GetShrineMaxLevel()) {
        bottom.SetText("LabelUnlockLevel", Format(GetTextInfo(kTopLevel), level, Db().GetShrineGain(level) / 100));
    } else {
        bottom.SetText("LabelUnlockLevel", Format(GetTextInfo(kNextLevel), level, Db().GetShrineGain(level) / 100,
                                                  Db().GetShrineGain(level + 1) / 100));
    }
    // The vault is kept at the Forge: until it stands the vault's button is grey and says so.
    ShowWay(bottom.Find("EquipmentBag"), Way::Gear, WayLine::Above, kVaultLine);
}

void HeroShrineFrame::_bagClick() {
    PlayClick();
    // Refused until the way to the gear is open; the button stays touchable so that a tap can say
    // why.
    if (!PassOrRefuse(Way::Gear)) return;
    HeroEquipmentFrame::Instance()->Show(this);
    HeroEquipmentFrame::Instance()->ChangeTab(kVaultTab);
}

void HeroShrineFrame::_entryClick(D_Control* sender) {
    // Letting go after scrolling the list also ends on a cell and must not count as choosing a
    // hero.
    if (auto* list = ui().FindOptional<D_ListBox>(kList); list && list->IsDragged()) return;
    const int entry = sender->getTag();
    if (entry < 0 || entry >= std::ssize(m_owned)) return;
    PlayClick();
    // Set before the page is shown, because everything on the activation page reads m_selected.
    m_selected = m_owned[entry];
    showUpgradeFrame();
}

// ---- The activation page

void HeroShrineFrame::showUpgradeFrame() {
    ui().SetVisible(kMain, false);
    ui().SetVisible(kUpgrade, true);
    SetTitle(kOffer);
    // Numbers left from a hero chosen earlier would point into that hero's materials, so they go
    // before the panels and the list are drawn.
    m_slots.fill(kEmpty);
    _drawSelectedHero();
    setUpgradeData();
    initBottomMatterList();
}

// Needs a chosen hero, as m_selected is read without a test. The name is set after ShowHeadOf,
// which hides it.
void HeroShrineFrame::_drawSelectedHero() {
    const Controls hero = ui().In(std::string(kUpgrade) + ".HeroCanvas");
    if (auto* head = hero.FindOptional<D_HeroHeadItem>("HeadCanvs")) {
        ShowHeadOf(head, m_selected, true);
        head->SetName(GetTextInfo(m_selected->GetHeroInfo()->NameID).c_str());
        head->SetNameCanvasVisible(true);
    }
    hero.SetText("Label", Format("%d", Grouped{BoostedPower(*m_selected)}));
    // The way from here to the hero's own page waits for the Hall of Heroes: until it stands the button says so.
    ShowWay(ui().In(kRight).Find("BtnAltar"), Way::Heroes, WayLine::Beside, kAltarLine);
}

// Counts the activations of the whole line, not of this one hero; without a chosen hero it is 0.
int HeroShrineFrame::_lineUses() const {
    return m_selected ? GetMainPlayer()->GetHeroAdditionTimes(LineOf(*m_selected)) : 0;
}

int HeroShrineFrame::_filledSlots() const {
    return static_cast<int>(std::ranges::count_if(m_slots, [](int slot) { return slot != kEmpty; }));
}

// Takes a material number, not a slot number, and counts the slots that hold it. A card can fill
// several slots, a hero at most one.
int HeroShrineFrame::_usesOf(int material) const {
    return static_cast<int>(std::ranges::count(m_slots, material));
}

// Gathers what may be offered and gives it the material numbers used by the slots, the tags and
// the clicks. Cards come first and heroes after: with two cards and three heroes, materials 0 and
// 1 are cards, 2 to 4 are heroes, and material 3 is m_heroes[1]. The list is also rebuilt while
// slots are filled, so an unchanged stock has to give the same order again.
void HeroShrineFrame::initBottomMatterList() {
    const Player& player = *GetMainPlayer();
    m_cards.clear();
    m_heroes.clear();
    const std::set<uint16_t>* kinds = m_selected ? Db().GetHeroIDsByName(LineOf(*m_selected)) : nullptr;
    if (kinds) {
        for (const uint16_t kind : *kinds) {
            const uint16_t itemId = CItemMgr::Instance()->GetHeroPropMatchItemID(kind);
            const int held = itemId ? CItemMgr::Instance()->GetItemNumByID(itemId) : 0;
            // Several kinds of one line can lead to the same item, which must be listed once or
            // its count would be offered twice.
            if (held > 0 && std::ranges::none_of(m_cards, [&](const HeldCard& card) { return card.itemId == itemId; }))
                m_cards.push_back({itemId, static_cast<uint16_t>(held)});
        }
        for (Hero* hero : std::views::values(player.GetHeroes()))
            if (kinds->contains(hero->GetBaseID()) && MayBeOffered(hero, m_selected)) m_heroes.push_back(hero);
        // With greater_hero the weakest come first, so the heroes that cost least to give up head
        // the list.
        std::ranges::stable_sort(m_heroes, greater_hero);
    }
    // A card whose copies are all in slots loses its cell but stays in m_cards. Removing it there
    // would shift the numbers of everything after it, including those already in slots. Heroes
    // keep their cells and are marked as selected instead.
    std::vector<int> cells;
    for (int card = 0; card < std::ssize(m_cards); ++card)
        if (m_cards[card].count > _usesOf(card)) cells.push_back(card);
    for (int hero = 0; hero < std::ssize(m_heroes); ++hero) cells.push_back(static_cast<int>(m_cards.size()) + hero);
    ui().FillList(kMatters, cells, [&](Controls row, int material) {
        D_Control* cell = row.Find("HeroCanvs");
        cell->setTag(material);
        OverShade(row.OnClick("HeroCanvs", this, &HeroShrineFrame::_matterClick, material));
        auto* head = row.FindOptional<D_HeroHeadItem>("HeroCanvs.HeadCanvs");
        auto* item = row.FindOptional<D_ItemCanvas>("HeroCanvs.CanvasItem");
        const bool isCard = material < std::ssize(m_cards);
        if (head) head->setVisible(!isCard);
        if (item) item->setVisible(isCard);
        if (isCard && item) {
            item->SetItem(m_cards[material].itemId, D_ItemCanvas::kAll);
            // Shows what is left to offer: three held and two in slots leaves 1.
            item->SetNumber(static_cast<uint32_t>(m_cards[material].count - _usesOf(material)));
            item->SetPointCanvasVisible(false);
        } else if (head) {
            ShowHeadOf(head, m_heroes[material - m_cards.size()], true);
        }
    });
    // The selection marks and the three slots are drawn there, so a rebuild has to end with this
    // call.
    updateChangedMatter();
}

// Redraws counts, marks and slots on the rows that stand, without building the list anew. That is
// enough as long as no card has to gain or lose its cell.
void HeroShrineFrame::updateChangedMatter() {
    if (auto* list = ui().FindOptional<D_ListBox>(kMatters)) {
        for (int row = 0; row < list->Count(); ++row) {
            const Controls cell = Controls(static_cast<D_Control*>(list->Data(row))).In("HeroCanvs");
            const int material = cell.Root()->getTag();
            if (material < std::ssize(m_cards)) {
                if (auto* item = cell.FindOptional<D_ItemCanvas>("CanvasItem"))
                    item->SetNumber(static_cast<uint32_t>(m_cards[material].count - _usesOf(material)));
            } else if (auto* head = cell.FindOptional<D_HeroHeadItem>("HeadCanvs")) {
                head->SetSelected(_usesOf(material) > 0);
            }
        }
    }
    const Controls right = ui().In(kRight);
    for (int slot = 0; slot < kSlots; ++slot) {
        const Controls cell = right.In(SlotPath(slot));
        const int material = m_slots[slot];
        const bool filled = material != kEmpty;
        cell.SetGray("ImgAdd", true);
        cell.SetVisible("ImgBkg", !filled);
        cell.SetVisible("ImgAdd", !filled);
        // An empty slot has nothing to give back and takes no touch.
        cell.Root()->SetTouchEnable(filled);
        auto* head = cell.FindOptional<D_HeroHeadItem>("HeadCanvs");
        auto* item = cell.FindOptional<D_ItemCanvas>("CanvasItem");
        // The test for a filled slot has to come first: kEmpty is -1, which is also below the
        // number of cards and would be taken as an index.
        const bool isCard = filled && material < std::ssize(m_cards);
        if (head) head->setVisible(filled && !isCard);
        if (item) item->setVisible(isCard);
        if (isCard && item) item->SetItem(m_cards[material].itemId, D_ItemCanvas::kIcon | D_ItemCanvas::kFrame);
        if (filled && !isCard) ShowHeadOf(head, m_heroes[material - m_cards.size()], true);
    }
}

// Tapping a hero puts it in a slot or takes it out again. Tapping a card adds one more copy, and
// copies go back by tapping their slot.
void HeroShrineFrame::_matterClick(D_Control* sender) {
    if (auto* list = ui().FindOptional<D_ListBox>(kMatters); list && list->IsDragged()) return;
    PlayClick();
    const int most = Db().GetHeroExcitationMaxLevel();
    if (_lineUses() >= most) return;
    const int material = sender->getTag();
    const bool isCard = material < std::ssize(m_cards);
    const auto inSlot = std::ranges::find(m_slots, material);
    if (!isCard && inSlot != m_slots.end()) {
        *inSlot = kEmpty;
    } else {
        const auto empty = std::ranges::find(m_slots, kEmpty);
        // Filled slots count towards the line's maximum: with a maximum of 10 and 8 activations
        // done, two slots can be filled and a third tap does nothing.
        if (empty == m_slots.end() || _lineUses() + _filledSlots() >= most) return;
        if (isCard && _usesOf(material) >= m_cards[material].count) return;
        *empty = material;
    }
    // The last copy has just gone into a slot, so the card's cell must disappear, and that takes a
    // rebuilt list.
    if (isCard && _usesOf(material) >= m_cards[material].count) {
        initBottomMatterList();
    } else {
        updateChangedMatter();
    }
    setUpgradeData();
}

void HeroShrineFrame::_slotClick(D_Control* sender) {
    PlayClick();
    const int slot = sender->getTag();
    if (slot < 0 || slot >= kSlots || m_slots[slot] == kEmpty) return;
    const int material = std::exchange(m_slots[slot], kEmpty);
    // The slot is already empty here, so one is added to get the count before the tap. With two
    // copies held and both in slots, 1 + 1 >= 2 shows that the card had no cell, and the list is
    // rebuilt to bring it back.
    const bool wasLastUse = material < std::ssize(m_cards) && _usesOf(material) + 1 >= m_cards[material].count;
    wasLastUse ? initBottomMatterList() : updateChangedMatter();
    setUpgradeData();
}

// The bonus panel: what the line's activations give now, and with the filled slots, what they would give.
void HeroShrineFrame::setUpgradeData() {
    const int filled = _filledSlots();
    const Controls right = ui().In(kRight);
    // Exactly one of the two panels is visible, depending on whether a slot is filled.
    right.SetVisible("CanvasInit", filled == 0);
    right.SetVisible("CanvasChange", filled > 0);
    filled == 0 ? initUpgradeData() : updateUpgradeData();
}

void HeroShrineFrame::initUpgradeData() {
    const int uses = _lineUses();
    const Controls panel = ui().In(kRight).In("CanvasInit");
    const int bonus = ShowCurrentBonus(panel, uses);
    // Green marks a bonus of exactly 100 percent.
    panel.SetColor("LabelBase", bonus == kFullBonus ? engine::kGreen : engine::kWhite);
    panel.SetVisible("LabelMax", uses >= Db().GetHeroExcitationMaxLevel());
    // With no slot filled there is nothing to send.
    EnableActivation(ui(), false);
    // Comes last, because the layout skips hidden labels and measures the texts just set.
    _layOutBonus(panel.Root(), false);
}

void HeroShrineFrame::updateUpgradeData() {
    const int uses = _lineUses();
    const int filled = _filledSlots();
    const Controls panel = ui().In(kRight).In("CanvasChange");
    ShowCurrentBonus(panel, uses);
    // Each filled slot counts as one activation, and the table gives a total rather than a step:
    // with 2 done and 3 filled, the figure for 5 is shown.
    panel.SetText("LabelAdd", _setFloatString(Db().GetHeroExcitationFight(uses + filled)));
    panel.SetVisible("LabelMax", uses + filled >= Db().GetHeroExcitationMaxLevel());
    EnableActivation(ui(), true);
    _layOutBonus(panel.Root(), true);
}

// The values follow their captions with a small gap, from the right in a right-to-left layout.
void HeroShrineFrame::_layOutBonus(D_Control* panel, bool changed) {
    const float gap = kLabelGap * D_UI::Instance()->GetScale();
    const Controls labels(panel);
    std::vector<const char*> order{"LabelPow", "LabelBase"};
    if (changed) order.insert(order.end(), {"ImgArrow", "LabelAdd"});
    order.push_back("LabelMax");
    const bool rtl = IsArial();
    float at = 0;
    D_Control* current = nullptr;
    // Hidden or absent controls take no room, so the rest close up.
    for (const char* name : order) {
        D_Control* control = labels.FindOptional(name);
        if (!control || !control->isVisible()) continue;
        auto* label = dynamic_cast<D_Label*>(control);
        // A label can be wider than its text, so the text's own width moves the next one along;
        // empty labels and pictures use the control's width.
        const float width = label && !label->GetText().empty() ? label->getFontContentSize().width : control->Width();
        // From the right, the left edge is what remains: in a panel 300 wide, with 50 used, a
        // control of 80 stands at 170.
        control->setPositionX(rtl ? panel->Width() - at - control->Width() : at);
        at += width + gap;
        if (std::string_view(name) == (changed ? "LabelAdd" : "LabelBase")) current = control;
    }
    // Centres the light on the value, once the loop has placed it: a value at 100, 60 wide, puts a
    // light 80 wide at 100 + (60 - 80) / 2 = 90.
    if (D_Control* light = labels.FindOptional("CanvasLight"); light && current)
        light->setPositionX(current->getPositionX() + (current->Width() - light->Width()) / 2.0f);
}

// Sends nothing itself; the offering goes out from ActiveHeroPower after the confirmation.
void HeroShrineFrame::_activateClick() {
    PlayClick();
    if (_filledSlots() == 0) return;
    AlertFrame::Instance()->Show(E_AlertType::ActivateShrine, std::vector<int>{}, this);
}

void HeroShrineFrame::ActiveHeroPower() {
    ShowFrame(0);
    std::vector<int> heroIds;
    std::vector<int> itemIds;
    // Turns material numbers into ids, by item for cards and by the hero's own id for heroes. With
    // one card and the slots 0, 0 and 2, the item id goes in twice and m_heroes[1] once, so
    // repeats carry the number of copies. The slots are left as they are until UpdateHeros.
    for (const int material : m_slots) {
        if (material == kEmpty) continue;
        if (material < std::ssize(m_cards)) {
            itemIds.push_back(m_cards[material].itemId);
        } else {
            heroIds.push_back(static_cast<int>(m_heroes[material - m_cards.size()]->GetID()));
        }
    }
    if (!heroIds.empty() || !itemIds.empty()) RequestHeroActive(heroIds, itemIds);
}

void HeroShrineFrame::_altarClick() {
    PlayClick();
    if (!PassOrRefuse(Way::Heroes)) return;
    HeroFrame* heroes = HeroFrame::Instance();
    // A hero screen that already has its frame is brought back; otherwise it is opened.
    heroes->GetFrame() ? heroes->ShowFrame(0) : heroes->Show();
    if (m_selected && heroes->IsShow()) heroes->ShowHeroInfo(m_selected);
}

void HeroShrineFrame::_switchClick() {
    PlayClick();
    showMain();
}

// ---- Rules

void HeroShrineFrame::_helpClick() {
    PlayClick();
    // The list and the close button would still answer under the rules, so both are switched off
    // here and _shadeClick switches them on again. A control added to one of the two has to be
    // added to the other.
    if (auto* list = ui().FindOptional<D_ListBox>(kList)) list->SetTouchEnable(false);
    if (m_pCloseImg) m_pCloseImg->SetTouchEnable(false);
    ui().SetVisible(kShade, true);
    ui().SetVisible(kHelp, true);
}

void HeroShrineFrame::_shadeClick() {
    ui().SetVisible(kShade, false);
    ui().SetVisible(kHelp, false);
    if (auto* list = ui().FindOptional<D_ListBox>(kList)) list->SetTouchEnable(true);
    if (m_pCloseImg) m_pCloseImg->SetTouchEnable(true);
}

bool HeroShrineFrame::onBackMenuClick() {
    // From the activation page, back leads to the list and the form stays open; from the list the
    // base form decides.
    if (_onUpgradePage()) {
        showMain();
        return true;
    }
    return FormBase::onBackMenuClick();
}
