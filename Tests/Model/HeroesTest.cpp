/*
 * Checks how the player's heroes and what belongs to them change with the server's answers:
 * recruits, feeding, revival, talents, runes, hallows, building binds and jewels. Each test sends
 * answers into the model, some with refused results, places out of range or counts larger than
 * their content, and then reads the state from the player or the hero. The login supplies heroes 1
 * and 2, and the tests add more under ids of their own. Where time matters, Update moves it on by
 * hand.
 */
#include "App/CmdMgr.h"
#include "App/Globals.h"
#include "Data/Records/Equipment.h"
#include "Data/StaticDB.h"
#include "Model/ModelFixture.h"
#include "Model/Objects/Hero.h"
#include "Model/Player/Heroes.h"
#include "Model/Player/Jewelry.h"
#include "Model/Player/Talents.h"
#include "Net/Messages/Building.h"
#include "Net/Messages/Equipment.h"
#include "Net/Messages/Hero.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Heroes : public ModelTest {
protected:
    // Kind 211 is also the starter's kind, so heroes added without a kind share its quality.
    Hero* add(uint8_t heroId, uint16_t baseId = 211) {
        return player.SetHeroListData({.baseId = baseId, .heroId = heroId});
    }
    // Of the first level.
    static int jewelFor(int slot) {
        // Tries the ids upward and returns the lowest that fits the slot. When none does it
        // throws, which fails the test at once instead of letting it go on with a false id.
        for (int id = 1; id < 1'000'000; ++id) {
            const T_EquipmentProperty* jewel = StaticDB::Instance()->GetEquipmentProperty(id);
            if (jewel && jewel->Equip == slot) return id;
        }
        throw std::runtime_error("no jewel for the slot");
    }

    // The tests keep this pointer through feeding and promotion, so the hero has to be changed in
    // place and not replaced by a new object.
    Hero* starter = player.GetHeroById(1);
};

TEST_F(Heroes, ArriveWithTheLoginAndFromTheWire) {
    ASSERT_EQ(player.GetHeroes().size(), 2u);
    EXPECT_EQ(starter->GetBaseID(), 211);
    EXPECT_EQ(player.GetEmptyHeroGridNum(), 0);

    // Claims two recruits but holds one: experience 30, the unknown kind 9999, id 7, talent 11.
    const uint8_t recruit[] = {28, 0, 0xDF, 0x05, 2, 0, 0, 0, 0, 0, 0,    0,    30, 0,
                               0,  0, 0,    0,    0, 0, 0, 0, 0, 0, 0x0F, 0x27, 7,  11};
    // The message says 28 bytes, which end with the first recruit: the kind 0x270F is 9999, then
    // id 7 and talent 11. The second recruit would lie past the end, so just one is added, and its
    // unknown kind becomes 441.
    NetMessage::Instance()->Dispatch(MessageBuffer(recruit));
    ASSERT_EQ(player.GetHeroes().size(), 3u);
    EXPECT_EQ(player.GetHeroById(7)->GetBaseID(), 441);
    EXPECT_EQ(player.GetHeroById(7)->GetExp(), 30);
    EXPECT_EQ(player.GetHeroById(7)->GetTalentID(), 11);
}

TEST_F(Heroes, FeedingConsumesAndLeadsToPromotion) {
    EXPECT_FALSE(player.HasPromotableHero());
    // Hero 2 is consumed and hero 1 gets the experience that makes a promotion possible; the
    // promotion itself needs its own answer.
    Receive(MSG_RESP_UPGRADEHERO{.consumedCount = 1, .consumedIds = {2}, .exp = 1'000'000, .baseId = 211, .heroId = 1});
    EXPECT_EQ(player.GetHeroById(2), nullptr);
    EXPECT_TRUE(player.HasPromotableHero());
    Receive(MSG_RESP_UPGRADEHEROSTAR{.heroId = 1, .baseId = 212});
    EXPECT_EQ(starter->GetBaseID(), 212);
}

TEST_F(Heroes, TheFallenReviveInTime) {
    // The hall has to stand before the loss is worked out, because its level shortens the revival.
    Receive(MSG_RESP_CREATEBUILD{.baseId = 2, .levelIndex = 0, .buildingId = 900, .x = 57, .y = 31});
    starter->SetLvl(39);
    // The loss is only noted here; the next call turns the noted heroes into waiting ones and sets
    // their time.
    player._recordBattleLostHero(1);
    player.DeadBattleRecordLostHero();
    // 390 x 0.52 = 202.8, so 202 seconds leave 0.8. The 2 after that would lead below zero, and
    // the time must stop at exactly 0.
    EXPECT_FLOAT_EQ(starter->revivalSeconds, 202.8f);  // 390, less the 48% of a hall of level 1
    player.Update(202);
    EXPECT_GT(starter->revivalSeconds, 0);
    player.Update(2);
    EXPECT_EQ(starter->revivalSeconds, 0);
}

TEST_F(Heroes, LevelBandsArePostedOneAtATimeAndOnce) {
    std::vector<std::string> posts;
    NC::AddListener<std::string>(NC::Cmd::HeroLevelStatistics, [&](const std::string& text) { posts.push_back(text); });
    uint8_t heroId = 10;
    // Level 99 is below the first band and isn't posted. 100 and 129 share the band of 100, 130
    // has its own, and 205 falls into that of 200.
    for (const int level : {99, 100, 129, 130, 205}) add(heroId++)->SetLvl(level);
    g_nLoginTime = 0;
    Receive(MSG_RESP_MOSTERAWARDHEROEXP{});
    player.Update(1);
    EXPECT_EQ(posts.size(), 1u);
    // A second answer must not start the posts again. Five more updates, one band each at most,
    // leave three posts in all.
    Receive(MSG_RESP_MOSTERAWARDHEROEXP{});
    for (int i = 0; i < 5; ++i) player.Update(1);
    EXPECT_THAT(posts, ElementsAre("fb_level:100&fb_num_items:2", "fb_level:130&fb_num_items:1",
                                   "fb_level:200&fb_num_items:1"));
}

TEST_F(Heroes, TalentSlotsOutOfRangeAreSkipped) {
    // Slots count from one to ten, so 0, 11 and 255 are passed over and slot 2 lands at index 1.
    for (const uint8_t slot : {0, 2, 11, 255}) Receive(MSG_RESP_REFRESHHEROTALENT2{.talentId = 12, .slot = slot});
    EXPECT_THAT(player.GetTalentState().rolled, ElementsAre(0, 12, 0, 0, 0, 0, 0, 0, 0, 0));
    // A talent that replaced the old one goes to the hero; slot 200 is out of range but doesn't
    // stop that.
    Receive(MSG_RESP_REFRESHHEROTALENT2{.replaced = 1, .heroId = 1, .talentId = 13, .slot = 200});
    EXPECT_EQ(starter->GetTalentID(), 13);
    // 11 and -1 are skipped without ending the list, so slot 2 behind them is still emptied.
    Receive(MSG_RESP_SELL_TALENT{.slots = {11, -1, 2}});
    EXPECT_EQ(player.GetHeroRefreshTalentId()[1], 0);
}

TEST_F(Heroes, TalentMemoryClosesGapsAndHasSevenPlaces) {
    Receive(MSG_RESP_QUERY_HERO_MEMORY_TALENT{.heroId = 1, .unlockedPlaces = 6, .talentIds = {11, 12, 13}});
    // Removing 12 moves 13 up to the second place, and 21 then takes the third.
    Receive(MSG_RESP_DELETE_MEMORY_TALENT{.heroId = 1, .talentId = 12});
    Receive(MSG_RESP_MEMORY_TALENT{.heroId = 1, .talentId = 21});
    EXPECT_THAT(player.GetMemoryTalentInfo(1)->talentIds, ElementsAre(11, 13, 21, 0, 0, 0, 0));
    // Six open places and two more would make eight, but there are seven. None stays locked, and
    // with three talents remembered four are empty.
    for (int i = 0; i < 2; ++i) Receive(MSG_RESP_ADD_MEMORY_LOCK_NUM{.heroId = 1});
    EXPECT_EQ(player.GetLockGridNum(1), 0);
    EXPECT_EQ(player.GetEmptyMemoryGridNum(1), 4);
}

TEST_F(Heroes, RunesGoInAndOutUnlessRefused) {
    // Slot 1 of the message is index 0 of the hero. Mode 1 takes the rune out again, unless the
    // answer carries an error.
    Receive(MSG_RESP_INLAYHEROPOSY{.heroId = 1, .posyId = 1111, .slot = 1});
    Receive(MSG_RESP_INLAYHEROPOSY{.mode = 1, .heroId = 1, .slot = 1, .error = 1});
    EXPECT_EQ(starter->GetPosyIdByIndex(0), 1111);
    Receive(MSG_RESP_INLAYHEROPOSY{.mode = 1, .heroId = 1, .slot = 1});
    EXPECT_FALSE(starter->HasPosys());
}

TEST_F(Heroes, AHallowIsOwnedOnceAndMovesToItsBearers) {
    const T_Hallow& hallow = StaticDB::Instance()->GetHallows().begin()->second;
    const HallowEquipment& level = hallow.Equipments.begin()->second;
    // Unlocked twice, the hallow is still owned once; the list below has a single entry.
    for (int i = 0; i < 2; ++i) Receive(MSG_RESP_HALLOW_UNLOCK{.hallowId = hallow.Id});
    // Hero 1 gets the hallow first, then hero 2. A hallow has one set of bearers at a time, so
    // hero 1 must lose it.
    for (const uint8_t heroId : {1, 2})
        Receive(MSG_RESP_HALLOW_EQUIP{.hallowId = level.Id, .count = 1, .heroIds = {heroId}});
    // The new level has an id of its own, which must replace the old one both in the owned list
    // and on hero 2.
    Receive(MSG_RESP_HALLOW_LEVEL_UP{.hallowId = level.Id});
    EXPECT_THAT(player.GetHallow(), ElementsAre(level.NextId));
    EXPECT_EQ(starter->GetHallowId(), 0);
    EXPECT_EQ(player.GetHeroById(2)->GetHallowId(), level.NextId);
}

TEST_F(Heroes, BoundHeroesOfOneQualityAddUp) {
    const auto tower = static_cast<uint16_t>(player.GetBuildingByBaseId(8)->GetID());
    const Hero* second = add(3);
    const auto bind = [&](uint8_t count) {
        // The list always names 1, 3 and 99, and count says how many to take. With 200 the list
        // itself is the limit, and 99 is no hero of the player.
        Receive(MSG_RESP_BUILDINGBINDHERO{
            .count = 1, .userId = player.GetUserId(), .towers = {{tower, 0, count, {1, 3, 99}}}});
        // Returns a copy, so the first result can still be compared after the second bind has
        // changed the tower.
        return *player.GetBuildingBindHeroLevelInfo(tower);
    };
    const auto both = bind(200);
    ASSERT_EQ(both.size(), 1u);
    EXPECT_EQ(second->GetBindBuildingId(), tower);
    // With one hero bound the experience is half that of two, and hero 3, no longer named, is
    // released from the tower.
    EXPECT_EQ(bind(1).at(0).exp * 2, both[0].exp);
    EXPECT_EQ(second->GetBindBuildingId(), 0);
}

TEST_F(Heroes, WornJewelsStayInStepWithTheHero) {
    const int jewel = jewelFor(2);
    const int better = StaticDB::Instance()->GetEquipmentProperty(jewel)->NextlevelID;
    // A refused answer names a real jewel, yet the hero must stay without one.
    Receive(MSG_RESP_JEWELRY_EQUIP{.result = 1, .heroId = 1, .jewelId = jewel});
    EXPECT_EQ(player.GetHeroJewelry(1), nullptr);
    Receive(MSG_RESP_JEWELRY_EQUIP{.heroId = 1, .jewelId = jewel});
    // Strengthening swaps the old id for the new one in the same place: slot 2, which is index 1.
    // The list of bound jewels must change with it, or it would still name a jewel that nobody
    // wears.
    Receive(MSG_RESP_JEWELRY_STRENGH{.heroId = 1, .oldJewelId = jewel, .newJewelId = better});
    EXPECT_THAT(starter->GetJewelrys(), ElementsAre(0, better, 0, 0));
    EXPECT_THAT(std::vector(player.GetBindJewelryInfoBegin(), player.GetBindJewelryInfoEnd()),
                ElementsAre(BindJewelryInfo{better, 1}));
    EXPECT_EQ(player.GetBindJewelryInfoCount(), 1);
    EXPECT_FALSE(player.GetHeroEquiAdditionAttrb(1).empty());
    // Changing puts the first jewel back into the slot, and the better one leaves the bound list.
    Receive(MSG_RESP_JEWELRY_CHANGE{.heroId = 1, .jewelId = jewel});
    EXPECT_THAT(std::vector(player.GetBindJewelryInfoBegin(), player.GetBindJewelryInfoEnd()),
                ElementsAre(BindJewelryInfo{jewel, 1}));
    // Taking off all jewels has to empty three things together: the hero, the bound list and its
    // count.
    Receive(MSG_RESP_JEWELRY_ALL_UNEQUIP{.heroId = 1});
    EXPECT_FALSE(starter->HasJewelry());
    EXPECT_THAT(std::vector(player.GetBindJewelryInfoBegin(), player.GetBindJewelryInfoEnd()), IsEmpty());
    EXPECT_EQ(player.GetBindJewelryInfoCount(), 0);
}

TEST_F(Heroes, OpponentsJewelsComeInPages) {
    // A page marked as first starts the list anew, the other adds to it. The second page drops the
    // first, and the third makes two heroes, not three.
    for (const uint8_t isFirst : {1, 1, 0})
        Receive(MSG_RESP_HERO_EQUIP{.count = 1, .isFirst = isFirst, .userId = 77, .heroes = {{211, 4}}});
    EXPECT_EQ(player.GetUserBattleHeroJewelryVector(77).size(), 2u);
    // Hero 4 belongs to the opponent, so its jewels must not turn up among the player's own.
    EXPECT_EQ(player.GetHeroJewelry(4), nullptr);
}

TEST_F(Heroes, JewelBagAndForgeTrayKeepTheirLimits) {
    // With a single grid a full stack can't go on in another one, which brings out the limit
    // below.
    player.SetJewelryGridNum(1);
    // A count of 0 takes up no place, so after both answers the bag holds one kind.
    Receive(MSG_RESP_UPDATE_JEWELRY{.jewelId = 5, .count = 0});
    Receive(MSG_RESP_UPDATE_JEWELRY{.jewelId = 6, .count = 998});
    EXPECT_EQ(player.GetJewelryInfoCount(), 1);
    // One more makes 999, which still fits; two would make 1,000.
    EXPECT_TRUE(player.CheckCanInsertJewelry(6, 1));
    EXPECT_FALSE(player.CheckCanInsertJewelry(6, 2));

    MSG_RESP_ONEKEY_FORGED forged{.count = 999};
    std::ranges::fill(forged.jewelIds, 6);
    // Cut to 16 bytes the message has room for two ids, so two are read whatever its count of 999
    // says.
    Receive(forged, 16);
    EXPECT_EQ(player.GetForgeEquipmentCount(), 2);
    // The full message claims 999 as well, but the tray ends up with 12.
    Receive(forged);
    EXPECT_EQ(player.GetForgeEquipmentCount(), 12);
    // The tray's places run from 0 to 11, so -1 and 12 remove nothing and only place 0 takes one
    // away.
    for (const int place : {-1, 12, 0}) Receive(MSG_REP_JEWELRY_OPERATE{.operation = 1, .place = place});
    EXPECT_EQ(player.GetForgeEquipmentCount(), 11);
}

}  // namespace
