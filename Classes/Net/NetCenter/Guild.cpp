/*
 * Covers the guild's traffic with the server: membership, buffs, votes, boss, shop and storage.
 * Request functions pack their arguments into one message and return at once; answers come in
 * through kGuildAnswers and are passed to the main player, which keeps the guild's state. Most
 * handlers take a typed message, but the member list and the guild ranking take the raw buffer,
 * because those lists may first have to be brought into the current layout.
 */
#include "Net/NetCenter/Guild.h"

#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/OlderForms.h"
#include "Net/NetCenter/Request.h"

void RequestConsortiaProclaim(int guildId) {
    SendRequest(MSG_REQUEST_CONSORTIAPROCLAIM{.guildId = guildId});
}

// The parameters come in a different order from the message fields, so the values are matched by
// field name. The flag is written out as exactly 1 or 0, and it defaults to false in the header,
// so a caller that says nothing has not agreed to pay gems.
void RequestCreateConsortia(std::string_view name, std::string_view proclamation, uint8_t bannerId, uint32_t minPower,
                            bool usesGems) {
    SendRequest(MSG_REQUEST_CREATECONSORTIA{.name = name,
                                            .proclamation = proclamation,
                                            .minPower = minPower,
                                            .bannerId = bannerId,
                                            .usesGems = static_cast<uint8_t>(usesGems ? 1 : 0)});
}

// In the message page comes before guildId, the reverse of the parameters. Both are int, so the
// field names are what keeps guild 12, page 1 from being sent as guild 1, page 12.
void RequestConsortiaMember(int guildId, int page, MSG_REQUEST_CONSORTIAMEMBER::ListKind listKind) {
    SendRequest(MSG_REQUEST_CONSORTIAMEMBER{.page = page, .guildId = guildId, .listKind = listKind});
}

// The proclamation defaults to an empty text in the header, but the field is set in either case;
// minPower and bannerId are always sent with it, so a caller changing one value must supply the
// current ones for the rest.
void RequestEditConsortia(uint32_t minPower, uint8_t bannerId, std::string_view proclamation) {
    SendRequest(MSG_REQUEST_EDITCONSORTIA{.minPower = minPower, .bannerId = bannerId, .proclamation = proclamation});
}

void RequestConsortiaPresent(int kind, int amount) {
    SendRequest(MSG_REQUEST_CONSORTIAPRESENT{.kind = kind, .amount = amount});
}

void RequestConsortiaDelMember(int64_t memberId) {
    SendRequest(MSG_REQUEST_CONSORTIADELMEMBER{.memberId = memberId});
}

// The message carries the job twice, and both fields must hold the same value: job 2 is sent as
// job = 2 and jobCopy = 2. A change to how the job is computed has to reach both.
void RequestConsortiaSetJob(int64_t memberId, int8_t job) {
    SendRequest(MSG_REQUEST_CONSORTIASETJOB{.memberId = memberId, .job = job, .jobCopy = job});
}

void RequestConsortiaGiven(int64_t memberId) {
    SendRequest(MSG_REQUEST_CONSORTIAGIVEN{.memberId = memberId});
}

void RequestBuyBufferInfo() {
    SendRequest(MSG_REQUEST_BUYBUFFERINFO{});
}

void RequestBuyBuffer(int kind, int buffId, int count) {
    SendRequest(MSG_REQUEST_BUYBUFFER{.kind = kind, .buffId = buffId, .count = count});
}

void RequestJoinConsortia(int guildId) {
    SendRequest(MSG_REQUEST_JOINCONSORTIA{.guildId = guildId});
}

// The kind is an enum of the message itself, so a caller cannot pass a bare number by mistake.
// buffId is sent whichever kind is chosen.
void RequestConsortiaUpgrade(MSG_REQUEST_CONSORTIAUPGRADE::Kind kind, int buffId) {
    SendRequest(MSG_REQUEST_CONSORTIAUPGRADE{.kind = kind, .buffId = buffId});
}

// The same message serves browsing and searching. Without a search argument the text is empty, and
// listKind and page alone describe what is wanted.
void RequestRankConsortia(int page, MSG_REQUEST_RANKCONSORTIA::ListKind listKind, std::string_view search) {
    SendRequest(MSG_REQUEST_RANKCONSORTIA{.listKind = listKind, .page = page, .search = search});
}

void RequestConsortiaVoteInfo(int page) {
    SendRequest(MSG_REQUEST_CONSORTIAVOTEINFO{.page = page});
}

void RequestConsortiaVote(int64_t memberId) {
    SendRequest(MSG_REQUEST_CONSORTIAVOTE{.memberId = memberId});
}

void RequestOpenConsortiaBoss(int bossId) {
    SendRequest(MSG_REQUEST_OPENCONSORTIABOSS{.bossId = bossId});
}

void RequestConsortiaBossInfo() {
    SendRequest(MSG_REQUEST_CONSORTIABOSSINFO{});
}

// First entry and re-entry are two separate message types, not one message with a flag. Neither is
// given any values here, so the choice of type is all that the server learns from `again`.
void RequestEnterConsortiaBoss(bool again) {
    if (again) {
        SendRequest(MSG_REQUEST_REENTERCONSORTIABOSS{});
    } else {
        SendRequest(MSG_REQUEST_ENTERCONSORTIABOSS{});
    }
}

// The message places damage before bossId. With positional values, boss 2 and damage 5000 would
// become boss 5000 and damage 2 without a compile error, so keep the names.
void RequestAttackConsortiaBossHp(int bossId, int damage) {
    SendRequest(MSG_REQUEST_ATTACKCONSORTIABOSSHP{.damage = damage, .bossId = bossId});
}

void RequestConsortiaAuthUser(int page) {
    SendRequest(MSG_REQUEST_CONSORTIAAUTHUSER{.page = page});
}

void RequestDealConsortiaAuthUser(int64_t applicantId, int accept) {
    SendRequest(MSG_REQUEST_DEALCONSORTIAAUTHUSER{.applicantId = applicantId, .accept = accept});
}

// Boss id and half hour each travel in one byte, so both must lie in 0 to 255; 256 would be sent
// as 0. The casts are needed because a braced initializer does not accept an int variable for a
// narrower field.
void RequestConsortiaBossSetTime(int bossId, int halfHour) {
    SendRequest(MSG_REQUEST_CONSORTIABOSSSETTIME{
        .userId = OwnUserId(), .bossId = static_cast<uint8_t>(bossId), .halfHour = static_cast<uint8_t>(halfHour)});
}

void RequestConsortiaShopInfo() {
    SendRequest(MSG_REQUEST_CONSORTIASHOPINFO{});
}

void RequestConsortiaShopBuyItem(uint8_t wholeTab, uint32_t tab, uint32_t slot) {
    SendRequest(MSG_REQUEST_CONSORTIASHOPBUYITEM{.wholeTab = wholeTab, .tab = tab, .slot = slot});
}

void RequestConsortiaShopRefreshItem() {
    SendRequest(MSG_REQUEST_CONSORTIASHOPREFRESHITEM{});
}

// Differs from RequestStorgeMoney only in the message type, as both carry just the player's id.
// The names are easily confused, and calling the wrong one compiles without complaint.
void RequestGetStorgeMoney() {
    SendRequest(MSG_REQUEST_GETSTORGEMONEY{.userId = OwnUserId()});
}

void RequestStorgeMoney() {
    SendRequest(MSG_REQUEST_STORGEMONEY{.userId = OwnUserId()});
}

void RequestConsortiaRename(std::string_view name) {
    SendRequest(MSG_REQUEST_CONSORTIARENAME{.userId = OwnUserId(), .name = name});
}

// ---- Answers

namespace {

void RespConsortiaProclaim(const MSG_RESP_CONSORTIAPROCLAIM& msg) {
    GetMainPlayer()->Server_RespConsortiaProclaim(msg);
}

// The older, shorter form needs no widening: what it lacks reads as 0.
void RespCreateConsortia(const MSG_RESP_CREATECONSORTIA& msg) {
    GetMainPlayer()->Server_RespCreateConsortia(msg);
}

// The older, shorter form needs no widening: what it lacks reads as 0.
void RespConsortiaMyself(const MSG_RESP_CONSORTIAMYSELF& msg) {
    GetMainPlayer()->SetConsortiaMySelf(msg);
}

// Takes the raw buffer because the list may arrive in an older form. Zeros for missing bytes at
// the end do not help a list whose entries are shorter: 40-byte entries read as 44-byte ones would
// put the second entry 4 bytes off. InCurrentForm therefore converts the list before it is read as
// the typed message.
void RespConsortiaMember(const MessageBuffer& received) {
    // The converted buffer is kept in a local so that it outlives the player's call, which reads
    // the message from it.
    const MessageBuffer list = InCurrentForm(received, kMemberListForms);
    GetMainPlayer()->Server_RespConsortiaMember(list.as<MSG_RESP_CONSORTIAMEMBER>());
}

void RespEditConsortia(const MSG_RESP_EDITCONSORTIA& msg) {
    GetMainPlayer()->Server_RespEditConsortia(msg);
}

void RespConsortiaDelMember(const MSG_RESP_CONSORTIADELMEMBER& msg) {
    GetMainPlayer()->Server_RespConsortiaDelMember(msg);
}

void RespConsortiaSetJob(const MSG_RESP_CONSORTIASETJOB& msg) {
    GetMainPlayer()->Server_RespConsortiaSetJob(msg);
}

void RespBuyBufferInfo(const MSG_RESP_BUYBUFFERINFO& msg) {
    GetMainPlayer()->Server_RespBuyBufferInfo(msg);
}

void RespBuyBuffer(const MSG_RESP_BUYBUFFER& msg) {
    GetMainPlayer()->Server_RespBuyBuffer(msg);
}

void RespJoinConsortia(const MSG_RESP_JOINCONSORTIA& msg) {
    GetMainPlayer()->Server_RespJoinConsortia(msg);
}

// Works like RespConsortiaMember, but with the forms of the guild list. The two form tables must
// not be exchanged, since each describes the layouts of its own message.
void RespRankConsortia(const MessageBuffer& received) {
    const MessageBuffer list = InCurrentForm(received, kGuildListForms);
    GetMainPlayer()->Server_RespRankConsortia(list.as<MSG_RESP_RANKCONSORTIA>());
}

void RespConsortiaChatBro(const MSG_RESP_CONSORTIACHATBRO& msg) {
    GetMainPlayer()->Server_RespConsortiaChatBro(msg);
}

void RespConsortiaVoteInfo(const MSG_RESP_CONSORTIAVOTEINFO& msg) {
    GetMainPlayer()->Server_RespConsortiaVoteInfo(msg);
}

void RespConsortiaVote(const MSG_RESP_CONSORTIAVOTE& msg) {
    GetMainPlayer()->Server_RespConsortiaVote(msg);
}

void RespConsortiaBossInfo(const MSG_RESP_CONSORTIABOSSINFO& msg) {
    GetMainPlayer()->Server_RespConsortiaBossInfo(msg);
}

void RespEnterConsortiaBoss(const MSG_RESP_ENTERCONSORTIABOSS& msg) {
    GetMainPlayer()->Server_RespEnterConsortiaBoss(msg);
}

void RespConsortiaAuthUser(const MSG_RESP_CONSORTIAAUTHUSER& msg) {
    GetMainPlayer()->Server_RespConsortiaAuthUser(msg);
}

void RespDealConsortiaAuthUser(const MSG_RESP_DEALCONSORTIAAUTHUSER& msg) {
    GetMainPlayer()->Server_RespDealConsortiaAuthUser(msg);
}

void RespConsortiaError(const MSG_RESP_CONSORTIAERROR& msg) {
    GetMainPlayer()->Server_RespConsortiaError(msg);
}

// The player's own part of the boss information has a message type of its own, so it can arrive
// separately from the one that RespConsortiaBossInfo handles, and neither handler may count on the
// other having run.
void RespConsortiaBossSelfInfo(const MSG_RESP_CONSORTIABOSSINFO_SELF& msg) {
    GetMainPlayer()->Server_RespConsortiaBossSelfInfo(msg);
}

void RespConsortiaBossSetTime(const MSG_RESP_CONSORTIABOSSSETTIME& msg) {
    GetMainPlayer()->Server_RespConsortiaBossSetTime(msg);
}

void RespConsortiaShopInfo(const MSG_RESP_CONSORTIA_SHOP_INFO& msg) {
    GetMainPlayer()->Server_RespConsortiaShopInfo(msg);
}

void RespConsortiaShopBuyItem(const MSG_RESP_CONSORTIA_SHOP_BUY_ITEM& msg) {
    GetMainPlayer()->Server_RespConsortiaShopBuyItem(msg);
}

void RespConsortiaShopRefreshItem(const MSG_RESP_CONSORTIASHOPREFRESHITEM& msg) {
    GetMainPlayer()->Server_RespConsortiaShopRefreshItem(msg);
}

void RespCaravanSync(const MSG_RESP_CARAVAN_SYNC& msg) {
    GetMainPlayer()->Server_RespCaravanSync(msg);
}

void RespGetStorgeMoney(const MSG_RESP_GET_STORGE_MONEY& msg) {
    GetMainPlayer()->Server_RespGetStorgeMoney(msg);
}

void RespStorgeMoney(const MSG_RESP_STORGE_MONEY& msg) {
    GetMainPlayer()->Server_RespStorgeMoney(msg);
}

void RespConsortiaRename(const MSG_RESP_CONSORTIARENAME& msg) {
    GetMainPlayer()->Server_RespConsortiaRename(msg);
}

// Two rows are written out by hand. Their handlers take a MessageBuffer, which does not tell which
// message it holds, so the id must be named beside the function. The other rows get it from the
// handler's parameter type.
constexpr MsgHandlerEntry kRows[] = {
    Row<RespConsortiaProclaim>(),
    Row<RespCreateConsortia>(),
    Row<RespConsortiaMyself>(),
    {MSG_RESP_CONSORTIAMEMBER::kId, RespConsortiaMember},
    Row<RespEditConsortia>(),
    Row<RespConsortiaDelMember>(),
    Row<RespConsortiaSetJob>(),
    Row<RespBuyBufferInfo>(),
    Row<RespBuyBuffer>(),
    Row<RespJoinConsortia>(),
    {MSG_RESP_RANKCONSORTIA::kId, RespRankConsortia},
    Row<RespConsortiaChatBro>(),
    Row<RespConsortiaVoteInfo>(),
    Row<RespConsortiaVote>(),
    Row<RespConsortiaBossInfo>(),
    Row<RespEnterConsortiaBoss>(),
    Row<RespConsortiaAuthUser>(),
    Row<RespDealConsortiaAuthUser>(),
    Row<RespConsortiaError>(),
    Row<RespConsortiaBossSelfInfo>(),
    Row<RespConsortiaBossSetTime>(),
    Row<RespConsortiaShopInfo>(),
    Row<RespConsortiaShopBuyItem>(),
    Row<RespConsortiaShopRefreshItem>(),
    Row<RespCaravanSync>(),
    Row<RespGetStorgeMoney>(),
    Row<RespStorgeMoney>(),
    Row<RespConsortiaRename>(),
};

}  // namespace

const HandlerRows kGuildAnswers = kRows;
