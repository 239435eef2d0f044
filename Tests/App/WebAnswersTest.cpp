/*
 * Feeds short XML and JSON answers to the web readers and compares the records they return.
 * Readers of timed offers also fill a WebOfferState that the caller passes in, holding whether the
 * offer is open and its period. The samples mix valid entries with incomplete ones to pin down
 * what is kept, skipped or left at its default.
 */
#include "App/WebAnswers.h"

#include <gmock/gmock.h>
#include <tinyxml.h>

#include "App/Json.h"

namespace {

constexpr int kNewYear2020 = 1'577'836'800;

// The document is returned by value and lives until the end of the calling expression, so the
// pointer from RootElement() must be used within that expression.
TiXmlDocument Xml(const char* text) {
    TiXmlDocument document;
    document.Parse(text);
    return document;
}

TEST(WebAnswers, ActivityTimesAreShiftedToGmt) {
    WebOfferState period;
    const auto activities = ReadActivities(Xml(R"(<r><isOpen>1</isOpen><timezone>8</timezone>
        <skew_timezone>-3</skew_timezone><starttime>2020-1-1</starttime><ActivityReport><array/><other/>
        <array><TaskID>4</TaskID><Url>a?b&amp;amp;c</Url><starttime>2020-1-1 5:00:00</starttime></array>
        </ActivityReport></r>)")
                                               .RootElement(),
                                           period);

    EXPECT_TRUE(period.open);
    // The period keeps its time as written, without a shift; an end time missing from the answer
    // reads as -1.
    EXPECT_EQ(period.startTime, kNewYear2020);
    EXPECT_EQ(period.endTime, -1);
    // The empty array still counts as an activity, while the element with another name is skipped.
    // Key is the position among the arrays, hence 1 for the second.
    ASSERT_EQ(activities.size(), 2u);
    EXPECT_EQ(activities[1].Key, 1);
    EXPECT_EQ(activities[1].TaskID, 4);
    // The XML parser turns "&amp;amp;" into "&amp;", and the reader decodes that once more.
    EXPECT_EQ(activities[1].Url, "a?b&c");
    // The two zones add up to 8 - 3 = 5 hours, so 5:00 becomes midnight GMT.
    EXPECT_EQ(activities[1].StartTime, kNewYear2020);
}

TEST(WebAnswers, ExtendedActivitiesHaveTextsIconsAndButtons) {
    const auto activities = ReadExtendedActivities(Xml(R"(<r><Timezone>1</Timezone><ActivityReport><array>
        <EndTime>2020-1-1 1:00:00</EndTime><ActivityDetail>
          <array><Type>1</Type><DetailContent>1:2:3</DetailContent></array>
          <array><Type>2</Type><DetailContent>7:8:9:0,,1:2</DetailContent></array></ActivityDetail>
        <ActivityButton><array><ButtonNameId>12</ButtonNameId></array></ActivityButton>
        </array></ActivityReport></r>)")
                                                       .RootElement());

    const T_ActivityInfoEx& activity = activities.at(0);
    // Zone 1 takes one hour off 1:00.
    EXPECT_EQ(activity.EndTime, kNewYear2020);
    EXPECT_EQ(activity.Contents.at(0).DetailContent, "1:2:3");
    // Type 2 content is a list of icons of three numbers each. The fourth number of "7:8:9:0" is
    // ignored, and the empty entry and "1:2" are dropped.
    EXPECT_THAT(activity.Contents.at(1).Icons, testing::ElementsAre(testing::FieldsAre(7, 8, 9)));
    EXPECT_EQ(activity.Buttons.at(0).ButtonNameId, 12);
}

TEST(WebAnswers, AProductIsReadUpToItsFirstMissingKey) {
    Json::Value product = *ParseJson(R"({"pc_id":"7","pc_name":"Pouch","pc_point":"230","pc_free_point":20,
        "pc_flag":"1","pcc_price_usd":"1.5","pcc_price_rmb":"12","pcc_price_cfg":"EUR:1.25|GBP|A:1:2"})");
    // Only "EUR:1.25" is a pair of currency and price; "GBP" and "A:1:2" are left out.
    const std::map<std::string, float> prices{{"EUR", 1.25f}};
    EXPECT_THAT(_initShopItem(product), testing::FieldsAre(7, "Pouch", 230, 1, 20, 1.5f, prices));

    product.removeMember("pc_flag");
    // The flag is read before the prices, so without it they stay at zero and empty, while the
    // free points, read earlier, are kept.
    EXPECT_THAT(_initShopItem(product), testing::FieldsAre(7, "Pouch", 230, 0, 20, 0, testing::IsEmpty()));
    product.removeMember("pc_name");
    // Without a name the product is given up altogether, which callers can tell by the id 0.
    EXPECT_EQ(_initShopItem(product).Id, 0);
    EXPECT_EQ(_initShopItem("no object").Id, 0);
}

TEST(WebAnswers, TheRegionalEditionPricesInItsOwnCurrency) {
    const Json::Value product = *ParseJson(R"({"pc_id":"7","pc_name":"Pouch","pc_point":"230","pc_free_point":20,
        "pc_flag":"1","pcc_price_usd":"1.5","pcc_price_rmb":"12"})");
    Settings().halvexEdition = true;
    // The price comes from pcc_price_rmb here; outside this edition the same product would cost
    // 1.5.
    EXPECT_EQ(_initShopItem(product).Price, 12);
    Settings().halvexEdition = false;
}

TEST(WebAnswers, GiftBagsAreOfferedOnlyWhileOpen) {
    Json::Value answer = *ParseJson(R"({"IsOpen":0,"skew_timezone":"2","StartTime":"2020-1-1 2:00:00","Giftbag":[
        {"pc_id":"5","Config":"1:100:2,5:3","pc_config":{"pc_id":"9","pc_name":"Chest"}}]})");
    WebOfferState period;
    EXPECT_TRUE(ReadGiftBags(answer, period).empty());
    // A closed offer yields no bags but still counts as answered.
    EXPECT_TRUE(period.answered);

    answer["IsOpen"] = 1;
    const T_GiftBagInfo bag = ReadGiftBags(answer, period).at(0);
    // The start time is stored as written, 2:00, and ToGmt takes off the two hours of the zone.
    EXPECT_EQ(period.ToGmt(period.startTime), kNewYear2020);
    // The product is read from the nested pc_config, so its id is 9 and not the bag's own 5.
    EXPECT_EQ(bag.Product.Id, 9);
    // "5:3" lacks its third number and is dropped.
    EXPECT_THAT(bag.Items, testing::ElementsAre(testing::FieldsAre(1, 100, 2)));
}

TEST(WebAnswers, APromotionWithAnErrorCarriesNothing) {
    T_AppPromotionInfo promotion;
    ReadAppPromotion(*ParseJson(R"({"error":3,"result":{"points":"5"}})"), promotion);
    // The error code becomes the state, and the points in the same answer are not read.
    EXPECT_EQ(std::pair(promotion.state, promotion.points), std::pair(3, 0));
    ReadAppPromotion(*ParseJson(R"({"error":0,"result":{"points":"5"}})"), promotion);
    EXPECT_EQ(std::pair(promotion.state, promotion.points), std::pair(0, 5));
}

}  // namespace
