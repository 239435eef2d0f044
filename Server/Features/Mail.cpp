// The mailbox: a report of each battle that the player has fought, or that a rival fought against the player's city, so
// that it can be read and watched again, and gifts to claim. Beside it, the replay service keeps the replay files that
// the game uploads and downloads.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "Net/Messages/Mail.h"
#include "Net/Messages/Role.h"
#include "Server/Feature.h"
#include "Server/Features/Battle.h"
#include "Server/Features/Mail.h"
#include "Server/Features/Wallet.h"
#include "Server/Files.h"

namespace server {
namespace {

// The cap that file() enforces on reports alone; gifts stay until claimed, however many there are.
constexpr size_t kReportsKept = 50;
// Taken from the message's own array, as is the gift limit below, so that the loops that fill
// these messages stop at the array's end if its size ever changes.
constexpr size_t kPageSize = std::size(MSG_RESP_EMAILINFO{}.entries);
constexpr size_t kGiftsPerMessage = std::size(MSG_RESP_GOODSEMAILINFO{}.entries);
constexpr int16_t kReplaySwitches = RoleOption::kBattlesRecorded | RoleOption::kMailReplays;
constexpr uint8_t kRevengeMail = 8;
constexpr const char* kReplayFolder = "replays";
// 4 << 20 is 4194304 bytes; an upload of exactly that size is still accepted.
constexpr size_t kLargestReplay = 4 << 20;

struct Report {
    int mailId = 0;
    uint32_t battleId = 0;  // also the replay's name
    int64_t opponent = 0;
    std::string opponentName;
    uint8_t kind = 0;
    uint8_t result = 0;
    bool read = false;
    bool listed = false;  // sent in a page of the list: no longer new, though not opened
    int money = 0;
    int crystal = 0;
    int honor = 0;  // the medals that the raid paid its attacker
    std::string detail;
    Time at = 0;
    bool ownAttack = true;  // false for a raid on the player's city, whose amounts are losses
    SAVED_FIELDS(mailId, battleId, opponent, opponentName, kind, result, read, listed, money, crystal, honor, detail, at,
                 ownAttack)
};

// The values follow the order of kOrder in claimGift, and a change to one must be made to the
// other. Gifts already saved hold the old order.
struct Gift {
    int mailId = 0;
    uint8_t kind = MSG_RESP_GOODSEMAILINFO_TEMP::kResources;
    std::string comment;
    std::array<int, 5> values{};
    Time sent = 0;
    SAVED_FIELDS(mailId, kind, comment, values, sent)
};

// Reports and gifts draw their ids from the one counter, so no two of them share an id. The
// counter is saved with them and only grows, so the id of a dropped report or a claimed gift is
// not handed out again.
struct Mailbox {
    std::vector<Report> reports;  // the newest first
    std::vector<Gift> gifts;
    int lastMailId = 0;
    SAVED_AS("mailbox", reports, gifts, lastMailId)
};

bool isNew(const Report& report) {
    return !report.read && !report.listed;
}

// The reports the player has not seen: the client lowers the count by the new ones of each page it takes in, so a
// report once listed is not counted again.
int unreadCount(const Mailbox& box) {
    return static_cast<int>(std::ranges::count_if(box.reports, isNew));
}

// The read flag is derived from isNew, so a report that was listed but never opened goes out as
// read the next time its page is asked for. The amounts go into the "Lost" fields for the player's
// own attacks too; ownAttack tells the two cases apart.
MSG_RESP_EMAILINFO_TEMP entryOf(const Report& report) {
    return {.attackerName = report.opponentName,
            .time = static_cast<uint32_t>(report.at),
            .attackerId = report.opponent,
            .mailId = report.mailId,
            .moneyLost = report.money,
            .honorLost = report.honor,
            .crystalLost = report.crystal,
            .replayId = report.battleId,
            .kind = report.kind,
            .read = static_cast<uint8_t>(isNew(report) ? 0 : 1),
            .result = report.result,
            .ownAttack = static_cast<uint8_t>(report.ownAttack ? 1 : 0)};
}

// Takes the report by value, since it fills in the id itself. Inserting at the front keeps the
// newest first, which lets the resize drop the oldest: a 51st report pushes out the one at the
// back. The count is sent after the cut, so a dropped report that was still new is no longer in
// it.
void file(Account& account, Report report) {
    Mailbox& box = account.state<Mailbox>();
    report.mailId = ++box.lastMailId;
    box.reports.insert(box.reports.begin(), report);
    if (box.reports.size() > kReportsKept) box.reports.resize(kReportsKept);
    account.send(MSG_RESP_NEWEMAILNOTICE{.count = static_cast<uint32_t>(unreadCount(box))});
}

// The player is the attacker here, so ownAttack keeps its default of true; raids on the player's
// city come through fileRaidReport instead.
void fileReport(Account& account, const FinishedBattle& battle) {
    if (battle.kind == BattleKind::Dungeon || battle.kind == BattleKind::GuildBoss) return;  // no city was attacked
    file(account, {.battleId = battle.battleId,
                   .opponent = battle.opponent,
                   .opponentName = battle.opponentName,
                   .kind = battle.kind == BattleKind::Revenge ? kRevengeMail : uint8_t{0},
                   .result = battle.result,
                   .money = battle.money,
                   .crystal = battle.crystal,
                   .honor = battle.honor,
                   .detail = battle.detail,
                   .at = battle.at});
}

// Pages count from zero, and a negative one starts at the first report. A page past the end is
// answered with no entries but still with the total.
void sendPage(Account& account, const MSG_REQUEST_EMAILINFO& request) {
    Mailbox& box = account.state<Mailbox>();
    const size_t first = static_cast<size_t>(std::max(request.page, 0)) * kPageSize;
    MSG_RESP_EMAILINFO page{.page = static_cast<uint8_t>(request.page),
                            .total = static_cast<uint16_t>(box.reports.size())};
    for (size_t at = first; at < box.reports.size() && page.count < kPageSize; ++at) {
        // The entry must be built before the report is marked as listed; the other way round, each
        // report would reach the client as already read.
        page.entries[page.count++] = entryOf(box.reports[at]);
        box.reports[at].listed = true;
    }
    account.send(page);
}

// Opening a report that was already listed leaves the unread count as it was, since isNew was
// false before; opening one that was never listed lowers it by one.
void readReport(Account& account, const MSG_REQUEST_READEMAIL& request) {
    Mailbox& box = account.state<Mailbox>();
    const auto found = std::ranges::find(box.reports, request.mailId, &Report::mailId);
    // Refused, the unread count is restated: a report past those kept is gone.
    if (found == box.reports.end()) {
        return account.refuse(MSG_RESP_NEWEMAILNOTICE{.count = static_cast<uint32_t>(unreadCount(box))},
                              "no such report kept");
    }
    found->read = true;
    account.send(MSG_RESP_READEMAIL{.mailId = found->mailId, .result = found->result, .detail = found->detail});
    account.send(MSG_RESP_NEWEMAILNOTICE{.count = static_cast<uint32_t>(unreadCount(box))});
}

// As many messages as the gifts need.
void sendGifts(Account& account, const MSG_REQUEST_GOODSEMAILINFO&) {
    const Mailbox& box = account.state<Mailbox>();
    const auto total = static_cast<uint16_t>(box.gifts.size());
    size_t at = 0;
    // The body runs at least once, so an empty mailbox is still answered, with a total of zero.
    // One gift more than a message holds makes two messages, each carrying the full total.
    do {
        MSG_RESP_GOODSEMAILINFO message{.goodsMailCount = total};
        for (; at < box.gifts.size() && message.count < kGiftsPerMessage; ++at) {
            const Gift& gift = box.gifts[at];
            MSG_RESP_GOODSEMAILINFO_TEMP& entry = message.entries[message.count++];
            entry = {.comment = gift.comment,
                     .sent = static_cast<uint32_t>(gift.sent),
                     .mailId = gift.mailId,
                     .kind = gift.kind};
            // Must follow the assignment above, which replaces the whole entry and would wipe
            // values copied earlier.
            std::ranges::copy(gift.values, entry.values);
        }
        account.send(message);
    } while (at < box.gifts.size());
}

// The gift is erased in the same request that pays it, so a repeated claim finds nothing and is
// refused rather than paid twice.
void claimGift(Account& account, const MSG_REQUEST_EMAILGOODS& request) {
    Mailbox& box = account.state<Mailbox>();
    const auto found = std::ranges::find(box.gifts, request.mailId, &Gift::mailId);
    if (found == box.gifts.end()) {
        return account.refuse(MSG_RESP_EMAILGOODS{.result = MSG_RESP_EMAILGOODS::kNoSuchMail,
                                                  .mailId = static_cast<uint32_t>(request.mailId)},
                              "no such gift");
    }
    if (found->kind == MSG_RESP_GOODSEMAILINFO_TEMP::kResources) {
        constexpr Currency kOrder[] = {Currency::Crystal, Currency::Money, Currency::Honor, Currency::HeroClip,
                                       Currency::Credit};
        // Amounts of zero or less are skipped: {0, 500, 0, 0, 10} pays 500 Money and 10 Credit and
        // nothing else.
        for (size_t index = 0; index < std::size(kOrder); ++index) {
            if (found->values[index] > 0) earn(account, kOrder[index], found->values[index]);
        }
    }
    // Copied first, because erasing invalidates the iterator that the answer would otherwise read
    // from.
    const auto mailId = static_cast<uint32_t>(found->mailId);
    box.gifts.erase(found);
    account.send(MSG_RESP_EMAILGOODS{.result = MSG_RESP_EMAILGOODS::kTaken, .mailId = mailId});
}

void tellUnread(Account& account) {
    account.send(MSG_RESP_NEWEMAILNOTICE{.count = static_cast<uint32_t>(unreadCount(account.state<Mailbox>()))});
}

// The switches are added with OR, so option bits already set in the role are kept. The gift count
// is held at 255 to fit its byte: 300 gifts would otherwise wrap round to 44.
void describe(const Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    role.optionBits = static_cast<int16_t>(role.optionBits | kReplaySwitches);
    role.goodsMailCount = static_cast<uint8_t>(std::min<size_t>(owner.state<Mailbox>().gifts.size(), UINT8_MAX));
}

// ---- The replay service

// A replay's name is a decimal id, perhaps with the test prefix, and the ending of its packed form.
bool isReplayFile(std::string_view name) {
    constexpr std::string_view kPacked = ".gz";
    if (!name.ends_with(kPacked)) return false;
    name.remove_suffix(kPacked.size());
    if (name.starts_with("t_")) name.remove_prefix(2);
    // With only digits left, the name can hold no folder separator or parent step, which matters
    // because both handlers join it to the replay folder. "t_123.gz" passes as "123"; "t_.gz"
    // leaves nothing and fails, as does "../1.gz".
    return !name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

std::filesystem::path replayFolder(const World& world) {
    return world.options().data / kReplayFolder;
}

// The field "video" carries both the file's name and its bytes. An upload under a name already
// kept replaces that file.
WebResponse receiveReplay(World& world, const WebRequest& request) {
    const std::string name = request.fileName("video");
    const std::string bytes = request.value("video");
    if (!isReplayFile(name) || bytes.empty() || bytes.size() > kLargestReplay)
        return {"not a replay", "text/plain", kHttpNotFound};
    // The overload with an error code does not throw, and a folder that already exists is no
    // error, so this can run on each upload.
    std::error_code failed;
    std::filesystem::create_directories(replayFolder(world), failed);
    replaceFile(replayFolder(world) / name, bytes);
    return {"ok"};
}

// Here the value of "video" is the file's name, not its contents as in an upload.
WebResponse sendReplay(World& world, const WebRequest& request) {
    const std::string name = request.value("video");
    std::error_code failed;
    const std::filesystem::path file = replayFolder(world) / name;
    // The name is tested first, so the disk is asked only about names that pass; joining the path
    // above touches no file.
    if (!isReplayFile(name) || !std::filesystem::is_regular_file(file, failed))
        return {"no such replay", "text/plain", kHttpNotFound};
    return {readFile(file), "application/octet-stream"};
}

const auto kMail = Feature()
                       .handles(sendPage)
                       .handles(readReport)
                       .handles(sendGifts)
                       .handles(claimGift)
                       .onLogin(LoginStep::Late, tellUnread)
                       .onRoleInfo(describe)
                       .serves("/replays/upload", receiveReplay)
                       .serves("/replays/download", sendReplay);
// The constant exists for its initialiser, which hands fileReport to the battle code when the
// program starts.
const bool kFiling = onBattleFinished(fileReport);

}  // namespace

// The account is the raided player's. With battleId left at 0, the entry names no battle to
// replay, and honor stays 0 as well.
void fileRaidReport(Account& account, const Raided& raid) {
    file(account, {.opponent = raid.attacker,
                   .opponentName = raid.attackerName,
                   .result = raid.result,
                   .money = raid.money,
                   .crystal = raid.crystal,
                   .detail = ";;;",
                   .at = raid.at,
                   .ownAttack = false});
}

// Sends nothing itself: the gift shows in the next role info or list of gifts. New gifts go to the
// back, so they are listed oldest first, unlike reports.
void mailResources(Account& account, const std::string& comment, const std::array<int, 5>& amounts) {
    Mailbox& box = account.state<Mailbox>();
    box.gifts.push_back({.mailId = ++box.lastMailId, .comment = comment, .values = amounts, .sent = account.now()});
}

}  // namespace server
