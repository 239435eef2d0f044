/*
 * Lists the members of one opposing guild as pages of cells, strongest first, and sends a
 * challenge to the one chosen. Show stores the guild's id, and RespMsg gathers the members part by
 * part, then sorts them and builds the pages once the last part is in. A cell's tag is its index
 * in m_members, which is how a click finds its way back to a user id. The selection is kept as a
 * pointer to the cell itself, so it has to be dropped whenever the cells are removed. Closing by
 * the button or the back key returns to the battle frame.
 */
#include "UI/Guild/ConsortiaBattleMemberFrame.h"

#include <algorithm>
#include <cmath>

#include "App/Format.h"
#include "App/Globals.h"
#include "Data/StaticDB.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Model/Player/GuildBattle.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "UI/City/GameFrame.h"
#include "UI/Guild/ConsortiaBattleFrame.h"
#include "UI/Guild/GuildBattleParts.h"
#include "UI/Social/InvitationNotifysFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

using namespace guild_battle;

namespace {

constexpr TextId kTitle{34583};
constexpr TextId kChallenge{60315};
constexpr TextId kNoTroops{1509};
constexpr TextId kNoChallengesLeft{143000};
constexpr int kBackEffect = 66;
constexpr float kLightOffset = 8;
constexpr const char* kList = "ListBoxMember";
constexpr const char* kDots = "DotsCanvas";
constexpr const char* kChallengeButton = "BtnCanvas.BtnChallenge";
constexpr const char* kAdd = "BtnCanvas.ImgAdd";
// From the middle outward, so that the dots of a few pages stand in the middle.
constexpr const char* kDotOrder[] = {"dark4", "dark5", "dark3", "dark6", "dark2",
                                     "dark7", "dark1", "dark8", "dark0", "dark9"};

Player& Me() {
    return *GetMainPlayer();
}

// Cell names count from 1 while member indices count from 0, hence the "number - 1" wherever cells
// are filled.
std::string CellName(int number) {
    return Format("CanvasItem%d", number);
}

// A button canvas that cannot be pressed is grey.
void EnableButton(const Controls& view, std::string_view path, bool enabled) {
    if (D_Control* button = view.Find(path)) button->SetTouchEnable(enabled);
    view.SetGray(std::string(path) + ".ImgBkg", !enabled);
}

}  // namespace

ConsortiaBattleMemberFrame* ConsortiaBattleMemberFrame::m_pThis = nullptr;

ConsortiaBattleMemberFrame* ConsortiaBattleMemberFrame::Instance() {
    return GlobalFrame(m_pThis);
}

ConsortiaBattleMemberFrame::ConsortiaBattleMemberFrame()
    : FormBase("ConsortiaBattleMember.xml", {.centered = true, .mutex = true}) {}

// ---- Set-up

void ConsortiaBattleMemberFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    if (auto* list = view.Find<D_ListBox>(kList)) {
        // Pages turn only through the two arrow buttons, which keeps m_page equal to the page in
        // view.
        list->SetScrollEnabled(false);
        if (D_Canvas* page = list->GetTemplate()) {
            const Controls cells(page);
            D_Control* first = cells.Find(CellName(1));
            D_Control* seventh = cells.Find(CellName(7));
            if (first && seventh) {
                // The first and seventh cells stand at the two ends of the top row, either way round in a mirrored
                // layout.
                const float left = std::min(first->getPositionX(), seventh->getPositionX());
                // Centres the row of cells. With the first cell at 20, the seventh at 620 and 80
                // wide, the span is 680; on a page 760 wide the shift is 40 - 20 = 20, leaving 40
                // free on both sides. Done a second time the shift would come to 0.
                const int span = static_cast<int>(std::fabs(seventh->getPositionX() - first->getPositionX()) +
                                                  seventh->getContentSize().width);
                const int shift = (static_cast<int>(page->getContentSize().width) - span) / 2 - static_cast<int>(left);
                for (int number = 1; number <= kPerPage; ++number)
                    if (D_Control* cell = cells.Find(CellName(number)))
                        cell->setPositionX(cell->getPositionX() + shift);
            }
        }
    }
    OverShade(view.OnClick("BtnLastTeam", this, &ConsortiaBattleMemberFrame::_pageClick));
    OverShade(view.OnClick("BtnNextTeam", this, &ConsortiaBattleMemberFrame::_pageClick));
    OverShade(view.OnClick("BtnClose", this, &ConsortiaBattleMemberFrame::_closeClickEvt));
    OverShade(view.OnClick(kChallengeButton, this, &ConsortiaBattleMemberFrame::_challengeClick));
    OverShade(view.OnClick(kAdd, this, &ConsortiaBattleMemberFrame::_addClick));
    OverShade(view.Find(kList));
    if (auto* name = view.Find<D_Label>("CanvasTop.LabelName"); name && g_Lang == kLangEnglish && !name->IsBmpFont())
        name->SetBmpFont("font_1.fnt");
}

void ConsortiaBattleMemberFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().SetTextId(std::string(kChallengeButton) + ".Label", kChallenge);
}

void ConsortiaBattleMemberFrame::Show(unsigned int guildId) {
    if (!Me().IsConsortiaBattleValid()) return;
    // Set before the base call, so that what is drawn on opening already looks up the new guild.
    m_guildId = guildId;
    FormBase::Show();
}

void ConsortiaBattleMemberFrame::_initData() {
    CloseIfPresent(InvitationNotifysFrame::m_pThis);
    if (GameFrame* city = GameFrame::m_pThis) city->_hideTipBtn(false);
    // The old handle is stopped before it is overwritten; otherwise a background effect still
    // playing could no longer be stopped.
    UIEffectPlayer::GetInstance()->StopEffect(m_backEffect);
    m_backEffect = UIEffectPlayer::GetInstance()->PlayEffect(kBackEffect, ui().Find("Bkg"));
    // The selection points into the list, so it goes before the cells do. The members are emptied
    // because RespMsg only appends, and _initPage then finds none and hides the dots and arrows.
    m_selected = nullptr;
    m_members.clear();
    if (auto* list = ui().Find<D_ListBox>(kList)) list->RemoveAll();
    _initPage();
    _updateTopUI();
    _updateBtnCanvas();
}

// Redraws the pages already built, without asking for the members again. The base call comes first
// because _updateTopUI does nothing while the form is hidden, and the beaten set must be fresh
// before the cells are refilled.
void ConsortiaBattleMemberFrame::ShowFrame(int kind) {
    if (!Me().IsConsortiaBattleValid()) return;
    FormBase::ShowFrame(kind);
    _updateTopUI();
    _rebuildBeaten();
    _refillCells();
    _updateBtnCanvas();
}

void ConsortiaBattleMemberFrame::Close(bool) {
    FormBase::Close(false);
}

void ConsortiaBattleMemberFrame::_closeClickEvt(D_Control*) {
    PlayClick();
    Close();
    ConsortiaBattleFrame::Instance()->ShowFrame(0);
}

bool ConsortiaBattleMemberFrame::onBackMenuClick() {
    if (!IsShow()) return false;
    _closeClickEvt(nullptr);
    return true;
}

void ConsortiaBattleMemberFrame::_doClose() {
    _stopEffects();
    FormBase::_doClose();
}

void ConsortiaBattleMemberFrame::_stopEffects() {
    UIEffectPlayer::GetInstance()->StopEffect(m_backEffect);
    // The handle is reset so that the next _initData does not stop an effect by a stale one.
    m_backEffect = UIEffectPlayer::kNotPlayed;
    StopEffects(m_bannerEffects);
}

// ---- The list

void ConsortiaBattleMemberFrame::RespMsg(const MSG_RESP_CONSORTIA_BATTLE_MEMBER& msg) {
    // A message that arrives while the form is hidden, or that carries an error, is dropped whole,
    // its last mark included.
    if (!IsShow() || msg.error != 0) return;
    for (const ConsortiaBattleMember& member : Received(msg, msg.members, msg.count)) m_members.push_back(member);
    if (msg.last != 1) return;
    // The order must be final before the pages are built, since tags are indices into it. Members
    // of equal power stay in order of arrival.
    std::ranges::stable_sort(m_members, std::greater{}, &ConsortiaBattleMember::power);
    _rebuildBeaten();
    _initPage();
    _buildPages();
}

// Filling the cells uses this set up, so it has to be rebuilt before every pass over them.
void ConsortiaBattleMemberFrame::_rebuildBeaten() {
    const MSG_RESP_CONSORTIA_BATTLE_INFO& info = Me().GetConsortiaBattle().info;
    m_beaten.clear();
    for (const int64_t userId : Received(info, info.beaten, info.beatenCount)) m_beaten.insert(userId);
}

// Needs m_lastPage from _initPage. At least one page is built, even for no members, with all its
// cells hidden. The third cell of the second page shows member kPerPage + 2.
void ConsortiaBattleMemberFrame::_buildPages() {
    ui().FillList(kList, m_lastPage + 1, [this](Controls page, int index) {
        for (int number = 1; number <= kPerPage; ++number)
            _fillCell(page.In(CellName(number)), index * kPerPage + number - 1);
    });
}

void ConsortiaBattleMemberFrame::_refillCells() {
    auto* list = ui().Find<D_ListBox>(kList);
    for (int index = 0; list && index < list->Count(); ++index)
        for (int number = 1; number <= kPerPage; ++number)
            _fillCell(Controls(list->Data(index)).In(CellName(number)), index * kPerPage + number - 1);
}

void ConsortiaBattleMemberFrame::_fillCell(const Controls& cell, int index) {
    D_Control* root = cell.Root();
    if (!root) return;
    if (index >= static_cast<int>(m_members.size())) {
        // Tag -1 marks a cell without a member; both click handlers turn it away.
        root->setTag(-1);
        root->setVisible(false);
        return;
    }
    const ConsortiaBattleMember& member = m_members[static_cast<size_t>(index)];
    root->setVisible(true);
    root->setTag(index);
    cell.SetText("LabelPower", Format("%d", Grouped{static_cast<int>(member.power)}));
    cell.OnClick("", this, &ConsortiaBattleMemberFrame::_cellClick);
    // Erasing doubles as the lookup: a hit means beaten, and the id is then gone from the set.
    const bool beaten = m_beaten.erase(member.userId) > 0;
    // A selected member who has since been beaten loses the selection before the mark is drawn
    // below. The caller has to refresh the challenge button afterwards.
    if (beaten && m_selected == root) m_selected = nullptr;
    cell.SetVisible("ImgSelect", m_selected == root);
    root->SetTouchEnable(!beaten);
    cell.SetGray("ImgBkg", beaten);
}

// ---- Pages

void ConsortiaBattleMemberFrame::_initPage() {
    const Controls view = ui();
    m_page = 0;
    const int members = static_cast<int>(m_members.size());
    // Index of the last page, rounded up: kPerPage members give 0, one more gives 1. No members
    // would give -1, which is raised to 0, and members beyond kMostPages pages get no cell.
    m_lastPage = std::clamp((members + kPerPage - 1) / kPerPage - 1, 0, kMostPages - 1);
    m_dots.clear();
    if (m_lastPage == 0) {
        for (const char* path : {kDots, "BtnLastTeam", "BtnNextTeam"}) view.SetVisible(path, false);
        return;
    }
    view.SetVisible(kDots, true);
    const Controls dots = view.In(kDots);
    // Three pages show dark4, dark5 and dark3. kMostPages must not exceed the number of names in
    // kDotOrder.
    for (int order = 0; order < kMostPages; ++order) {
        const bool shown = order <= m_lastPage;
        dots.SetVisible(kDotOrder[order], shown);
        if (D_Control* dot = dots.Find(kDotOrder[order]); dot && shown) m_dots.push_back(dot);
    }
    // The dots were gathered from the middle outward; sorted by position, m_dots[m_page] is the
    // dot of that page from left to right.
    std::ranges::sort(m_dots, {}, [](const D_Control* dot) { return dot->getPositionX(); });
    _updatePageUI();
}

void ConsortiaBattleMemberFrame::_updatePageUI() {
    const Controls view = ui();
    D_Control* dots = view.Find(kDots);
    if (!dots || !dots->isVisible() || m_page >= static_cast<int>(m_dots.size())) return;
    // The light is set off from its dot by 8 units times the interface scale, so 12 at a scale of
    // 1.5.
    const float offset = kLightOffset * D_UI::Instance()->GetScale();
    if (D_Control* light = view.Find(std::string(kDots) + ".light")) {
        const engine::Point at = m_dots[static_cast<size_t>(m_page)]->getPosition();
        light->setPosition(engine::Point(at.x - offset, at.y - offset));
    }
    view.SetVisible("BtnLastTeam", m_page != 0);
    view.SetVisible("BtnNextTeam", m_page != m_lastPage);
}

void ConsortiaBattleMemberFrame::_pageClick(D_Control* button) {
    if (!button) return;
    PlayClick();
    // Both arrows come here; a button by any other name than BtnNextTeam turns back.
    const bool next = button->GetName() == "BtnNextTeam";
    m_page = std::clamp(m_page + (next ? 1 : -1), 0, m_lastPage);
    if (auto* list = ui().Find<D_ListBox>(kList)) list->AdjustViewAtPos(m_page, true);
    _updatePageUI();
    // The selection does not follow to another page, so a member out of view cannot be challenged.
    // The button reads m_selected and is therefore refreshed after this.
    _select(nullptr);
    _updateBtnCanvas();
}

// ---- The top, the selection and the challenge

void ConsortiaBattleMemberFrame::_updateTopUI() {
    if (!IsShow()) return;
    const Controls top = ui().In("CanvasTop");
    const MSG_RESP_CONSORTIA_BATTLE_INFO& info = Me().GetConsortiaBattle().info;
    const auto guild = std::ranges::find(info.opponents, m_guildId, &ConsortiaBattleOpponentConsortia::guildId);
    // Id 0 counts as no guild even if an entry of the array holds 0.
    if (m_guildId == 0 || guild == std::end(info.opponents)) {
        top.SetText("LabelName", "");
        ShowBanner(top, "ImgFlag", -1, m_bannerEffects);
        return;
    }
    top.SetText("LabelName", guild->name.str());
    ShowBanner(top, "ImgFlag", guild->bannerId, m_bannerEffects);
}

// Takes null to clear the selection. The challenge button is left to the caller.
void ConsortiaBattleMemberFrame::_select(D_Control* cell) {
    if (m_selected) Controls(m_selected).SetVisible("ImgSelect", false);
    m_selected = cell;
    if (cell) Controls(cell).SetVisible("ImgSelect", true);
}

void ConsortiaBattleMemberFrame::_cellClick(D_Control* cell) {
    if (!cell) return;
    PlayClick();
    if (cell->getTag() < 0 || cell->getTag() >= static_cast<int>(m_members.size())) {
        cell->setVisible(false);
        return;
    }
    // A second tap on the selected cell challenges at once.
    if (cell == m_selected) return _challengeClick();
    _select(cell);
    _updateBtnCanvas();
}

void ConsortiaBattleMemberFrame::_updateBtnCanvas() {
    const Controls view = ui();
    const bool usable = Me().IsConsortiaBattleValid();
    // With a limit of 5 and 3 used the label reads "2/5"; at 0 left the button goes grey.
    const int left = ChallengeLimit() - ChallengesUsed();
    view.SetText(std::string(kChallengeButton) + ".LabelTimes",
                 usable ? Format("%d/%d", left, ChallengeLimit()) : std::string());
    EnableButton(view, kChallengeButton, usable && m_selected && left > 0);
    UpdateAddTimeBtn();
}

void ConsortiaBattleMemberFrame::UpdateAddTimeBtn() {
    if (!m_pFrame) return;
    const bool shown = MayAddChallenges();
    ui().SetVisible(kAdd, shown);
    // When no more challenges may be added, an open dialog for using the item is closed along with
    // the button.
    if (!shown) CItemMgr::Instance()->CloseUseItemAlertFrame(kChallengeItem);
}

// Also reached by the second tap on a cell, which bypasses the button's disabled state, so every
// condition is tested again here.
void ConsortiaBattleMemberFrame::_challengeClick() {
    PlayClick();
    if (!Me().CheckBattle()) return Toast(kNoTroops);
    if (ChallengesUsed() >= ChallengeLimit()) return Toast(kNoChallengesLeft);
    if (!m_selected) return;
    const int index = m_selected->getTag();
    if (index < 0 || index >= static_cast<int>(m_members.size())) return;
    Me().AttackConsortiaBattle(m_members[static_cast<size_t>(index)].userId);
    // Stays disabled until the next _updateBtnCanvas.
    EnableButton(ui(), kChallengeButton, false);
}

void ConsortiaBattleMemberFrame::_addClick() {
    PlayClick();
    if (!MayAddChallenges()) return;
    AddChallenges(this);
    // Adding may have used up the allowance, so the button is judged again.
    UpdateAddTimeBtn();
}
