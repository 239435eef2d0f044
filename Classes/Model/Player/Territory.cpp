// The territory war's activity: its state and time, the stronghold boss chain, the season reward, stamina and the
// day's allowances.
#include "Model/Player/Territory.h"

#include <algorithm>
#include <cmath>

#include "App/GameState.h"
#include "App/TimeUtil.h"
#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Model/DungePlayer.h"
#include "Model/Player.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/Item.h"
#include "Net/NetCenter/Territory.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Guild/ConsortiaActivityFrame.h"
#include "UI/Guild/FortifiedBossFrame.h"
#include "UI/Guild/FortifiedRankFrame.h"
#include "UI/Guild/FortifiedRewardPreviewFrame.h"
#include "UI/Guild/FortifiedWarMapFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr int kTerritoryActivity = 4;
constexpr int kTerritoryBossBattle = 13;
constexpr TextId kNextBossAhead{34735};
// Season rewards carry this coin in a field of its own, amount3001. The reward handlers below turn
// it into an ordinary pair under this id, so it sits in the same list as the other items.
constexpr uint32_t kSeasonCoin = 3001;
// The war's phases, as the status of its answers names them.
using WarState = MSG_RESP_CONSORTIA_TERRITORY_STATE;
constexpr int kBossBeaten = 100;  // percent
constexpr int kDaysAWeek = 7;
constexpr int kReviveLimitKind = 2;
constexpr int kStaminaLimitKind = 3;

// The refresh goes only to a hub that m_pThis already points to. With none there, the caller's new
// state is still stored and nothing is redrawn.
void RefreshHub(bool animate) {
    if (ConsortiaActivityFrame::m_pThis) ConsortiaActivityFrame::m_pThis->Reflash(kTerritoryActivity, animate);
}

// The full hit points of a boss, 0 for one the table does not know.
uint32_t FullHp(int bossId) {
    // The range is checked before the cast, because narrowing to uint8_t would turn 256 into 0 and
    // look up a different boss.
    if (bossId < 0 || bossId > UINT8_MAX) return 0;
    const auto* boss = StaticDB::Instance()->GetFortifiedBossInfo(static_cast<uint8_t>(bossId));
    // A negative HP in the table counts as 0; cast directly, it would become a huge unsigned
    // number.
    return boss ? static_cast<uint32_t>(std::max(0, boss->HP)) : 0;
}

// Unlike FullHp, this tells a boss missing from the table apart from one whose hit points are 0.
bool KnownBoss(int bossId) {
    return bossId >= 0 && bossId <= UINT8_MAX &&
           StaticDB::Instance()->GetFortifiedBossInfo(static_cast<uint8_t>(bossId));
}

}  // namespace

// The order is fixed by the flag id: the map code indexes this array with a guild's place in the
// birth list, so place 2 gets the red flag. Reordering the entries recolours the guilds.
const char* const kJvdianFlagImages[4] = {
    "ui/res/FortifiedWar/flag_blue.png",
    "ui/res/FortifiedWar/flag_green.png",
    "ui/res/FortifiedWar/flag_red.png",
    "ui/res/FortifiedWar/flag_yellow.png",
};

void Player::Server_RespConsortiaTerritoryState(const MSG_RESP_CONSORTIA_TERRITORY_STATE& msg) {
    m_territory->status = msg.state;
    // The answer holds an absolute end time, while the countdown keeps the distance to the server
    // clock: an end of 1000 received at 940 stores 60. A late answer can store a negative number,
    // which GetFortifiedActivityTime raises to 0.
    m_countdowns.territoryActivity = msg.endTime - GetServerTimeLong();
    RefreshHub(true);
}

void Player::Server_RespFortifiedBossInfo(const MSG_RESP_JUDIANBOSSINFO& msg) {
    auto& war = *m_territory;
    war.bossHp = msg.bossHp;
    war.bossDamage = msg.damage;
    war.bossId = msg.bossId;
    war.bossKilled = msg.killed;
    if (FortifiedBossFrame::m_pThis) FortifiedBossFrame::m_pThis->UpdateBossHP();
    RefreshHub(true);
}

// Hit points above 0 set up the battle and hand the message to the DungePlayer, leaving the chain
// state here as it was. With 0 there is no fight: the chain moves on by one boss, whose hit points
// start at the table's full value, and the player lands back on the activity hub.
void Player::Server_RespEnterFortifiedBoss(const MSG_RESP_ENTERJUDIANBOSS& msg) {
    if (msg.bossHp != 0) {  // the result: the fight may start
        g_BattleType = static_cast<E_BattleType>(kTerritoryBossBattle);
        _initBattleSoldiers(1);
        GetDungePlayer()->Server_RespEnterFortifiedBoss(msg);
        return;
    }
    InterludeFrame::Instance()->PlayEnd();
    auto& war = *m_territory;
    war.bossId = static_cast<uint8_t>(war.bossId + 1);
    war.bossHp = FullHp(war.bossId);
    Toast(kNextBossAhead);
    ConsortiaActivityFrame::Instance()->Show();
}

void Player::Server_RespFortifiedBossReward(const MSG_CENTERSERVER_ATTACKJUDIANBOSSHP& msg) {
    BattleReportFrame::Instance()->ShowFortifiedBossBattleInfo(msg);
    auto& war = *m_territory;
    if (msg.result == MSG_CENTERSERVER_ATTACKJUDIANBOSSHP::kFell) {
        // The chain stops at LastBossId. That boss keeps its id and drops to 0 hit points, so the
        // progress reads 100, and GetFortifiedGroupID relies on this to recognise a finished
        // chain.
        if (war.bossId != StaticDB::Instance()->GetFortifiedSettings().LastBossId) {
            war.bossId = static_cast<uint8_t>(war.bossId + 1);
            war.bossHp = FullHp(war.bossId);
        } else {
            war.bossHp = 0;
        }
    }
    // A report without positive damage keeps the figure already held, and it also keeps a negative
    // value from being cast to unsigned.
    if (msg.damage > 0) war.bossDamage = static_cast<uint32_t>(msg.damage);
}

uint32_t Player::GetFortifiedStatus() const {
    return m_territory->status;
}

int64_t Player::GetFortifiedActivityTime() const {
    return std::max<int64_t>(0, m_countdowns.territoryActivity);
}

int Player::GetFortifiedBossID() const {
    return m_territory->bossId;
}

uint32_t Player::GetFortifiedBossHP() const {
    return m_territory->bossHp;
}

int Player::GetFortifiedBossDamage() const {
    return static_cast<int>(m_territory->bossDamage);
}

bool Player::IsKillFortifiedBoss() const {
    return m_territory->bossKilled != 0;
}

int Player::GetFortifiedBossProgress() const {
    const uint32_t full = FullHp(m_territory->bossId);
    if (full == 0) return 0;
    // The subtraction is done in float, since unsigned values would wrap if the boss had more hit
    // points than the table gives. With 1000 full and 250 left, 750 * 100 / 1000 gives 75. The
    // cast drops the fraction, so 999 of 1000 beaten shows 99, not 100.
    const float beaten = (static_cast<float>(full) - static_cast<float>(m_territory->bossHp)) * kBossBeaten;
    return static_cast<int>(beaten / static_cast<float>(full));
}

bool Player::IsFirstJoinConsortiaTerritory() const {
    const auto& war = *m_territory;
    if (!KnownBoss(war.bossId)) return false;
    const auto& settings = StaticDB::Instance()->GetFortifiedSettings();
    const int progress = GetFortifiedBossProgress();
    // In the second phase the answer turns true once the chain has left its first boss or that
    // boss is fully beaten. In the first phase it is true until the last boss is fully beaten. Any
    // other status gives false.
    if (war.status == WarState::kSecondPhase) return war.bossId != settings.FirstBossId || progress >= kBossBeaten;
    if (war.status == WarState::kFirstPhase) return war.bossId != settings.LastBossId || progress != kBossBeaten;
    return false;
}

// The bonus is in ten-thousandths; dividing last keeps whole products exact.
int Player::GetEssenceProduct(int amount) const {
    constexpr int kEssenceBuff = 102;
    constexpr double kWhole = 10000;
    const double bonus = GetFortifiedBuffNum(kEssenceBuff);
    // An amount of 50 with a bonus of 1500 gives 50 * 11500 / 10000 = 57.5, cut to 57. Without a
    // bonus the amount comes back unchanged.
    return static_cast<int>(std::trunc(static_cast<double>(amount) * (kWhole + bonus) / kWhole));
}

// The guild's record says whether the guild has earned the territory building that the shop offers.
bool Player::CanBuildTerritory() const {
    return HasConsortia() && GetConsortia().territoryFlag == MSG_RESP_CONSORTIAMYSELF::kTerritoryBuildingEarned;
}

bool Player::HasFortifiedBuff() const {
    const auto& buffs = GetConsortia().territoryBuffs;
    // A slot counts only when both its id and its value are set.
    return std::ranges::any_of(buffs, [](const TerritoryBuff& buff) { return buff.id != 0 && buff.value != 0; });
}

int64_t Player::GetFortifiedBuffTime() const {
    const auto& settings = StaticDB::Instance()->GetFortifiedSettings();
    if (m_territory->status == WarState::kSecondPhase) return GetFortifiedActivityTime();
    if (m_territory->status == WarState::kFirstPhase) {
        // The week is added so that an earlier State1StartDay does not give a negative span: with
        // State1StartDay 1 and State2StartDay 5, days is 1 - 5 + 7 = 3, and three whole days are
        // added to the time left.
        const int days = (settings.State1StartDay - settings.State2StartDay + kDaysAWeek) % 256;
        return GetFortifiedActivityTime() + days * kSecondsPerDay;
    }
    return 0;
}

int Player::GetFortifiedGroupID() const {
    const int bossId = m_territory->bossId;
    // Normally the current boss is still standing, so the group is the one before it: boss 4 gives
    // 3. The last boss is never stepped past by the reward handler, so once it is beaten its own
    // id is the answer.
    if (bossId == StaticDB::Instance()->GetFortifiedSettings().LastBossId && GetFortifiedBossProgress() == kBossBeaten)
        return bossId;
    return bossId - 1;
}

void Player::Server_RespTerrirotyRewardUpdate(const MSG_RESP_TERRIROTY_REWARD_UPDATE& msg) {
    m_territory->rewardFlag = msg.rewardFlag;
}

void Player::SetTerrirotyRewardFlag(uint32_t flags) {
    m_territory->rewardFlag = flags;
}

uint32_t Player::GetTerrirotyRewardFlag() const {
    return m_territory->rewardFlag;
}

std::vector<std::pair<uint32_t, uint32_t>> Player::GetLastFortifiedReward() const {
    const auto& reward = m_territory->lastReward;
    // A rewardFlag of 1 hides the list even while lastReward is still filled. A first entry with
    // item id 0 counts as no reward.
    if (m_territory->rewardFlag == 1 || reward.empty() || reward.front().first == 0) return {};
    return reward;
}

// Only page kind 1 touches the player's own reward; other kinds go straight to the preview frame.
// Kind 1 needs the guild's rank from the held history map, so the history has to be stored before
// this answer comes, and without it the page is dropped.
void Player::Server_RespFortifiedRewardList(const MSG_RESP_TERRIROTY_REWARD_LIST& msg) {
    if (msg.pageKind != 1) {
        FortifiedRewardPreviewFrame::Instance()->UpdatePage(msg);
        return;
    }
    const auto* history = GetTerrirotyHistoryMap();
    if (!history) return;
    const int32_t rank = history->guildRank;
    for (const auto& row : Received(msg, msg.rows)) {
        // Both bounds are inclusive, so rank 3 matches a row for 2 to 5. The first matching row
        // wins, and if none matches, the previous lastReward stays.
        if (row.minRank > rank || rank > row.maxRank) continue;
        auto& reward = m_territory->lastReward;
        reward.clear();
        if (row.amount3001 > 0) reward.emplace_back(kSeasonCoin, static_cast<uint32_t>(row.amount3001));
        for (const auto& pair : row.items) reward.emplace_back(pair.itemId, pair.count);
        return;
    }
}

void Player::Server_RespFortifiedReward(const MSG_RESP_TERRIROTY_REWARD& msg) {
    // A refused claim gives nothing and leaves the reward to be taken.
    if (msg.result != MSG_RESP_TERRIROTY_REWARD::kGiven) return;
    std::vector<ItemInfo> items;
    if (msg.amount3001 > 0)
        items.push_back({static_cast<uint16_t>(kSeasonCoin), static_cast<uint16_t>(msg.amount3001)});
    // The casts to signed make an id or count above INT32_MAX read as negative, so such pairs are
    // skipped along with zeros.
    for (const auto& pair : msg.items)
        if (static_cast<int32_t>(pair.itemId) > 0 && static_cast<int32_t>(pair.count) > 0)
            items.push_back({static_cast<uint16_t>(pair.itemId), static_cast<uint16_t>(pair.count)});
    // Emptying the list makes GetLastFortifiedReward return nothing from now on, whatever the
    // rewardFlag says.
    m_territory->lastReward.clear();
    GetRewardFrame::Instance()->GoShowItems(items, GetRewardShowType::TerritoryWar, nullptr);
}

void Player::Sever_RespFortifiedRankInfo(const MSG_RESP_TERRIROTY_RANKINFO& msg) {
    FortifiedRankFrame::Instance()->AppendItem(msg);
}

void Player::Server_RespTerrirotyBuild(const MSG_RESP_TERRIROTYBUILD&) {}

void Player::SetJvdianBattleSP(int stamina) {
    m_territory->stamina = stamina;
}

int Player::GetJvdianBattleSP() const {
    return m_territory->stamina;
}

void Player::ModefyJvdianBattleSP(int difference) {
    // A cost larger than the stamina left stops at 0: 5 with a difference of -8 gives 0. There is
    // no upper limit here.
    m_territory->stamina = std::max(0, m_territory->stamina + difference);
}

void Player::Server_RespJudianModifySta(const MSG_RESP_JUDIAN_MODIFY_STA& msg) {
    m_territory->stamina = msg.stamina;
}

void Player::Server_RespJudianSta(const MSG_RESP_JUDIAN_STA& msg) {
    m_territory->stamina = msg.stamina;
    // The message gives seconds from now, but an absolute server time is stored, so
    // GetJvdianSpLeftRefreshTime can work out what is left at any later moment.
    m_territory->staminaRefreshTime = GetServerTimeLong() + msg.refreshSeconds;
    if (IsShown(FortifiedWarMapFrame::m_pThis))
        FortifiedWarMapFrame::m_pThis->Refresh(FortifiedWarMapFrame::RefreshType::Stamina);
}

void Player::SetJvdianSpRefreshEndTime(int64_t time) {
    m_territory->staminaRefreshTime = time;
}

int64_t Player::GetJvdianSpLeftRefreshTime() const {
    return std::max<int64_t>(0, m_territory->staminaRefreshTime - GetServerTimeLong());
}

void Player::SetJvdianScore(int score) {
    m_territory->score = score;
}

int Player::GetJvdianScore() const {
    return m_territory->score;
}

void Player::SetJvdianKill(int kills) {
    m_territory->kills = kills;
}

int Player::GetJvdianKill() const {
    return m_territory->kills;
}

void Player::SetJvdianBrokenTimes(int times) {
    m_territory->brokenTimes = times;
}

int Player::GetJvdianBrokenTimes() const {
    return m_territory->brokenTimes;
}

void Player::SetManualReliveTimes(uint16_t times) {
    // The stored number is one above the count used, which makes it the number of the next revive.
    m_territory->manualRevives = times + 1;
}

int Player::GetManualReliveTimes() const {
    return m_territory->manualRevives;
}

int Player::GetLeftManualReliveTimes() const {
    const int limit = StaticDB::Instance()->GetJvdianResMaxBuyTimes(kReviveLimitKind);
    // The extra 1 cancels the one added by SetManualReliveTimes. With a limit of 5 and 2 used,
    // manualRevives is 3 and 5 + 1 - 3 leaves 3.
    return std::max(0, limit + 1 - m_territory->manualRevives);
}

void Player::SetJvdianSpSupplyTimes(uint16_t times) {
    // The same offset as for revives; GetLeftJvdianSpSupplyTimes takes it out again, so the two
    // must change together.
    m_territory->staminaSupplies = times + 1;
}

int Player::GetJvdianSpSupplyTimes() const {
    return m_territory->staminaSupplies;
}

int Player::GetLeftJvdianSpSupplyTimes() const {
    const int limit = StaticDB::Instance()->GetJvdianResMaxBuyTimes(kStaminaLimitKind);
    return std::max(0, limit + 1 - m_territory->staminaSupplies);
}

void Player::Server_RespBuyJudiansta(const MSG_RESP_BUY_JUDIANSTA& msg) {
    // Only a successful purchase counts, which lowers the supplies left by one without waiting for
    // a new total from the server.
    if (msg.result == MSG_RESP_BUY_JUDIANSTA::kBought) ++m_territory->staminaSupplies;
}

void Player::Server_RespUpdateJudianStatus(const MSG_RESP_UPDATE_JUDIAN_STATUS& msg) {
    // Outside the war scene the notice is dropped, so SetIsInJvdianWarScene or one of the prepare
    // requests must have raised the flag first.
    if (!m_territory->inWarScene) return;
    RequestStrongHoldInfo(static_cast<int>(msg.nodeId));
    RequestTerrirotyMap();
}

void Player::SetIsInJvdianWarScene(bool open) {
    m_territory->inWarScene = open;
}

bool Player::IsInJvdianWarScene() const {
    return m_territory->inWarScene;
}

void Player::SaveNextJoinConsortiaTerritoryTime() {}

void Player::SetNextJoinConsortiaTerritoryTime(int64_t) {}
