/*
 * Pages through the reward groups and lists what each rank range of a group wins. A page button
 * either shows a page kept in m_pages or sends a request, and UpdatePage draws both kinds, so
 * m_group changes there and not at the tap. UpdatePage blanks the rows that did not arrive, orders
 * the rest by rank and fills the list from the stored copy. The form brings its own ShadeFrame,
 * which is shown in _initData and closed in _doClose.
 */
#include "UI/Guild/FortifiedRewardPreviewFrame.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "App/Format.h"
#include "Model/Player.h"
#include "Net/NetCenter/Territory.h"
#include "UI/Guild/FortifiedRewardCells.h"
#include "UI/Guild/FortifiedWarMapFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/PopIn.h"
#include "UIKit/ShadeFrame.h"

namespace {

constexpr TextId kTitle{151001};
// Indexed by group number less one: group 1 takes the first entry, group 4 the last.
constexpr TextId kGroupTitles[] = {TextId{31954}, TextId{31953}, TextId{31952}, TextId{31951}};
constexpr TextId kOneRank{31955};
constexpr TextId kRanks{31956};
constexpr TextId kGroup{31957};
constexpr int kGroups = 4;
// The item id under which a row's amount3001 is shown.
constexpr uint32_t kSeasonCoin = 3001;
// The form has to lie above its own shade, so its number must stay the larger one.
constexpr int kShadeZ = 3, kFrameZ = 4;
constexpr const char* kList = "CanvasMain.ListBox";
constexpr const char* kShade = "ShadeBg";
constexpr const char* kPop = "CanvasPop";
constexpr const char* kPager = "PageCanvsScore";
// Over the lists, whose rows take touches first.

}  // namespace

FortifiedRewardPreviewFrame* FortifiedRewardPreviewFrame::m_pThis = nullptr;

FortifiedRewardPreviewFrame* FortifiedRewardPreviewFrame::Instance() {
    return GlobalFrame(m_pThis);
}

FortifiedRewardPreviewFrame::FortifiedRewardPreviewFrame()
    : FormBase("FortifiedRewardPreview.xml", {.centered = true, .mutex = false}),
      m_pShade(engine::makeRef<ShadeFrame>()) {
    m_shade = false;
    SetIgnoreAppendToFrameMgr(true);
    SetZOrder(kFrameZ);
    m_pShade->SetZOrder(kShadeZ);
    m_pShade->SetIgnoreAppendToFrameMgr(true);
}

// Defined here because the header only declares ShadeFrame, and releasing the Ref needs the
// complete type.
FortifiedRewardPreviewFrame::~FortifiedRewardPreviewFrame() = default;

void FortifiedRewardPreviewFrame::_initUI() {
    FormBase::_initUI();
    // The last argument is the step that _groupClick reads from the button's tag.
    ui().In(kPager).OnClick("PreCanvs", this, &FortifiedRewardPreviewFrame::_groupClick, -1);
    ui().In(kPager).OnClick("NextCanvs", this, &FortifiedRewardPreviewFrame::_groupClick, 1);
    D_Control* pop = ui().Find(kPop);
    D_Control* close = ui().In(kPop).OnClick("CloseImg", this, &FortifiedRewardPreviewFrame::_closePopClick);
    LayPopsOverShade(ui().OnClick(kShade, this, &FortifiedRewardPreviewFrame::_hidePop),
                     engine::Size(GetFrame()->Width(), GetFrame()->Height()), {&pop, 1}, {&close, 1});
}

void FortifiedRewardPreviewFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
}

void FortifiedRewardPreviewFrame::_initData() {
    m_pShade->Show();
    // Pages are kept for one opening only, so rewards that changed in between are asked for again.
    m_pages.clear();
    _hidePop();
    // The title follows the player's own group, not the page shown. With a group outside 1 to 4 it
    // is left as it is, which also keeps the index within the table.
    const int group = GetMainPlayer()->GetFortifiedGroupID();
    if (group >= 1 && group <= kGroups) SetTitle(kGroupTitles[group - 1]);
    // m_group is not reset here: an instance opened again asks for the group it showed last.
    RequestFortifiedRewardList(m_group, 0);
}

void FortifiedRewardPreviewFrame::_doClose() {
    m_pShade->Close();
    FormBase::_doClose();
}

void FortifiedRewardPreviewFrame::Close(bool animate) {
    FormBase::Close(animate);
    if (FortifiedWarMapFrame::m_pThis) FortifiedWarMapFrame::m_pThis->ShowFrame(0);
}

bool FortifiedRewardPreviewFrame::onBackMenuClick() {
    if (const D_Control* shade = ui().FindOptional(kShade); IsShow() && shade && shade->isVisible()) {
        _hidePop();
        return true;
    }
    return FormBase::onBackMenuClick();
}

void FortifiedRewardPreviewFrame::_groupClick(D_Control* button) {
    PlayClick();
    // The pages do not wrap: a step back from group 1 gives 0 and is ignored. Until the answer
    // arrives m_group stays, so a second tap asks for the same group again.
    const int group = m_group + button->getTag();
    if (group < 1 || group > kGroups) return;
    const auto cached = m_pages.find(group);
    // Passes a copy, because UpdatePage writes to the entry of m_pages that a plain reference
    // would point to.
    if (cached != m_pages.end()) return UpdatePage(MSG_RESP_TERRIROTY_REWARD_LIST(cached->second));
    RequestFortifiedRewardList(group, 0);
}

// Example: the ranges 4-10, 1-1, 2-3 come out as 1-1, 2-3, 4-10. The search starts at rank 1, then
// looks for 2 after the row that ends at 1, and for 4 after the one that ends at 3.
void FortifiedRewardPreviewFrame::OrderRows(TerritoryRewardRow (&rows)[15]) {
    // The search reads this copy, since the rows themselves are overwritten on the way.
    const std::vector<TerritoryRewardRow> received(std::begin(rows), std::end(rows));
    // Keeps a row from being placed twice, even one whose maxRank + 1 leads back to its own start.
    std::vector<bool> used(received.size(), false);
    int expected = 1;
    for (size_t at = 0; at < std::size(rows); ++at) {
        size_t found = received.size();
        for (size_t other = 0; other < received.size(); ++other)
            if (!used[other] && received[other].minRank == expected) {
                found = other;
                break;
            }
        if (found == received.size()) continue;  // the position keeps the row that came there
        used[found] = true;
        rows[at] = received[found];
        expected = received[found].maxRank + 1;
    }
}

void FortifiedRewardPreviewFrame::UpdatePage(const MSG_RESP_TERRIROTY_REWARD_LIST& msg) {
    // The group is clamped before it becomes a key and the base for paging: 0 counts as 1 and 9 as
    // 4.
    m_group = static_cast<int>(std::clamp<uint32_t>(msg.group, 1, kGroups));
    MSG_RESP_TERRIROTY_REWARD_LIST& page = m_pages[m_group] = msg;
    // Rows that did not arrive whole count as empty.
    const auto arrived = Received(msg, msg.rows).size();
    for (size_t at = arrived; at < std::size(page.rows); ++at) page.rows[at] = {};
    // Must follow the blanking above, or the contents of rows that did not arrive could be sorted
    // in among the others.
    OrderRows(page.rows);
    ui().In(kPager).SetText("PageLabel", Format(GetTextInfo(kGroup), m_group));
    std::vector<const TerritoryRewardRow*> rows;
    for (const TerritoryRewardRow& row : page.rows) {
        // The first empty row ends the list.
        if (row.minRank == 0) break;
        rows.push_back(&row);
    }
    _hidePop();
    ui().FillList(kList, static_cast<int>(rows.size()), [&](Controls view, int index) {
        const TerritoryRewardRow& row = *rows[static_cast<size_t>(index)];
        view.SetText("LabelName", row.minRank == row.maxRank ? Format(GetTextInfo(kOneRank), row.minRank)
                                                             : Format(GetTextInfo(kRanks), row.minRank, row.maxRank));
        std::vector<std::pair<uint32_t, uint32_t>> pairs;
        int first = 1;
        if (row.amount3001 > 0) {
            FillRewardCell(view, 1, kSeasonCoin, static_cast<uint32_t>(row.amount3001));
            if (D_Control* coin = view.In("CanvasItem_1").FindOptional("CanvasItem"))
                Controls(coin).OnClick("", this, &FortifiedRewardPreviewFrame::_itemClick);
            // The coin holds cell 1, so the pairs start at cell 2 and four of them fit; starting
            // at 1 would overwrite the coin.
            first = 2;
        }
        for (const TerritoryRewardPair& pair : row.items) pairs.emplace_back(pair.itemId, pair.count);
        for (D_Control* cell : FillRewardCells(view, pairs, first))
            Controls(cell).OnClick("", this, &FortifiedRewardPreviewFrame::_itemClick);
    });
}

void FortifiedRewardPreviewFrame::_itemClick(D_Control* cell) {
    OpenRewardItemPop(ui(), *cell, kShade, kPop, kList);
}

void FortifiedRewardPreviewFrame::_closePopClick() {
    PlayClick();
    _hidePop();
}

void FortifiedRewardPreviewFrame::_hidePop() {
    ui().SetVisible(kShade, false);
    ui().SetVisible(kPop, false);
    ui().SetEnabled(kList, true);
}
