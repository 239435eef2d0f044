// The best-of-three season, the player's three teams (kept on the device too) and the way into its battles.
#include "Model/Player/Best3.h"

#include <algorithm>
#include <set>

#include "App/Arithmetic.h"
#include "App/Format.h"
#include "App/GameState.h"
#include "App/TimeUtil.h"
#include "App/UserLocalData.h"
#include "Battle/SceneBattleInterface.h"
#include "Data/Records/Competition.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Model/ChoosePlayer.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Battle.h"
#include "Net/NetCenter/Best3.h"
#include "UI/Battle/Best3BattleFrame.h"
#include "UI/Battle/Best3RacingFrame.h"
#include "UI/Battle/Best3TeamFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

// Stamps below stand for the four texts this mode toasts; one of them takes the reward amount as
// an argument.
constexpr TextId kTeamsChanged{34309};
constexpr TextId kOpponentGone{34142};
constexpr TextId kNoneLeftToday{34310};
constexpr TextId kRewardClaimed{34503};
constexpr int kTeams = 3;
constexpr int kKeptPerTeam = 5;
// Cells run from 1 to 9, so 0 is free to mean an empty slot in the teams kept on the device.
constexpr uint8_t kFirstCell = 1, kLastCell = 9;
constexpr int kOffersShown = 4;  // the ladder opens with more opponents than this
// Must differ from BattleState::kNoRequest, which is 0, or AttackBest3Player could not tell a
// waiting request from none.
constexpr int kBest3Request = 8;
constexpr uint32_t kFirstRankingPage = 0;
constexpr auto kDeviceTeams = E_UserLocalDataType::Best3Lineup;

constexpr uint32_t kBest3BattlePower = BATTLE_POWER_OPEN_LOST_BATTLE_FIELD;

const T_Best3_Settings& Settings() {
    return StaticDB::Instance()->GetBest3Settings();
}

template <class Message>
void SortOpponents(Message& msg, uint8_t count) {
    // The count comes from a message, so it is capped at the array's size. Entries beyond it are
    // not sorted. Ranks 3, 7, 1 become 7, 3, 1, and the stable sort leaves equal ranks in the
    // order received.
    const auto held = std::span(msg.opponents).first(std::min<size_t>(count, std::size(msg.opponents)));
    std::ranges::stable_sort(held, std::greater{}, [](const Best3Opponent& opponent) { return opponent.rank; });
}

// Null unless the ladder is on screen; _openBest3Teams hands the result to the team frame.
FormBase* OpenLadder() {
    return IsShown(Best3RacingFrame::m_pThis) ? Best3RacingFrame::m_pThis : nullptr;
}

}  // namespace

int Player::GetBest3BattleNum() const {
    return m_best3->info.attemptsUsed;
}

const Best3Lineup& Player::GetBest3Lineup() const {
    return m_best3->teams.lineup;
}

// The ladder is updated only on ticks where RunDown returns true, and only if the frame exists.
void Player::_best3Update(float seconds) {
    if (!RunDown(m_best3->secondsLeft, seconds)) return;
    if (Best3RacingFrame::m_pThis) Best3RacingFrame::m_pThis->Update(seconds);
}

// Reloads the season's data without opening a frame. The flag is raised before the request, so
// that Server_RespBest3Info finds it and returns early.
void Player::GetBest3Info() {
    m_best3->infoRequested = true;
    RequestBest3Info();
}

// Zeroing userId marks the season as not loaded, so the next GoToBest3Racing asks the server
// again. The opponents and the score stay until an answer replaces them.
void Player::ClearBest3Info() {
    m_best3->info.userId = 0;
    m_best3->info.attemptsUsed = 0;
    m_best3->info.refreshesUsed = 0;
}

// True means a request was sent. At the daily limit nothing is sent and the player gets a toast.
bool Player::ReqBest3Refresh() {
    if (m_best3->info.refreshesUsed >= Settings().RefreshNumberMax) {
        Toast(kNoneLeftToday);
        return false;
    }
    // Counted before the answer comes, so quick repeated calls meet the limit too: with a maximum
    // of 3 and 2 used, this call passes and the next is refused. Server_RespBestSynNumber later
    // overwrites the count with the server's figure.
    ++m_best3->info.refreshesUsed;
    RequestBest3Refresh();
    return true;
}

// Gives -1 while the teams are not loaded, otherwise 0 to 3 teams without heroes. Both callers
// treat -1 like 0, as nothing left to fill.
int Player::GetBest3EmptyLineup() const {
    if (m_best3->teams.userId == 0) return -1;
    return static_cast<int>(std::ranges::count(m_best3->teams.lineup.teams, 0, &Best3LineupTeam::count));
}

// ---- Checking and keeping the teams

bool Player::_checkBest3LineupValid(Best3Lineup& lineup, int teams) const {
    // One set serves all the teams checked, so two heroes with the same Mark cannot fight even in
    // different teams. The earlier entry wins.
    std::set<uint16_t> marksUsed;
    bool dropped = false;
    for (Best3LineupTeam& team : std::span(lineup.teams).first(std::clamp(teams, 0, kTeams))) {
        // The team is rebuilt from nothing and then written back, which closes gaps: entries A,
        // bad, C with count 3 become A, C with count 2.
        Best3LineupTeam kept{};
        // Keeps a count larger than the array from reading past its end.
        const int count = std::min<int>(team.count, std::size(team.heroes));
        for (const Best3LineupHero& entry : std::span(team.heroes).first(count)) {
            // Only the first five valid heroes stay. Further entries are dropped whether valid or
            // not.
            if (kept.count == kKeptPerTeam) {
                dropped = true;
                continue;
            }
            const Hero* hero = entry.heroId != 0 ? GetHeroById(entry.heroId) : nullptr;
            const T_HeroInfo* info = hero ? hero->GetHeroInfo() : nullptr;
            // The insert must stay last in this chain. An entry refused for its cell or for
            // UnFight then does not claim its Mark, and a later valid hero with that Mark can
            // still be taken.
            const bool valid = info && entry.cell >= kFirstCell && entry.cell <= kLastCell && !info->UnFight &&
                               marksUsed.insert(info->Mark).second;
            if (!valid) {
                dropped = true;
                continue;
            }
            kept.heroes[kept.count++] = entry;
        }
        team = kept;
    }
    // True means that something was removed, not that the teams were valid. The callers rely on
    // this sense.
    return dropped;
}

// A null lineup checks the teams already held. On false the teams in memory have been replaced and
// stripped of bad entries, but the device copy was not written.
bool Player::SetBest3Lineup(const Best3Lineup* lineup, bool save) {
    if (lineup) m_best3->teams.lineup = *lineup;
    if (_checkBest3LineupValid(m_best3->teams.lineup, kTeams)) return false;
    if (save) _saveBest3Lineup();
    return true;
}

// Writes to the device only if the check removed something, and does nothing before the teams are
// loaded.
void Player::MakeBest3LineupValid() {
    if (m_best3->teams.userId == 0) return;
    if (_checkBest3LineupValid(m_best3->teams.lineup, kTeams)) _saveBest3Lineup();
}

// Does nothing while userId is 0, so blank teams that were not loaded cannot overwrite the device
// copy.
void Player::_saveBest3Lineup() {
    if (m_best3->teams.userId == 0) return;
    std::vector<LocalData_Lineup> lineups;
    // Empty teams are written as well, because _readBest3Lineup finds a team by its index in this
    // list.
    for (const Best3LineupTeam& team : m_best3->teams.lineup.teams) {
        LocalData_Lineup device;
        for (int i = 0; i < std::min<int>(team.count, LocalData_Lineup::kSlots); ++i) {
            device.positions[i] = team.heroes[i].cell;
            device.heroIds[i] = team.heroes[i].heroId;
        }
        lineups.push_back(device);
    }
    UserLocalData* local = UserLocalData::Instance();
    // The list is moved away here and must not be used afterwards; the flush follows the update so
    // that it covers the new teams.
    local->UpdateLocalLineup(kDeviceTeams, std::move(lineups));
    local->FlushData(kDeviceTeams);
}

void Player::_readBest3Lineup() {
    m_best3->teams = Stamped<MSG_RESP_BEST3_GET_LINEUP>();
    // The teams count as loaded from here on, even if the device holds none of them; they are then
    // simply empty.
    m_best3->teams.userId = GetUserId();
    const UserLocalData* local = UserLocalData::Instance();
    for (int index = 0; index < kTeams; ++index) {
        const LocalData_Lineup* device = local->GetLocalLineup(kDeviceTeams, index);
        if (!device) continue;
        Best3LineupTeam& team = m_best3->teams.lineup.teams[index];
        for (size_t slot = 0; slot < LocalData_Lineup::kSlots; ++slot) {
            // A zero hero or a zero cell marks an unused slot. Skipping it packs the team's heroes
            // to the front.
            if (device->heroIds[slot] == 0 || device->positions[slot] == 0) continue;
            team.heroes[team.count++] = {.cell = device->positions[slot],
                                         .heroId = static_cast<uint8_t>(device->heroIds[slot])};
        }
    }
    // Heroes may have gone or changed since the teams were kept. What is dropped here leaves
    // memory only; the device copy waits for the next save.
    _checkBest3LineupValid(m_best3->teams.lineup, kTeams);
}

void Player::_openBest3Teams() {
    Best3TeamFrame::Instance()->Show(E_Best3TeamFrameTab::Lineup, OpenLadder(), 0);
}

// ---- Into the mode

bool Player::GoToBest3Racing() {
    // Without enough battle power both frames are closed first, and the result of the second check
    // goes back to the caller.
    if (!CheckBattlePower(kBest3BattlePower, false)) {
        _handleBest3Error(BEST3_ERROR_CLOSE);
        return CheckBattlePower(kBest3BattlePower, true);
    }
    // A set userId means that the season is already loaded, so frames can open from memory. An
    // empty team has to be filled before the ladder is shown.
    if (m_best3->info.userId != 0) {
        if (GetBest3EmptyLineup() > 0) {
            // With 5 opponents held the ladder opens at once. With 4 or fewer the season is asked
            // for again, and its answer opens the frame.
            _openBest3Teams();
        } else if (m_best3->info.opponentCount > kOffersShown) {
            Best3RacingFrame::Instance()->Show();
        } else {
            RequestBest3Info();
        }
        return true;
    }
    // First entry: nothing opens yet, although true is returned. Server_RespBest3Info opens the
    // frame later.
    RequestBest3RemainTime();
    // The device copy is preferred; the server is asked for the teams only when there is none to
    // load.
    if (UserLocalData::Instance()->LoadUserLocalData(kDeviceTeams)) {
        _readBest3Lineup();
    } else {
        RequestBest3GetLineup();
    }
    // Asked for last, because its answer chooses between ladder and teams by how many teams are
    // empty.
    RequestBest3Info();
    return true;
}

void Player::AttackBest3Player(long long opponentId, const int* order, int count) {
    // One battle request at a time; a second tap is ignored until an answer clears the mark.
    if (m_battle->requestInFlight != BattleState::kNoRequest) return;
    _prepareBattleEntry(*GetChoosePlayer(), E_BattleType::Best3);
    ClearBattleObj();
    // Done just before sending, since heroes may have changed after the teams were last checked.
    _checkBest3LineupValid(m_best3->teams.lineup, kTeams);
    Best3Lineup sent{};
    // The order gives for each own team the place it fights in. With {2, 0, 1} the first team goes
    // to place 2, the second to 0 and the third to 1. Entries outside 0 to 2 are skipped, and
    // places not named stay empty. The array must hold at least the smaller of count and 3
    // entries.
    for (int i = 0; i < std::min(count, kTeams); ++i)
        if (order[i] >= 0 && order[i] < kTeams) sent.teams[order[i]] = m_best3->teams.lineup.teams[i];
    RequestBest3Battle(opponentId, sent);
    GetDungePlayer()->SaveOpponetId(opponentId);
    // Server_RespBest3Battle and Server_RespBest3BattleResult clear this mark.
    m_battle->requestInFlight = kBest3Request;
    m_battle->entrance = 0;
}

// Shared by the refused answers and by GoToBest3Racing, so that the frames, the counts and the
// teams are put right in one place.
void Player::_handleBest3Error(int error) {
    switch (error) {
        case BEST3_ERROR_CLOSE:
            CloseIfPresent(Best3TeamFrame::m_pThis);
            CloseIfPresent(Best3RacingFrame::m_pThis);
            break;
        case BEST3_ERROR_LINEUP:
            CloseIfPresent(Best3TeamFrame::m_pThis);
            Toast(kTeamsChanged);
            MakeBest3LineupValid();
            break;
        case BEST3_ERROR_OPPONENT: Toast(kOpponentGone); break;
        case BEST3_ERROR_NO_REFRESH:
            // Taking the server's word that none are left makes ReqBest3Refresh refuse the next
            // try without asking.
            m_best3->info.refreshesUsed = Settings().RefreshNumberMax;
            Toast(kNoneLeftToday);
            break;
        case BEST3_ERROR_RANKING: RequestBest3Ranking(kFirstRankingPage); break;
        case BEST3_ERROR_NO_ATTEMPT:
            m_best3->info.attemptsUsed = Settings().BattleNumberMax;
            Toast(kNoneLeftToday);
            break;
        // For an unknown code both frames close and the season is reloaded quietly; the player has
        // to enter the mode again.
        default:
            CloseIfPresent(Best3TeamFrame::m_pThis);
            CloseIfPresent(Best3RacingFrame::m_pThis);
            GetBest3Info();
            RequestBest3RemainTime();
            break;
    }
}

// ---- The season's answers

void Player::Server_RespBest3RemainTime(const MSG_RESP_BEST3_REMAIN_TIME& msg) {
    // Only the starting value; _best3Update runs it down between answers.
    m_best3->secondsLeft = static_cast<float>(msg.secondsLeft);
}

void Player::Server_RespBest3Info(const MSG_RESP_BEST3_INFO& msg) {
    // A closed season leaves the held data untouched.
    if (msg.result == MSG_RESP_BEST3_INFO::kClosed) return _handleBest3Error(BEST3_ERROR_CLOSE);
    MSG_RESP_BEST3_INFO& info = m_best3->info;
    info = Stamped(msg);
    SortOpponents(info, info.opponentCount);
    // Reads and clears the flag in one step, so only this answer is quiet. The data is kept, but
    // userId goes back to 0, which makes the next entry take the full loading path.
    if (std::exchange(m_best3->infoRequested, false)) {
        info.userId = 0;
        return;
    }
    if (info.rank != 0) {
        if (GetBest3EmptyLineup() <= 0) {
            Best3RacingFrame::Instance()->Show();
        } else {
            _openBest3Teams();
        }
        return;
    }
    // With rank 0 the held teams are replaced by three empty ones, marked as loaded, for the
    // player to fill. The device copy is not touched here.
    m_best3->teams = Stamped<MSG_RESP_BEST3_GET_LINEUP>();
    m_best3->teams.userId = GetUserId();
    _openBest3Teams();
}

void Player::Server_RespBest3Refresh(const MSG_RESP_BEST3_REFRESH& msg) {
    switch (msg.result) {
        case MSG_RESP_BEST3_REFRESH::kRefreshed: {
            MSG_RESP_BEST3_INFO& info = m_best3->info;
            // Only the opponents change; the score, the rank and the counts stay. Sorting is
            // repeated because the message's order is not relied on.
            info.opponentCount = msg.opponentCount;
            std::ranges::copy(msg.opponents, info.opponents);
            SortOpponents(info, info.opponentCount);
            if (Best3RacingFrame::m_pThis) Best3RacingFrame::m_pThis->RefreshOpponent();
            break;
        }
        case MSG_RESP_BEST3_REFRESH::kClosed: _handleBest3Error(BEST3_ERROR_CLOSE); break;
        case MSG_RESP_BEST3_REFRESH::kRejected: _handleBest3Error(BEST3_ERROR_NO_REFRESH); break;
        default: break;
    }
}

void Player::Server_RespBest3WinRefresh(const MSG_RESP_BEST3_WIN_REFRESH& msg) {
    MSG_RESP_BEST3_INFO& info = m_best3->info;
    // This score is the whole new value, unlike the gain that Server_RespBest3BattleResult adds.
    info.score = msg.score;
    info.opponentCount = msg.opponentCount;
    std::ranges::copy(msg.opponents, info.opponents);
    SortOpponents(info, info.opponentCount);
}

void Player::Server_RespBestSynNumber(const MSG_RESP_BEST3_SYN_NUMBER& msg) {
    // The server's figures replace those counted ahead by ReqBest3Refresh and
    // Server_RespBest3Battle.
    m_best3->info.attemptsUsed = msg.attemptsUsed;
    m_best3->info.refreshesUsed = msg.refreshesUsed;
    if (Best3RacingFrame::m_pThis) Best3RacingFrame::m_pThis->UpdateAddTimeBtn();
}

void Player::Server_RespBest3Reward(const MSG_RESP_BEST3_REWARD& msg) {
    // Other results change nothing, so the reward stays pending.
    if (msg.result != MSG_RESP_BEST3_REWARD::kGiven) return;
    Toast(kRewardClaimed, msg.amount);
    m_best3->info.rewardPending = 0;
    if (Best3RacingFrame::m_pThis) Best3RacingFrame::m_pThis->NotifyGetReward();
}

void Player::Server_RespBest3Ranking(const MSG_RESP_BEST3_RANKING& msg) {
    switch (msg.result) {
        case MSG_RESP_BEST3_RANKING::kPageFollows: Best3RacingFrame::Instance()->AppendItem(&msg); break;
        case MSG_RESP_BEST3_RANKING::kClosed: _handleBest3Error(BEST3_ERROR_CLOSE); break;
        case MSG_RESP_BEST3_RANKING::kRejected: _handleBest3Error(BEST3_ERROR_RANKING); break;
        default: break;
    }
}

void Player::Server_RespBest3OpponentLineup(const MSG_RESP_BEST3_OPPONENT_LINEUP& msg) {
    if (msg.result == MSG_RESP_BEST3_OPPONENT_LINEUP::kClosed) _handleBest3Error(BEST3_ERROR_CLOSE);
    if (msg.result == MSG_RESP_BEST3_OPPONENT_LINEUP::kRejected) _handleBest3Error(BEST3_ERROR_OPPONENT);
    Best3RacingFrame::Instance()->RefreshOpponentLineup(&msg);
}

// ---- The teams' answers

void Player::Server_RespBest3GetLineup(const MSG_RESP_BEST3_GET_LINEUP& msg) {
    m_best3->teams = Stamped(msg);
    // Must come before SetBest3Lineup, whose save does nothing while userId is 0.
    m_best3->teams.userId = GetUserId();
    SetBest3Lineup(&msg.lineup, true);
    Best3TeamFrame::Instance()->Refresh();
}

void Player::Server_RespBest3SetLineup(const MSG_RESP_BEST3_SET_LINEUP& msg) {
    switch (msg.result) {
        case MSG_RESP_BEST3_SET_LINEUP::kSaved:
            // The teams as the server confirmed them replace the held ones, and reach the device
            // if the check drops nothing.
            SetBest3Lineup(&msg.lineup, true);
            Best3TeamFrame::Instance()->Refresh();
            break;
        case MSG_RESP_BEST3_SET_LINEUP::kClosed: _handleBest3Error(BEST3_ERROR_CLOSE); break;
        case MSG_RESP_BEST3_SET_LINEUP::kRejected: _handleBest3Error(BEST3_ERROR_LINEUP); break;
        default: break;
    }
}

// ---- The battle's answers

void Player::Server_RespBest3Battle(const MSG_RESP_BEST3_BATTLE_WITH_LINEUP& msg) {
    // Cleared before the result is looked at, so a refused attack does not block the next one.
    m_battle->requestInFlight = BattleState::kNoRequest;
    switch (msg.result) {
        case MSG_RESP_BEST3_BATTLE_WITH_LINEUP::kFight:
            // An attempt is counted only when the fight really starts. The teams it is fought with
            // stay in memory and are not saved to the device.
            ++m_best3->info.attemptsUsed;
            SetBest3Lineup(&msg.lineup, false);
            GetDungePlayer()->Server_RespBest3Battle(msg);
            break;
        case MSG_RESP_BEST3_BATTLE_WITH_LINEUP::kClosed: _handleBest3Error(BEST3_ERROR_CLOSE); break;
        case MSG_RESP_BEST3_BATTLE_WITH_LINEUP::kNoAttempt: _handleBest3Error(BEST3_ERROR_NO_ATTEMPT); break;
        case MSG_RESP_BEST3_BATTLE_WITH_LINEUP::kNotOffered: _handleBest3Error(BEST3_ERROR_OPPONENT); break;
        case MSG_RESP_BEST3_BATTLE_WITH_LINEUP::kBadTeams: _handleBest3Error(BEST3_ERROR_LINEUP); break;
        default: break;
    }
}

void Player::Server_RespBest3BattleOpponent(const MSG_RESP_BEST3_BATTLE_OPPONENT& msg) {
    GetDungePlayer()->Server_RespBest3BattleOpponent(msg);
}

void Player::Server_RespBest3BattleRound(const MSG_RESP_BEST3_BATTLE_ROUND& msg) {
    Best3BattleFrame::Instance()->ShowBattleRoundReport(&msg);
}

void Player::Server_RespBest3BattleResult(const MSG_RESP_BEST3_BATTLE_RESULT& msg) {
    m_battle->requestInFlight = BattleState::kNoRequest;
    Best3BattleFrame::Instance()->ShowBattleReport(&msg);
    // The message carries a gain, so it is added to the score already held.
    m_best3->info.score = SaturatingAdd(m_best3->info.score, msg.scoreGained);
}
