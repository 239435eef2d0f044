// Room invitations for team dungeons and team defences, kept three minutes from their last arrival, and the
// returning player's reward days.
#include "Model/Player/Invitations.h"

#include <algorithm>
#include <cstring>

#include "App/TimeUtil.h"
#include "Model/Player.h"
#include "Net/Messages/Activity.h"
#include "Net/Messages/Item.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Shop/RegressionFrame.h"

namespace {

// In seconds: an invitation that arrives at 1000 gets the expiry 1180.
constexpr int kKeptSeconds = 180;
// The same value that the 0xFF fill of InvitationState::regression yields: four such bytes read as
// an int32_t give -1.
constexpr int kNoDay = -1;

int Now() {
    return static_cast<int>(NowSeconds());
}

// A repeated room only has its time extended; a new one joins the list.
template <class Invitation>
bool Keep(std::vector<Invitation>& held, const Invitation& arrived) {
    // The result tells the caller whether the list grew, so the count on the home screen is
    // redrawn only for a new room.
    const int expiry = Now() + kKeptSeconds;
    const auto same = std::ranges::find_if(held, [&](const Invitation& one) { return one.roomId == arrived.roomId; });
    if (same != held.end()) {
        // Only the expiry moves. The other fields of the repeated message are dropped and those of
        // the first one stay.
        same->expiry = expiry;
        return false;
    }
    held.push_back(arrived);
    // Set on the stored copy, since the arrived message is const; whatever expiry it carried is
    // overwritten.
    held.back().expiry = expiry;
    return true;
}

// Removes at most one entry, which is enough because Keep holds a room id once per list. False
// means that nothing was removed and the shown count still stands.
template <class Invitation>
bool Drop(std::vector<Invitation>& held, int roomId) {
    const auto found =
        std::ranges::find_if(held, [&](const Invitation& one) { return one.roomId == static_cast<uint32_t>(roomId); });
    if (found == held.end()) return false;
    held.erase(found);
    return true;
}

// Adds up both lists, so each change to either one passes the full sum. Does nothing while the
// home frame does not exist.
void ShowInvitationCount(const Player& player) {
    if (GameFrame* home = GameFrame::m_pThis)
        home->ReflashTip(E_GameFrame_TipType::Invitation,
                         player.GetRoomInvitationCount() + player.GetTeamDefendInvitationCount());
}

}  // namespace

// ---- Room invitations

void Player::Server_RespTeamDungeonInvitetation(const MSG_RESP_ROOM_INVITATION& msg) {
    if (Keep(m_invitations->rooms, msg)) ShowInvitationCount(*this);
}

void Player::Server_RespTeamDefendInvitation(const MSG_RESP_TEAM_DEFEND_INVITATION& msg) {
    if (Keep(m_invitations->defences, msg)) ShowInvitationCount(*this);
}

void Player::RemoveRoomInvitationById(int roomId) {
    if (Drop(m_invitations->rooms, roomId)) ShowInvitationCount(*this);
}

void Player::RemoveTeamDefendInvitationById(int roomId) {
    if (Drop(m_invitations->defences, roomId)) ShowInvitationCount(*this);
}

// An entry goes only once its expiry has passed: one that expires at 1180 is still held at 1180
// and goes at 1181. Until this runs, the counts and lists include outdated invitations.
void Player::ClearTimeOutInvitationNotifys() {
    const int now = Now();
    std::erase_if(m_invitations->rooms, [&](const auto& one) { return one.expiry < now; });
    std::erase_if(m_invitations->defences, [&](const auto& one) { return one.expiry < now; });
}

int Player::GetRoomInvitationCount() const {
    return static_cast<int>(m_invitations->rooms.size());
}

// A reference to the live list: an arrival, a removal or a time-out can invalidate iterators and
// pointers taken from it.
const std::vector<MSG_RESP_ROOM_INVITATION>& Player::GetRoomInvitations() const {
    return m_invitations->rooms;
}

const std::vector<MSG_RESP_TEAM_DEFEND_INVITATION>& Player::GetTeamDefendInvitations() const {
    return m_invitations->defences;
}

int Player::GetTeamDefendInvitationCount() const {
    return static_cast<int>(m_invitations->defences.size());
}

bool Player::IsCoopQueued() const {
    return m_invitations->coopQueued;
}

void Player::SetCoopQueued(bool queued) {
    m_invitations->coopQueued = queued;
}

int Player::GetTeamDungeonRoomId() const {
    return m_invitations->teamDungeonRoomId;
}

void Player::SetTeamDungeonRoomId(int roomId) {
    m_invitations->teamDungeonRoomId = roomId;
}

int Player::GetTeamDungeonEnterNum() const {
    return m_invitations->teamDungeonEntries;
}

// Stores the count before the home scene redraws its tip; without a home scene only the count
// changes.
void Player::SetTeamDungeonEnterNum(int count) {
    m_invitations->teamDungeonEntries = count;
    if (SelfScene* home = HomeScene()) home->UpdateTeamDungeonTip();
}

// ---- The returning player

void Player::SetLeavedDay(int days) {
    m_invitations->leavedDays = days;
}

int Player::GetLeavedDay() const {
    return m_invitations->leavedDays;
}

bool Player::HasRegressionInfo() const {
    return m_invitations->regressionKnown;
}

// The 56 received bytes read as 14 numbers of four bytes each. Before the data have come all of
// them are -1, so check HasRegressionInfo first.
std::array<int32_t, 14> Player::GetRegressionInfo() const {
    std::array<int32_t, 14> values{};
    static_assert(sizeof(values) == InvitationState::kRegressionBytes);
    std::memcpy(values.data(), m_invitations->regression.data(), sizeof(values));
    return values;
}

void Player::Server_RespRegressionInfo(const MSG_RESP_REGRESSIONINFO& msg) {
    // The copy below takes everything from firstRewardDay on in one go. If a field is added to the
    // message or removed, the build stops here instead of the copy reading past its end or leaving
    // data out.
    static_assert(sizeof(msg) - sizeof(msg.head) == InvitationState::kRegressionBytes);
    std::memcpy(m_invitations->regression.data(), &msg.firstRewardDay, InvitationState::kRegressionBytes);
    // Set with the bytes already in place and before the screens refresh, so they find the new
    // data.
    m_invitations->regressionKnown = true;
    if (RegressionFrame::m_pThis) RegressionFrame::m_pThis->Refresh();
    if (GameFrame* home = GameFrame::m_pThis) home->UpdateRegressionCanvasVisible();
}

// Days of rewards not taken yet; -1 before the data have come.
int Player::GetUnlaunchBet() const {
    int32_t firstDay = 0;
    int32_t rewardDays = 0;
    std::memcpy(&firstDay, m_invitations->regression.data(), sizeof(firstDay));
    std::memcpy(&rewardDays, m_invitations->regression.data() + sizeof(firstDay), sizeof(rewardDays));
    if (firstDay == kNoDay) return kNoDay;
    // Counts the first day itself, up to the number of reward days. With first day 3 and 7 reward
    // days, day 5 gives min(7, 5 - 3 + 1) = 3 and day 20 gives 7. A day well before the first
    // gives a negative number. The subtraction is done in 64 bits so that it cannot overflow.
    return std::min<int64_t>(rewardDays, static_cast<int64_t>(m_invitations->leavedDays) - firstDay + 1);
}

void Player::Server_RespGetRegressionReward(const MSG_RESP_GET_REGRESSION_REWARD& msg) {
    // Zeroed before the home screen decides again what to show.
    m_invitations->leavedDays = 0;
    if (GameFrame* home = GameFrame::m_pThis) home->UpdateRegressionCanvasVisible();
    if (RegressionFrame::m_pThis) RegressionFrame::m_pThis->Close(true);
    std::vector<ItemInfo> items;
    for (size_t i = 0; i < std::size(msg.itemIds); ++i) {
        // Ids and counts are paired by index; a pair with no item or no count is an unused place
        // and is skipped.
        if (msg.itemIds[i] > 0 && msg.counts[i] > 0)
            items.push_back({static_cast<uint16_t>(static_cast<int>(msg.itemIds[i])), static_cast<uint16_t>(static_cast<int>(msg.counts[i]))});
    }
    // With nothing valid in the message no reward window opens.
    if (!items.empty()) GetRewardFrame::Instance()->GoShowItems(items, GetRewardShowType::Plain, nullptr);
}
