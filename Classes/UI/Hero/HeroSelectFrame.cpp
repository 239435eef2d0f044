/*
 * Shows the player's heroes that can fight in a grid, along with the books of one kind, and passes
 * a tapped hero to HeroHandleFrame with that kind as its tab. The kind must be set before Show,
 * since _initData fills the book list from it: 0 means experience books, 1 skill books. The list's
 * horizontal offset is saved on closing and applied again after the next filling. Star effects sit
 * on the grid's cells, so they are stopped before each rebuild and on closing.
 */
#include "UI/Hero/HeroSelectFrame.h"

#include <algorithm>
#include <ranges>

#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Item.h"
#include "Model/CItemMgr.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroHandleFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"
#include "UIKit/ListGrid.h"

namespace {

constexpr TextId kTitle{40074};
constexpr TextId kNoBooks[] = {TextId{169200}, TextId{169201}};  // by kind, with where they are found
constexpr TextId kTapAHero{172903};
constexpr int kStarEffects[] = {17, 18};
constexpr int kCellStyle = 7;
constexpr size_t kMostExpBooks = 5;
constexpr size_t kMostSkillBooks = 4;
constexpr const char* kList = "HeroMainCanvs.HeroListBoxCanvs.HeroListBox";
constexpr const char* kBooks = "HeroMainCanvs.AllCanvas.ItemListBox";
constexpr const char* kCells[] = {"HeroCanvs_1", "HeroCanvs_2"};

}  // namespace

HeroSelectFrame* HeroSelectFrame::m_pThis = nullptr;

HeroSelectFrame* HeroSelectFrame::Instance() {
    return GlobalFrame(m_pThis);
}

HeroSelectFrame::HeroSelectFrame() : FormBase("HeroSelect.xml", {.centered = true, .mutex = true}) {}

void HeroSelectFrame::goShow(int kind) {
    m_kind = kind;
    // Both hero forms are told that they are entered from the picker, before any hero can be
    // tapped.
    HeroFrame::Instance()->SetDevourEnterWay(1);
    HeroHandleFrame::Instance()->SetDevourEnterWay(1);
    Show();
}

// Unlike goShow, leaves the enter way of the two hero forms untouched, and a form already shown
// keeps its kind.
void HeroSelectFrame::DirectShow(int kind) {
    if (IsShow()) return;
    m_kind = kind;
    Show();
}

void HeroSelectFrame::_initUI() {
    FormBase::_initUI();
}

void HeroSelectFrame::_setText() {
    SetTitle(kTitle);
}

void HeroSelectFrame::_initData() {
    const int64_t user = GetMainPlayer()->GetUserId();
    // Stores the current user and compares the previous one in a single step, so one player's
    // scroll position is not applied to another's list.
    if (std::exchange(m_user, user) != user) m_offset = 0;
    _showHeroList();
    RefreshBookNum();
}

void HeroSelectFrame::_stopStarMarks() {
    for (EffectSlot& mark : m_starMarks) mark.Stop();
    m_starMarks.clear();
}

void HeroSelectFrame::_showHeroList() {
    if (!GetFrame()) return;
    // The marks are attached to star images inside the cells, so they must end before BuildGrid
    // works on those cells.
    _stopStarMarks();
    ui().SetVisible("HeroMainCanvs", true);
    std::vector<Hero*> heroes;
    for (Hero* hero : std::views::values(GetMainPlayer()->GetHeroes()))
        if (hero && hero->GetHeroInfo() && !hero->GetHeroInfo()->UnFight) heroes.push_back(hero);
    std::ranges::stable_sort(heroes, SortHero);
    auto* list = ui().Find<D_ListBox>(kList);
    // Only a list without cells gets a starting offset; refilling one that has cells keeps the
    // saved position. Where IsArial() holds, the start is the list's minimum x offset, not 0.
    if (list->Count() == 0) m_offset = IsArial() ? list->GetViewMinOffset().x : 0;
    // The index pairs each cell with its hero, so this relies on BuildGrid returning cells in hero
    // order and no more of them than there are heroes.
    const std::vector<D_Control*> cells = BuildGrid(*list, static_cast<int>(heroes.size()), kCells);
    for (size_t index = 0; index < cells.size(); ++index) {
        if (!cells[index]) continue;
        OverShade(Controls(cells[index]).OnClick("", this, &HeroSelectFrame::_heroClick));
        _showCell(cells[index], heroes[index]);
    }
    // Comes last, once the cells are in place for the list to scroll over.
    list->AdjustViewOffset(engine::Point(m_offset, 0));
}

void HeroSelectFrame::_showCell(D_Control* cell, const Hero* hero) {
    const Controls parts(cell);
    // The tag carries the hero's id to _heroClick, which has only the cell to go by.
    cell->setTag(static_cast<int>(hero->GetID()));
    if (auto* head = parts.FindOptional<D_HeroHeadItem>("HeadCanvs")) {
        head->SetHero(hero);
        head->SetStar(hero->GetHeroInfo()->Star);
        head->SetLevelCanvasVisible(true);
        head->SetStarCanvasVisible(true);
        head->SetCareerCanvasVisible(true);
        head->SetNameCanvasVisible(false);
        // A hero that can be promoted takes two slots, effects 17 and 18, both on its star image.
        if (hero->IsCanPromotion())
            for (const int effect : kStarEffects) m_starMarks.emplace_back().Start(effect, head->GetStarImage());
    }
    // The card's foot holds the level: the name stands under the card, as the player finds the hero by it.
    parts.Optional().SetText("NameLabel", GetTextInfo(hero->GetHeroInfo()->NameID));
    parts.SetVisible("LockImg", false);
    parts.SetVisible("HeroLockImg", hero->IsLocked());
}

void HeroSelectFrame::_heroClick(D_Control* cell) {
    // A drag that ends on a cell is scrolling, not a choice.
    if (ui().Find<D_ListBox>(kList)->IsDragged()) return;
    PlayClick();
    if (cell->getTag() > 0) HeroHandleFrame::Instance()->goShow(cell->getTag(), m_kind);
}

// Rereads the counts from the bag without touching the hero grid, and does nothing while there is
// no frame. For a kind other than 0 or 1 the book list stays empty, which counts as having none,
// so the tip falls back to the first kNoBooks text.
void HeroSelectFrame::RefreshBookNum() {
    if (!GetFrame()) return;
    std::vector<const T_ItemInfo*> books;
    if (m_kind == 0 || m_kind == 1) {
        const bool exp = m_kind == 0;
        books = CItemMgr::GetDBItemsByType(exp ? enumITEM_LOGICTYPE::ExpBooks : enumITEM_LOGICTYPE::SkillBooks);
        // Nulls go before the cut, so they take up no place in it and the row code can follow each
        // pointer.
        std::erase(books, nullptr);
        // The size test keeps resize from padding a short list with nulls: seven experience books
        // become the first five, three stay three.
        if (books.size() > (exp ? kMostExpBooks : kMostSkillBooks)) books.resize(exp ? kMostExpBooks : kMostSkillBooks);
    }
    ui().FillList(kBooks, books, [](Controls row, const T_ItemInfo* book) {
        if (auto* icon = row.FindOptional<D_ItemCanvas>("ItemCanvs.IconImg")) icon->SetItem(book->Id, kCellStyle);
        row.SetText("ItemCanvs.NumLabel",
                    Format("x%d", static_cast<int>(CItemMgr::Instance()->GetItemNumByID(book->Id))));
    });
    // What to do with the books held, or, with none, where they come from.
    const bool none = std::ranges::none_of(
        books, [](const T_ItemInfo* book) { return CItemMgr::Instance()->GetItemNumByID(book->Id) > 0; });
    ui().Optional().SetTextId("HeroMainCanvs.LabelTip", none ? kNoBooks[m_kind == 1 ? 1 : 0] : kTapAHero);
}

void HeroSelectFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
}

void HeroSelectFrame::_doClose() {
    _stopStarMarks();
    // Read before the base class closes the form, while the list can still be found; if it is not
    // found, the earlier offset stays.
    if (auto* list = ui().FindOptional<D_ListBox>(kList)) m_offset = list->GetViewOffset().x;
    FormBase::_doClose();
}
