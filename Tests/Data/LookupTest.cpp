// The tables' own rules: list attributes, duplicates, defaults and look-ups.
#include "Data/CPublic.h"
#include "Data/StaticDB_ST.h"
#include "Data/StaticTables.h"
#include "Fixture.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;
using Type = E_StaticDB_DBType;
using Lookup = DataTest;

TEST(ShortValues, SkipWhatIsNoNumberAndEndAtAnEmptyPiece) {
    // A piece that is no number is skipped and reading goes on, but an empty piece ends it, so
    // "5,,6" gives 5 alone. Values wrap to 16 bits: 70000 - 65536 = 4464.
    const std::pair<const char*, std::vector<int16_t>> cases[] = {
        {"12,-3,4", {12, -3, 4}}, {"12,x,4", {12, 4}}, {"5,,6", {5}}, {",1", {}}, {"", {}},
        {"+7,-8,", {7, -8}},      {"70000", {4464}}};
    for (const auto& [text, expected] : cases) {
        std::vector<int16_t> values;
        CPublic::GetShortValue(values, text);
        EXPECT_EQ(values, expected) << text;
    }
}

TEST_F(Lookup, Buildings) {
    Table("Building.xml", R"(
        <b Id='1' Detonate='4' Condition='2:{9,9,9};2:{1,2,3}{4,5,6};3:{1,2'>
          <l Lvl='7' War_Type='2' AOE_Type='3' Defense_Numerical='-2.9' Number_Of_Buildings='5,3;5,4' Upgrade_Condition='1,2;3'/>
          <l/></b>
        <b Id='1'><l Number_Of_Buildings='5,9'/></b>)",
          "Thread1='10' Thread3='30'");
    const T_BuildInfo* building = db.GetBuildInfo(1);
    // The second entry for 2 replaces the first, and the unclosed entry for 3 is dropped. Each
    // triple is held with its last number in front, so {1,2,3} reads 3, 1, 2.
    EXPECT_THAT(building->Condition, ElementsAre(Pair(2, ElementsAre(FieldsAre(3, 1, 2), FieldsAre(6, 4, 5)))));
    // Of two buildings with the same Id the first is kept, and the look-up by limit must point to
    // that one.
    EXPECT_EQ(db.GetLimitBuildInfo(), building) << "never the discarded duplicate";

    const T_BuildLvlInfo* level = db.GetBuildLvlInfo(1, 1);
    // War_Type 2 and AOE_Type 3 are joined as digits, 2 x 10 + 3. Below, -2.9 loses its fraction,
    // the later of two limits for building 5 wins, and the lone 3 is dropped for want of a
    // partner.
    EXPECT_EQ(level->AttackKind, 23);
    EXPECT_EQ(level->Defense_Numerical, -2);
    EXPECT_THAT(level->Number_Of_Buildings, ElementsAre(Pair(5, 4)));
    EXPECT_THAT(level->Upgrade_Condition, ElementsAre(FieldsAre(1, 2)));
    EXPECT_EQ(db.GetBuildLvlInfo(1, 2)->Detonate, 4);
    // Levels go by position from 1, not by the Lvl attribute, so asking for 7 finds nothing. The
    // bare second row is level 2 and takes Detonate from its building.
    for (const int absent : {0, 3, 7}) EXPECT_EQ(db.GetBuildLvlInfo(1, absent), nullptr);
    EXPECT_EQ(db.GetAddQueueCredit(1), 30);
    // A queue without a price gets a huge one, since 0 would read as free.
    EXPECT_EQ(db.GetAddQueueCredit(2), 9999999);
}

TEST_F(Lookup, SoldiersSpellsAndSkills) {
    Table("Soldier.xml", "<s Id='1' Space='2' NeedLvl='3,4'><l HP='9'/></s><s Id='1' Space='5'/>");
    Table("Magic.xml",
          "<m SkillID='3' BuildLevel='1'/><m SkillID='3' BuildLevel='2' Display='1,,12'><l/><l Assault='0.25'/></m>");
    Table("Skill.xml", R"(<s Id='11' Mark='7' Lvl='1' BufferType='1,2,3,4,5' BufferValue='1,,3'/>
        <s Id='10' Mark='7' Lvl='1' BufferType='1,2,3' BufferValue='-8' DispelEffect='1,3,20'/><s Id='10'/>)",
          "BufferAppend='102'");
    // The first of two soldiers with the same Id is kept. For spells it is the second row's
    // Display that is found.
    EXPECT_EQ(db.GetSoldierInfo(1)->Space, 2);
    EXPECT_THAT(db.GetSoldierInfo(1)->NeedLvl, ElementsAre(FieldsAre(3, 4)));
    // Here an empty piece counts as 0 and keeps its place, unlike in GetShortValue.
    EXPECT_THAT(db.GetMagicInfo(3)->Display, ElementsAre(1, 0, 12));
    // Index counts from 0 while the level asked for counts from 1.
    EXPECT_EQ(db.GetMagicLvlInfo(3, 2)->Index, 1);
    EXPECT_EQ(db.GetMagicLvlInfo(3, 2)->Assault, 0.25f);

    const T_SkillInfo* skill = db.GetSkillInfo(7, 1);
    // Skills 10 and 11 share Mark 7 and Lvl 1; 10 answers although 11 comes first in the table.
    EXPECT_EQ(skill->Id, 10);
    // A single value is repeated for each buffer type that the skill has: three types fill three
    // places and the fourth stays 0. Skill 11 has five types but just four places, and its "1,,3"
    // ends at the empty piece, so 1 fills them all.
    EXPECT_THAT(skill->BufferValue, ElementsAre(-8, -8, -8, 0));
    // Each number n sets bit n - 1: 1 gives 1 and 3 gives 4, together 5. The 20 falls outside the
    // range and is ignored.
    EXPECT_EQ(skill->DispelEffect, 5);
    EXPECT_THAT(db.GetSkillInfo(11)->BufferValue, ElementsAre(1, 1, 1, 1));
    // The attribute is read digit by digit from position 0, so position 2 of "102" is 2. A
    // position past the end gives 0.
    EXPECT_EQ(db.GetBufferAppend(2), 2);
    EXPECT_EQ(db.GetBufferAppend(3), 0);
    EXPECT_EQ(db.GetBufferAppend(200), 0);
}

TEST_F(Lookup, HeroDefaultsAndTheHandbook) {
    Table("Global.xml", "<v Key='hero_rainbow' Value='9'/>");
    Table(
        "Hero.xml",
        R"(<h Id='101' NextID='102' NameID='5' Hero_History='77' Rainbow='1' DiamondGet='2' UnFight='-3' powerful='0,4'/>
        <h Id='102' NextID='103' NameID='5' UnFight='2'/><h Id='103' MaxLvl='30'/><h Id='10103'/>)");
    const T_HeroInfo& hero = *db.GetHeroInfo(101);
    // Speeds, rage gain and sound have their own defaults when the attribute is absent. UnFight
    // needs a positive number: -3 is false, and the 2 of hero 102 is true.
    EXPECT_THAT(std::tie(hero.Attack_Speed, hero.Move_Speed, hero.MP_gain, hero.Attack_Sound, hero.UnFight),
                FieldsAre(1000, 1000, 100, -1, false));
    EXPECT_TRUE(db.GetHeroInfo(102)->UnFight);
    // Zeros are dropped from this list.
    EXPECT_THAT(hero.powerful, ElementsAre(4));
    EXPECT_THAT(*db.GetHeroIDsByName(5), ElementsAre(101, 102));
    EXPECT_EQ(db.GetHeroSettings().hero_rainbow, 9);

    // NextID links 101, 102 and 103 into one line, which any of its heroes can find. The maximum
    // level comes from the last hero and the flags from the first; DiamondGet='2' is not taken as
    // true.
    const T_HeromapInfo& line = *db.GetHeromapInfoByHeroId(102);
    EXPECT_THAT(std::tie(line.FirstId, line.LastId, line.MaxLvl, line.Rainbow, line.DiamondGet),
                FieldsAre(101, 103, 30, true, false));
    EXPECT_EQ(db.GetHeromapInfoRBegin()->Hero_History, 77) << "the awakened form shares the story";
    db.SetHeromapInfo(103, 2, 0, 0, 0);
    // The reference taken earlier sees the change, so SetHeromapInfo alters the record in place
    // and for the whole line.
    EXPECT_TRUE(line.DiamondGet && !line.Rainbow);
}

TEST_F(Lookup, HeroExperience) {
    Table("Hero.xml", "<h Id='1' MaxLvl='2'/><h Id='2' MaxLvl='9' Quality='1'/><h Id='3' Quality='3'/>");
    Table("HeroLevels.xml", "<List3 Exp='300'/><List0 Exp='100'/><List1 Exp='0'/><List4 Exp='400'/>", "Num='4'");
    Table("HeroSkillLevels.xml", "<l Exp='11'/><l Exp='30'/><l Exp='0'/>", "Quality_Blue='1.5' Quality_Purple='2'");
    // Hero 1 has experience for more but stops at its own MaxLvl of 2.
    EXPECT_EQ(db.GetHeroLevel(1, 1000), 2);
    // Rows are ordered by the number in their name, and those without experience are passed over,
    // which leaves 100 and 300 and so three levels. Num='4' admits List0 to List3, so List4 has no
    // part in it.
    EXPECT_EQ(db.GetHeroLevel(2, 1000), 3);
    EXPECT_EQ(db.GetHeroLevel(2, 99), 1);
    // Hero 4 is not in the table, so its level is 0 and not 1.
    EXPECT_EQ(db.GetHeroLevel(4, 99), 0);
    EXPECT_EQ(db.GetHeroUpgradeExp(1, 1), 100);
    EXPECT_EQ(db.GetHeroUpgradeExp(1, 3), 0);
    // Quality 1 scales the table by 1.5 and drops the fraction: 11 becomes 16 and 30 becomes 45.
    // These are totals, not steps, so level 3 needs 45, and 44 is still level 2.
    EXPECT_EQ(db.GetHeroSkillUpgradeExp(2, 1), 16);
    EXPECT_EQ(db.GetHeroSkillLevel(2, 44), 2);
    EXPECT_EQ(db.GetHeroSkillLevel(2, 9999), 3);
    // Quality 3 has no factor in the table, so this hero stays at level 1 and needs no experience.
    EXPECT_EQ(db.GetHeroSkillLevel(3, 9999), 1);
    EXPECT_EQ(db.GetHeroMaxSkillExp(2), 45);
    EXPECT_EQ(db.GetHeroMaxSkillExp(3), 0);
}

TEST_F(Lookup, HeroGrowth) {
    Load(Type::HeroAwake, "HeroAwake.xml",
         "<a Id='9' NextId='10009' ItemNeed='1,2,3' HeroNeed='7' OtherNeed='1,500'/>");
    const T_HeroAwakeInfo& awakening = *db.GetHeroAwarkInfo(9);
    // A need must be a pair. Three numbers or one alone leave the id at 0, and the hero count then
    // keeps its default of 1, while "1,500" yields the amount 500.
    EXPECT_THAT(
        std::tie(awakening.ItemNeedId, awakening.HeroNeedId, awakening.HeroNeedCount, awakening.OtherNeedAmount),
        FieldsAre(0, 0, 1, 500));
    EXPECT_EQ(db.GetBeforeHeroAwarkID(10009), 9);
    EXPECT_EQ(db.GetBeforeHeroAwarkID(9), -1);

    Table("Talent.xml",
          "<List Id='1' Mark='4'/><List Id='1' Mark='4'/><List Id='2' Mark='4'/><LevelUp Id='1' NextId='2'/><Other "
          "Id='3' Mark='4'/>");
    // The repeated Id counts once and the Other element not at all, which leaves two levels for
    // Mark 4.
    EXPECT_EQ(db.GetTalentMaxLvl(4), 2);
    EXPECT_EQ(db.GetTalentUpgradeInfo(1)->NextId, 2);

    Load(Type::HonorLottery, "HeroHonorLottery.xml", "<d Number='1' Honor='50'/>");
    // The number is narrowed to a byte, so 257 finds the row for 1.
    EXPECT_EQ(db.GetHeroDrawHonor(257), 50);
    EXPECT_EQ(db.GetHeroDrawHonor(2), -1);

    Load(Type::ShrineLevel, "ShrineLevel.xml", "<l Lv='0' Fight='1'/><l Lv='2' Fight='3'/>");
    // A level outside the table is moved to the nearest end, so -5 reads level 0 and 99 reads
    // level 2. The gap at level 1 gives 0.
    for (const auto& [level, fight] : {std::pair{-5, 1}, {1, 0}, {99, 3}}) EXPECT_EQ(db.GetShrineFight(level), fight);

    db.SetBuildingTotem(1, 70000);
    EXPECT_EQ(db.GetBuildingTotem(1), 4464);
    EXPECT_EQ(db.GetHeroBindBuildingExp(3, 10), 100);
    EXPECT_EQ(db.GetHeroBindBuildingExp(12, 0), 3728);
}

TEST_F(Lookup, TowerBindings) {
    Table("BuildingBindHero.xml",
          "<g Type1='1' Type2='2'><l Exp='10'/><l Exp='50'/><l Exp='50'/></g><g Type1='1' Type2='2'><l Exp='7'/></g>");
    // The first of the two groups decides here: its first level needs 10, whereas the second group
    // would already grant one at 7.
    EXPECT_EQ(db.GetBuildingBindHeroLevelInfo(1, 2, 9), nullptr);
    // Two levels need the same 50, and the lower one is returned.
    EXPECT_EQ(db.GetBuildingBindHeroLevelInfo(1, 2, 60)->Level, 2);
    EXPECT_EQ(db.GetBuildingBindHeroLevelInfoNext(1, 2, 0)->Exp, 10);
    // There is nothing above level 3, so the top level itself comes back and not null.
    EXPECT_EQ(db.GetBuildingBindHeroLevelInfoNext(1, 2, 3)->Level, 3);
    EXPECT_EQ(db.GetBuildingBindHeroLevelInfoByLevel(1, 2, 1)->Exp, 7) << "here the last group decides";
}

TEST_F(Lookup, ItemsJewelsAndRunes) {
    Texts("<t Id='60202' Txt='HP'/><t Id='34573' Txt='Crit'/><t Id='8' Txt='A rune'/>");
    Load(Type::Item, "ZTitem.xml",
         R"(<g TypeId='3'><i Id='1' Icon='r' TextId='8'/><i Id='1' Icon='late'/><i Id='2' ItemType='70000'/></g>
        <g TypeId='6'><i Id='3'/></g><g TypeId='8'><i Id='4'/></g>)");
    Load(Type::JewelryProperties, "JewelryProperties.xml",
         "<j JewelryID='1'/><j JewelryID='9' Icon='j' HP='0' Hit_DMG='4'/>");
    EXPECT_EQ(db.GetItems().size(), 3);
    EXPECT_EQ(db.GetItemDBInfo(1)->ItemType, -1);
    // The type wraps to 16 bits, and the item above, which names no type, gets -1.
    EXPECT_EQ(db.GetItemDBInfo(2)->ItemType, 4464);
    // The first row for item 1 wins over the later one, and jewel 1 does not replace the item
    // either: it keeps its icon and text.
    EXPECT_EQ(db.GetItemDBInfo(1)->GetIcon(), "icon/Posy/r.png");
    EXPECT_EQ(db.GetItemDBInfo(1)->GetText(), "A rune");
    EXPECT_EQ(db.GetItemDBInfo(9)->GetIcon(), "icon/equip/j.png");
    // A jewel's text is built from the attributes that its row names, one to a line. HP='0' is
    // therefore shown, while attributes that are absent are not.
    EXPECT_EQ(db.GetItemDBInfo(9)->GetText(), "HP+0\nCrit+4");

    Table("Equipment.xml", "<g Position='4' Icon='6'><l Id='0'/><l Id='5'/></g><g><l Id='5'/><l Id='6'/></g>");
    // Id 0 is not stored. Id 5 occurs in both groups, and the first one supplies its icon and
    // position.
    EXPECT_EQ(db.GetEquipmentLvlInfo(0), nullptr);
    EXPECT_EQ(db.GetEquipmentLvlInfo(5)->Icon, 6);
    EXPECT_EQ(db.GetEquipmentLvlInfo(5)->Group->Position, 4);
    EXPECT_EQ(db.GetEquipmentLvlInfo(6)->GroupNumber, 2);
    EXPECT_EQ(db.GetMaxForgeWorkerIndex(), -1);

    Load(Type::Hallow, "Hallow.xml", "<h Id='2'><l Id='21'/><l Id='22' SkillId='12,0,7'/></h>");
    // A zero keeps its place in this list, unlike in a hero's powerful list.
    EXPECT_THAT(db.GetHallowEqptInfo(22)->SkillId, ElementsAre(12, 0, 7));
    EXPECT_EQ(db.GetHallowEqptInfo(22)->Level, 2);
    EXPECT_EQ(db.GetHallowEqptInfo(22)->Hallow, db.GetHallowInfoByID(2));
}

TEST_F(Lookup, Dungeons) {
    Texts("<t Id='1' Txt='Cave'/><t Id='34374' Txt='Expert'/><t Id='34531' Txt='Master'/>");
    Table("Dungen.xml", R"(<g KindID='1' Group='1' NameID='1'><d ID='0' TextID='1' Type='1'/>
        <d ID='2' TextID='1' Type='7' LimitID='1,2;0,1;3;4,1,1;1,3'/></g>)",
          "Cash='77'");
    EXPECT_EQ(db.GetDungenInfo(0)->GetName(), "Cave");
    EXPECT_EQ(db.GetDungenInfo(2)->GetName(), "(Master) Cave");
    EXPECT_EQ(db.GetDungenGroup(1)->GetName(), "(Expert) Cave");
    // Entries need exactly two numbers and a key other than 0, so four of the pieces are no
    // obstacle to the rest; of the two for key 1 the later wins, giving 3.
    EXPECT_THAT(db.GetDungenInfo(2)->LimitID, ElementsAre(Pair(1, 3)));
    EXPECT_EQ(db.GetDungensSum(1), 1);

    // Until the cost table is loaded, the Cash attribute of the dungeon table sets the price.
    EXPECT_EQ(db.getDungenCost(0), 77);
    Load(Type::DungenCost, "Dungen_cost.xml",
         "<c minnum='2' maxnum='3' cost='10'/><c minnum='4' maxnum='-1' cost='20'/>");
    // The argument is the number already made, and the price is for the next: after 2 the third
    // costs 10, after 3 the fourth costs 20. Counts below the first band use that band, and maxnum
    // -1 has no upper end. INT_MAX checks that adding one does not overflow.
    for (const auto& [made, price] : {std::pair{-7, 10}, {0, 10}, {2, 10}, {3, 20}, {INT_MAX, 20}})
        EXPECT_EQ(db.getDungenCost(made), price);

    Load(Type::DefensiveBattle, "DefensiveBattle.xml",
         "<g KindID='1'><l Level='1' BeginID='1' EndID='5' LevelName='abcdefgh'/></g>");
    // The name is cut to five characters. Battle ids run from BeginID to EndID with both ends
    // included, so 5 is found and 6 is not.
    EXPECT_EQ(db.GetDefensiveBattleInfoByBattleID(5)->LevelName, "abcde");
    EXPECT_EQ(db.GetDefensiveBattleInfoByBattleID(6), nullptr);

    // The scale grows with the second level's lead over the first: four above gives 2, equal gives
    // 1, and five below leaves 0.05.
    for (const auto& [level, scale] : {std::pair{14, 2.0f}, {12, 1.5f}, {10, 1.0f}, {7, 0.25f}, {5, 0.05f}})
        EXPECT_EQ(db.GetPlunderSacle(10, level), scale);
}

TEST_F(Lookup, TeamModesAndTextsThatDoNotFitTheirArguments) {
    Texts("<t Id='1' Txt='Stage %d'/><t Id='2' Txt='%s %n'/>");
    Load(Type::TeamDungeon, "TeamDungeon.xml",
         "<g KindID='2'><s ID='23' NameID='1' Need='1,5;2,6' AttackPos='3,1'/><s ID='24' NameID='2'/></g>");
    const T_TeamDungeonInfo& stage = *db.GetTeamDungeonGroupInfo(2)->Stages[0];
    EXPECT_THAT(std::tie(stage.GroupIndex, stage.Need1, stage.Need2First, stage.Need2Second), FieldsAre(1, 5, 6, 0));
    EXPECT_EQ(stage.GetName(), "Stage 3");
    // The name's placeholders do not suit a number, so the text is returned unformatted;
    // formatting it would make %s read the number as a pointer.
    EXPECT_EQ(db.GetTeamDungeonInfo(24)->GetName(), "%s %n");

    Table("TeamDefend.xml", "<g KindID='2'><b Id='9'><l Lv='1' Need='3,30;1,10;2;7,1'/></b></g>");
    // Needs are sorted by their first number, whatever their order in the text: 1 gives 10 and 3
    // gives 30. The incomplete 2 leaves 0, and the unknown 7 is ignored.
    EXPECT_THAT(*db.GetTeamDefendBuildingLvlUp(9, 1), FieldsAre(1, 10, 0, 30));
    EXPECT_EQ(db.GetTeamDefendBuildingLvlUp(9, 2), nullptr);
}

TEST_F(Lookup, Competitions) {
    const std::string rewards = "<g Type='0'><r Ranking='1' Reward='9'/><r Ranking='10' Reward='4'/></g>";
    Table("RacingReward.xml", rewards + "<g Type='1'><r Ranking='3' Number='1' MaxNumber='2'/></g>");
    // The ranking rows are the same in both versions, so it is the Type 1 group that makes the
    // whole table fail to load.
    EXPECT_FALSE(db._initData(Type::RacingReward));
    Table("RacingReward.xml", rewards + "<g Type='1'><r Ranking='3'/><r Ranking='5' Number='1'/><r Ranking='8'/></g>");
    // A row covers the ranks after the previous row up to its own, so rank 2 gets the reward
    // listed for 10. Past the last row the reward is 0.
    EXPECT_EQ(db.GetRacingAwardValue(2), 4);
    EXPECT_EQ(db.GetRacingAwardValue(11), 0);
    EXPECT_EQ(db.GetRacingRewards().size(), 2);
    EXPECT_EQ(db.GetCloseRacingRefreshRankId(), 3);

    Load(Type::Best3, "BestOfThree.xml",
         R"(<Config BattleTime='300'/><Level Id='1' MaxScore='200'/><Level Id='0' MaxScore='100'>
        <r HighRank='2' LowRank='10' Credit='300'/><r HighRank='11' Credit='100'/></Level>)");
    // The time is held in a byte: 300 - 256 = 44. The credit of 300 further down is not narrowed.
    EXPECT_EQ(db.GetBest3Settings().BattleTime, 44);
    // MaxScore itself belongs to the next level, so 99 is level 0 and 100 is level 1, whatever the
    // order of the rows. A score above every limit falls back to 0.
    for (const auto& [score, level] : {std::pair{99, 0}, {100, 1}, {5000, 0}})
        EXPECT_EQ(db.GetBest3Level(score), level);
    // Rank 1 lies before the first band and earns nothing. A band without LowRank has no lower
    // end, so 999 still earns 100.
    for (const auto& [rank, gems] : {std::pair{1, 0}, {10, 300}, {999, 100}})
        EXPECT_EQ(db.GetBest3CreditReward(0, rank), gems);
}

TEST_F(Lookup, Guilds) {
    Table(
        "Corps.xml",
        R"(<g KindID='1'><b ID='1' GroupID='1' Level='1'/><b ID='2' GroupID='2' Level='2'/><b ID='3' GroupID='1' Level='2'/></g>
        <g KindID='2'><j ID='1' DonateMoney='500'/><j ID='2' DonateMoney='100'/><j ID='3' DonateMoney='100'/><j ID='4'/></g>)");
    // The next level is sought within the same GroupID, so buff 2 is passed over although it too
    // has level 2.
    EXPECT_EQ(db.GetBuffInfoNextLvl(1)->ID, 3);
    EXPECT_EQ(db.GetBuffInfoNextLvl(3), nullptr);
    // The donation picks the highest threshold that it reaches, and the first of two equal ones. A
    // job without a threshold is never given for a donation of 0.
    EXPECT_EQ(db.GetConsortiaJob(250)->ID, 2);
    EXPECT_EQ(db.GetConsortiaJob(0), nullptr);

    Load(Type::ConsortiaFlame, "ConsortiaFlame.xml", "<reward id='1' percent='80'/><reward id='2' percent='0'/>");
    // A score of 0 earns no reward, even though reward 2 asks for 0 percent.
    for (const auto& [score, id] : {std::pair{0, 0}, {60, 2}, {80, 1}}) EXPECT_EQ(db.GetFlameRewardIndex(score), id);

    Load(Type::CaravanLevel, "caravan_level.xml",
         "<l caravan_level='1' common_slot='2'/><l caravan_level='2' common_slot='2'/><l caravan_level='3' "
         "common_slot='3'/>");
    EXPECT_EQ(db.GetSlotUnlockLevel(0, 2), 1);
    EXPECT_EQ(db.GetSlotUnlockLevel(3, 2), 0);
    // Level 2 has as many slots as level 1, so the next level that opens one is 3.
    EXPECT_EQ(db.GetSlotUnlockNextCaravanLevel(0, 1), 3);
    EXPECT_EQ(db.GetSlotUnlockNextCaravanLevel(0, 3), 0);
}

TEST_F(Lookup, Territory) {
    Load(Type::FortifiedConfig, "Judian_config.xml",
         "<g><s id='2' start_day='9'/></g><g KindID='0'><s id='1' start_day='3'/></g><g KindID='2'><r debuff='20' "
         "debuff_max='5000'/></g>");
    Load(Type::FortifiedBoss, "Judian_boss.xml", "<b id='4' HP='70' ImageIcon='x'/><b id='2'/>");
    EXPECT_THAT(db.GetFortifiedSettings(), FieldsAre(3, 6, 2, 4));
    // 20 for each of 200 makes 4000, read in hundredths of a percent as 40. For 1000 the product
    // of 20000 is held at debuff_max, which gives 50.
    EXPECT_EQ(db.GetJuDianDeBuff(200), 40);
    EXPECT_EQ(db.GetJuDianDeBuff(1000), 50);
    // A boss without HP takes it from the row before. The icon is not handed down in this way.
    EXPECT_EQ(db.GetFortifiedBossInfo(2)->HP, 70);
    EXPECT_EQ(db.GetFortifiedBossInfo(2)->ImageIcon, "");

    Texts("<t Id='1' Txt='+%s%%'/><t Id='2' Txt='+%d'/>");
    // The number grows with the level and counts in hundredths of a percent: 150 x 2 = 300, shown
    // as 3.0. Type 103 is a plain amount, so 200 x 3 appears as 600.
    EXPECT_EQ((T_FortBuffInfo{.BuffNum = 150, .name = 1}.GetName(2)), "+3.0%");
    EXPECT_EQ((T_FortBuffInfo{.BuffNum = 200, .dis = 1}.GetDisc(3)), "+6%");
    EXPECT_EQ((T_FortBuffInfo{.BuffType = 103, .BuffNum = 200, .name = 2}.GetName(3)), "+600");

    Table("prize.xml", "<p type='2' times='5' Cost_num='50'/><p type='2' times='1' Cost_num='10'/>");
    EXPECT_EQ(db.GetResPriceMeta(2, 1)->Cost_num, 10);
    // Purchases beyond the last row keep its price, here that of the fifth.
    EXPECT_EQ(db.GetResPriceMeta(2, 9)->Cost_num, 50);
    EXPECT_EQ(db.GetResPriceMeta(3, 1), nullptr);
    EXPECT_EQ(db.GetJvdianResMaxBuyTimes(2), 5);
}

TEST_F(Lookup, RewardsAndTitles) {
    Table("Daily.xml", "<d ID='1'/><d ID='2' Comment='1'/><d ID='3'/>");
    // After the last day the list starts again from the first.
    EXPECT_EQ(db.GetNextDailyRewardInfo(3)->ID, 1);
    EXPECT_EQ(db.GetDailyRewardInfo(0), nullptr);
    // Notices are the rewards with a Comment, numbered from 0 among themselves.
    EXPECT_EQ(db.GetNoticeRewardInfo(0)->ID, 2);

    Table("vip_lv.xml", "<l id='0' gems='0'/><l id='1' gems='100'/><l id='2' gems='500'/>");
    // The level is the highest whose price has been paid; a negative sum still gives level 0, and
    // a large one the last.
    for (const auto& [paid, level] : {std::pair{-5, 0}, {99, 0}, {100, 1}, {10000, 2}})
        EXPECT_EQ(db.GetVipLevelByRMB(paid), level);

    Table("Rank.xml", "<r Might='0'/><r Might='1000'/><r Might='5000'/>");
    for (const auto& [power, index] : {std::pair{-1, 0}, {999, 0}, {1000, 1}, {9999, 2}})
        EXPECT_EQ(db.GetNobilityInfoByBattlePower(power)->Index, index);

    Load(Type::WaterShopLevel, "Watershop_lv.xml", "<l id='5'/><l/><l id='20'/>");
    // The row without an id does not count as a level to unlock.
    EXPECT_EQ(db.GetNextUnlockCrystalShopLevel(5), 20);
    EXPECT_EQ(db.GetNextUnlockCrystalShopLevel(20), -1);
}

TEST_F(Lookup, Bounties) {
    Load(Type::BountyTask, "ExtPowerDetailTask.xml",
         "<g MakeId='101'><t TaskId='1' Gold='a%1,2' Version='7'/><t TaskId='1' Version='1000'/></g>");
    Load(Type::BountyComplete, "ExtPowerTaskComplete.xml", "<g RewardNum='3'><t TaskId='2' ItemID='300'/></g>");
    Load(Type::BountyCost, "QuestCashCost.xml",
         "<g TypeId='1' MaxNum='4'><p UseTimes='1' CashCost='5'/><p UseTimes='1' CashCost='6'/></g><g TypeId='3' "
         "MaxNum='9'/>");
    Load(Type::BountyOpen, "ExtPowerTask.xml", "<s QuestNum='4' MaxPower='1'/><s MaxPower='2'/>");
    // Gold stays raw text, with neither the percent sign nor the comma interpreted.
    EXPECT_EQ(db.GetRewardTaskInfo(1)->Gold, "a%1,2");
    EXPECT_EQ(db.GetRewardTaskInfo(1)->MakeId, 101);
    EXPECT_EQ(db.GetRewardTaskCompleteInfo(2)->ItemID, 44);
    // The version is 7: the second row for task 1 is discarded, and its 1000 along with it.
    EXPECT_THAT(db.GetRewardTaskSettings(), FieldsAre(7, 0, 4, 0));
    // 257 wraps to 1 in a byte, and the first of the two prices for one use is kept.
    EXPECT_EQ(db.GetRTCleanCDCost(257), 5);
    EXPECT_EQ(db.GetRTQuickFinishCost(1), 0);
    // The row without QuestNum takes the 4 of the row before it and replaces its power of 1 with
    // 2.
    EXPECT_EQ(db.GetRTOpenPower(4), 2);
    EXPECT_EQ(db.GetRTOpenPower(5), -1);
}

TEST_F(Lookup, Chat) {
    Load(Type::SocialChat, "SocialChat.xml", "<k ID='1' Text='5;6'/><k ID='3' Text='7'/>");
    // The second argument is the text shown last, which is not drawn again while the kind has
    // another, so each of the 20 draws must give 6. With a single text there is no choice but to
    // repeat it.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(db.RandomGetSocialChatTextId(1, 5), 6);
    EXPECT_EQ(db.RandomGetSocialChatTextId(3, 7), 7);
    EXPECT_EQ(db.RandomGetSocialChatTextId(2, 0), 0);
    EXPECT_TRUE(db.IsValidSocialChatTextId(5) && db.IsConsortiaInviteTextId(7) && !db.IsConsortiaInviteTextId(5));

    Load(Type::WorldTalk, "Worldtalk.xml", "<p ID='1' Water='40'/>", "CD='2.9' Maxcash='5'");
    // Starts as true so that the false expected below must have been written by the call.
    bool inGems = true;
    EXPECT_EQ(db.GetWorldTalkCost(0, inGems), 40);
    EXPECT_FALSE(inGems);
    // Once the listed prices run out, Maxcash applies and the currency changes to gems.
    EXPECT_EQ(db.GetWorldTalkCost(1, inGems), 5);
    EXPECT_TRUE(inGems);
    EXPECT_EQ(db.GetWorldTalkFreeCD(), 2);
}

TEST_F(Lookup, SandTable) {
    Table("STL_Plot.xml", "<p Id='1' NeedLv='3'/><p Id='2' NeedLv='4'/><p Id='3' NeedLv='5'/><p Id='3' NeedLv='9'/>");
    Table("STL_LevelExp.xml", "<l/><l Level='2' Exp='100'/><l Level='3' Exp='300'/>", "NeedFight='42'");
    Table("STL_Monster.xml", "<t Id='1' UseSP='3' Monster='19,7,2;10,8,5;3,9,5;4,1'/><t Id='2' Monster='1,7,0'/>");
    Table("STL_BuySP.xml", "<p NeedGems='20'/>");
    Table("STL_RandomEvent.xml",
          "<g TypeId='1'><b ID='3'/></g><g TypeId='3'><b ID='1'><d MonsterId='1;801' SelfRewardItemId='5,1;;6,2' "
          "BOSS_Version='4'/></b><b ID='2'/></g>");
    StaticDB_ST& sand = *StaticDB_ST::Instance();
    int step = 0;
    ASSERT_TRUE(sand.InitData(step));

    std::map<uint16_t, const T_STL_PLOT*> plots;
    sand.GetAdditionPlots(plots, 3, 5);
    // The lower level is excluded and the upper included, so plot 1 at level 3 is left out. The
    // first row for plot 3 is kept; the later one, at level 9, would have been out of range.
    EXPECT_THAT(plots, ElementsAre(testing::Key(2), testing::Key(3)));
    for (const auto& [exp, level] : {std::pair{50, 1}, {100, 2}, {299, 2}, {1000, 3}})
        EXPECT_EQ(sand.GetSandTableLvl(exp), level);
    EXPECT_EQ(sand.GetSTPowerLimit(), 42);

    std::vector<ST_MONSTER> team;
    sand.GetSTMonsterTeam(1, team);
    std::vector<int> heroes;
    for (const ST_MONSTER& cell : team) heroes.push_back(cell.HeroId);
    // A team always fills nine cells, with hero 0 where nobody stands. The incomplete "4,1" adds
    // no one.
    EXPECT_THAT(heroes, ElementsAre(8, 0, 9, 0, 0, 0, 0, 0, 7));
    std::map<int, std::set<int>> heads;
    // The head is drawn at random, so 100 draws make it very unlikely that one of two candidates
    // never appears. In team 1 heroes 8 and 9 share the highest third number, and 7 is never
    // drawn. An unknown team gives 0.
    for (int draw = 0; draw < 100; ++draw)
        for (const int id : {1, 2, 3}) heads[id].insert(sand.GetSTMonsterTeamHead(id));
    EXPECT_THAT(heads, ElementsAre(Pair(1, ElementsAre(8, 9)), Pair(2, ElementsAre(7, 209)), Pair(3, ElementsAre(0))));
    EXPECT_EQ(sand.GetGodKillSTMosterCost(1), 0);
    EXPECT_EQ(sand.GetGodKillSTMosterCost(3), 10);
    EXPECT_EQ(sand.GetBuySPNeedCredit(-1), 99999999);

    // Just the first number of each reward is kept, and the empty piece between them is skipped
    // without ending the list.
    EXPECT_THAT(*sand.GetSTBossInfo(1), FieldsAre(1, 801, ElementsAre(5, 6), IsEmpty(), IsEmpty()));
    // A boss row without details is still found, with monster 0. Id 3 stands in a group of another
    // type and is no boss.
    EXPECT_EQ(sand.GetSTBossInfo(2)->MonsterId, 0);
    EXPECT_EQ(sand.GetSTBossInfo(3), nullptr);
    EXPECT_EQ(sand.GetBossVersion(), 4);

    Table("BuildingSTL.xml", "<b Id='1'><l UpExp='50'/><l UpExp='90'/></b>");
    // Experience below the first UpExp still gives level 1, not null.
    EXPECT_EQ(db.GetBuildSTLLvlInfoByExp(1, 10)->Level, 1);
    EXPECT_EQ(db.GetBuildSTLLvlInfoByExp(1, 90)->Level, 2);
}
