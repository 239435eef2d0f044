// The attacks on the city reported while the player was away.
#include "Model/ModelFixture.h"
#include "Net/Messages/Mail.h"

namespace {

using BattleNotices = ModelTest;

// The claimed count and the number of filled entries are separate, so a test can announce more or
// fewer notices than the message holds.
MSG_RESP_BATTLEEMAILNOTICE Notices(int count, int filled) {
    MSG_RESP_BATTLEEMAILNOTICE msg{.count = count};
    for (int i = 0; i < filled; ++i) msg.entries[i] = {"Raider " + std::to_string(i), 1000 + i, 60 * i};
    return msg;
}

TEST_F(BattleNotices, TheCountIsBoundByTheRecordAndByWhatArrived) {
    struct Case {
        int count;
        size_t length;
        size_t kept;
    };
    // The record has room for 10 notices, so 12 is cut to 10 and -4 counts as none. In the last
    // case 8 bytes come before the entries of 40 bytes each; two fit whole and the third lacks its
    // final byte, so 2 are kept.
    for (const Case& c : {Case{3, sizeof(MSG_RESP_BATTLEEMAILNOTICE), 3}, Case{12, sizeof(MSG_RESP_BATTLEEMAILNOTICE), 10},
                          Case{-4, sizeof(MSG_RESP_BATTLEEMAILNOTICE), 0}, Case{10, 8 + 2 * 40 + 39, 2}}) {
        Receive(Notices(c.count, 10), c.length);
        EXPECT_EQ(player.GetBattleNotices().size(), c.kept) << c.count << " in " << c.length << " bytes";
    }
}

TEST_F(BattleNotices, AFullNameIsReadToItsWidthAndClearingForgetsThem) {
    MSG_RESP_BATTLEEMAILNOTICE msg = Notices(1, 1);
    // Thirty-two characters leave no room for a terminator, so the reader has to stop at the
    // field's width.
    const std::string full(32, 'A');
    msg.entries[0].attackerName = full;
    msg.entries[0].battlePower = 4321;  // right after the name: it must not run into it
    Receive(msg);
    ASSERT_EQ(player.GetBattleNotices().size(), 1u);
    EXPECT_EQ(player.GetBattleNotices()[0].attackerName, full);
    EXPECT_EQ(player.GetBattleNotices()[0].battlePower, 4321);
    player.ClearBattleNotices();
    EXPECT_TRUE(player.GetBattleNotices().empty());
}

}  // namespace
