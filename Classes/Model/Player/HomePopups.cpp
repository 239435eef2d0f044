// What greets the player at home, one thing at a time, when nothing else is on screen.
#include "Model/Player/HomePopups.h"

#include <map>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "App/Settings.h"
#include "App/TimeUtil.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/NewActivityFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/AnnounceFrame.h"
#include "UIKit/AppPromotionFrame.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr uint8_t kHeroJoined = 5;
constexpr TextId kHeroJoinedText{31348};

// The text of each kind of presentation notice; its value fills it.
const std::map<uint8_t, TextId> kPresentationTexts = {
    {0, TextId{31343}}, {1, TextId{31344}}, {2, TextId{31345}},  {3, TextId{31346}},  {4, TextId{31347}},
    {6, TextId{31349}}, {8, TextId{34293}}, {15, TextId{34543}}, {16, TextId{34541}}, {17, TextId{34542}},
};

// Once a run: every look-up of the activities opens them again.
bool ShowEventNews() {
    static bool shown = false;
    WebOfferState& event = g_bEventUrlData;
    if (!event.open || shown) return false;
    const int shift = kSecondsPerHour * (event.timezone + event.skewTimezone);
    const int64_t start = int64_t{event.startTime} - shift;
    const int64_t end = int64_t{event.endTime} - shift;
    const int64_t now = GetMainPlayer()->GetServerTimeLong();
    if (start > 0 && end > 0 && (now < start || now > end)) return false;
    NewActivityFrame::Instance()->Show();
    event.open = false;
    shown = true;
    return true;
}

bool ShowEditionEventPage() {
    if (!IsHalvexVersion() || g_HalvexShowNotice != HalvexNotice::ShowOnce) return false;
    g_HalvexShowNotice = HalvexNotice::Shown;
    const std::string& page = Settings().halvexEventUrl;
    const char* joint = page.find('?') == std::string::npos ? "?" : "&";
    PlatformImpl::getInstance()->OpenGrowserSkip(
        Format("%s%srnd_t=%d", page.c_str(), joint, static_cast<int>(GetMainPlayer()->GetServerTimeShort())));
    return true;
}

}  // namespace

void Player::Server_RespPresentationNotify(const MSG_RESP_PRESENTATIONNOTIFY& msg) {
    if (msg.value <= 0) return;
    m_homePopups->presentations.push_back(msg);
    CheckNotify();
}

void Player::QueuePurchaseConfirmation(int value) {
    m_homePopups->purchases.push_back(value);
}

void Player::CheckNotify() {
    // Nothing opens over a feature guide either: its step would lie under a window that takes every touch.
    if (StepManager::Instance()->IsGuiding() || FrameManager::Instance()->IsShowPop() ||
        GameLogic::Instance()->GetState() != E_Game_State::Home || GetBattleRequestInFlight() != 0)
        return;
    // Nor before the name that the city asks for: its form comes first, once the city is in front.
    if (GameFrame::NameIsDue()) return;

    if (!g_strBulletinContent.empty()) {
        AnnounceFrame* announce = AnnounceFrame::Instance();
        announce->Show(E_AnnounceType::Bulletin);
        announce->SetAnnounce(g_strBulletinContent);
        g_strBulletinContent.clear();
        return;
    }
    // The event news opens once a login on an idle city, not over a window it would replace.
    if (!FrameManager::Instance()->IsWindowUp() && (ShowEventNews() || ShowEditionEventPage())) return;

    if (auto& queued = m_homePopups->presentations; !queued.empty()) {
        AlertFrame* alert = AlertFrame::Instance();
        alert->Show(E_AlertType::Blank, true, true);
        const MSG_RESP_PRESENTATIONNOTIFY notice = queued.front();
        queued.pop_front();
        if (notice.kind == kHeroJoined) {
            const T_HeroInfo* hero = StaticDB::Instance()->GetHeroInfo(static_cast<uint16_t>(notice.value));
            if (hero && notice.value <= UINT16_MAX)
                alert->SetTip(Format(GetTextInfo(kHeroJoinedText), GetTextInfo(hero->NameID)));
            else
                alert->Close();
        } else if (const auto text = kPresentationTexts.find(notice.kind); text != kPresentationTexts.end()) {
            alert->SetTip(Format(GetTextInfo(text->second), notice.value));
        }
        return;
    }
    if (auto& queued = m_homePopups->purchases; !queued.empty()) {
        AlertFrame* alert = AlertFrame::Instance();
        alert->Show(E_AlertType::Blank, true, true);
        const int value = queued.front();
        queued.pop_front();
        alert->Show(E_AlertType::CountNotice, std::vector<int>{value}, nullptr, true, true);
        return;
    }
    if (g_bAppPromotionNotice) AppPromotionFrame::Instance()->AutoShow();
}
