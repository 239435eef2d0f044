// The game's own tables, through the real loader: complete, consistent and playable.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include "App/Globals.h"
#include "App/Settings.h"
#include "Data/StaticDB_ST.h"
#include "Data/StaticTables.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "Net/Messages/Territory.h"
#include "Support/Paths.h"
#include "UI/Guild/JvdianMapDB.h"

namespace {

// Loads the whole set of tables afresh before each test, through the same calls the game uses, so
// a test may read db at once. The static helpers go the other way: they reopen the XML files, and
// so check what is written there and not what the loader made of it.
class Shipped : public testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::instance().setResourceRoot(ResourcesDir().string());
        engine::FileUtils::instance().setWritablePath(ScratchDir().string());
        // ADD_FAILURE does not stop the test, so one run names every missing thing reported while
        // the tables load and the tests read them.
        engine::observeMissing(
            [](std::string_view kind, std::string_view name) { ADD_FAILURE() << "missing " << kind << ' ' << name; });
        Settings().halvexEdition = true;  // the edition with the most tables
        db.Init();
        int step = 0;
        // The load has to finish on exactly the 63rd call. Ending sooner fails in this loop,
        // ending later fails on the line below it, so a change in the number of load steps must
        // change 62 too.
        for (int call = 0; call < 62; ++call) ASSERT_FALSE(db.InitData(step));
        ASSERT_TRUE(db.InitData(step)) << "stuck at table " << step;
        // The counter goes back to 0 for the second loader, which must finish in a single call.
        ASSERT_TRUE(StaticDB_ST::Instance()->InitData(step = 0));
    }

    // Visits depth first, a row before the rows inside it. The row passed in is not visited
    // itself, which lets callers start from the bare document.
    static void ForEachRow(const TableRow& parent, const std::function<void(const TableRow&)>& visit) {
        for (const TableRow& row : parent.rows()) {
            visit(row);
            ForEachRow(row, visit);
        }
    }

    // Every number other than 0 in this attribute, anywhere in the table, must be known. There must be some.
    static void ExpectKnown(const std::string& table, const char* attribute, const std::function<bool(int)>& known) {
        const XmlDocumentPtr document = OpenDataFile("zt_data/" + table);
        ASSERT_TRUE(document);
        int seen = 0;
        ForEachRow(TableRow(document.get()), [&](const TableRow& row) {
            // Only the first number of an entry is taken as the id: an entry of 12 and 3 looks up
            // 12 and ignores the 3. An entry that starts with 0 refers to nothing and is not
            // counted.
            for (const std::vector<int>& entry : row.tuples(attribute)) {
                if (entry.front() == 0) continue;
                ++seen;
                EXPECT_TRUE(known(entry.front())) << table << ' ' << attribute << ' ' << entry.front();
            }
        });
        // Without this count a misspelt attribute would match no row and pass. A column that holds
        // nothing but 0 fails here as well.
        EXPECT_GT(seen, 0) << table << ' ' << attribute;
    }

    using Columns = std::initializer_list<std::pair<const char*, std::initializer_list<const char*>>>;

    // The nested lists only refer to arrays that live until the calling expression ends, so they
    // can be walked here but must not be stored.
    static void ExpectAllKnown(Columns columns, const std::function<bool(int)>& known) {
        for (const auto& [table, attributes] : columns)
            for (const char* attribute : attributes) ExpectKnown(table, attribute, known);
    }

    StaticDB& db = *StaticDB::Instance();
};

}  // namespace

// Each group ties columns to the lookup that has to resolve them. A lookup that finds nothing
// gives null, which converts to false and is reported with table, column and number. New columns
// that refer to records belong in the group of their kind.
TEST_F(Shipped, NoTableNamesARecordThatIsNotThere) {
    ExpectAllKnown(
        {{"Building.xml", {"DependBaseId", "Upgrade_Condition", "Building_Evolution", "Number_Of_Buildings"}},
         {"Shop_config.xml", {"Id"}},
         {"Achievement.xml", {"BuildID"}},
         {"MainTask.xml", {"BuildID"}}},
        [&](int id) { return db.GetBuildInfo(id); });
    ExpectAllKnown({{"Building.xml", {"SkillID"}},
                    {"BuildingBindHero.xml", {"SkillId"}},
                    {"Talent.xml", {"SkillID"}},
                    {"Equipment.xml", {"SkillId"}},
                    {"Hallow.xml", {"SkillId"}},
                    {"FortBuff.xml", {"buff_id"}}},
                   [&](int id) { return db.GetSkillInfo(id); });
    // These columns hold a mark that names a skill only together with a level. The first and the
    // highest level are looked up, the ones between are not.
    ExpectAllKnown({{"Hero.xml", {"Skill1"}}, {"Herototem.xml", {"Mark"}}}, [&](int mark) {
        return db.GetSkillInfo(mark, 1) && db.GetSkillInfo(mark, db.GetHeroMaxSkillLevel());
    });
    ExpectAllKnown({{"Hero.xml", {"NextID"}},
                    {"HeroAwake.xml", {"Id", "NextId", "HeroNeed"}},
                    {"Herototem.xml", {"Id"}},
                    {"ExchangeChip.xml", {"ID"}},
                    {"HeroMatchProps.xml", {"Id"}},
                    {"ZTgift.xml", {"HeroId"}},
                    {"Corps.xml", {"HeroID"}},
                    {"Judian_boss.xml", {"HeroID"}},
                    {"TeamDungeon.xml", {"BossHeroBaseId"}},
                    {"TeamDefend.xml", {"BossHeroBaseId"}}},
                   [&](int id) { return db.GetHeroInfo(id); });
    ExpectAllKnown({{"ItemShop.xml", {"Id"}},
                    {"ZTgift.xml", {"ItemId"}},
                    {"HeroMatchProps.xml", {"PropsId"}},
                    {"Equipment.xml", {"Id"}},
                    {"HeroAwake.xml", {"ItemNeed"}},
                    {"Talent.xml", {"Item"}},
                    {"Daily.xml", {"ItemID"}},
                    {"CashReward.xml", {"ItemId"}},
                    {"ExtPowerTaskComplete.xml", {"ItemID", "ItemID2"}},
                    {"STL_Event.xml", {"Item", "Condition_Item"}},
                    {"STL_RandomEvent.xml", {"SelfRewardItemId"}},
                    {"Shop_config.xml", {"Buy_NameCard"}}},
                   [&](int id) { return db.GetItemDBInfo(id); });
    // A jewel needs two records under one id, its properties and an item, and the item must be of
    // the jewel kind. The properties are looked up first, and the item only if they exist.
    ExpectAllKnown(
        {{"JewelryProperties.xml", {"JewelryID", "NextlevelID"}}, {"Debrisexchange.xml", {"JewelryID"}}},
        [&](int id) { return db.GetEquipmentProperty(id) && db.GetItemDBInfo(id)->TypeId == kItemKindJewel; });
    ExpectKnown("Soldier.xml", "NeedLvl", [&](int id) { return db.GetSoldierInfo(id); });
    ExpectKnown("Dungen.xml", "LimitID", [&](int id) { return db.GetDungenInfo(id); });
    ExpectKnown("Corps.xml", "MagicID", [&](int id) { return db.GetMagicInfo(id); });
    // The range is tested before the lookup. Narrowed to a byte, 257 would turn into 1 and could
    // pass as another talent.
    ExpectKnown("Talent.xml", "NextId", [&](int id) { return id <= UINT8_MAX && db.GetTalentInfo(id); });

    for (const auto& [id, spell] : db.GetMagics())
        for (const T_MagicLvlInfo& level : spell.Levels) EXPECT_TRUE(db.GetSkillInfo(level.SkillID)) << "spell " << id;
    // LevelCount is used as a level number, so a building with 10 levels must have a record for
    // level 10.
    for (const auto& [id, building] : db.GetTeamDefendBuildings())
        EXPECT_TRUE(db.GetBuildLvlInfo(id, building.LevelCount)) << id;
    std::vector<ST_MONSTER> team;
    // Team ids are taken to run from 1 without a gap, since the first id with no head ends the
    // loop.
    for (int id = 1; StaticDB_ST::Instance()->GetSTMonsterTeamHead(id) != 0; ++id) {
        StaticDB_ST::Instance()->GetSTMonsterTeam(id, team);
        // HeroId 0 marks an empty cell and must be tested first, as there is no hero to ask for a
        // MaxLvl. A hero that ends at level 30 may stand in a team at 30 but not at 31.
        for (const ST_MONSTER& cell : team)
            EXPECT_TRUE(cell.HeroId == 0 || db.GetHeroInfo(cell.HeroId)->MaxLvl >= cell.Level) << "team " << id;
    }
}

TEST_F(Shipped, EveryTextThatATableNamesExistsInBothLanguages) {
    // Every name here is tried on every row of every XML file in the folder. A column that bears
    // one of these names but holds something other than text ids would therefore fail.
    const char* const kTextAttributes[] = {"NameId", "NameID",       "NameId2",    "TextId", "TextID",   "TextId2",
                                           "TxtID",  "Hero_History", "Describe",   "Desc",   "openDesc", "RankId",
                                           "wordid", "CommentID",    "CommentID1", "dis",    "dis1",     "dis2",
                                           "dis3",   "dis_prize",    "name",       "Text",   "BOSS_text"};
    for (const uint8_t language : {kLangEnglish, kLangArabic}) {
        // The language is set before the tables are cleared, so that texts read from then on are
        // in the new one. The rows below come straight from the files and do not need the cleared
        // records.
        g_Lang = language;
        db.Clear();
        for (const auto& file : std::filesystem::directory_iterator(ResourcesDir() / "zt_data")) {
            if (file.path().extension() != ".xml") continue;
            const XmlDocumentPtr document = OpenDataFile("zt_data/" + file.path().filename().string());
            ForEachRow(TableRow(document.get()), [&](const TableRow& row) {
                // One attribute may list several ids: "3;7" asks for text 3 and text 7. Unlike in
                // ExpectKnown, 0 is not skipped.
                for (const char* attribute : kTextAttributes)
                    for (const int id : row.numbers(attribute, ";"))
                        EXPECT_NE(GetTextInfo(id), "") << file << ' ' << attribute;
            });
        }
    }
}

TEST_F(Shipped, HoldsTheRecordsThatTheCodeNamesByNumber) {
    for (const int id : {1, 2, 3, 8, 11, 12, 15, 16, 21, 25, 26, 74, 76, 119}) EXPECT_TRUE(db.GetBuildInfo(id)) << id;
    for (const int id : {209, 211, 213, 243, 311, 441, 482, 491, 739, 501, 502, 503, 504})
        EXPECT_TRUE(db.GetHeroInfo(id)) << id;
    for (const int id :
         {1, 2, 3, 4, 5, 6, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 67, 71, 72, 73, 86, 87, 91, 92, 97, 3001})
        EXPECT_TRUE(db.GetItemDBInfo(id)) << id;
    for (const int id : {3, 6, 8}) EXPECT_TRUE(db.GetMagicInfo(id)) << id;
    for (const char* key : {"hero_rainbow", "item_rainbow", "suipian_hero", "watershop_card", "watershop_maxscore",
                            "alliance_name", "Boss_atkcd"})
        EXPECT_GT(db.GetGlobalValue(key), 0) << key;
    // This is an integer division: if soldier 1 takes 2 places, building 3 must hold 40 or 41 at
    // level 1 to give 20.
    EXPECT_EQ(db.GetBuildLvlInfo(3, 1)->Soldiers_Total_Number / db.GetSoldierInfo(1)->Space, 20)
        << "the tutorial trains twenty";
    for (const auto& [id, item] : db.GetItems())
        EXPECT_TRUE(engine::FileUtils::instance().exists(item.GetIcon())) << item.GetIcon();
}

TEST_F(Shipped, AtEveryLevelOfTheKeepTheStoresCanHoldThePriceOfEverythingItAllows) {
    constexpr int kKeep = 1, kGoldStore = 6, kCrystalStore = 7;
    const T_BuildInfo& keep = *db.GetLimitBuildInfo();
    // The lookups below go by kKeep while the limits come from this record, so both must be the
    // same building.
    ASSERT_EQ(keep.Id, kKeep);
    for (const T_BuildLvlInfo& stage : keep.Levels) {
        // The conversion to int keeps a level stored in a byte from being printed as a character.
        SCOPED_TRACE(int{stage.Lvl});
        // Stores of the level before must do, or they could not be upgraded themselves.
        const int storeLevel = std::max(1, stage.Lvl - 1);
        // At keep level 5 this is what a level 4 store holds, times the stores allowed at level 5;
        // keep level 1 counts with level 1 stores. A keep level that lists no such store makes
        // at() throw, which fails the test.
        const int gold =
            db.GetBuildLvlInfo(kGoldStore, storeLevel)->Resources_Stored * stage.Number_Of_Buildings.at(kGoldStore);
        const int crystal = db.GetBuildLvlInfo(kCrystalStore, storeLevel)->Resources_Stored *
                            stage.Number_Of_Buildings.at(kCrystalStore);
        // The next keep level is paid for while the present limits still hold, so it is compared
        // with the present capacity. The last level has no next one and is skipped.
        if (const T_BuildLvlInfo* next = db.GetBuildLvlInfo(kKeep, stage.Lvl + 1)) {
            EXPECT_LE(next->Upgrade_Gold, gold);
        }

        for (const auto& [id, count] : stage.Number_Of_Buildings) {
            for (const T_BuildLvlInfo& level : db.GetBuildInfo(id)->Levels) {
                // Levels must be listed in rising order of what they require, because the first
                // one out of reach ends the search: at keep level 3, a level that asks for 4 stops
                // it. Only the first condition is compared, and a level without conditions counts
                // as allowed.
                if (!level.Upgrade_Condition.empty() && level.Upgrade_Condition.front().Level > stage.Lvl) break;
                // Comparing two truths for inequality demands exactly one price: gold or crystal,
                // but neither both nor none.
                EXPECT_NE(level.Upgrade_Gold > 0, level.Upgrade_Crystal > 0) << "one price for building " << id;
                EXPECT_TRUE(level.Upgrade_Gold <= gold && level.Upgrade_Crystal <= crystal) << id;
            }
        }
    }
}

TEST_F(Shipped, EveryHeroCanReachTheEndOfItsLine) {
    int dungeonStars = 0;
    // Each dungeon counts for three stars, so chapters of 10 and 8 dungeons give 54, the most a
    // hero may ask for.
    for (const auto& [id, chapter] : db.GetDungenGroups()) dungeonStars += 3 * chapter.Dungens.size();
    for (const auto& [id, hero] : db.GetHeroes()) {
        EXPECT_EQ(db.GetHeroLevel(id, INT32_MAX), hero.MaxLvl) << id;
        // Exactly the maximum experience must already give the last skill level. A table that is
        // one point short of it would fail here.
        EXPECT_EQ(db.GetHeroSkillLevel(id, db.GetHeroMaxSkillExp(id)), db.GetHeroMaxSkillLevel()) << id;
        EXPECT_LE(hero.DungeonStar, dungeonStars) << id;
        if (const T_HeroAwakeInfo* awakening = db.GetHeroAwarkInfo(id)) {
            EXPECT_LE(awakening->LevelNeed, hero.MaxLvl) << id;
        }
    }
}

namespace {

// Every node of the map held by one guild, whose progress has ended everywhere.
class OneGuildHoldsAll : public IJvdianWarState {
public:
    int GuildId() const override { return 1; }
    int64_t ServerTime() const override { return 0; }
    const HoldSimInfo* NodeState(int nodeId) const override {
        // A node is made when it is first asked for and found again afterwards. Entries of a
        // std::map stay in place as others are added, so pointers handed out earlier remain valid.
        return &m_nodes.try_emplace(nodeId, HoldSimInfo{.id = static_cast<uint32_t>(nodeId), .owner = 1}).first->second;
    }
    // With both costs at 1 every step costs the same, which is what lets the test below compare
    // the points spent with the length of the route.
    int OwnNodeCost() const override { return 1; }
    int LevelCost(int) const override { return 1; }

private:
    mutable std::map<int, HoldSimInfo> m_nodes;
};

}  // namespace

TEST_F(Shipped, TheTerritoryMapIsReadThroughItsCipherAndEveryNodeCanBeMarchedTo) {
    const JvdianMapDB& shipped = *JvdianMapDB::Instance();
    ASSERT_GT(shipped.GetJvdianNodeInfoSize(), 0);
    EXPECT_EQ(shipped.GetBornPoints().size(), 4u);
    // Declared before the map that is given it, so it is destroyed after it.
    const OneGuildHoldsAll state;
    const XmlDocumentPtr document = OpenDataFile("zt_data/Judian_map.xml");
    ASSERT_TRUE(document);
    JvdianMapDB map(document->RootElement(), state);
    EXPECT_EQ(map.GetJvdianNodeInfoSize(), shipped.GetJvdianNodeInfoSize());
    const int from = map.GetBornPoints().front();
    for (auto node = map.GetJvdianNodeInfoBegin(); node != map.GetJvdianNodeInfoEnd(); ++node) {
        if (node->first == from) continue;
        int sp = 0;
        const std::list<int> route = map.FindWayPoint(from, node->first, &sp);
        // This must stop the test, since the loop below calls std::next on the first step and an
        // empty route has none.
        ASSERT_FALSE(route.empty()) << node->first;
        // The start is part of the route but costs nothing: three nodes in a row cost 2.
        EXPECT_EQ(sp, static_cast<int>(route.size()) - 1) << node->first;
        for (auto step = route.begin(); std::next(step) != route.end(); ++step)
            EXPECT_NE(map.GetJvdianPathInfo(*step, *std::next(step)), nullptr) << "a route walks on paths";
    }
}
