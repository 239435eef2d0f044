// What the game puts on a real socket, and how it cuts up what comes back.
#include <gmock/gmock.h>

#include "Model/Player.h"
#include "Net/CNetClient.h"
#include "Net/NetCenter/Battle.h"
#include "Net/NetCenter/Building.h"
#include "Net/NetCenter/Chat.h"
#include "Net/NetCenter/Dungeon.h"
#include "Net/NetCenter/Equipment.h"
#include "Net/NetCenter/Friend.h"
#include "Net/NetCenter/Guild.h"
#include "Net/NetCenter/Hero.h"
#include "Net/NetCenter/Instance.h"
#include "Net/NetCenter/Item.h"
#include "Net/NetCenter/Login.h"
#include "Net/NetCenter/Role.h"
#include "Net/NetCenter/Soldier.h"
#include "Net/NetCenter/Task.h"
#include "Net/NetCenter/TeamDefend.h"
#include "Net/NetCenter/Territory.h"
#include "Net/NetMessage.h"
#include "Server/Sockets.h"
#include "Support/Hex.h"

namespace {

using testing::ElementsAre;
using Bytes = std::vector<uint8_t>;

// Plays the server's end of a real connection by hand. Requests made through the hub are read back
// raw from peer, and bytes sent by peer come out of g_pNetClient as messages.
class Peer : public testing::Test {
protected:
    void SetUp() override {
        // Five different bytes make the id easy to find in the expected hex: 5544332211 where it
        // is sent whole, 55443322 where four bytes are sent.
        GetMainPlayer()->SetUserId(0x1122334455);
        ASSERT_TRUE(hub.GameSrvConnect("127.0.0.1", listener.port()));
        while (!peer) peer = listener.accept();
    }

    // Queued requests leave only when DealSendMessage runs. The peer is then polled up to a
    // million times, and an empty message means that nothing came.
    MessageBuffer nextSent() {
        hub.DealSendMessage(1);
        for (int spin = 0; spin < 1'000'000; ++spin) {
            if (const auto message = peer->receive()) return *message;
        }
        return {};
    }

    static Bytes bytesOf(const MessageBuffer& message) { return {message.bytes().begin(), message.bytes().end()}; }

    // The limit counts polls, not messages, so a short or empty list means that the rest did not
    // arrive in that time.
    static std::vector<uint16_t> pickIds(size_t count) {
        std::vector<uint16_t> ids;
        for (int spin = 0; spin < 1'000'000 && ids.size() < count; ++spin) {
            if (const auto message = g_pNetClient->PickMsg()) ids.push_back(message->id());
        }
        return ids;
    }

    NetMessage& hub = *NetMessage::Instance();
    server::Listener listener{0};
    std::shared_ptr<server::Connection> peer;
};

TEST_F(Peer, GetsEachRequestByteForByte) {
    // More ids than some requests take: RequestBuildingBindHero sends the first three, as 03
    // 010203, and RequestEctypeClean the first six.
    const std::vector<uint32_t> seven = {1, 2, 3, 4, 5, 6, 7};
    const std::pair<std::function<void()>, const char*> cases[] = {
        {RequestActive, "0800 eb03 01000000"},
        {[] { RequestPlayerRank(-1, 3); }, "1800 f203 01000000 5544332211 @16 03000000 ffffffff"},
        {[] { RequestChat(1, "hi", 9); }, "8000 f403 01 @16 09 @24 ffffffff 01 @64 6869 @128"},
        {[] { RequestChat(0, "hi", 9); }, "8000 f403 01 @24 ffffffff @64 6869 @128"},
        {[] { RequestInvite(5, "hi"); }, "8000 f403 01 @24 05 @28 03 @64 6869 @128"},
        {[] { RequestFinishBattle(2); }, "2000 fb03 01 @28 02 @32"},
        {[] { RequestCreateBuilding(3, 40, 41, 1); }, "1800 1405 01 @8 03000000 ffffffff 2800 2900 01000000"},
        {[] { RequestUpgradeBuilding(7, 0); }, "1800 1405 01 @12 07 @24"},
        {[&] { RequestBuildingBindHero(258, seven); }, "1000 3705 01 @8 0201 @12 03 010203"},
        {[] { RequestCreateSoldier(4, 2, 1, 20); }, "1400 7b05 01 @8 04000000 02000000 14 01 @20"},
        {[&] { RequestUpgradeHero(9, std::span(seven).first(2)); }, "2400 e205 01 @8 09 @12 02 @16 01 @20 02 @36"},
        {[] { RequestReplaceHeroTalent(9, 4); }, "1400 f005 01 @8 01 @12 09 @16 04 @20"},
        {[&] { RequestEctypeClean(6, seven); }, "2400 1207 01 @8 06 @12 01 @16 02 @20 03 @24 04 @28 05 @32 06 @36"},
        {[] { RequestInstanceRank(2, 5); }, "1800 2e07 01 @8 5544332211 @16 01000000 0500 00 02"},
        {[] { RequesGainCashAward(4, 1); }, "0c00 7107 01 @8 01 04 @12"},
        {[] { RequesBattleLosing(2, 6, -1); }, "1400 d007 01 @8 ffffffff 02000000 06000000"},
        {[] { RequestCreateConsortia("A", "B", 3, 9); }, "3801 9c08 01 @16 41 @48 42 @304 09000000 03 @312"},
        {[] { RequestCreateConsortia("A", "B", 3, 9, true); }, "3801 9c08 01 @16 41 @48 42 @304 09000000 03 01 @312"},
        {[] { RequestConsortiaSetJob(9, 2); }, "2000 ab08 01 @16 09 @24 0202 @32"},
        {[] { RequestEnterConsortiaBoss(true); }, "1000 f808 01 @16"},
        {[] {
             // The list goes out as a count, 0100, followed by 48 in two bytes, 3000, and the 2.
             RequestUseItem(1, 5, std::vector<ItemInfo>{{48, 2}});
         },
         "2800 c809 01 @8 01 @12 05 @16 0100 3000 02 @40"},
        {[] { RequestBuyCrystalShopItem(3, 258); }, "0c00 d909 01 @8 02 03 0201"},
        {[] { RequestChangeName("Ada"); }, "3800 db09 01 @8 5544332211 @16 416461 @48 30 @56"},
        {[] { RequestTeamDefendJoinRoom(2, {.rotation = 3}); }, "2002 8c0a 01 @50 0200 03 @544"},
        {[] { RequestReviveJudianLineUp(4); }, "1000 150d 01 @8 55443322 04000000"},
        {[] { RequestJewelryEqui(9, 5); }, "1000 1e0e 01 @8 05000000 09000000"},
    };
    for (const auto& [request, expected] : cases) {
        // Starts the numbering afresh, which is why each expected message carries 01 at offset 4.
        hub.SetSeqId(0);
        request();
        MessageBuffer sent = nextSent();
        // The body arrives enciphered and is deciphered in place, so that the cases can be written
        // in plain hex.
        Langh().DecryptBlocks(sent.body());
        EXPECT_EQ(bytesOf(sent), Hex(expected)) << expected;
    }

    // Seven ids, where two were accepted above, and two empty lists. The last case has used number
    // 1, so 2 means that these three calls took none.
    RequestUpgradeHero(9, seven);
    RequestUseItem(1, 5, {});
    RequestDonatesoldiertask(1, {});
    EXPECT_EQ(hub.GetSeqId(), 2) << "these send nothing";
}

TEST_F(Peer, GetsWholeBlocksEncipheredAndLoginsPlain) {
    GetMainPlayer()->GetCipher().InitializeK(Hex("133457799bbcdff1"));
    // Of the twelve bytes after the header, eight fill a block and are enciphered; the four left
    // over, aabbccdd, stay as they are.
    hub.SendNetMessage(Hex("1000 2105 0123456789abcdef aabbccdd"));
    hub.SendNetMessage(Hex("1000 f601 0123456789abcdef aabbccdd"));
    // The login was handed over second but arrives first, and in plain bytes.
    EXPECT_EQ(bytesOf(nextSent()), Hex("1000 f601 0123456789abcdef aabbccdd"));
    EXPECT_EQ(bytesOf(nextSent()), Hex("1000 2105 85e813540f0ab405 aabbccdd"));
}

TEST_F(Peer, MayCutItsStreamAnywhere) {
    // Four bytes of a message of five: the header is complete, yet nothing may be picked until the
    // ff below arrives.
    for (const uint8_t byte : Hex("0500 0100")) {
        peer->send({&byte, 1});
        EXPECT_FALSE(g_pNetClient->PickMsg());
    }
    // The message with id 0 is swallowed, so 2 follows 1. The last one is 0x0400, or 1024, bytes
    // long, which gives 1 + 4 + 4 + 1024 = 1033.
    peer->send(Hex("ff  0400 0000  0400 0200  0004 0300 @1033"));
    EXPECT_THAT(pickIds(3), ElementsAre(1, 2, 3));

    // A length of 3 is shorter than the header, and 0x0401 is one more than 1024. Either one
    // discards the bytes received with it, including the well-formed message behind.
    for (const char* corrupt : {"0300 0400 0400 0400", "0104 0400 0400 0400"}) {
        peer->send(Hex(corrupt));
        // Polling in vain also makes sure that the corrupt bytes were read and dropped before the
        // next message is sent; arriving together, they would take it with them.
        EXPECT_THAT(pickIds(1), testing::IsEmpty());
        peer->send(Hex("0400 0500"));
        EXPECT_THAT(pickIds(1), ElementsAre(5));
    }
}

TEST_F(Peer, MaySendABurstAndHangUpWithoutAnythingBeingLost) {
    for (int i = 0; i < 30; ++i) peer->send(Hex("e803 0100 @1000"));
    peer->close();
    std::vector<uint16_t> expected(30, 1);
    // The peer never sends id 11: the client adds it itself to report the close, after the thirty
    // messages that were still waiting.
    expected.push_back(11);
    EXPECT_EQ(pickIds(31), expected);
    EXPECT_EQ(g_pNetClient->GetStatus(), INetClient::Status::Closed);
}

}  // namespace
