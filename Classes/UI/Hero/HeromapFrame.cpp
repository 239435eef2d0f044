/*
 * Lists the handbook's lines for one quality and leads from them to the viewer or the hero screen.
 * The first time, _initData finds no quality chosen and asks the server; RespHeroHandbookInfo
 * stores the ways of obtaining each line and opens the top quality. ChangeTab then marks the tab
 * and rebuilds the list. Rebuilding also records the listed ids in m_rows, which the viewer's
 * arrows use through GetPreviousHeroId and GetNextHeroId, so their order is that of the list last
 * built.
 */
#include "UI/Hero/HeromapFrame.h"

#include <algorithm>

#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Net/Messages/Hero.h"
#include "Net/NetCenter/Hero.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroViewerFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/WayLook.h"

namespace {

constexpr TextId kRecruit{736};
constexpr TextId kHeroes{10002};
// The tabs by the quality that each lists.
constexpr struct {
    const char* path;
    int quality;
    TextId caption;
} kTabs[] = {{"CanvasTab_3", 0, TextId{34044}}, {"CanvasTab_2", 1, TextId{34045}}, {"CanvasTab_1", 2, TextId{34046}}};

constexpr int kAwakenedIdOffset = 10000;
constexpr int kFragmentItemBase = 30000;
constexpr const char* kList = "HeroListBox";

// Maps 10025 to 25 and leaves 25 as it is, so both forms of a hero find the same row.
int Unawakened(int heroId) {
    return heroId > kAwakenedIdOffset ? heroId - kAwakenedIdOffset : heroId;
}

}  // namespace

HeromapFrame* HeromapFrame::m_pThis = nullptr;

HeromapFrame* HeromapFrame::Instance() {
    return GlobalFrame(m_pThis);
}

HeromapFrame::HeromapFrame() : FormBase("heroMap.xml", {.centered = true, .mutex = true}) {}

void HeromapFrame::_initUI() {
    FormBase::_initUI();
    const Controls form = ui();
    for (const auto& tab : kTabs) {
        form.SetTag(tab.path, tab.quality);
        // Each tab's tag is its quality, not its place in the row, and _tabClick hands it straight
        // to ChangeTab.
        OverShade(form.OnClick(tab.path, this, &HeromapFrame::_tabClick, tab.quality));
    }
    OverShade(form.OnClick("BottonCanvs.GetHeroCanvas", this, &HeromapFrame::_recruitClick));
    OverShade(form.OnClick("BottonCanvs.HeroAlasCanvas", this, &HeromapFrame::_heroesClick));
    form.Optional().SetVisible("TitleBkgCanvs", false);
    form.SetVisible("BackImg", false);
}

void HeromapFrame::_setText() {
    FormBase::_setText();
    const Controls form = ui();
    for (const auto& tab : kTabs) form.SetTextId(std::string(tab.path) + ".Label", tab.caption);
    form.SetTextId("BottonCanvs.GetHeroCanvas.Label", kRecruit);
    form.SetTextId("BottonCanvs.HeroAlasCanvas.Label", kHeroes);
}

void HeromapFrame::_initData() {
    _showWays();
    // A negative quality means that no handbook answer has come yet, so the list is emptied and
    // the request sent. After an answer, the last chosen tab is filled from the stored ways
    // without asking again.
    if (m_quality < 0) {
        m_rows.clear();
        ui().FillList(kList, 0, [](Controls, int) {});
        return RequestHeroHandBookInfo();
    }
    ChangeTab(m_quality);
}

// An entry replaces what was stored for its line, and lines not named keep their earlier ways. The
// answer is kept even when the screen is hidden: m_quality is then set, and the next _initData can
// fill the list at once.
void HeromapFrame::RespHeroHandbookInfo(const MSG_RESP_HEROHANDBOOK_INFO& msg) {
    for (const HandbookEntry& entry : Received(msg, msg.entries, msg.count)) {
        m_ways[entry.baseId] = {.forGems = entry.forGems != 0,
                                .fromEvents = entry.fromEvents != 0,
                                .forFragments = entry.forFragments != 0,
                                .forRainbowStones = entry.forRainbowStones != 0};
    }
    m_quality = kHeroQualityTop;
    if (IsShow()) ChangeTab(kHeroQualityTop);
}

void HeromapFrame::ChangeTab(int quality) {
    if (!IsShow() || quality < 0 || quality > kHeroQualityTop) return;
    // Set before the two calls below, since both read it.
    m_quality = quality;
    _markTabs();
    _loadHeroList();
}

void HeromapFrame::_markTabs() {
    for (const auto& tab : kTabs) {
        const Controls button = ui().In(tab.path);
        const bool chosen = tab.quality == m_quality;
        button.SetVisible("ImgSelected", chosen);
        button.SetVisible("Img", !chosen);
        button.SetStyle("Label", chosen ? LabelUtils::kSelectedTabStyle : LabelUtils::kPlainTabStyle);
    }
}

// The handbook answer decides for the lines that it names; the tables for the others.
bool HeromapFrame::_isObtainable(const T_HeromapInfo& line) const {
    // An entry with all four flags off therefore drops its line from the list, even if the tables
    // give a way.
    if (const auto known = m_ways.find(line.FirstId); known != m_ways.end()) {
        const Ways& ways = known->second;
        return ways.forGems || ways.fromEvents || ways.forFragments || ways.forRainbowStones;
    }
    return line.DiamondGet || line.EventWas || line.FragmentsObtained || line.Rainbow;
}

// Walks the table from its end and sorts the matching lines into two groups, each keeping that
// reversed order. Awakened lines are left out, as the viewer reaches them from their plain form.
void HeromapFrame::_loadHeroList() {
    const StaticDB& db = *StaticDB::Instance();
    const Player& player = *GetMainPlayer();
    std::vector<const T_HeromapInfo*> exchangeable;
    std::vector<const T_HeromapInfo*> others;
    for (auto line = db.GetHeromapInfoRBegin(); line != db.GetHeromapInfoREnd(); ++line) {
        if (line->Quality != m_quality || line->FirstId >= kAwakenedIdOffset || !_isObtainable(*line)) continue;
        const bool ready = player.GetExchangableHeroNumByClipId(kFragmentItemBase + line->FirstId) > 0;
        (ready ? exchangeable : others).push_back(&*line);
    }
    // Taken before the other lines are appended, so that it marks where the exchangeable ones end.
    // With 2 exchangeable lines and 5 others, rows 0 and 1 show the NumCanvas mark and rows 2 to 6
    // do not.
    const size_t ready = exchangeable.size();
    exchangeable.insert(exchangeable.end(), others.begin(), others.end());
    // Cleared first because the row callback appends to it; otherwise ids from the previous tab
    // would remain and the viewer would step through them.
    m_rows.clear();
    ui().FillList(kList, static_cast<int>(exchangeable.size()), [&](Controls row, int index) {
        const T_HeromapInfo& line = *exchangeable[index];
        m_rows.push_back(line.LastId);
        row.Root()->setTag(line.LastId);
        row.SetTag("InfoCanvs", line.LastId);
        OverShade(row.OnClick("InfoCanvs", this, &HeromapFrame::_entryClick, line.LastId));
        row.SetVisible("InfoCanvs.NumCanvas", static_cast<size_t>(index) < ready);
        if (auto* head = row.FindOptional<D_HeroHeadItem>("InfoCanvs.HeroCanvs")) {
            head->SetHeroId(line.LastId);
            head->SetName(GetTextInfo(line.NameID).c_str());
            head->SetCareer(line.Career);
            head->SetNameCanvasVisible(true);
            head->SetCareerCanvasVisible(true);
            head->SetStarCanvasVisible(false);
            head->SetLevelCanvasVisible(false);
            head->SetGray(false);
        }
    });
}

// With rows 30, 25, 12, the id 10025 is looked up as 25 and gives 30 for step -1 and 12 for step
// 1. The position is signed, so one step before row 0 is -1 and fails the range test instead of
// wrapping. An id that is not in the current list has no neighbours.
int HeromapFrame::_neighbour(int heroId, int step) const {
    const auto row = std::ranges::find(m_rows, Unawakened(heroId));
    if (row == m_rows.end()) return -1;
    const auto at = row - m_rows.begin() + step;
    return at >= 0 && at < std::ssize(m_rows) ? m_rows[static_cast<size_t>(at)] : -1;
}

int HeromapFrame::GetPreviousHeroId(int heroId) const {
    return _neighbour(heroId, -1);
}

int HeromapFrame::GetNextHeroId(int heroId) const {
    return _neighbour(heroId, 1);
}

void HeromapFrame::_tabClick(D_Control* tab) {
    PlayClick();
    ChangeTab(tab->getTag());
}

void HeromapFrame::_entryClick(D_Control* entry) {
    // Letting go after dragging the list also arrives as a click on the entry, and must not open a
    // page.
    if (auto* list = ui().FindOptional<D_ListBox>(kList); list && list->IsDragged()) return;
    PlayClick();
    HeroViewerFrame::Instance()->Show(entry->getTag(), nullptr);
}

// Both buttons lead into the hero screen, so one line under the list says what opens them.
void HeromapFrame::_showWays() {
    const Controls buttons = ui().In("BottonCanvs");
    GreyWhileShut(buttons.Find("GetHeroCanvas"), Way::Recruit);
    GreyWhileShut(buttons.Find("HeroAlasCanvas"), Way::Heroes);
    WriteWhatOpens(buttons.Root(), Way::Heroes);
}

void HeromapFrame::_recruitClick() {
    PlayClick();
    if (!PassOrRefuse(Way::Recruit)) return;
    HeroFrame* heroes = HeroFrame::Instance();
    heroes->Show();
    // The hero screen may not have opened, so the tab is changed only once it is shown.
    if (heroes->IsShow()) heroes->ChangeTab(E_HeroFrameTab_RecruitList, 0);
}

void HeromapFrame::_heroesClick() {
    PlayClick();
    HeroFrame* heroes = HeroFrame::Instance();
    heroes->Show();
    if (heroes->IsShow()) heroes->ChangeTab(E_HeroFrameTab_Main, 0);
}
