/*
 * Raises a hero's talent one step along its upgrade line in exchange for a number of one item.
 * Show picks the hero and hands its id to upgradeTalent, which opens the form or redraws it;
 * m_heroId then decides what is drawn and requested. A click on the upgrade button checks the item
 * count and opens an alert, DoReqUpgradeHeroTalent sends the request, and RespUpgradeTalent
 * redraws with the new talent. StepOf is the common test throughout: a null step means that there
 * is nothing to raise.
 */
#include "UI/Hero/HeroTalentUpgradeFrame.h"

#include <algorithm>

#include "App/CmdMgr.h"
#include "App/Format.h"
#include "Data/Records/Hero.h"
#include "Data/Records/HeroGrowth.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB.h"
#include "Model/CItemMgr.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/Messages/Hero.h"
#include "Net/NetCenter/Hero.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/TalentLook.h"
#include "UI/Shop/ItemShopFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_Types.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/Prices.h"

namespace {

constexpr TextId kTitle{31360};
constexpr TextId kCurrentTitle{34299};
constexpr TextId kUpgradedTitle{34492};
constexpr TextId kShop{34487};
constexpr TextId kTip{91000};
constexpr TextId kNoItem{34493};
constexpr TextId kUpgraded{34494};
constexpr TextId kScoreGained{34495};
constexpr TextId kTopReached{34521};
// Started together after an upgrade, one for each slot of m_effects, so both arrays and the loop
// in RespUpgradeTalent must keep the same length.
constexpr int kTalentEffects[] = {14, 15, 16};
constexpr int kZOrder = 99;
constexpr int kItemStyle = 7;
constexpr int kOverMain = TouchPriority::kList;

constexpr const char* kTalents = "TalentCanvs";
constexpr const char* kButton = "TalentCanvs.UpgradeCanvs.UpgradeCanvs";
constexpr const char* kShopBtn = "TalentCanvs.UpgradeCanvs.ShopCanvs";
constexpr const char* kList = "ChoiceCanvs.HeroListBox";

// Null both without a hero and for a talent that has no further step, so callers treat the two
// cases alike.
const T_TalentUpgradeInfo* StepOf(const Hero* hero) {
    return hero ? StaticDB::Instance()->GetTalentUpgradeInfo(static_cast<uint16_t>(hero->GetTalentID())) : nullptr;
}

// The heroes whose talent can still be raised, in the hero screen's order.
std::vector<Hero*> UpgradableHeroes() {
    std::vector<Hero*> heroes = TalentHeroes();
    std::erase_if(heroes, [](const Hero* hero) { return !StepOf(hero); });
    return heroes;
}

// Hands the control back so that the call can wrap OnClick or Find; a null passes through
// unchanged.
D_Control* Prioritised(D_Control* control, int priority) {
    if (control) control->SetEvtPriority(priority);
    return control;
}

}  // namespace

HeroTalentUpgradeFrame* HeroTalentUpgradeFrame::m_pThis = nullptr;

HeroTalentUpgradeFrame* HeroTalentUpgradeFrame::Instance() {
    return GlobalFrame(m_pThis);
}

HeroTalentUpgradeFrame::HeroTalentUpgradeFrame()
    : FormBase("HeroTalentUpgrade.xml", {.centered = true, .mutex = true}) {}

// Looked up anew by id on each call instead of keeping a pointer, so callers must expect null.
Hero* HeroTalentUpgradeFrame::_hero() const {
    return m_heroId > 0 ? GetMainPlayer()->GetHeroById(static_cast<uint32_t>(m_heroId)) : nullptr;
}

void HeroTalentUpgradeFrame::Show(int heroId, FormBase* owner) {
    m_page = E_HeroTalentFrameTab_Upgrade;
    m_owner = owner;
    const std::vector<Hero*> heroes = UpgradableHeroes();
    Hero* hero = TalentHeroOr(heroId, heroes);
    if (!hero) {
        HeroFrame* heroScreen = HeroFrame::Instance();
        heroScreen->GetFrame() ? heroScreen->ShowFrame(0) : heroScreen->Show();
        return;
    }
    // The starting point for UpdatePlayData, which shows only the gain: 1200 here and 1350
    // reported later gives 150.
    m_score = GetMainPlayer()->GetConsumptiveScore();
    // Must come before the list is filled: _addUpgradeHeroList does nothing while the form is
    // hidden, and it marks the row whose hero is m_heroId.
    upgradeTalent(static_cast<int>(hero->GetID()));
    _addUpgradeHeroList();
}

// An id of 0 closes the form. A form already on screen is only redrawn, without another pass
// through FormBase::Show.
void HeroTalentUpgradeFrame::upgradeTalent(int heroId) {
    m_heroId = heroId;
    if (heroId == 0) return Close(true);
    IsShow() ? _initData() : FormBase::Show();
}

void HeroTalentUpgradeFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    Prioritised(view.OnClick("BackImg", this, &HeroTalentUpgradeFrame::_backClick), kOverMain);
    Prioritised(view.OnClick(kButton, this, &HeroTalentUpgradeFrame::_upgradeEvt), kOverMain);
    Prioritised(view.OnClick(kShopBtn, this, &HeroTalentUpgradeFrame::_shopClick), kOverMain);
    view.SetVisible("TipLabel", false);
    view.SetVisible("TalentCanvs.ReplaceCanvs", false);
    if (GetFrame()) GetFrame()->GetRoot()->setZOrder(kZOrder);
    // Cleared first, so that building the form again does not leave two listeners that each report
    // the same gain.
    m_listening.Clear();
    m_listening.Add<unsigned>(NC::Cmd::ConsumptionScoreChanged, [](unsigned score) {
        if (m_pThis) m_pThis->UpdatePlayData(score);
    });
}

void HeroTalentUpgradeFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    const Controls view = ui().In(kTalents);
    view.SetTextId("CurrentCanvs.Title", kCurrentTitle);
    view.SetTextId("NewCanvs.Title", kUpgradedTitle);
    view.SetTextId("UpgradeCanvs.ShopCanvs.Txt", kShop);
    ui().SetTextId("TipLabel", kTip);
}

void HeroTalentUpgradeFrame::_initData() {
    const Controls talents = ui().In(kTalents);
    talents.SetVisible("ReplaceCanvs", m_page == E_HeroTalentFrameTab_Replace);
    talents.SetVisible("UpgradeCanvs", m_page == E_HeroTalentFrameTab_Upgrade);
    talents.SetTextId("NewCanvs.Title", kUpgradedTitle);
    _showHeroUpgradeTalent();
    _showHead();
}

// The form may come back from the item shop with a different number of items held, so price and
// colour are worked out again.
void HeroTalentUpgradeFrame::ShowFrame(int flag) {
    FormBase::ShowFrame(flag);
    if (!_hero()) return;
    _showHead();
    _showHeroUpgradeTalent();
}

void HeroTalentUpgradeFrame::_showHead() {
    auto* head = ui().FindOptional<D_HeroHeadItem>("HeroCanvas");
    if (!head) return;
    const Hero* hero = _hero();
    if (!hero) return head->ClearItem();
    head->SetHero(hero);
    head->SetStar(hero->GetHeroInfo()->Star);
    head->SetName(GetTextInfo(hero->GetHeroInfo()->NameID).c_str());
    head->SetLevelCanvasVisible(true);
    head->SetStarCanvasVisible(true);
    head->SetNameCanvasVisible(true);
}

// With a next step the button shows the price and the item; without one it shows the text for the
// top and turns grey. Talent id 0 stands for an empty side.
void HeroTalentUpgradeFrame::_showHeroUpgradeTalent() {
    const Hero* hero = _hero();
    const T_TalentUpgradeInfo* step = StepOf(hero);
    const Controls talents = ui().In(kTalents);
    ShowTalent(talents.In("CurrentCanvs"), hero ? hero->GetTalentID() : 0);
    ShowTalent(talents.In("NewCanvs"), step ? step->NextId : 0);
    const Controls button = talents.In("UpgradeCanvs.UpgradeCanvs");
    button.SetVisible("NeedNum", step != nullptr);
    button.SetVisible("CanvasItem", step != nullptr);
    button.SetVisible("MaxTxt", step == nullptr);
    button.SetGray("Img", step == nullptr);
    // At the top the button is greyed but its touch is left alone here, so a click can still reach
    // _upgradeEvt and get its message.
    if (!step) return;
    // Undoes the lock that DoReqUpgradeHeroTalent puts on the button.
    Prioritised(talents.Find("UpgradeCanvs.UpgradeCanvs"), kOverMain)->SetTouchEnable(true);
    const int held = CItemMgr::Instance()->GetItemNumByID(step->Item);
    button.SetText("NeedNum", Format("%d", Grouped{static_cast<int>(step->Need)}));
    // Holding exactly the number needed is enough, the same limit as in _upgradeEvt: 20 held for
    // 20 needed passes, 19 does not.
    button.SetColor("NeedNum", PriceColor(held >= step->Need));
    if (auto* item = button.FindOptional<D_ItemCanvas>("CanvasItem")) item->SetItem(step->Item, kItemStyle);
}

void HeroTalentUpgradeFrame::_addUpgradeHeroList() {
    if (!IsShow()) return;
    const std::vector<Hero*> heroes = UpgradableHeroes();
    int chosen = -1;
    D_ListBox* list = ui().FillList(kList, heroes, [&](Controls row, Hero* hero) {
        const bool current = static_cast<int>(hero->GetID()) == m_heroId;
        D_Control* cell = ShowTalentHeroCell(row, *hero, current);
        if (current) chosen = Controls::RowIndex(cell);
        Prioritised(row.OnClick("HeroCanvs", this, &HeroTalentUpgradeFrame::_heroClick), kOverMain);
    });
    // Leaves up to four rows above the chosen one: row 7 moves the view to row 3, while row 2
    // would give -2 and is held at 0.
    if (list && chosen >= 0) list->AdjustViewAtPos(std::max(chosen - 4, 0));
}

void HeroTalentUpgradeFrame::_heroClick(D_Control* cell) {
    // A touch that scrolled the list must not change the hero as well.
    if (ui().Find<D_ListBox>(kList)->IsDragged()) return;
    PlayClick();
    if (cell->getTag() == m_heroId) return;
    m_heroId = cell->getTag();
    MarkTalentHero(*ui().Find<D_ListBox>(kList), m_heroId);
    _showHead();
    _showHeroUpgradeTalent();
}

// Sends nothing itself. It turns away a talent at the top and a lack of items, then leaves the
// decision to the alert, which is given this form.
void HeroTalentUpgradeFrame::_upgradeEvt() {
    PlayClick();
    const T_TalentUpgradeInfo* step = StepOf(_hero());
    if (!step) return Toast(kTopReached);
    if (CItemMgr::Instance()->GetItemNumByID(step->Item) < step->Need) {
        const T_ItemInfo* item = StaticDB::Instance()->GetItemDBInfo(step->Item);
        return Toast(kNoItem, item ? GetTextInfo(item->NameId) : "");
    }
    AlertFrame::Instance()->Show(E_AlertType::UpgradeTalent, std::vector<int>{}, this);
}

void HeroTalentUpgradeFrame::DoReqUpgradeHeroTalent() {
    if (!GetFrame()) return;
    // Locked until the answer or a redraw, so that a second click cannot send the request twice.
    ui().Find(kButton)->SetTouchEnable(false);
    RequestUpgradeHeroTalent(static_cast<uint32_t>(m_heroId));
}

void HeroTalentUpgradeFrame::RespUpgradeTalent(const MSG_RESP_HERO_TALENT_LEVEL_UP& msg) {
    if (msg.result != MSG_RESP_HERO_TALENT_LEVEL_UP::kUpgraded) return;
    Toast(kUpgraded);
    if (!IsShow()) return;
    ui().Find(kButton)->SetTouchEnable(true);
    // Searched among all talent heroes, not just the upgradable ones: a hero that has just reached
    // the top has no next step, yet must stay on screen with its final talent.
    const std::vector<Hero*> heroes = TalentHeroes();
    Hero* hero = TalentHeroOr(msg.heroId, heroes);
    upgradeTalent(hero ? static_cast<int>(hero->GetID()) : 0);
    // Asked again because upgradeTalent closes the form when no hero was found, and the effects
    // need its icon.
    if (!IsShow()) return;
    D_Control* icon = ui().Find("TalentCanvs.CurrentCanvs.IconImg");
    for (int index = 0; index < 3; ++index) m_effects[index].Restart(kTalentEffects[index], icon);
}

// The difference is taken before m_score is overwritten, and the cast to int turns a drop from 500
// to 450 into -50. While the form is hidden only the starting point moves, so the next message
// does not include older gains.
void HeroTalentUpgradeFrame::UpdatePlayData(unsigned score) {
    if (IsShow()) Toast(kScoreGained, static_cast<int>(score - m_score));
    m_score = score;
}

void HeroTalentUpgradeFrame::_shopClick() {
    PlayClick();
    ItemShopFrame::Instance()->Show(E_ItemShopFrameTab::Best3, this);
}

void HeroTalentUpgradeFrame::_backClick() {
    PlayClick();
    // The owner is copied to a local before Close and must still exist at this point. Without one
    // the way leads back to the hero screen.
    if (FormBase* owner = m_owner) {
        Close(false);
        return owner->ShowFrame(0);
    }
    BackToHeroScreen(this, _hero());
}

bool HeroTalentUpgradeFrame::onBackMenuClick() {
    if (!IsShow() || !ui().Find("BackImg")->isVisible()) return FormBase::onBackMenuClick();
    _backClick();
    return true;
}

void HeroTalentUpgradeFrame::_doClose() {
    // The effects play on an icon of this form, so they stop before the base class closes it.
    for (EffectSlot& effect : m_effects) effect.Stop();
    if (D_Control* button = ui().FindOptional(kButton)) button->stopAllActions();
    FormBase::_doClose();
}
