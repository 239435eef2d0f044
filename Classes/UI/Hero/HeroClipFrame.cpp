/*
 * Lets the player pick a tab, turn cards and spend shards on a chosen number of one hero. Opening
 * the form or changing the tab fills the list from static data, and each row carries its hero id
 * as a tag that the click and price code reads back. A tap on a row checks room and shards, then
 * writes m_exchange, which the pop-up draws from and edits until it is confirmed. Confirming just
 * sends the request; the answer comes in through RespHeroClipExchange, which redraws the shard
 * total and the prices.
 */
#include "UI/Hero/HeroClipFrame.h"

#include <algorithm>
#include <array>

#include "App/Format.h"
#include "App/Settings.h"
#include "Data/Records/Hero.h"
#include "Data/Records/HeroGrowth.h"
#include "Data/Records/Item.h"
#include "Data/Records/Skill.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Guide/StepManager.h"
#include "Model/CItemMgr.h"
#include "Model/FunctionHelp.h"
#include "Model/Player.h"
#include "UI/City/BagFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Hero/HeroFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"
#include "UIKit/Prices.h"

using namespace engine::actions;

namespace {

constexpr TextId kTitle{1816};
constexpr TextId kShardsCaption{34068};
constexpr TextId kPopTitle{34056};
constexpr TextId kToHeroes{816};
constexpr TextId kToCards{817};
constexpr TextId kTooFewShards{34204};
constexpr TextId kMax{81004};

// A tab is a number from 0 to 3 that indexes both tables below, so a new tab needs an entry in
// each of them, besides its button in the layout.
constexpr int kTabs = 4;
// Each tab's exchange group and caption.
constexpr std::array<uint8_t, kTabs> kGroups{2, 1, 0, 10};
constexpr std::array kTabCaptions{TextId{34046}, TextId{34045}, TextId{34044}, TextId{34043}};
constexpr int kLastTab = kTabs - 1;  // its two grounds swap roles

// Step of a held plus button. _setCount cuts it to the maximum, so holding from 1 gives 11, or 8
// when 8 is the most that can be had.
constexpr int kHeldPlus = 10;
constexpr float kFlipSeconds = 0.15f;
// Tag of a skill face whose texts still have to be looked up. _infoClick replaces it with the hero
// id once it has been through the lookup.
constexpr int kUnfilled = -1;

constexpr const char* kList = "HeroListBox";
constexpr const char* kShade = "CanvasShade";
constexpr const char* kPop = "CanvasPop";
constexpr const char* kMain = "CanvasPop.CanvasMain";

// The grounds of the tabs, by the mode of the exchange: plain and chosen.
struct TabLook {
    const char* plain;
    const char* chosen;
};
constexpr TabLook kHeroLook{"ui/res/button/btn_234_82.png", "ui/res/button/btn_249_97.png"};
constexpr TabLook kCardLook{"ui/res/button/btn_234_82_blue.png", "ui/res/button/btn_249_97_blue.png"};

// The layout counts its tab buttons from 1, so tab 0 is Type_1 and tab 3 is Type_4.
std::string TabPath(int tab) {
    return Format("ExChangeCanvs.Type_%d", tab + 1);
}

bool InCardMode() {
    return GetMainPlayer()->RecruitsAsCards();
}

int Shards() {
    return GetMainPlayer()->GetHeroClip();
}

// Shards for one copy of the hero. _heroClick takes 0 as not on offer and divides by any other
// value.
int PriceOf(int kind) {
    return static_cast<int>(StaticDB::Instance()->GetHeroClipNum(static_cast<uint16_t>(kind)));
}

// Sets every part it cares about to a definite state, so it does not matter what the head showed
// before. A hero without a record leaves the head as it was. Callers that want a part hidden, as
// _openPop does with the name, must do so after this call.
void ShowHero(D_HeroHeadItem* head, int kind) {
    if (!head) return;
    const T_HeroInfo* info = StaticDB::Instance()->GetHeroInfo(static_cast<uint16_t>(kind));
    if (!info) return;
    head->SetHeroInfo(info);
    head->SetName(GetTextInfo(info->NameID).c_str());
    head->SetCareer(info->Career);
    head->SetNameCanvasVisible(true);
    head->SetCareerCanvasVisible(true);
    head->SetStarCanvasVisible(false);
    head->SetLevelCanvasVisible(false);
    head->SetGray(false);
    head->SetHeroIconVisible(true);
}

// Turns one face of a card away, then the other towards the player.
void Flip(D_Control* from, D_Control* to) {
    if (!from || !to) return;
    // Both faces end at the scale read here from the face that is turned away, so they are
    // expected to share one scale.
    const float width = from->getScaleX();
    const float height = from->getScaleY();
    // Running actions are stopped on both faces, or an earlier turn would go on changing the scale
    // against this one.
    from->stopAllActions();
    to->stopAllActions();
    // The second half starts from the callback, when the first face has shrunk to width 0, so the
    // two halves take 0.15 s each and 0.3 s together. The hidden face gets its width back at once,
    // because the next flip reads the target width from it.
    from->runAction(sequence({scaleTo(kFlipSeconds, 0, height), call([from, to, width, height] {
                                  from->setVisible(false);
                                  from->setScaleX(width);
                                  to->setScaleX(0);
                                  to->setVisible(true);
                                  to->runAction(scaleTo(kFlipSeconds, width, height));
                              })}));
}

}  // namespace

HeroClipFrame* g_pHeroClipFrame = nullptr;

HeroClipFrame* HeroClipFrame::Instance() {
    return GlobalFrame(g_pHeroClipFrame);
}

HeroClipFrame::HeroClipFrame() : FormBase("heroClip.xml", {.centered = true, .mutex = true}) {}

void HeroClipFrame::_initUI() {
    FormBase::_initUI();
    const Controls form = ui();
    // The tab number is handed over as the button's tag, which _tabClick reads.
    for (int tab = 0; tab < kTabs; ++tab) OverShade(form.OnClick(TabPath(tab), this, &HeroClipFrame::_tabClick, tab));
    OverShade(form.OnClick("BackImg", this, &HeroClipFrame::_backClick));
    OverShade(form.OnClick(kShade, this, &HeroClipFrame::_closePopClick));
    // The pop-up's own ground takes the taps that miss its controls, which are asked before it.
    if (D_Control* ground = form.Find(kPop)) ground->SetEvtPriority(TouchPriority::kList);
    // A lower number is asked first, so one below kList puts these buttons ahead of the pop-up's
    // ground.
    const auto overPopShade = [](D_Control* control) {
        if (control) control->SetEvtPriority(TouchPriority::kList - 1);
    };
    overPopShade(form.In(kPop).OnClick("CloseImg", this, &HeroClipFrame::_closePopClick));
    const Controls main = form.In(kMain);
    overPopShade(main.OnClick("minusBtn", this, &HeroClipFrame::_minusClick));
    // The minus and plus buttons are registered twice, once for a tap and once for being held, as
    // the two change the count by different steps.
    overPopShade(main.On(D_UI_EvtType::KeptPressed, "minusBtn", this, &HeroClipFrame::_minusHeld));
    overPopShade(main.OnClick("plusBtn", this, &HeroClipFrame::_plusClick));
    overPopShade(main.On(D_UI_EvtType::KeptPressed, "plusBtn", this, &HeroClipFrame::_plusHeld));
    overPopShade(main.OnClick("tomaxBtn", this, &HeroClipFrame::_toMaxClick));
    overPopShade(main.OnClick("ComfirmBtn", this, &HeroClipFrame::_confirmClick));
}

void HeroClipFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    const Controls form = ui();
    for (int tab = 0; tab < kTabs; ++tab) form.SetTextId(TabPath(tab) + ".Txt", kTabCaptions[tab]);
    form.SetTextId("HeroCanvs.TipName", kShardsCaption);
    form.SetTextId(std::string(kPop) + ".TitleLabel", kPopTitle);
    form.SetTextId(std::string(kMain) + ".tomaxBtn.Label", kMax);
}

void HeroClipFrame::_initData() {
    UpdateHeroClip();
    // The form starts on the first tab each time its data is set up. The tab has to be set before
    // the two draw calls, since both read m_tab.
    m_tab = 0;
    _drawTabs();
    _updateTag();
    ui().SetVisible(kShade, false);
    ui().SetVisible(kPop, false);
    // Drops what was chosen earlier, so no old hero or count is left for the pop-up.
    m_exchange = {};
    StepManager::Instance()->CheckGuideByFormShow(GuideFrameHeroClip::Instance());
}

void HeroClipFrame::ShowType(int tab) {
    if (tab < 0 || tab >= kTabs) return;
    // Show may leave the form hidden, hence the second test. The tab is changed after showing
    // because _initData puts the form back on tab 0.
    if (!IsShow()) Show();
    if (!IsShow()) return;
    _changeTab(tab);
}

void HeroClipFrame::UpdateHeroClip() {
    // May be called while the form has no frame, in which case there is no label to write. The
    // price colours are not touched here; they depend on the shards too and are redrawn by
    // _updatePrices.
    if (GetFrame()) ui().SetText("HeroCanvs.ClipLabel", Format("%d", Grouped{Shards()}));
}

void HeroClipFrame::RespHeroClipExchange(uint16_t baseId) {
    if (!IsShow()) return;
    UpdateHeroClip();
    // For a hero on the shown tab a redraw of the prices is enough, and cards that are turned over
    // stay so. Otherwise the list is filled anew, which turns each card back to its portrait and
    // also ends in _updatePrices.
    _ofShownTab(baseId) ? _updatePrices() : _updateTag();
}

// ---- Tabs and the list

void HeroClipFrame::_changeTab(int tab) {
    m_tab = tab;
    _drawTabs();
    _updateTag();
}

void HeroClipFrame::_drawTabs() {
    const TabLook& look = InCardMode() ? kCardLook : kHeroLook;
    for (int tab = 0; tab < kTabs; ++tab) {
        const Controls button = ui().In(TabPath(tab));
        const bool chosen = tab == m_tab;
        // In the last tab's button BkgImg is the ground for the chosen state and BkgImg2 the plain
        // one, the reverse of tabs 0 to 2. Images and visibility both go through the two names
        // picked here, so one ground shows at a time.
        const bool swapped = tab == kLastTab;
        const char* plainImage = swapped ? "BkgImg2" : "BkgImg";
        const char* chosenImage = swapped ? "BkgImg" : "BkgImg2";
        button.SetImage(plainImage, look.plain);
        button.SetImage(chosenImage, look.chosen);
        button.SetVisible(plainImage, !chosen);
        button.SetVisible(chosenImage, chosen);
    }
    ui().SetTextId("HeroTipLabel", InCardMode() ? kToCards : kToHeroes);
}

bool HeroClipFrame::_ofShownTab(int kind) const {
    // A group without a record counts as not containing the hero, which sends RespHeroClipExchange
    // down the path of the full refill.
    const T_HeroClipExChangeInfo* group = StaticDB::Instance()->GetHeroClipExChangeInfo(kGroups[m_tab]);
    return group && std::ranges::any_of(group->Offers, [&](const auto& offer) { return offer.HeroId == kind; });
}

// Fills the list for m_tab and returns every card to its front. A missing group gives an empty
// list. Prices are left to _updatePrices at the end, which needs the row tags set here.
void HeroClipFrame::_updateTag() {
    const T_HeroClipExChangeInfo* group = StaticDB::Instance()->GetHeroClipExChangeInfo(kGroups[m_tab]);
    const auto offers = group ? group->Offers : std::vector<T_HeroClipExChangeInfo::Offer>{};
    ui().FillList(kList, offers, [&](Controls row, const T_HeroClipExChangeInfo::Offer& offer) {
        const Controls entry = row.In("InfoCanvs");
        // The hero id on the entry is what _updatePrices uses to find the price of the row.
        entry.Root()->setTag(offer.HeroId);
        OverShade(row.OnClick("InfoCanvs", this, &HeroClipFrame::_heroClick, offer.HeroId));
        // The faces of a card are asked before the card.
        for (D_Control* face : {row.OnClick("InfoCanvs.InfoImg", this, &HeroClipFrame::_infoClick, offer.HeroId),
                                row.OnClick("InfoCanvs.SkillCanvs", this, &HeroClipFrame::_skillClick, kUnfilled)})
            if (face) face->SetEvtPriority(TouchPriority::kList);
        auto* head = entry.FindOptional<D_HeroHeadItem>("HeroCanvs");
        if (head) {
            // The row may have been turned over or be in the middle of a flip, so the actions are
            // stopped first and then the scale and visibility are put right. The skill face below
            // gets the same treatment but ends hidden.
            head->stopAllActions();
            head->setScaleX(1);
            head->setVisible(true);
        }
        ShowHero(head, offer.HeroId);
        if (D_Control* skill = entry.FindOptional("SkillCanvs")) {
            skill->stopAllActions();
            skill->setScaleX(1);
            skill->setVisible(false);
        }
        // _infoClick hides this button when it turns a card, so it must be brought back along with
        // the front.
        entry.SetVisible("InfoImg", true);
        entry.SetVisible("RecommendImg", IsHalvexVersion() && offer.Recommend);
    });
    _updatePrices();
}

// Goes through all rows, because spending shards on one hero can put any other out of reach. With
// 50 shards a price of 50 still counts as affordable and one of 60 does not.
void HeroClipFrame::_updatePrices() {
    auto* list = ui().FindOptional<D_ListBox>(kList);
    for (int row = 0; list && row < list->Count(); ++row) {
        const Controls entry = Controls(static_cast<D_Control*>(list->Data(row))).In("InfoCanvs");
        const int price = PriceOf(entry.Root()->getTag());
        entry.SetText("NumLabel", Format("%d", Grouped{price}));
        entry.SetColor("NumLabel", PriceColor(Shards() >= price));
    }
}

// Finds the card that a clicked face belongs to by its row in the list. A control outside the
// rows, or a missing list, gives empty Controls, on which the callers' FindOptional has to be
// checked.
Controls HeroClipFrame::_entryOf(const D_Control* control) const {
    auto* list = ui().FindOptional<D_ListBox>(kList);
    const int row = Controls::RowIndex(control);
    return list && row >= 0 && row < list->Count() ? Controls(static_cast<D_Control*>(list->Data(row))).In("InfoCanvs")
                                                   : Controls();
}

// Tells a tap from the release that ends a drag of the list, so scrolling with a finger on a card
// neither turns it nor opens the pop-up.
bool HeroClipFrame::_listTapped() const {
    const auto* list = ui().FindOptional<D_ListBox>(kList);
    return !list || !list->IsDragged();
}

void HeroClipFrame::_tabClick(D_Control* tab) {
    PlayClick();
    _changeTab(tab->getTag());
}

void HeroClipFrame::_infoClick(D_Control* info) {
    if (!_listTapped()) return;
    PlayClick();
    const Controls entry = _entryOf(info);
    D_Control* skill = entry.FindOptional("SkillCanvs");
    if (!skill) return;
    // The skill texts are looked up the first time a card is turned. Afterwards the tag holds the
    // hero id and the lookup is skipped, until _updateTag sets it back to kUnfilled.
    if (skill->getTag() == kUnfilled) {
        const int kind = info->getTag();
        const T_HeroInfo* hero = StaticDB::Instance()->GetHeroInfo(static_cast<uint16_t>(kind));
        // Shows the hero's first skill at level 1. If the hero or the skill has no record the
        // texts stay as they are, and the card still turns.
        if (const T_SkillInfo* first = hero ? StaticDB::Instance()->GetSkillInfo(hero->Skill1, 1) : nullptr) {
            entry.SetTextId("SkillCanvs.NameLabel", first->NameId);
            entry.SetTextId("SkillCanvs.TxtLabel", first->TextId);
        }
        skill->setTag(kind);
    }
    // Hidden before the flip starts, so the button does not hang over the turning card and cannot
    // start a second turn.
    info->setVisible(false);
    Flip(entry.FindOptional("HeroCanvs"), skill);
}

void HeroClipFrame::_skillClick(D_Control* skill) {
    if (!_listTapped()) return;
    PlayClick();
    const Controls entry = _entryOf(skill);
    Flip(skill, entry.FindOptional("HeroCanvs"));
    entry.SetVisible("InfoImg", true);
}

// ---- Choosing a hero

// How many of the hero there is room for: at least one.
int HeroClipFrame::_room(int kind) const {
    // In card mode the room is what is left of one stack: with a stack of 99 and 97 held it is 2,
    // with 98 or 99 held it is 1. In hero mode it is the number of empty hero places. The floor of
    // 1 keeps the maximum from falling below the minimum of 1; whether there is room at all is
    // settled earlier, in _heroClick.
    if (InCardMode()) {
        const uint16_t card = CItemMgr::Instance()->GetHeroPropMatchItemID(static_cast<uint16_t>(kind));
        const T_ItemInfo* record = card ? CItemMgr::GetItemDBInfo(card) : nullptr;
        const int left = record ? record->StackNum - CItemMgr::Instance()->GetItemNumByID(card) : 0;
        return left >= 2 ? left : 1;
    }
    const int empty = GetMainPlayer()->GetEmptyHeroGridNum();
    return empty >= 2 ? empty : 1;
}

void HeroClipFrame::_heroClick(D_Control* entry) {
    if (!_listTapped()) return;
    PlayClick();
    const int kind = entry->getTag();
    Player& player = *GetMainPlayer();
    if (!InCardMode()) {
        // With no empty place the player is led to unlock one if that is possible, and otherwise
        // gets the alert that points to the heroes. Either way the pop-up stays shut.
        if (player.GetEmptyHeroGridNum() <= 0) {
            if (player.CanUnlockHeroGrid()) return FunctionHelp::WantToDo(FHELP_TYPE::UnlockHeroGrid, this);
            return AlertFrame::Instance()->Show(E_AlertType::GoToHeroes, std::vector<int>{}, this);
        }
    } else if (CItemMgr::Instance()->CheckHeroPropsIsFull(kind, 1, this)) {
        return;
    }
    const int price = PriceOf(kind);
    // Must come before the division below, which a price of 0 would break.
    if (price == 0) return;
    if (Shards() < price) return Toast(kTooFewShards);
    // The maximum is the smaller of what the shards pay for and what there is room for: 250 shards
    // at 60 pay for 4, and with room for 3 the maximum is 3. The test above ensures that the
    // shards pay for at least one.
    m_exchange = {.kind = kind, .count = 1, .minimum = 1, .maximum = std::min(Shards() / price, _room(kind))};
    _openPop();
}

// ---- The pop-up

bool HeroClipFrame::_popShown() const {
    const D_Control* pop = ui().FindOptional(kPop);
    return pop && pop->isVisible();
}

void HeroClipFrame::_openPop() {
    // Called while the pop-up is already up, it closes it instead. Otherwise it draws from
    // m_exchange, which must be filled before the call.
    if (_popShown()) return _closePop();
    _setListTouchable(false);
    RaisePop(ui().Find(kShade), ui().Find(kPop));
    const Controls main = ui().In(kMain);
    const bool cards = InCardMode();
    main.SetVisible("CanvasItem", cards);
    // The card cell and the portrait are alternatives for the two modes; the name label beneath is
    // shared and filled by whichever branch runs.
    main.SetVisible("HeroCanvs", !cards);
    if (cards) {
        const uint16_t card = CItemMgr::Instance()->GetHeroPropMatchItemID(static_cast<uint16_t>(m_exchange.kind));
        if (auto* cell = main.FindOptional<D_ItemCanvas>("CanvasItem"))
            cell->SetItem(card, D_ItemCanvas::kIcon | D_ItemCanvas::kFrame);
        if (const T_ItemInfo* record = card ? CItemMgr::GetItemDBInfo(card) : nullptr)
            main.SetTextId("NameLabel", record->NameId);
    } else if (const T_HeroInfo* hero = StaticDB::Instance()->GetHeroInfo(static_cast<uint16_t>(m_exchange.kind))) {
        // The name is written under the portrait, where it can be read.
        auto* head = main.FindOptional<D_HeroHeadItem>("HeroCanvs");
        ShowHero(head, m_exchange.kind);
        if (head) head->SetNameCanvasVisible(false);
        main.SetTextId("NameLabel", hero->NameID);
    }
    _drawCount();
}

// Leaves m_exchange alone; _confirmClick clears it after sending and _initData when the form
// starts. The list must be made touchable again here, as _openPop switched it off.
void HeroClipFrame::_closePop() {
    if (!GetFrame()) return;
    ui().SetVisible(kShade, false);
    ui().SetVisible(kPop, false);
    _setListTouchable(true);
}

// The faces of the cards lie above the pop-up's shade, so they stop with the list.
void HeroClipFrame::_setListTouchable(bool touchable) {
    auto* list = ui().FindOptional<D_ListBox>(kList);
    if (!list) return;
    list->SetTouchEnable(touchable);
    for (int row = 0; row < list->Count(); ++row) {
        const Controls entry = Controls(static_cast<D_Control*>(list->Data(row))).In("InfoCanvs");
        for (const char* face : {"InfoImg", "SkillCanvs"})
            if (D_Control* control = entry.FindOptional(face)) control->SetTouchEnable(touchable);
    }
}

void HeroClipFrame::_drawCount() {
    const Controls main = ui().In(kMain);
    const Exchange& order = m_exchange;
    main.SetText("haveNum", Format("%d", order.count));
    // Widened to 64 bits before multiplying, so a high price times a large count does not overflow
    // an int.
    main.SetCount("ComfirmBtn.MoneyLabel", int64_t{PriceOf(order.kind)} * order.count);
    // A button that can no longer move the count is greyed and disabled. At 1 of 5 that is minus
    // alone, at 5 of 5 plus and max, and at 1 of 1 all three.
    for (const auto& [button, stuck] :
         {std::pair{"minusBtn", order.count <= order.minimum}, std::pair{"plusBtn", order.count >= order.maximum},
          std::pair{"tomaxBtn", order.count >= order.maximum}}) {
        main.SetGray(button, stuck);
        main.SetEnabled(button, !stuck);
    }
}

void HeroClipFrame::_setCount(int count) {
    // Each change of the count passes through here, so the buttons may overshoot freely. A cleared
    // exchange has minimum 1 and maximum 0, and std::clamp is undefined for bounds in that order,
    // so the upper bound is raised to the minimum.
    m_exchange.count = std::clamp(count, m_exchange.minimum, std::max(m_exchange.maximum, m_exchange.minimum));
    _drawCount();
}

void HeroClipFrame::_minusClick() {
    PlayClick();
    _setCount(m_exchange.count - 1);
}

void HeroClipFrame::_minusHeld() {
    _setCount(BagCountAfterHeldMinus(m_exchange.count));
}

void HeroClipFrame::_plusClick() {
    PlayClick();
    _setCount(m_exchange.count + 1);
}

void HeroClipFrame::_plusHeld() {
    _setCount(m_exchange.count + kHeldPlus);
}

void HeroClipFrame::_toMaxClick() {
    PlayClick();
    _setCount(m_exchange.maximum);
}

void HeroClipFrame::_confirmClick() {
    PlayClick();
    // The shard total is not lowered here; it changes with the answer. Clearing m_exchange
    // afterwards sets the count to 0, so confirming again without a new choice sends nothing.
    if (m_exchange.count > 0) GetMainPlayer()->CreateBatchHeroByHeroClip(m_exchange.kind, m_exchange.count);
    _closePop();
    m_exchange = {};
}

void HeroClipFrame::_closePopClick() {
    PlayClick();
    _closePop();
}

void HeroClipFrame::_backClick() {
    PlayClick();
    HeroFrame* heroes = HeroFrame::Instance();
    // If the hero form already has its frame it is just brought back, otherwise it is opened. This
    // form closes after that.
    heroes->GetFrame() ? heroes->ShowFrame(0) : heroes->Show();
    Close(true);
}

// Undoes one step at a time: the pop-up first, then the form by way of its back button. False
// means the key was not used here, which is the case when the button is absent or hidden.
bool HeroClipFrame::onBackMenuClick() {
    if (_popShown()) {
        _closePop();
        return true;
    }
    const D_Control* back = ui().FindOptional("BackImg");
    if (!back || !back->isVisible()) return false;
    _backClick();
    return true;
}
