// The guild battle season: its clock, the player's record, the last season, and the battles themselves.
#include "Model/Player/GuildBattle.h"

#include <algorithm>
#include <cmath>

#include "App/Random.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Records/Guild.h"
#include "Data/StaticDB.h"
#include "Model/ChoosePlayer.h"
#include "Model/Player.h"
#include "Model/Player/Battle.h"
#include "Net/Messages/Guild.h"
#include "Net/NetCenter/GuildBattle.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Guild/ConsortiaActivityFrame.h"
#include "UI/Guild/ConsortiaBattleFrame.h"
#include "UI/Guild/ConsortiaBattleMemberFrame.h"
#include "UI/Guild/ConsortiaBattleWatchFrame.h"
#include "UI/Shop/RewardAlertFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

// Keeps the guild battle season in m_guildBattle: requests ask for its parts, answers store them,
// and the tick runs the clock between them. A record counts as the player's when its userId
// matches, so clearing a record is enough to make the state tests answer no. The countdown runs
// past 0 to a random floor; at 0 the player's record goes, at the floor the rest, and a screen
// that shows the season then asks for the next one. A battle sets its opponent in
// Server_RespConsortiaBattle, and Server_RespConsortiaBattleResult reads it back when the battle
// is won.
constexpr float kEpsilon = 1.1920929e-7f;
constexpr int kGuildBattleActivity = 3;
constexpr int kGuildBattleScene = 7;
constexpr uint8_t kAllRanks = 255;
constexpr uint8_t kNoLastRanking = 4;
constexpr int kRankPageSize = static_cast<int>(kCBRankPageSize);
constexpr TextId kNoChallengesLeft{143000};

int MaxWins() {
    return StaticDB::Instance()->GetConsortiaSettings().BattleNumberMax;
}

// The hub serves several activities, so being shown is not enough. IsShown stands first, which
// lets callers use m_pThis once this returns true.
bool HubShowsGuildBattle() {
    return IsShown(ConsortiaActivityFrame::m_pThis) &&
           ConsortiaActivityFrame::m_pThis->GetActivity() == kGuildBattleActivity;
}

void CloseGuildBattleScreens() {
    CloseIfPresent(ConsortiaActivityFrame::m_pThis);
    CloseIfPresent(ConsortiaBattleFrame::m_pThis);
    CloseIfPresent(ConsortiaBattleMemberFrame::m_pThis);
}

// The members that a page lists: ten, the last page the rest.
int MembersOnPage(const MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE& page) {
    // Rounds up, and pages count from 0: 23 members make 3 pages, where pages 0 and 1 list ten and
    // page 2 lists 3. With 20 members the last page has a rest of 0, which means a full ten.
    const int pages = (page.memberCount + kRankPageSize - 1) / kRankPageSize;
    if (page.page + 1 < pages) return kRankPageSize;
    const int rest = page.memberCount % kRankPageSize;
    return rest == 0 ? kRankPageSize : rest;
}

}  // namespace

// ---- Requests

void Player::MyRequestConsortiaBattleTime() {
    // Lets one request be under way at a time; the answer clears the mark.
    if (m_guildBattle->timesRequested) return;
    const float spread = static_cast<float>(RandomIndex(1000)) / 1000.0f;
    // The floor lies between -6 and -11 seconds; a draw of 500 gives -8.5. It is how long the
    // clock runs on past 0 before the next season is asked for, and the draw spreads the clients'
    // requests over about five seconds.
    m_guildBattle->floor = -6.0f - 5.0f * spread;
    RequestConsortiaBattleTime();
    m_guildBattle->timesRequested = true;
}

void Player::MyRequestConsortiaBattleInfo() {
    if (m_guildBattle->infoRequested) return;
    RequestConsortiaBattleInfo();
    m_guildBattle->infoRequested = true;
}

// A reward waits when either word of the mark is set; the claim follows the same rule.
void Player::MyRequestConsortiaBattleReward() {
    auto& mark = m_guildBattle->time.rewardMark;
    if (mark[0] != 0 || mark[1] != 0) RequestConsortiaBattleReward();
    // The mark is cleared with the request and not with the answer, so a second call in between
    // sends nothing.
    mark[0] = mark[1] = 0;
}

void Player::MyRequestConsortiaBattleInfoInactive() {
    if (!HasConsortia()) return;
    RequestConsortiaBattleInfoInactive();
    RequestConsortiaBattleRankInactive(static_cast<uint32_t>(GetConsortiaId()), kAllRanks);
}

// ---- The season's state

bool Player::IsConsortiaBattleInit() const {
    // A cleared record has the id 0, which must not pass for a player; the comparison rejects a
    // record of another account.
    return m_guildBattle->time.userId != 0 && m_guildBattle->time.userId == GetUserId();
}

bool Player::IsConsortiaBattleStart() const {
    // The clock has to be above 0 as well, so the season stops counting as running when the local
    // countdown ends, without waiting for the server.
    return IsConsortiaBattleInit() && m_guildBattle->time.started == 1 && m_guildBattle->countdown > 0;
}

bool Player::IsConsortiaBattleNotStart() const {
    return IsConsortiaBattleInit() && m_guildBattle->time.started == 0 && m_guildBattle->countdown > 0;
}

bool Player::IsCBClientCoolTime() const {
    // True from 0 down to the floor, the stretch in which the season is neither started nor
    // waiting to start.
    return m_guildBattle->countdown <= 0;
}

bool Player::IsHaveCBQualification() const {
    // The field holds an error code and not a plain yes or no; 0 means qualified.
    return m_guildBattle->info.userId != 0 && m_guildBattle->info.userId == GetUserId() &&
           m_guildBattle->info.disqualified == 0;
}

bool Player::IsConsortiaBattleValid() const {
    return IsConsortiaBattleInit() && IsConsortiaBattleStart() && IsHaveCBQualification();
}

int Player::GetGuildWarLeftBattleNumber() const {
    // With a limit of 5 and 2 wins, 3 battles are left. Without a running season or the
    // qualification the answer is 0.
    return IsConsortiaBattleValid() ? MaxWins() - m_guildBattle->info.wins : 0;
}

// The guild house shows a fight to go to while the season runs and the player has battles left.
bool Player::HasConsortiaBattleToFight() const {
    return IsConsortiaBattleStart() && m_guildBattle->info.wins < MaxWins();
}

bool Player::IsConsortiaBattleHasReward() const {
    const auto& time = m_guildBattle->time;
    return time.userId != 0 && (time.rewardMark[0] != 0 || time.rewardMark[1] != 0);
}

bool Player::IsLastSeasonNoRanking() const {
    return m_guildBattle->lastSeason.userId == 0 || m_guildBattle->lastSeason.state == kNoLastRanking;
}

bool Player::IsLastSeasonHaveCBQualification() const {
    return m_guildBattle->lastSeason.userId != 0 && m_guildBattle->lastSeason.userId == GetUserId() &&
           m_guildBattle->lastSeason.state == 0;
}

void Player::RecoverConsortiaBattleTime() {
    // Resets the wins and nothing else, so GetGuildWarLeftBattleNumber gives the full number
    // again.
    m_guildBattle->info.wins = 0;
}

// Prefers the page of the player's guild that lists the player, falls back to the guild's first
// stored page, and gives null when there is none. The pointer leads into lastSeasonRank and holds
// until a page is added or the list is cleared, so it must not be kept.
const MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE* Player::GetSelfLastSeasonRankInfo() const {
    const MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE* first = nullptr;
    for (const auto& page : m_guildBattle->lastSeasonRank) {
        if (static_cast<int>(page.guildId) != GetConsortiaId()) continue;
        if (!first) first = &page;
        // Rows past the page's own members are left out, so an id that stands there cannot match.
        const auto members = std::span(page.members).first(static_cast<size_t>(MembersOnPage(page)));
        if (std::ranges::any_of(members, [&](const CBRankMember& member) { return member.userId == GetUserId(); }))
            return &page;
    }
    return first;
}

const MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE* Player::GetLastSeasonRankInfo(int guildId, int page) const {
    // As above, the pointer is good until lastSeasonRank changes.
    for (const auto& stored : m_guildBattle->lastSeasonRank)
        if (static_cast<int>(stored.guildId) == guildId && stored.page == page) return &stored;
    return nullptr;
}

// Resets the whole state, including the marks of requests under way, so new requests can go out at
// once.
void Player::_clearConsortiaBattleInfo() {
    *m_guildBattle = GuildBattleState{};
}

// Drops the last season alone; the clock and the player's current record stay.
void Player::_clearConsortiaBattleInactiveInfo() {
    m_guildBattle->lastSeason = {};
    m_guildBattle->lastSeasonRank.clear();
}

void Player::_handleCBError(int error) {
    switch (error) {
        case CB_ERROR_NO_GUILD_BATTLE: return Toast(TextId{34601});
        // Without the qualification there is nothing left to do on these screens, so they close
        // before the text shows.
        case CB_ERROR_NOT_QUALIFIED:
            CloseGuildBattleScreens();
            return Toast(TextId{34245});
        case CB_ERROR_NOT_MEMBER: return Toast(TextId{34602});
        case CB_ERROR_NO_OPPONENT:
        case CB_ERROR_NO_RANK:
        case CB_ERROR_REWARD: return Toast(TextId{44023});
        case CB_ERROR_PROTECTED:
        case CB_ERROR_IN_BATTLE: return Toast(TextId{44009});
        case CB_ERROR_WINS_FULL:
            // The server counts more wins than the client did. Raising the local count to the
            // limit brings the battles left to 0, in step with the text.
            m_guildBattle->info.wins = static_cast<uint8_t>(std::clamp(MaxWins(), 0, 255));
            return Toast(kNoChallengesLeft);
        case CB_ERROR_ATTACKED: return Toast(TextId{44013});
        // A code with no case means that the local picture can't be relied on: the screens close
        // and the season's clock is fetched again.
        default:
            CloseGuildBattleScreens();
            MyRequestConsortiaBattleTime();
    }
}

// ---- The tick

void Player::_consortiaBattleUpdate(float seconds) {
    GuildBattleState& season = *m_guildBattle;
    if (IsConsortiaBattleInit() && season.countdown - season.floor > kEpsilon) {
        season.countdown -= seconds;
        // The clock is set to the floor exactly, so the test further down holds however far the
        // tick overshot.
        if (season.countdown - season.floor <= kEpsilon) season.countdown = season.floor;
        // Runs once per season: clearing the record sets its id to 0, and the next tick no longer
        // finds the player's id. With the clock at 0.1, a tick of 0.2 gives -0.1 and the record
        // goes.
        if (season.countdown <= 0 && season.info.userId == GetUserId()) {
            season.info = {};
            if (HubShowsGuildBattle())
                ConsortiaActivityFrame::m_pThis->Reflash(kGuildBattleActivity, false);
            else
                CloseIfPresent(ConsortiaBattleMemberFrame::m_pThis);
        }
        // Also runs once, because clearing time makes IsConsortiaBattleInit false and ends the
        // countdown. With a floor of -8.5 it comes 8.5 seconds after the clock passes 0.
        if (std::fabs(season.countdown - season.floor) <= kEpsilon) {
            season.time = {};
            season.info = {};
            _clearConsortiaBattleInactiveInfo();
            // The next season is asked for at once just when a screen shows it; otherwise the
            // state stays empty until something else asks.
            if (HubShowsGuildBattle()) {
                MyRequestConsortiaBattleTime();
                ConsortiaActivityFrame::m_pThis->Reflash(kGuildBattleActivity);
            } else if (IsShown(ConsortiaBattleFrame::m_pThis)) {
                MyRequestConsortiaBattleTime();
                MyRequestConsortiaBattleInfo();
            } else {
                CloseIfPresent(ConsortiaBattleMemberFrame::m_pThis);
            }
        }
    }
    // The screens get their tick even when no season is counted, and for that they need to exist,
    // not to be shown.
    if (ConsortiaActivityFrame::m_pThis) ConsortiaActivityFrame::m_pThis->Update(seconds);
    if (ConsortiaBattleFrame::m_pThis) ConsortiaBattleFrame::m_pThis->Update(seconds);
}

// ---- Answers

void Player::Server_RespConsortiaBattleTime(const MSG_RESP_CONSORTIA_BATTLE_TIME& msg) {
    GuildBattleState& season = *m_guildBattle;
    season.timesRequested = false;
    season.time = {};
    // Copies the message up to and including the byte at started. The fields behind it keep the
    // empty values from the line above, so the order of these two lines matters.
    std::memcpy(&season.time, &msg, offsetof(MSG_RESP_CONSORTIA_BATTLE_TIME, started) + 1);
    season.countdown = static_cast<float>(msg.secondsLeft);
    UpdateConsortiaBuilding();
    if (HubShowsGuildBattle()) ConsortiaActivityFrame::m_pThis->Reflash(kGuildBattleActivity);
    // Until the season starts, the last one is what there is to show. The old pages go first
    // because the answers are appended, and a second round would otherwise list them twice.
    if (IsConsortiaBattleNotStart()) {
        _clearConsortiaBattleInactiveInfo();
        MyRequestConsortiaBattleInfoInactive();
    }
}

void Player::Server_RespConsortiaBattleInfo(const MSG_RESP_CONSORTIA_BATTLE_INFO& msg) {
    GuildBattleState& season = *m_guildBattle;
    season.infoRequested = false;
    season.info = msg;
    // A disqualified player keeps the id and the reason; wins, score and beaten opponents go back
    // to 0.
    if (msg.disqualified != 0) season.info = {.userId = msg.userId, .disqualified = msg.disqualified};
    // A record lists at most ten beaten opponents, whatever its count says.
    season.info.beatenCount = static_cast<uint8_t>(std::min<size_t>(season.info.beatenCount, kBeatenOpponentsMax));
    UpdateConsortiaBuilding();
    if (IsShown(ConsortiaBattleFrame::m_pThis)) ConsortiaBattleFrame::m_pThis->RespInfo(msg);
    // Comes last because it closes the guild battle screens, one of which has just been given the
    // answer.
    if (msg.disqualified == CB_ERROR_NOT_QUALIFIED) _handleCBError(CB_ERROR_NOT_QUALIFIED);
}

void Player::Server_RespConsortiaBattleInfoInactive(const MSG_RESP_CONSORTIA_BATTLE_INFO_INACTIVE& msg) {
    MSG_RESP_CONSORTIA_BATTLE_INFO_INACTIVE& last = m_guildBattle->lastSeason;
    last = {};
    // Only a qualified player's figures are kept. In other cases the id and the state remain,
    // which is what the last season's tests read.
    if (msg.state != MSG_RESP_CONSORTIA_BATTLE_INFO_INACTIVE::kQualified)
        last = {.userId = msg.userId, .state = msg.state};
    else
        std::memcpy(&last, &msg, kLastSeasonRecordKept);
}

void Player::Server_RespConsortiaBattleRankInactive(const MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE& msg) {
    // Pages arrive one message at a time and pile up in the list; adding one can move the others
    // in memory, which ends pointers handed out earlier.
    if (msg.code == MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE::kPageFollows)
        m_guildBattle->lastSeasonRank.push_back(msg);
    else if (msg.code == MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE::kNoRanking)
        _clearConsortiaBattleInactiveInfo();
    ConsortiaBattleFrame::Instance()->RespRankInactive(msg);
}

void Player::Server_RespConsortiaBattleMember(const MSG_RESP_CONSORTIA_BATTLE_MEMBER& msg) {
    // The range keeps other codes away from _handleCBError, whose default case would close the
    // screens. It leans on the order of the error codes, so a new one has to be placed with care.
    if (msg.error >= CB_ERROR_NO_GUILD_BATTLE && msg.error <= CB_ERROR_NO_OPPONENT) _handleCBError(msg.error);
    if (IsShown(ConsortiaBattleMemberFrame::m_pThis)) ConsortiaBattleMemberFrame::m_pThis->RespMsg(msg);
}

void Player::Server_RespConsortiaBattleRank(const MSG_RESP_CONSORTIA_BATTLE_RANK& msg) {
    // Reaches further than the range for members, up to the missing rank, which this answer can
    // report.
    if (msg.error >= CB_ERROR_NO_GUILD_BATTLE && msg.error <= CB_ERROR_NO_RANK) _handleCBError(msg.error);
    ConsortiaBattleFrame::Instance()->RespRank(msg);
}

void Player::Server_RespConsortiaBattle(const MSG_RESP_CONSORTIA_BATTLE& msg) {
    SetBattleRequestInFlight(0);
    // Indexed by msg.kind - 1: kind 1 is the first entry, no guild battle, and kind 6 is the full
    // number of wins. The order is part of the protocol and must not be changed.
    static constexpr int kErrors[] = {CB_ERROR_NO_GUILD_BATTLE, CB_ERROR_NOT_QUALIFIED, CB_ERROR_NOT_MEMBER,
                                      CB_ERROR_PROTECTED,       CB_ERROR_IN_BATTLE,     CB_ERROR_WINS_FULL,
                                      CB_ERROR_ATTACKED};
    // Kind 0 means that the battle begins. The return below leaves the interlude running, while
    // the refusals further down end it.
    if (msg.kind == 0) {
        CloseIfPresent(ConsortiaBattleMemberFrame::m_pThis);
        InterludeFrame::Instance()->PlayStart(0, nullptr);
        SceneManager::GetInstance()->InitBattleScene(kGuildBattleScene);
        SceneBattleProcessor::Instance()->InitRegionInfo(kGuildBattleScene);
        m_battle->entrance = static_cast<int>(E_ChoosePlayerEntrance::GuildBattle);
        // The id is needed again after the battle, when a win enters it in the list of beaten
        // opponents.
        GetChoosePlayer()->SetUserId(msg.opponentId);
        // The city that follows is fought, never visited.
        GetChoosePlayer()->SetAttackTarget(true);
        m_guildBattle->watchValue = msg.watchValue;
        return;
    }
    // A kind beyond the table shows no error, but the interlude still ends.
    if (msg.kind <= std::size(kErrors)) _handleCBError(kErrors[msg.kind - 1]);
    InterludeFrame::Instance()->PlayEnd();
}

void Player::Server_RespConsortiaBattleResult(const MSG_RESP_CONSORTIA_BATTLE_RESULT& msg) {
    SetBattleRequestInFlight(0);
    MSG_RESP_CONSORTIA_BATTLE_INFO& info = m_guildBattle->info;
    // The score is booked apart from the win, so a lost battle can add to it too.
    if (msg.scored) info.score += msg.scoreGained;
    if (msg.won) {
        // Adds one win without passing the limit: with a limit of 5, 4 becomes 5 and 5 stays 5.
        // The clamp to 255 keeps the result within the byte it is stored in.
        info.wins = static_cast<uint8_t>(std::min(info.wins + 1, std::clamp(MaxWins(), 0, 255)));
        // Once the list is full the win still counts, but the opponent is no longer written down.
        if (info.beatenCount < kBeatenOpponentsMax) info.beaten[info.beatenCount++] = GetChoosePlayer()->GetUserId();
        DeadBattleRecordLostHero();
        DeadBattleRecordLostSoldier();
    } else {
        // The heroes lost in a lost guild battle are not booked as dead.
        ReviveBattleRecordLostSoldier();
    }
    // The battle is stopped before the result is shown, so it does not play on behind the result.
    GameAIManager::Instance()->endBattle();
    ConsortiaBattleWatchFrame::Instance()->RespConsortiaBattleResult(msg);
}

void Player::Server_RespConsortiaBattleReward(const MSG_RESP_CONSORTIA_BATTLE_REWARD& msg) {
    if (msg.result == MSG_RESP_CONSORTIA_BATTLE_REWARD::kGranted) {
        // Clears both words, since either one alone would make IsConsortiaBattleHasReward report a
        // reward again.
        m_guildBattle->time.rewardMark[0] = m_guildBattle->time.rewardMark[1] = 0;
        RewardAlertFrame::Instance()->ShowCBReward(msg);
    } else if (msg.result == MSG_RESP_CONSORTIA_BATTLE_REWARD::kRefused) {
        _handleCBError(CB_ERROR_REWARD);
    }
}
