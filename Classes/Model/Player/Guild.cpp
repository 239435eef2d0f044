// The player's guild between logins: its answers, its broadcasts and what the player holds of it.
#include "Model/Player/GuildState.h"

#include <algorithm>
#include <cstring>

#include "App/CmdMgr.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "Data/Records/Guild.h"
#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Guide/StepManager.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Model/Player/Battle.h"
#include "Model/Player/Flame.h"
#include "Model/Player/GuildBuffs.h"
#include "Net/Messages/Guild.h"
#include "Net/NetCenter/Territory.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/BuyBuffFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Guild/ConsortiaActivityFrame.h"
#include "UI/Guild/ConsortiaBattleMemberFrame.h"
#include "UI/Guild/ConsortiaBossFrame.h"
#include "UI/Guild/FlameFrame.h"
#include "UI/Guild/FortifiedRankFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UI/Social/RankFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Isolated.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

// Applies the server's guild answers and broadcasts to the player's own copy of the guild, then
// brings the open screens into line with it. The state lies in three places that have to agree:
// the record m_guild, the player's side of it in m_guildState, and the buff charges in
// m_guildBuffs. SetConsortiaMySelf takes in a full record and Server_RespCreateConsortia builds
// one for a new guild; Server_RespConsortiaChatBro then changes it piece by piece, and
// _leaveConsortia takes it down. The state is written before the guild screen is refreshed, so a
// screen that reads it back finds the new values.
constexpr uint16_t kTerritoryBuilding = 119;
constexpr TextId kNowAMember{36240};
constexpr TextId kMemberJoined{144000};  // the guild's news of a member who came in

// The guild screen's refresh codes.
constexpr int kRefreshAll = 1;
constexpr int kRefreshMembers = 2;
constexpr int kRefreshEdited = 3;
constexpr int kRefreshGuild = 4;
constexpr int kRefreshOwnJob = 5;
constexpr int kRefreshRequests = 6;
constexpr int kRefreshName = 7;
// Starting value in Server_RespConsortiaChatBro: a broadcast whose kind has no case there still
// reaches the screen, with this code.
constexpr int kRefreshNothingKnown = -1;

// A code that the table lacks shows nothing. Callers rely on this: they list the codes that have a
// text and may pass a success code as well.
void ToastOf(const std::map<uint32_t, int>& texts, uint32_t code) {
    if (const auto text = texts.find(code); text != texts.end()) Toast(TextId{text->second});
}

// A hidden screen gets no refresh and nothing is queued for it, so the change must already stand
// in the player's state.
void RefreshGuildScreen(int what) {
    if (IsShown(g_pMyConsortiaFrame)) g_pMyConsortiaFrame->Reflash(what);
}

void UpdateFortifiedBuff() {
    if (GameFrame::m_pThis) GameFrame::m_pThis->UpdateFortifiedBuff();
}

// Copies a text into a field of the guild record; the last byte stays 0.
template <size_t Width>
void SetText(FixedText<Width>& field, std::string_view text) {
    // With a field of 32 bytes, at most 31 bytes of text get through.
    field = FixedText<Width>(CutUtf8(text, Width - 1));
}

// Id 0 means no buff and is not looked up. Callers have to test the result for null before they
// read a group from it.
const T_BuffInfo* Buff(int id) {
    return id ? StaticDB::Instance()->GetBuffInfo(id) : nullptr;
}

// Why the boss may not be fought, as the boss screen says it.
const std::map<uint32_t, int> kBossRefusals{
    {MSG_RESP_ENTERCONSORTIABOSS::kAsleep, 44035},
    {MSG_RESP_ENTERCONSORTIABOSS::kGoneForToday, 44037},
    {MSG_RESP_ENTERCONSORTIABOSS::kResting, 172400},
    {MSG_RESP_ENTERCONSORTIABOSS::kShortOfWealth, 34274},
};

}  // namespace

float Player::GetJoinConsortiaCoolTime() const {
    return m_guildState->joinCooldown;
}

// Seconds, as Server_RespJoinConsortia takes them from the server's refusal. The value is stored
// as given, with no lower bound.
void Player::SetJoinConsortiaCoolTime(float seconds) {
    m_guildState->joinCooldown = seconds;
}

// The count comes whole from Server_RespConsortiaAuthUser and drops to 0 when the requests are
// dealt with; it is not counted up or down here.
int Player::GetConsortiaAuthNum() const {
    return static_cast<int>(m_guildState->pendingRequests);
}

// The player's own wealth, kept apart from the guild's in m_guild->funds. It is stored before
// UpdatePlayerData runs, so a reader that calls GetGuildMoney from there gets the new amount.
void Player::SetGuildMoney(int amount) {
    m_guildState->ownWealth = amount;
    UpdatePlayerData(E_UpdatePlayerType::GuildMoney);
}

int Player::GetGuildMoney() const {
    return m_guildState->ownWealth;
}

// This setter and the next two are the way to write the record's texts: they cut a long text to
// the field's width, where a raw copy could lose the closing 0.
void Player::SetConsortiaName(std::string_view name) {
    SetText(m_guild->name, name);
}

void Player::SetConsortiaProclamation(std::string_view text) {
    SetText(m_guild->proclamation, text);
}

void Player::SetConsortiaLeaderName(std::string_view name) {
    SetText(m_guild->leaderName, name);
}

// The base class takes the message first; the steps after it read m_guild and derive the rest from
// it, so they cannot move ahead of that call.
void Player::SetConsortiaMySelf(const MSG_RESP_CONSORTIAMYSELF& msg) {
    PlayerBase::SetConsortiaMySelf(msg);
    // A sender may fill a text field to its end; the record keeps each one terminated.
    SetConsortiaName(msg.name.view());
    SetConsortiaProclamation(msg.proclamation.view());
    SetConsortiaLeaderName(msg.leaderName.view());
    // Without a guild there is no torch, no charge and no territory to work out, and the guild
    // screen and the guide are left alone.
    if (m_guild->guildId == kNoGuild) return;
    _reloadTorchCooldown();
    _moveChargesToOwnedLevels();
    // The message counts the holds already broken, while the player keeps how many are left: with
    // broken_times 5 and 2 broken, 3 is stored. Without a configuration the old number stays.
    if (const T_FortifiedConfig* territory = StaticDB::Instance()->GetFortifiedConfig())
        SetJvdianBrokenTimes(territory->broken_times - static_cast<int>(msg.holdsBroken));
    RefreshGuildScreen(kRefreshAll);
    // A guide that leads to the guilds ends for a member.
    StepManager::Instance()->checkModuleStep();
}

// The guild record carries the torch's cool-down, which the torch war counts down.
void Player::_reloadTorchCooldown() {
    // A negative cool-down in the record counts as 0: -5 becomes 0, 90 stays 90.
    m_flame->torchCooldown = static_cast<float>(std::max(0, m_guild->torchCooldown));
}

// Charges and the buff on sale follow the guild to the newer level of a research.
void Player::_moveChargesToOwnedLevels() {
    // The count comes from outside, so it is capped at the array's length; otherwise the span
    // could run past the list.
    const auto owned = std::span(m_guild->buffIds).first(std::min<size_t>(m_guild->buffCount, std::size(m_guild->buffIds)));
    for (const uint8_t ownedId : owned) {
        const T_BuffInfo* ownedBuff = Buff(ownedId);
        if (!ownedBuff) continue;
        auto& held = m_guildBuffs->held;
        // The loop inserts into the container while it walks it. That needs iterators that survive
        // an insertion, as those of std::map do; with a vector or a hash map the walk could break.
        for (auto entry = held.begin(); entry != held.end();) {
            const T_BuffInfo* heldBuff = Buff(entry->first);
            // An entry stays where it is when it already has the owned id, when its buff is
            // unknown, or when it belongs to another group. The first test also keeps an entry
            // that was just moved from being moved again.
            if (entry->first == ownedId || !heldBuff || heldBuff->GroupID != ownedBuff->GroupID) {
                ++entry;
                continue;
            }
            // The charges are read before the erase, which ends the entry's life; the erase hands
            // back the next one to visit.
            const int charges = entry->second.count;
            entry = held.erase(entry);
            T_ConsortiaBufNumInfo& moved = held[ownedId];
            moved.buffId = ownedId;
            // Charges add up instead of replacing: 3 held under the old level and 2 under the
            // owned one make 5.
            moved.SetNum(moved.count + charges);
        }
        // The buff on sale follows by the same group rule. With nothing on sale the id is 0 and
        // Buff gives null.
        const T_BuffInfo* onSale = Buff(static_cast<int>(m_guildBuffs->onSaleId));
        if (onSale && onSale->GroupID == ownedBuff->GroupID && m_guildBuffs->onSaleId != ownedId)
            m_guildBuffs->onSaleId = ownedId;
    }
}

// Builds the new guild's record on the client from the answer and the player's own data. A refusal
// shows its text and leaves the record untouched.
void Player::Server_RespCreateConsortia(const MSG_RESP_CREATECONSORTIA& msg) {
    if (msg.result != MSG_RESP_CREATECONSORTIA::kCreated) {
        using Refused = MSG_RESP_CREATECONSORTIA;
        return ToastOf({{Refused::kNameTaken, 36030},
                        {Refused::kBadName, 36031},
                        {Refused::kInAGuild, 36032},
                        {Refused::kLongProclamation, 36033},
                        {Refused::kTooWeak, 36034},
                        {Refused::kBadWords, 36035},
                        {Refused::kCannotPay, 36036}},
                       msg.result);
    }
    Toast(TextId{36029});
    MSG_RESP_CONSORTIAMYSELF& guild = *m_guild;
    guild.guildId = msg.guildId;
    // This makes the founder the leader: GetConsortiaJob compares this id with the player's, so
    // ownJob needs no value here.
    guild.leaderId = GetUserId();
    guild.power = GetBattlePower();
    std::ranges::fill(guild.reserved28, 0);
    SetConsortiaName(msg.name.view());
    SetConsortiaProclamation(msg.proclamation.view());
    SetConsortiaLeaderName(GetName());
    guild.joinCondition = msg.joinCondition;
    guild.bannerId = msg.bannerId;
    guild.value352 = msg.guildValue352;
    guild.value420 = msg.guildValue420;
    guild.funds = 0;
    guild.members = 1;
    guild.level = 0;
    // The member limit of a level stands in the row one above it: level 0 reads row 1, just as the
    // level-up broadcast reads msg.level + 1. Without the row the limit is 0.
    const T_ConsortiaLevelInfo* level = StaticDB::Instance()->GetConsortiaLvlInfo(1);
    guild.maxMembers = static_cast<uint16_t>(level ? level->LeaguerNum : 0);
    // A count of 0 is enough to empty the list; ids left in buffIds are not read, since readers
    // stop at the count.
    guild.buffCount = 0;
    guild.flag412 = guild.flag413 = 0;
    m_guildState->caravanExp = static_cast<int>(msg.caravanExp);
    m_guildState->caravanLevel = static_cast<int>(msg.caravanLevel);
    _reloadTorchCooldown();
    RefreshGuildScreen(kRefreshAll);
    // The territory's state and its boss are not part of this answer, so they are asked for
    // separately.
    RequestConsortiaTerritoryState();
    RequestFortifiedBossInfo();
    UpdateConsortiaBuilding();
    UpdateFortifiedBuff();
}

// The count is kept even while the guild screen is hidden, so GetConsortiaAuthNum can give it
// later.
void Player::Server_RespConsortiaAuthUser(const MSG_RESP_CONSORTIAAUTHUSER& msg) {
    m_guildState->pendingRequests = msg.count;
    if (IsShown(g_pMyConsortiaFrame)) g_pMyConsortiaFrame->Server_RespConsortiaAuthUser(msg);
}

void Player::Server_RespDealConsortiaAuthUser(const MSG_RESP_DEALCONSORTIAAUTHUSER& msg) {
    // A break leads to the refresh at the end, a return skips it. A dealt request sets the whole
    // count to 0, a full guild changes nothing, and an applicant already taken leaves the count
    // but still refreshes the list.
    switch (msg.result) {
        case MSG_RESP_DEALCONSORTIAAUTHUSER::kDealt: m_guildState->pendingRequests = 0; break;
        case MSG_RESP_DEALCONSORTIAAUTHUSER::kFull: return Toast(TextId{36037});
        case MSG_RESP_DEALCONSORTIAAUTHUSER::kApplicantTaken: Toast(TextId{36177}); break;
        default: return;
    }
    RefreshGuildScreen(kRefreshRequests);
}

void Player::Server_RespRankConsortia(const MSG_RESP_RANKCONSORTIA& msg) {
    // The kind of list names the screen that is waiting for the page. Pages are not stored in the
    // player: if that screen is hidden, the page is dropped.
    switch (msg.listKind) {
        using enum MSG_REQUEST_RANKCONSORTIA::ListKind;
        case kPower:
        case kWealth:
            if (IsShown(g_pRankFrame)) g_pRankFrame->AppendItemConsortia(msg);
            break;
        case kRanking:
            if (IsShown(g_pMyConsortiaFrame)) g_pMyConsortiaFrame->AppendItems_Rank(msg);
            break;
        case kSearch:
            if (IsShown(g_pMyConsortiaFrame)) g_pMyConsortiaFrame->AppendItems_Search(msg);
            break;
        case kTerritory:
            if (IsShown(FortifiedRankFrame::m_pThis)) FortifiedRankFrame::m_pThis->AppendItemConsortia(msg);
            break;
        default: break;
    }
}

void Player::Server_RespConsortiaProclaim(const MSG_RESP_CONSORTIAPROCLAIM& msg) {
    if (IsShown(g_pMyConsortiaFrame)) g_pMyConsortiaFrame->SetProclaim(msg);
}

void Player::Server_RespEditConsortia(const MSG_RESP_EDITCONSORTIA& msg) {
    using Answer = MSG_RESP_EDITCONSORTIA;
    // Tells the result and no more; the new condition, banner and proclamation reach the record
    // through the CHATBRO_EDITED broadcast.
    ToastOf({{Answer::kSaved, 36040}, {Answer::kNotLeader, 36041}, {Answer::kBadWords, 36035}, {Answer::kCannotPay, 36042}},
            msg.result);
}

int Player::GetConsortiaJob() const {
    if (!HasConsortia()) return CONSORTIA_MEMBER;
    // Leadership follows from leaderId and not from ownJob, so a change of leader counts at once
    // for the old leader and the new one. Outside a guild the answer is plain member.
    return m_guild->leaderId == GetUserId() ? int{CONSORTIA_LEADER} : int{m_guildState->ownJob};
}

void Player::Server_RespConsortiaMember(const MSG_RESP_CONSORTIAMEMBER& msg) {
    // Member lists of other guilds can come through here for the ranking screens. The id test
    // keeps them from changing the player's own job.
    if (HasConsortia() && msg.guildId == m_guild->guildId)
        for (const ConsortiaMemberEntry& member : Received(msg, msg.entries, msg.count))
            if (member.userId == GetUserId()) m_guildState->ownJob = member.job;
    // One screen gets the list, the first that is shown in this order, with the player's own guild
    // screen ahead of the rankings.
    if (IsShown(g_pMyConsortiaFrame))
        g_pMyConsortiaFrame->AppendItems_Member(msg);
    else if (IsShown(g_pRankFrame))
        g_pRankFrame->AppendItemConsortia_Member(msg);
    else if (IsShown(FortifiedRankFrame::m_pThis))
        FortifiedRankFrame::m_pThis->AppendItemConsortia_Member(msg);
}

void Player::Server_RespConsortiaVote(const MSG_RESP_CONSORTIAVOTE& msg) {
    if (IsShown(g_pMyConsortiaFrame)) g_pMyConsortiaFrame->Server_RespConsortiaVote(msg);
}

void Player::Server_RespConsortiaVoteInfo(const MSG_RESP_CONSORTIAVOTEINFO& msg) {
    if (IsShown(g_pMyConsortiaFrame)) g_pMyConsortiaFrame->AppendItems_Vote(msg);
}

// Gives the reason and updates the buff. The record itself is taken down by the CHATBRO_LEFT
// broadcast, through _leaveConsortia.
void Player::Server_RespConsortiaDelMember(const MSG_RESP_CONSORTIADELMEMBER& msg) {
    using Reason = MSG_RESP_CONSORTIADELMEMBER;
    ToastOf({{Reason::kRemoved, 36170}, {Reason::kOthersRemain, 36169}, {Reason::kNotAllowed, 44045},
             {Reason::kDisbanded, 34603}},
            msg.reason);
    UpdateFortifiedBuff();
}

void Player::Server_RespConsortiaSetJob(const MSG_RESP_CONSORTIASETJOB& msg) {
    // A refusal is the one result with a text. The player's own job is not set here; it is read
    // from the member list.
    ToastOf({{MSG_RESP_CONSORTIASETJOB::kRefused, 36181}}, msg.result);
}

void Player::Server_RespConsortiaError(const MSG_RESP_CONSORTIAERROR& msg) {
    ToastOf({{MSG_RESP_CONSORTIAERROR::kNotInAGuild, 34245}}, msg.code);
}

void Player::Server_RespConsortiaRename(const MSG_RESP_CONSORTIARENAME& msg) {
    if (msg.result != MSG_RESP_CONSORTIARENAME::kRenamed) return ToastOf({{MSG_RESP_CONSORTIARENAME::kTaken, 36030}, {MSG_RESP_CONSORTIARENAME::kUnusable, 36031}},
                                                                      msg.result);
    // An answer for another guild, or one that arrives after the player has left, must not rename
    // the current record.
    if (!HasConsortia() || msg.guildId != m_guild->guildId) return;
    SetConsortiaName(msg.name.view());
    RefreshGuildScreen(kRefreshName);
    UpdateConsortiaBuilding();
    // The renamer is compared with the leader, not with this player, so the text depends on who
    // renamed the guild and not on who reads it.
    if (msg.renamerId == m_guild->leaderId) Toast(TextId{34442});
}

void Player::Server_RespJoinConsortia(const MSG_RESP_JOINCONSORTIA& msg) {
    switch (msg.result) {
        case MSG_RESP_JOINCONSORTIA::kAsked:
            // A guild that a rival leads takes the player in at once: the request is already granted.
            if (HasConsortia()) {
                Toast(kNowAMember, Isolated(m_guild->name.str()));
            } else {
                Toast(TextId{36176});
                // These screens are tested for existence and not for being shown, so a hidden one
                // learns of the request too.
                if (g_pMyConsortiaFrame) g_pMyConsortiaFrame->JoinAsked();
                if (g_pRankFrame) g_pRankFrame->JoinAsked();
            }
            // Sent both for a granted request and for one that still waits; a listener has to ask
            // HasConsortia to tell them apart.
            NC::Notify(NC::Cmd::GuildJoined);
            break;
        case MSG_RESP_JOINCONSORTIA::kFull: Toast(TextId{36037}); break;
        case MSG_RESP_JOINCONSORTIA::kTooWeak: Toast(TextId{36038}); break;
        case MSG_RESP_JOINCONSORTIA::kTooSoon:
            Toast(TextId{36039});
            if (g_pMyConsortiaFrame) {
                m_guildState->joinCooldown = static_cast<float>(msg.cooldownSeconds);
                // A tick of 0 seconds, made after the cool-down is stored, so the call itself
                // takes no time off it.
                g_pMyConsortiaFrame->Update(0);
            }
            break;
        default: break;
    }
}

// The player is no longer a member: the guild's things go, and so do its screens.
void Player::_leaveConsortia() {
    // Only a territory building marked as earned is removed, and the lookup may find none.
    if (m_guild->territoryFlag == MSG_RESP_CONSORTIAMYSELF::kTerritoryBuildingEarned)
        if (Building* territory = GetBuildingByBaseId(kTerritoryBuilding)) DelBuilding(territory->GetID(), 0);
    // The id goes before the building update and the closing of the screens, so code that runs
    // from there no longer finds this guild in the record.
    m_guild->guildId = kNoGuild;
    m_guildState->ownJob = CONSORTIA_MEMBER;
    m_guild->buffCount = 0;
    m_guild->level = 0;
    m_guild->currentPoints = 0;
    // Charges and battle buffs belong to the membership and are not carried over to a next guild.
    m_guildBuffs->held.clear();
    m_battle->buffs.clear();
    CloseIfPresent(g_pMyConsortiaFrame);
    UpdateConsortiaBuilding();
    CloseIfPresent(ConsortiaActivityFrame::m_pThis);
    CloseIfPresent(FlameFrame::m_pThis);
    CloseIfPresent(ConsortiaBossFrame::m_pThis);
    // The news can arrive in the middle of the torch defence. That is a game state and not a
    // screen to close, so an alert handles it.
    if (GameLogic::Instance()->GetState() == E_Game_State::TorchDefence)
        AlertFrame::Instance()->Show(E_AlertType::BattleOverReturnHome);
    CloseIfPresent(ConsortiaBattleMemberFrame::m_pThis);
}

void Player::Server_RespConsortiaChatBro(const MSG_RESP_CONSORTIACHATBRO& msg) {
    // The funds come with the broadcast whatever its kind, so they are stored before the kind is
    // looked at.
    m_guild->funds = msg.funds;
    // The chat gets the broadcast before the switch changes the record; apart from the funds,
    // m_guild still holds the old state at this point.
    ChatFrame::Instance()->Server_ConsortiaChatBro(msg);
    const bool aboutMe = msg.subjectId == GetUserId();
    int refresh = kRefreshNothingKnown;
    switch (msg.kind) {
        case CHATBRO_JOINED:
            // The record that a joiner receives counts the joiner already. A request granted while the applicant
            // plays is told to him; the leader or deputy at the guild screen hears who came in.
            if (aboutMe) {
                Toast(kNowAMember, Isolated(m_guild->name.str()));
            } else {
                ++m_guild->members;
                if (IsShown(g_pMyConsortiaFrame)) Toast(kMemberJoined, Isolated(msg.name.str()));
            }
            refresh = kRefreshMembers;
            break;
        case CHATBRO_LEFT:
            if (aboutMe) {
                _leaveConsortia();
                refresh = kRefreshAll;
            } else {
                // The test keeps the count from passing below 0 when the record already says 0.
                if (m_guild->members > 0) --m_guild->members;
                refresh = kRefreshMembers;
            }
            break;
        // Nothing is stored for a change of job; the code just tells the screen whether it
        // concerns this player or another member.
        case CHATBRO_JOB: refresh = aboutMe ? kRefreshOwnJob : kRefreshGuild; break;
        case CHATBRO_EDITED:
            m_guild->joinCondition = msg.joinCondition;
            m_guild->bannerId = msg.bannerId;
            SetConsortiaProclamation(msg.proclamation.view());
            refresh = kRefreshEdited;
            break;
        case CHATBRO_LEADER:
            // GetConsortiaJob reads this id, so the player's rank may change with this line. A new
            // leader also ends the vote, hence the reset below.
            m_guild->leaderId = msg.newLeaderId;
            SetConsortiaLeaderName(msg.leaderName.view());
            m_guild->vote = 0;
            refresh = kRefreshMembers;
            break;
        case CHATBRO_LEVEL_UP: {
            m_guild->level = msg.level;
            // At level 3 the limit comes from row 4. Past the last row there is nothing to read
            // and the old limit stays.
            const T_ConsortiaLevelInfo* level = StaticDB::Instance()->GetConsortiaLvlInfo(msg.level + 1);
            if (level) m_guild->maxMembers = static_cast<uint16_t>(level->LeaguerNum);
            refresh = kRefreshGuild;
            break;
        }
        case CHATBRO_BUFF: {
            // A newer level replaces the older one of its group; the buff on sale and the charges follow it.
            refresh = kRefreshGuild;
            const T_BuffInfo* bought = Buff(msg.buffId);
            // An unknown buff leaves the list as it is, but the screen is still refreshed, because
            // the code was set before this test.
            if (!bought) break;
            const size_t count = std::min<size_t>(m_guild->buffCount, std::size(m_guild->buffIds));
            bool replaced = false;
            // The new level takes the place of the old one: if 11 and 12 share a group, {11, 21}
            // becomes {12, 21} and the count stays 2.
            for (size_t index = 0; index < count; ++index) {
                const T_BuffInfo* listed = Buff(m_guild->buffIds[index]);
                if (listed && listed->GroupID == bought->GroupID && m_guild->buffIds[index] != msg.buffId) {
                    m_guild->buffIds[index] = msg.buffId;
                    replaced = true;
                }
            }
            // Catches a buff that is in the list already, such as one announced twice, so that it
            // is not added again.
            const bool listed = std::ranges::find(std::span(m_guild->buffIds).first(count), msg.buffId) !=
                                std::span(m_guild->buffIds).first(count).end();
            // Nothing is appended to a full list.
            if (!replaced && !listed && count < std::size(m_guild->buffIds)) {
                m_guild->buffIds[count] = msg.buffId;
                m_guild->buffCount = static_cast<uint8_t>(count + 1);
            }
            const T_BuffInfo* onSale = Buff(static_cast<int>(m_guildBuffs->onSaleId));
            // Done here and not left to _moveChargesToOwnedLevels, because the shop screen has to
            // be refreshed when the buff on sale changes.
            if (onSale && onSale->GroupID == bought->GroupID && m_guildBuffs->onSaleId != msg.buffId) {
                m_guildBuffs->onSaleId = msg.buffId;
                if (IsShown(g_pBuyBuffFrame)) g_pBuyBuffFrame->Refresh(1);
            }
            // Has to come after the list is changed: it moves the charges to the ids that it finds
            // there.
            _moveChargesToOwnedLevels();
            break;
        }
        case CHATBRO_BOSS_OPEN:
        case CHATBRO_BOSS_CLOSED:
            if (IsShown(ConsortiaBossFrame::m_pThis)) ConsortiaBossFrame::m_pThis->DoRequestConsortiaBossInfo();
            // An open question about entering the boss was asked under the old state, so it is
            // closed when the boss opens or closes.
            if (PayAlertFrame::m_pThis && PayAlertFrame::m_pThis->IsShowing(E_PayAlertType::EnterConsortiaBoss))
                PayAlertFrame::m_pThis->Close();
            if (AlertFrame::m_pThis && AlertFrame::m_pThis->IsShowing(E_AlertType::EnterGuildBoss))
                AlertFrame::m_pThis->Close();
            m_guild->bossOpen = msg.kind == CHATBRO_BOSS_OPEN;
            UpdateConsortiaBuilding();
            if (IsShown(ConsortiaActivityFrame::m_pThis)) ConsortiaActivityFrame::m_pThis->Reflash(1);
            // Returns past the common refresh: the boss and activity screens were updated above,
            // and the guild screen has nothing to redraw.
            return;
        case CHATBRO_VOTE:
            // The record keeps this player's vote; another member's vote just refreshes the list.
            if (aboutMe) m_guild->vote = msg.vote;
            refresh = kRefreshMembers;
            break;
        case CHATBRO_RENAMED:
            SetConsortiaName(msg.name.view());
            UpdateConsortiaBuilding();
            refresh = kRefreshName;
            break;
        default: break;
    }
    RefreshGuildScreen(refresh);
}


// ---- The guild boss

void Player::Server_RespConsortiaBossInfo(const MSG_RESP_CONSORTIABOSSINFO& msg) {
    // Both screens get the data whether or not they are shown.
    ConsortiaBossFrame::Instance()->InitConsortiaBossInfo(msg);
    ConsortiaActivityFrame::Instance()->InitConsortiaBossInfo(msg);
}

void Player::Server_RespConsortiaBossSelfInfo(const MSG_RESP_CONSORTIABOSSINFO_SELF& msg) {
    ConsortiaBossFrame::Instance()->UpdateBossSelfInfo(msg);
}

void Player::Server_RespConsortiaBossSetTime(const MSG_RESP_CONSORTIABOSSSETTIME&) {
    // The message serves as a signal: its content is not read, and a shown screen asks for the
    // boss's data anew.
    if (IsShown(ConsortiaBossFrame::m_pThis)) ConsortiaBossFrame::m_pThis->DoRequestConsortiaBossInfo();
}

void Player::Server_RespEnterConsortiaBoss(const MSG_RESP_ENTERCONSORTIABOSS& msg) {
    // Comes first because the request has ended either way, with a battle or with a refusal.
    SetBattleRequestInFlight(0);
    // The boss's health tells the two answers apart: any value but 0 starts the battle, and 0
    // means refused, with the reason in msg.refusal.
    if (msg.bossHp != 0) {
        _initBattleSoldiers(1);
        GetDungePlayer()->Server_RespEnterConsortiaBoss(msg);
        return;
    }
    InterludeFrame::Instance()->PlayEnd();
    m_guild->flag413 = 0;
    ConsortiaBossFrame::Instance()->Show();
    UpdateConsortiaBuilding();
    // A refusal that the table lacks still brings the player back to the boss screen, just without
    // a text.
    ToastOf(kBossRefusals, msg.refusal);
}
