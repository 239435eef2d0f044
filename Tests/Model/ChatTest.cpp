// Voice clips as their pieces arrive, the operator's notices in turn, and the guild's recruitment lines.
#include "Model/ModelFixture.h"
#include "Model/Player/Chat.h"
#include "Net/Messages/Chat.h"
#include "Data/Records/Guild.h"
#include "Data/StaticDB.h"
#include "Net/Messages/Guild.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

using testing::ElementsAre;
class Chat : public ModelTest {
protected:
    // The strip that plays the notices.
    Chat() { MsgInfoFrame::Instance(); }
};

constexpr int64_t kSender = 7001;

// `length` is stated as given, but the bytes written stop at the array's end, so a test can claim
// 985 bytes for a chunk that holds 984.
MSG_REQUEST_VOICECHAT Piece(uint8_t number, uint16_t length, uint8_t fill) {
    MSG_REQUEST_VOICECHAT piece{.senderId = kSender, .chunkLength = length, .pieceCount = 3, .pieceNumber = number,
                                .channel = VoiceGuild, .seconds = 4};
    std::fill_n(piece.chunk, std::min<size_t>(length, sizeof piece.chunk), fill);
    return piece;
}

// Fills the whole chunk whatever the stated length, so bytes copied past that length would show up
// as 0x5A.
MSG_RESP_VOICECHATEX RoomPiece(uint8_t number, uint16_t length) {
    MSG_RESP_VOICECHATEX piece{.senderId = kSender, .chunkLength = length, .pieceCount = 2, .pieceNumber = number,
                               .channel = VoiceTeamDefend, .seconds = 3};
    std::fill_n(piece.chunk, sizeof piece.chunk, 0x5A);
    return piece;
}

// A message that does not exist gives an empty list.
std::vector<int> Numbers(const std::list<MSG_REQUEST_VOICECHAT>* pieces) {
    std::vector<int> numbers;
    if (pieces)
        for (const auto& piece : *pieces) numbers.push_back(piece.pieceNumber);
    return numbers;
}

// 0 stands for no clip; the sender's list keeps the newest last.
uint32_t NewestVoiceId(const Player& player) {
    const T_USER_VOICECHAT_LIST* sender = player.GetUserVoiceMsg(kSender);
    return sender && !sender->messages.empty() ? sender->messages.back()->msgId : 0;
}

}  // namespace

TEST_F(Chat, VoicePiecesJoinOnlyInOrderAndWithinTheirForm) {
    Receive(Piece(2, 100, 1));
    EXPECT_EQ(NewestVoiceId(player), 0u) << "a second piece before any first";

    Receive(Piece(1, 31, 1));
    EXPECT_EQ(NewestVoiceId(player), 0u) << "a first piece shorter than the name";

    Receive(Piece(1, 984, 1));
    const uint32_t first = NewestVoiceId(player);
    ASSERT_NE(first, 0u);
    // After piece 1 the clip waits for piece 2: piece 3 leaves a gap, and 985 bytes are one too
    // many. Neither ends the clip, so the proper 2 and 3 still join.
    Receive(Piece(3, 50, 3));
    Receive(Piece(2, 985, 2));
    EXPECT_THAT(Numbers(player.GetVoiceMsg(first)), ElementsAre(1)) << "a gap and an overlong piece are dropped";
    Receive(Piece(2, 984, 2));
    Receive(Piece(3, 50, 3));
    EXPECT_THAT(Numbers(player.GetVoiceMsg(first)), ElementsAre(1, 2, 3));
    EXPECT_EQ(player.GetVoiceMsg(first)->back().chunk[49], 3);

    // Another first piece opens a new clip, even from the same sender, and deleting the older clip
    // must leave this one.
    Receive(Piece(1, 40, 9));
    const uint32_t second = NewestVoiceId(player);
    EXPECT_EQ(second, first + 1);
    player.DelVoiceMsg(first);
    EXPECT_EQ(player.GetVoiceMsg(first), nullptr);
    EXPECT_THAT(Numbers(player.GetVoiceMsg(second)), ElementsAre(1));
}

TEST_F(Chat, RoomPiecesMoveTheirChunkToThePlainFormUpToTheirCapacity) {
    Receive(RoomPiece(1, 825));
    EXPECT_EQ(NewestVoiceId(player), 0u) << "more than a room piece holds";

    Receive(RoomPiece(1, 824));
    const std::list<MSG_REQUEST_VOICECHAT>* pieces = player.GetVoiceMsg(NewestVoiceId(player));
    ASSERT_NE(pieces, nullptr);
    const MSG_REQUEST_VOICECHAT& piece = pieces->front();
    // The piece is kept as a MSG_REQUEST_VOICECHAT, so its head must carry that type's id and
    // size, not those of the room message it came in.
    EXPECT_EQ(piece.head.id, MSG_REQUEST_VOICECHAT::kId);
    EXPECT_EQ(piece.head.length, sizeof(MSG_REQUEST_VOICECHAT));
    EXPECT_EQ(piece.chunkLength, 824);
    EXPECT_EQ(piece.channel, VoiceTeamDefend);
    EXPECT_EQ(piece.seconds, 3);
    EXPECT_EQ(piece.chunk[823], 0x5A);
    EXPECT_EQ(piece.chunk[824], 0) << "nothing beyond the stated length";
}

namespace {

MSG_BRASK_DO_SEND_NOTICE_REQ Notice(uint32_t id, uint32_t start, uint32_t end, uint32_t plays, uint32_t interval,
                                    std::string_view text) {
    return {.notice = {.startTime = start, .endTime = end, .noticeId = id, .interval = interval, .playsLeft = plays,
                       .lastPicked = 99, .text = text}};
}

// Asking does not move on to the next notice, so a test may call this repeatedly;
// NoticeInfoPlayEnd ends a turn. 0 means that none is current.
int Current(Player& player) {
    const NoticeInfo* notice = player.PickNoticeInfo();
    return notice ? notice->id : 0;
}

}  // namespace

TEST_F(Chat, NoticesTakeTurnsUntilTheirPlaysAreUsedUp) {
    player.SetServerTimeLong(1000);
    Receive(Notice(1, 900, 2000, 2, 0, "first"));
    EXPECT_EQ(Current(player), 1);
    EXPECT_EQ(player.PickNoticeInfo()->text, "first");
    Receive(Notice(2, 900, 2000, 1, 0, "second"));
    Receive(Notice(3, 900, 2000, 0, 0, "no plays"));
    Receive(Notice(4, 900, 2000, 1, 0, ""));
    Receive(Notice(5, 1500, 2000, 1, 0, "later"));
    EXPECT_EQ(Current(player), 1) << "the current notice keeps playing";
    // Notices 1, 2 and 5 are kept. Number 3 has no plays left and 4 has no text, so they are
    // dropped on arrival, while 5 waits for its window to begin at 1500.
    EXPECT_EQ(player.GetChatState().notices.size(), 3u);

    player.NoticeInfoPlayEnd(1);
    EXPECT_EQ(Current(player), 2) << "the next one after it";
    // Uses up the single play of notice 2, which removes it. The turn passes over 5 and comes
    // round to 1, which has one play left.
    player.NoticeInfoPlayEnd(2);
    EXPECT_EQ(Current(player), 1) << "the second's last play; the window of the fifth has not begun";
    EXPECT_EQ(player.GetChatState().notices.size(), 2u);
    player.NoticeInfoPlayEnd(1);
    EXPECT_EQ(Current(player), 0);
    EXPECT_EQ(player.GetChatState().notices.size(), 1u);

    player.SetServerTimeLong(1600);
    // Id 77 belongs to no notice. The message removes nothing by that id, but has the player
    // choose again at the new time.
    Receive(MSG_BRASK_DO_DEL_NOTICE_REQ{.noticeId = 77});
    EXPECT_EQ(Current(player), 5);
    player.SetServerTimeLong(2001);
    Receive(MSG_BRASK_DO_DEL_NOTICE_REQ{.noticeId = 77});
    EXPECT_EQ(Current(player), 0) << "a current notice whose window passed is deleted";
    EXPECT_TRUE(player.GetChatState().notices.empty());
}

TEST_F(Chat, ANoticeWaitsItsIntervalBeforeItPlaysAgain) {
    player.SetServerTimeLong(1000);
    Receive(Notice(1, 0, 5000, 5, 60, "every minute"));
    // The play ends at 1000, so with an interval of 60 the notice is due again at 1060 exactly,
    // not at 1059.
    player.NoticeInfoPlayEnd(1);
    EXPECT_EQ(Current(player), 0);
    player.SetServerTimeLong(1059);
    Receive(MSG_BRASK_DO_DEL_NOTICE_REQ{.noticeId = 77});
    EXPECT_EQ(Current(player), 0);
    player.SetServerTimeLong(1060);
    Receive(MSG_BRASK_DO_DEL_NOTICE_REQ{.noticeId = 77});
    EXPECT_EQ(Current(player), 1);
}

TEST_F(Chat, AFullNoticeTextIsCutToItsField) {
    player.SetServerTimeLong(1000);
    // 512 characters would fill the field; its last place is kept for the terminator.
    Receive(Notice(1, 0, 5000, 1, 0, std::string(512, 'n')));
    ASSERT_NE(player.PickNoticeInfo(), nullptr);
    EXPECT_EQ(player.PickNoticeInfo()->text, std::string(511, 'n'));
}

TEST_F(Chat, OnlyTheOwnGuildsRecruitmentLinesCostItsFunds) {
    Receive(MSG_RESP_CONSORTIAMYSELF{.guildId = 12, .funds = 5000});
    // `cost` holds the funds before a charge, not the price.
    const int cost = 5000;
    Receive(MSG_REQUEST_CHAT{.guildId = 13, .channel = kGuildInviteChannel, .text = "join us"});
    EXPECT_EQ(player.GetConsortia().funds, cost);
    Receive(MSG_REQUEST_CHAT{.guildId = 12, .channel = 2, .text = "hello"});
    EXPECT_EQ(player.GetConsortia().funds, cost);
    Receive(MSG_REQUEST_CHAT{.guildId = 12, .channel = kGuildInviteChannel, .text = "join us"});
    const int price = StaticDB::Instance()->GetConsortiaSettings().InviteMoney;
    // With a price of 0 the next check would pass without a charge.
    ASSERT_GT(price, 0);
    EXPECT_EQ(player.GetConsortia().funds, 5000 - price);
    // One less than the price: the funds stop at 0 and do not go to -1.
    Receive(MSG_RESP_CONSORTIAMYSELF{.guildId = 12, .funds = price - 1});
    Receive(MSG_REQUEST_CHAT{.guildId = 12, .channel = kGuildInviteChannel, .text = "join us"});
    EXPECT_EQ(player.GetConsortia().funds, 0);
}
