// The arena ladder: challenges and rank, the defence line-up, the ladder and friend battles, and the challenges
// that friends offer.
#include "Model/Player/Racing.h"

#include "App/GameLogic.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/NetCenter/Friend.h"
#include "Net/NetCenter/Racing.h"
#include "Net/NetCenter/Request.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Battle/RacingFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/NobilityUpLevelFrame.h"
#include "UI/Social/RankFrame.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

// Bit mask of the guide steps during which the ladder may still open by itself;
// Server_RespRacingInfo tests the current step against it.
constexpr int kRacingGuides = GuideSub_Racing | GuideSub_RacingBattle | GuideSub_RacingSet;
constexpr auto kOfferBadge = static_cast<E_GameFrame_TipType>(1);

void RefreshOfferBadge() {
    if (GameFrame::m_pThis) GameFrame::m_pThis->ReflashTip(kOfferBadge, -1);
}

}  // namespace

void Player::GetRacingInfo() {
    RequestRacingInfo(0);
}

void Player::RacingBattle(int64_t userId) {
    RequestRacingBattle(userId);
}

void Player::RacingAward() {
    RequestRacingAward();
}

void Player::RacingBattleBegin() {
    SendRequest(MSG_REQUEST_RACINGBATTLEBEGIN{});
}

// Any other result also clears the flag, so a refused start leaves RacingBattleEnd reporting 0 for
// a ladder fight.
void Player::Server_RespRacingBegin(const MSG_RESP_RACINGBEGIN& msg) {
    m_racing->battleStarted = msg.result == MSG_RESP_RACINGBEGIN::kBegun;
}

// A ladder fight whose start the server never confirmed is reported as 0, whatever the caller
// passes. A friend battle has no such confirmation, so its result goes out unchanged. With result
// 1 and battleStarted false, the arena sends 0 and FriendArena sends 1.
void Player::RacingBattleEnd(int8_t result) {
    const bool friendBattle = GameLogic::Instance()->GetState() == E_Game_State::FriendArena;
    RequestRacingBattleEnd(!m_racing->battleStarted && !friendBattle ? 0 : result);
    // Cleared after the report has used it, so that the next ladder fight needs a confirmation of
    // its own.
    m_racing->battleStarted = false;
}

void Player::RacingReport() {}

int Player::GetRacingNum() const {
    return static_cast<int>(m_racing->attemptsLeft);
}

void Player::SetRacingNum(int attemptsLeft) {
    m_racing->attemptsLeft = static_cast<uint32_t>(attemptsLeft);
}

void Player::SetFreeRacingRefreshes(uint8_t count) {
    m_racing->freeRefreshes = count;
}

int Player::GetRacingRank() const {
    return static_cast<int>(m_racing->rank);
}

// Attempts and rank are stored before the first return, so they are up to date even when the frame
// stays closed. The frame opens only at home, and not over the nobility frame or another popup; if
// the ladder itself is already showing, it is shown again with the new data.
void Player::Server_RespRacingInfo(const MSG_RESP_RACINGINFO3& msg) {
    m_racing->attemptsLeft = msg.attemptsLeft;
    m_racing->rank = msg.rank;
    if (!IsAtHome() || IsShown(g_pNobilityUpLevelFrame)) return;
    if (FrameManager::Instance()->IsShowPop() && !IsShown(g_pRacingFrame)) return;
    auto* steps = StepManager::Instance();
    // A running guide holds the ladder back unless its current step shares a bit with the racing
    // guides, so that the frame does not cover an unrelated step.
    if (steps->IsGuiding() && (steps->GetCurGuideSub() & kRacingGuides) == 0) return;
    RacingFrame::Instance()->Show(&msg);
}

void Player::Server_RespRacinRank(const MSG_RESP_RACINRANK& msg) {
    m_racing->rank = msg.rank;
}

// The count is shown in two places, the open frame and the arena building in the city, and either
// may be absent when the answer comes.
void Player::Server_RespAddRacingNum(const MSG_RESP_ADDRACINGNUM& msg) {
    m_racing->attemptsLeft = msg.attemptsLeft;
    if (g_pRacingFrame) g_pRacingFrame->UpdateRacingNum(msg);
    if (auto* city = SceneManager::GetInstance()->GetSelfScene())
        if (auto* arena = FindBuilding(BuildingKind::Arena)) city->UpdateRacingFight(arena);
}

// The answer is stored before the game state changes, so whatever SetGameState sets off already
// finds lastBattle and the report id in place.
void Player::Server_RespRacingBattle(const MSG_RESP_RACINGBATTLE& msg) {
    m_racing->lastBattle = msg;
    switch (msg.result) {
        case MSG_RESP_RACINGBATTLE::kFight:
            _setCurReportId(static_cast<int>(msg.reportId));
            GameLogic::Instance()->SetGameState(E_Game_State::ArenaBattle);
            break;
        case MSG_RESP_RACINGBATTLE::kBusy: Toast(TextId{60318}); break;
        case MSG_RESP_RACINGBATTLE::kNoAttempts: Toast(TextId{60319}); break;
        case MSG_RESP_RACINGBATTLE::kNotOnLadder:
            Toast(TextId{34142});
            // The ladder is asked for again, because the opponent picked from the old one is no
            // longer on it.
            GetRacingInfo();
            break;
        default: break;
    }
}

void Player::Server_RespFightInit(const MSG_RESP_FIGHTINIT& msg) {
    m_racing->fightInit = msg;
    GameLogic::Instance()->SetGameState(E_Game_State::ArenaBattle);
}

void Player::Server_RespFightSection(const MSG_RESP_FIGHTSECTION&) {}

void Player::Server_RespRacingAward(const MSG_RESP_RACINGAWARD& msg) {
    if (g_pRacingFrame) g_pRacingFrame->SetRacingRewardTime(msg.secondsToReward);
}

void Player::Server_RespFriendRacingInfo(const MSG_RESP_FRIENDRACINGINFO3& msg) {
    // Away from home the answer is dropped whole: friendBattle and the report id keep their
    // earlier values.
    if (!IsAtHome()) return;
    m_racing->friendBattle = msg;
    _setCurReportId(0);
    switch (msg.result) {
        case MSG_RESP_FRIENDRACINGINFO3::kFight: GameLogic::Instance()->SetGameState(E_Game_State::FriendArena); break;
        case MSG_RESP_FRIENDRACINGINFO3::kFriendBusy: Toast(TextId{37250}); break;
        case MSG_RESP_FRIENDRACINGINFO3::kNoDefence: Toast(TextId{37251}); break;
        default: break;
    }
}

RacingEnemyInfo3 Player::GetFriendRacingEnemy() const {
    return m_racing->friendBattle.enemy;
}

void Player::_racingUpdate(float seconds) {
    if (g_pRacingFrame) g_pRacingFrame->Update(seconds);
}

// Overwrites the caller's map with a copy, so changes made to it do not reach the stored line-up.
void Player::GetRacingDefHeroPos(std::map<int, int>& positions) const {
    positions = m_racing->defencePositions;
}

// Rebuilds the line-up from an outgoing request, so heroes left out of it lose their place.
// Entries whose hero or hero record is not found are skipped.
void Player::UpdateRacingDefHeroPos(const MSG_REQUEST_UPDATERACINGHERO3& request) {
    auto& positions = m_racing->defencePositions;
    positions.clear();
    // The count is capped at the array's length, since first() with a larger number would be
    // undefined behaviour.
    const auto count = std::min<size_t>(request.count, std::size(request.heroes));
    for (const auto& entry : std::span(request.heroes).first(count)) {
        // In the request this field is looked up as the id of an owned hero, whereas
        // Server_RespRacingHero uses the field of the same name for the static hero record. Both
        // end up with Mark as the key.
        const auto* hero = GetHeroById(static_cast<uint32_t>(static_cast<int16_t>(entry.baseId)));
        if (hero && hero->GetHeroInfo()) positions[hero->GetHeroInfo()->Mark] = entry.cell;
    }
}

// The local line-up changes as soon as the request is sent, without waiting for an answer.
void Player::UpdateRacingHero(const MSG_REQUEST_UPDATERACINGHERO3& request) {
    RequestUpdateRacingHero(request);
    UpdateRacingDefHeroPos(request);
}

void Player::Server_RespRacingHero(const MSG_RESP_RACINGHERO3& msg) {
    for (const auto& entry : Received(msg, msg.heroes, msg.count))
        if (const auto* info = StaticDB::Instance()->GetHeroInfo(entry.baseId))
            m_racing->defencePositions[info->Mark] = entry.cell;
}

// Replaces both the friends and the offers with what the message holds.
void Player::InitRacingSNSFriends(const MSG_RESP_RACINGSNSFRIEND& msg) {
    auto& racing = *m_racing;
    racing.friends.clear();
    for (int64_t id : Received(msg, msg.friendIds, msg.friendCount)) racing.friends.insert(id);
    racing.offers.clear();
    const auto offering = Received(msg, msg.offeringIds, msg.offerCount);
    // The two arrays run in parallel: offers[i] belongs to the friend in offeringIds[i].
    for (size_t i = 0; i < offering.size(); ++i) racing.offers[offering[i]] = msg.offers[i];
}

void Player::NoteRacingGift(int64_t friendId) {
    m_racing->friends.insert(friendId);
}

void Player::Server_RespBroadCastRacingTimes(const MSG_RESP_BROADCASTRACINGTIME& msg) {
    // Assignment rather than addition: a later broadcast from the same friend replaces the earlier
    // number.
    m_racing->offers[msg.friendId] = msg.offered;
    RefreshOfferBadge();
}

// The offer disappears at once rather than on an answer, so the badge and the mailbox count drop
// with the tap.
void Player::DoRequestAcceptRacingNum(int64_t friendId, uint8_t count) {
    RequestAcceptRacingNum(friendId, count);
    ++m_racing->offersAccepted;
    m_racing->offers.erase(friendId);
    RefreshOfferBadge();
}

// The edition's mailbox holds a row for each friend whose offer of challenges waits to be taken.
int Player::GetHalvexEmailCount() const {
    // Friends are counted, not challenges: offers of 3 and 1 from two friends give 2.
    return static_cast<int>(m_racing->offers.size());
}

void Player::ResetRacingOffers() {
    m_racing->offers.clear();
    m_racing->offersAccepted = 0;
    RefreshOfferBadge();
}

void Player::OpenRankRameBegin() {
    RankFrame::Instance()->Show();
}

void Player::RequestPlayerRankInfo(int kind, int page) {
    RequestPlayerRank(kind, page);
}
