// The friend list as its messages arrive, the guard on friend requests, the invitations sent to friends and the
// reward centre's statuses and badge.
#include "App/CmdMgr.h"
#include "Data/Text.h"
#include "Model/ModelFixture.h"
#include "Model/Player/Friends.h"
#include "Net/Messages/Friend.h"

namespace {

using testing::ElementsAre;
using Friends = ModelTest;

const MessageBuffer* Sent(const std::vector<MessageBuffer>& requests, uint16_t id) {
    const auto found = std::ranges::find(requests, id, &MessageBuffer::id);
    return found == requests.end() ? nullptr : &*found;
}

// Bytes `from` to the end of a message sent, against the same bytes of a literal one.
std::vector<uint8_t> Tail(std::span<const uint8_t> bytes, size_t from) {
    return bytes.size() > from ? std::vector(bytes.begin() + static_cast<ptrdiff_t>(from), bytes.end())
                               : std::vector<uint8_t>{};
}

std::vector<int64_t> FriendIds(const Player& player) {
    std::vector<int64_t> ids;
    for (const FriendChatUserInfo& entry : player.GetFriendList()) ids.push_back(entry.userId);
    return ids;
}

// Friends 9000 and up, ten a message.
void FillFriends(int count) {
    for (int first = 0; first < count; first += 10) {
        MSG_RESP_FRIENDLIST list{.count = static_cast<uint8_t>(std::min(10, count - first))};
        for (int i = 0; i < list.count; ++i) list.entries[i] = {.name = "friend", .userId = 9000 + first + i};
        NetMessage::Instance()->Dispatch(MessageBuffer(BytesOf(Stamped(list))));
    }
}

}  // namespace

TEST_F(Friends, AListOfNewFriendsAddsEachWithItsStatusAndTellsOfIt) {
    // Two new friends, Ann (7001) and Bo (7002), with statuses 3 and 4.
    Feed(
        "3a03 b504 0202 @16 416e6e @80 591b000000000000 e8030000 "
        "@96 426f @160 5a1b000000000000 @816 0304 @826");
    EXPECT_THAT(FriendIds(player), ElementsAre(7001, 7002));
    EXPECT_EQ(player.GetFriendList()[0].name.view(), "Ann");
    EXPECT_EQ(player.GetFriendList()[0].power, 1000u);
    EXPECT_EQ(player.GetFriendState().status.at(7001), 3);
    EXPECT_EQ(player.GetFriendState().status.at(7002), 4);
    EXPECT_EQ(Driver::toast(), GetTextInfo(34411));
    EXPECT_TRUE(player.IsFriend(7002));
    EXPECT_FALSE(player.IsFriend(7003));

    // A count of ten with one entry that arrived: only that one is taken, and it has no status yet.
    Feed("6000 b504 0a00 @16 4361 @80 5b1b000000000000 @96");
    EXPECT_THAT(FriendIds(player), ElementsAre(7001, 7002, 7003));
    EXPECT_EQ(player.GetFriendState().status.at(7003), 0);
}

TEST_F(Friends, ARequestIsGuardedByTheListButARemovalAlwaysGoesOut) {
    FillFriends(29);
    const auto asked = game.requestsOf([&] { EXPECT_EQ(player.Addfriend(0, 555), 1); });
    const MessageBuffer* request = Sent(asked, 1221);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(Tail(request->bytes(), 8), Tail(Hex("2000 c504 ffffffff 00000000 @24 2b02000000000000"), 8));

    EXPECT_EQ(Sent(game.requestsOf([&] { EXPECT_EQ(player.Addfriend(0, 9003), 0); }), 1221), nullptr);
    EXPECT_EQ(Driver::toast(), GetTextInfo(34118));

    FillFriends(1);  // the thirtieth
    EXPECT_EQ(Sent(game.requestsOf([&] { EXPECT_EQ(player.Addfriend(0, 556), 0); }), 1221), nullptr);
    EXPECT_EQ(Driver::toast(), GetTextInfo(34119));

    const auto removal = game.requestsOf([&] { EXPECT_EQ(player.Addfriend(1, 9003), 1); });
    ASSERT_NE(Sent(removal, 1221), nullptr);
    EXPECT_FALSE(player.IsFriend(9003));
    EXPECT_EQ(player.GetFriendList().size(), 29u);
}

TEST_F(Friends, RoomInvitationsGoOutAsTheyStand) {
    const auto asked = game.requestsOf([&] {
        player.InviteTeamDungeon(0x0102030405060708);
        player.InviteTeamDefend(0x1122);
    });
    const MessageBuffer* dungeon = Sent(asked, 2634);
    const MessageBuffer* defend = Sent(asked, 2739);
    ASSERT_TRUE(dungeon && defend);
    EXPECT_EQ(Tail(dungeon->bytes(), 8), Tail(Hex("4800 4a0a ffffffff @16 0807060504030201 @72"), 8));
    // The inviter's power stands at 64; outside a room it is 0.
    EXPECT_EQ(Tail(defend->bytes(), 8), Tail(Hex("4800 b30a ffffffff @16 2211000000000000 @64 00000000 @72"), 8));
}

TEST_F(Friends, TheRewardMaskSetsEachKindOfTheTableAndTheHigherBitWins) {
    // Kind 2 earned and claimed, kinds 5 and 9 earned; kind 3 is no kind of the table.
    Feed("0800 7207 2c020400");
    EXPECT_EQ(player.GetRewardStatus(2), CASHREWARD_CLAIMED);
    EXPECT_EQ(player.GetRewardStatus(5), CASHREWARD_CLAIMABLE);
    EXPECT_EQ(player.GetRewardStatus(9), CASHREWARD_CLAIMABLE);
    EXPECT_EQ(player.GetRewardStatus(11), CASHREWARD_NOT_EARNED);
    EXPECT_EQ(player.GetRewardStatus(3), CASHREWARD_NOT_EARNED);
    EXPECT_EQ(player.GetRewardUncClaimedNum(), 2) << "kinds 5 and 9";

    Feed("0800 7207 00000000");
    EXPECT_EQ(player.GetRewardStatus(2), CASHREWARD_NOT_EARNED);
    EXPECT_EQ(player.GetRewardUncClaimedNum(), 0);
}

TEST_F(Friends, TakingTodaysAwardIsPostedOnce) {
    int taken = 0;
    NC::AddListener(NC::Cmd::DailyAwardTaken, [&] { ++taken; });
    Feed("0600 7907 0400");
    EXPECT_EQ(player.GetLoginDays(), 4);
    EXPECT_EQ(taken, 0);
    Feed("0600 7907 0501");
    EXPECT_EQ(player.GetLoginDays(), 5);
    EXPECT_EQ(taken, 1);
    NC::CmdMgr::GetInstance()->RemoveListeners(NC::Cmd::DailyAwardTaken);
}
