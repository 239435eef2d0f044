// The player's mail: report pages, the unread count, and gifts.
#include "Model/ModelFixture.h"
#include "Net/Messages/Mail.h"

namespace {

using Mail = ModelTest;

// The count comes from the ids listed, while total is whatever the caller claims, so a test can
// announce 20 mails and deliver nine. The ids must fit the entries array.
MSG_RESP_EMAILINFO Page(uint8_t page, uint16_t total, std::initializer_list<int> mailIds, uint8_t read = 0) {
    MSG_RESP_EMAILINFO msg{.page = page, .total = total};
    for (int id : mailIds) msg.entries[msg.count++] = {.mailId = id, .read = read};
    return msg;
}

MSG_RESP_GOODSEMAILINFO Gifts(uint16_t total, std::initializer_list<std::pair<int, int>> gifts) {
    MSG_RESP_GOODSEMAILINFO msg{.goodsMailCount = total};
    for (const auto& [id, gold] : gifts) {
        // This assignment resets the whole entry, so the gold can be written only afterwards. The
        // count has already moved on by then, hence count - 1.
        msg.entries[msg.count++] = {.mailId = id, .kind = MSG_RESP_GOODSEMAILINFO_TEMP::kResources};
        msg.entries[msg.count - 1].values[0] = gold;
    }
    return msg;
}

// Checks the id before reading a request as a page request, and keeps the order of sending.
std::vector<int> PagesAskedFor(const std::vector<MessageBuffer>& requests) {
    std::vector<int> pages;
    for (const MessageBuffer& request : requests)
        if (request.id() == MSG_REQUEST_EMAILINFO::kId) pages.push_back(request.as<MSG_REQUEST_EMAILINFO>().page);
    return pages;
}

TEST_F(Mail, PagesAreAskedForUntilAllHaveCome) {
    const auto asked = [&](const MSG_RESP_EMAILINFO& page) {
        return PagesAskedFor(game.requestsOf([&] { Receive(page); }));
    };
    // Twenty mails at nine a page make three pages, so page 0 must lead to a request for page 1.
    EXPECT_THAT(asked(Page(0, 20, {1, 2, 3, 4, 5, 6, 7, 8, 9})), testing::ElementsAre(1));
    EXPECT_THAT(asked(Page(0, 20, {1})), testing::IsEmpty());  // out of order
    EXPECT_THAT(asked(Page(1, 20, {10, 11, 12, 13, 14, 15, 16, 17, 18})), testing::ElementsAre(2));
    // 9 + 9 + 2 reaches the announced 20, so nothing more is asked for.
    EXPECT_THAT(asked(Page(2, 20, {19, 20})), testing::IsEmpty());
    ASSERT_EQ(player.GetEmailList().size(), 20u);
    EXPECT_EQ(player.GetEmailList().back().mailId, 20);
    EXPECT_NE(player.GetEmailInfo(12), nullptr);
    EXPECT_EQ(player.GetEmailInfo(99), nullptr);
}

TEST_F(Mail, TheUnreadCountNeverFallsBelowZero) {
    Receive(MSG_RESP_NEWEMAILNOTICE{.count = 2});
    EXPECT_EQ(player.GetUnreadEmailCount(), 2);
    // Three mails come where two were announced. Taking one off for each would give -1.
    Receive(Page(0, 3, {1, 2, 3}));
    EXPECT_EQ(player.GetUnreadEmailCount(), 0);
}

TEST_F(Mail, OnlyEntriesThatArrivedWholeAreRead) {
    MSG_RESP_EMAILINFO page = Page(0, 200, {1, 2, 3});
    page.count = 200;
    // Room for the 8-byte head, two whole entries of 112 bytes and 50 bytes of a third, whatever
    // the count of 200 says.
    Receive(page, 8 + 2 * 112 + 50);
    EXPECT_EQ(player.GetEmailList().size(), 2u);

    MSG_RESP_GOODSEMAILINFO gifts = Gifts(9, {{5, 10}, {6, 20}});
    gifts.count = 250;
    Receive(gifts, 8 + 288 + 100);
    EXPECT_EQ(player.GetGoodsEmails().size(), 1u);
    EXPECT_EQ(player.GetGoodsMailCount(), 9);
}

TEST_F(Mail, AGiftIsKeptOnceAndGoesWhenTaken) {
    Receive(Gifts(2, {{5, 10}, {6, 20}}));
    // Gift 5 comes again with 99 gold. The first copy stays, so its value is still 10.
    Receive(Gifts(2, {{5, 99}}));
    ASSERT_NE(player.GetGoodsEmailInfo(5), nullptr);
    EXPECT_EQ(player.GetGoodsEmailInfo(5)->values[0], 10);

    // A full bag is a refusal, so the gift must stay to be taken later.
    Receive(MSG_RESP_EMAILGOODS{.result = MSG_RESP_EMAILGOODS::kBagFull, .mailId = 5});
    EXPECT_EQ(Driver::toast(), "Your hall of heroes is full. Feed some to others to make room.");
    EXPECT_NE(player.GetGoodsEmailInfo(5), nullptr);
    Receive(MSG_RESP_EMAILGOODS{.result = MSG_RESP_EMAILGOODS::kTakenLastOfKind, .mailId = 5});
    EXPECT_EQ(player.GetGoodsEmailInfo(5), nullptr);
    EXPECT_EQ(player.GetGoodsMailCount(), 1);
    EXPECT_EQ(Driver::toast(), "You have taken the last of that kind.");
    // Naming a gift is not enough to remove it: with a result of 7, gift 6 stays.
    Receive(MSG_RESP_EMAILGOODS{.result = 7, .mailId = 6});
    EXPECT_NE(player.GetGoodsEmailInfo(6), nullptr);
}

}  // namespace
