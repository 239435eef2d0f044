/*
 * Asks whether a friend should be told of something, and sends the notice if the player agrees. A
 * caller sets the friend's name, then calls Show with a kind, the ids and a listener; the kind
 * picks a row of kKinds, which supplies the icon, the question and the notice. The click handler
 * looks up the same row again through m_kind, sends the request, closes the frame and then calls
 * the listener.
 */
#include "UI/Social/HalvexPromptFrame.h"

#include <algorithm>
#include <iterator>

#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Text.h"
#include "Model/Player.h"
#include "Net/NetCenter/Racing.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"
#include "UIKit/Isolated.h"

namespace {

constexpr TextId kTitle{68};
constexpr TextId kGameTitle{34129};
constexpr TextId kTell{156001};
constexpr TextId kNotNow{156002};
constexpr TextId kOnTheMessenger{156003};
constexpr int kOnTop = 101;

// What each kind shows, and what the friend is sent.
struct PromptKind {
    E_HalvexPromptType kind;
    const char* icon;
    TextId message;      // formatted with the friend's name
    TextId notice;       // sent to the friend
    uint8_t noticeType;  // as the messenger files it
};

// A new kind needs a row here, or Show fills in no message and OK does nothing.
constexpr PromptKind kKinds[] = {
    {E_HalvexPromptType::GiveRaceNum, "ui/res/halvex/give_race_num.png", 156004, 156009, 2},
    {E_HalvexPromptType::Like, "ui/res/halvex/like.png", 156005, 156007, 1},
    {E_HalvexPromptType::ArenaGiveRaceNum, "ui/res/halvex/give_race_num.png", 156006, 156008, 3},
};

// Returns a pointer into the constant table, valid for the whole run, or null for a kind that has
// no row.
const PromptKind* KindOf(E_HalvexPromptType kind) {
    const auto found = std::ranges::find(kKinds, kind, &PromptKind::kind);
    return found == std::end(kKinds) ? nullptr : &*found;
}

bool IsNarviLogin() {
    return g_btHalvexLoginType == 2 || g_btHalvexLoginType == 4;
}

}  // namespace

HalvexPromptFrame* HalvexPromptFrame::m_pThis = nullptr;

HalvexPromptFrame* HalvexPromptFrame::Instance() {
    return GlobalFrame(m_pThis);
}

HalvexPromptFrame::HalvexPromptFrame() : FormBase("HalvexPrompt.xml", {.centered = true, .mutex = true}) {}

void HalvexPromptFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    // Both buttons must be in the layout; if either is missing, neither is wired and the z-order
    // stays as it was.
    if (!view.FindOptional("OKCanvs") || !view.FindOptional("CancelCanvs")) return;
    OverShade(view.OnClick("OKCanvs", this, &HalvexPromptFrame::_clickEvt));
    OverShade(view.OnClick("CancelCanvs", this, &HalvexPromptFrame::_clickEvt));
    if (m_pCloseImg) OverShade(m_pCloseImg);
    SetZOrder(kOnTop);
}

void HalvexPromptFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    const Controls view = ui();
    view.SetTextId("OKCanvs.Txt", kTell);
    view.SetTextId("CancelCanvs.Txt", kNotNow);
    view.SetTextId("NotifyCanvs.MsgLabel", kOnTheMessenger);
}

void HalvexPromptFrame::_initData() {
    FormBase::_initData();
    // Login types 2 and 4 pick the first picture; any other value, 0 included, picks the second.
    ui().SetImage("NotifyCanvs.ZubImg", IsNarviLogin() ? "ui/res/halvex/kiv.png" : "ui/res/halvex/zub.png");
}

void HalvexPromptFrame::Show(E_HalvexPromptType kind, const std::vector<long long>& userIds, IHalvexPrompt* listener) {
    m_listener = listener;
    m_userIds = userIds;
    Show();
    m_kind = kind;
    const PromptKind* look = KindOf(kind);
    if (!look) return;
    const Controls message = ui().In("MsgCanvs");
    message.SetImage("MsgIcon", look->icon);
    // m_friendName is kept between shows, so without a new SetFriendName the previous friend's
    // name appears here.
    message.SetText("MsgLabel", Format(GetTextInfo(look->message), Isolated(m_friendName)));
}

void HalvexPromptFrame::_clickEvt(D_Control* sender) {
    PlayClick();
    if (sender != ui().Find("OKCanvs")) return Close();
    const PromptKind* look = KindOf(m_kind);
    // With no ids or an unknown kind, OK sends nothing and leaves the dialog open.
    if (!IsShow() || !look || m_userIds.empty()) return;
    std::string notice = GetTextInfo(look->notice);
    // Only the arena notice is formatted with the player's own name; the other two go out as they
    // stand in the text table.
    if (m_kind == E_HalvexPromptType::ArenaGiveRaceNum) notice = Format(notice, Isolated(GetMainPlayer()->GetName()));
    RequestNotifyFriendRacingTime(m_userIds.front(), GetTextInfo(kGameTitle), notice, look->noticeType);
    Close(false);
    // Called after the close, and only on the path that sent the request. The frame does not own
    // the listener, so it must still be alive at this point.
    if (m_listener) m_listener->PromptCompleted();
}
