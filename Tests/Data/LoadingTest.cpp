// The data-file loader, and how the database gets its tables and texts.
#include <tinyxml.h>

#include <thread>

#include "App/Settings.h"
#include "App/Tinyxml_loader.h"
#include "Data/Records/Web.h"
#include "Data/StaticDB_ST.h"
#include "Encrypt/Langh.h"
#include "Fixture.h"

using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Type = E_StaticDB_DBType;

namespace {

using Loader = DataTest;
using Loading = DataTest;

// XOR with the same key is its own inverse, so this both scrambles and restores.
std::string Scrambled(std::string text, char key) {
    for (char& byte : text) byte ^= key;
    return text;
}

// Holds "a" (the document <A/>, key 1) and "b", whose size runs past the end of the data.
const std::string kPack =
    "\x16\0\0\0"s + "\x01\x60\0\0\0\0\x04\0\0\0\x01"s + "\x01\x60\x02\0\0\0\xff\xff\xff\xff\x02"s + "=@.?";

std::string Global(int value) {
    return "<Root><v Key='k' Value='" + std::to_string(value) + "'/></Root>";
}

}  // namespace

TEST_F(Loader, ReadsPackEntriesAnyNumberOfTimesAndRefusesThoseOutsideThePack) {
    Package("xml/sb.data", kPack);
    EXPECT_EQ(Tinyxml_loader::LoadDataFromSBData("a"), "<A/>");
    // The second read of "a" would fail if the first had unscrambled the kept bytes in place.
    EXPECT_STREQ(Tinyxml_loader::LoadTiXmlCodumentFromData("a")->RootElement()->Value(), "A");
    // An entry that runs past the data is refused, not cut short.
    EXPECT_FALSE(Tinyxml_loader::LoadDataFromSBData("b"));
    EXPECT_FALSE(Tinyxml_loader::LoadTiXmlCodumentFromData("absent"));
}

TEST_F(Loader, KeepsThePackUntilToldToForgetItAndSurvivesEveryTruncation) {
    Package("xml/sb.data", kPack);
    ASSERT_TRUE(Tinyxml_loader::LoadDataFromSBData("a"));
    // The file is emptied on disk, yet the entry can still be read, since the loader answers from
    // the copy it keeps.
    Package("xml/sb.data", "");
    EXPECT_TRUE(Tinyxml_loader::LoadDataFromSBData("a"));
    for (size_t length = 0; length < kPack.size(); ++length) {
        Package("xml/sb.data", kPack.substr(0, length));
        // Without this reset the whole pack kept from before would go on answering, and the
        // shortened file would not be read at all. The loop runs from an empty file to one that
        // lacks just its last byte.
        Tinyxml_loader::resetDataLoadedFlag();
        EXPECT_FALSE(Tinyxml_loader::LoadDataFromSBData("a")) << length;
    }
}

TEST_F(Loader, UnscramblesIndexedTablesAndTheirDownloadsAndLeavesOthersAlone) {
    // The index names a.xml together with its key, 7. Both the packaged and the downloaded copy
    // are therefore unscrambled, while b.xml, which is not in the index, is read as it stands even
    // through the call for encrypted files.
    Package("zt_data/sb.data", "\x0f\0\0\0\x0d"s + Scrambled("zt_data/a.xml", 7) + "\x07");
    Package("zt_data/a.xml", Scrambled("<Packaged/>", 7));
    Download("a.xml", Scrambled("<Downloaded/>", 7));
    Package("zt_data/b.xml", "<Plain/>");
    EXPECT_STREQ(Tinyxml_loader::LoadTiXmlCodument("zt_data/a.xml")->RootElement()->Value(), "Packaged");
    EXPECT_STREQ(Tinyxml_loader::LoadTiXmlCodumentOnTmp("zt_data/a.xml")->RootElement()->Value(), "Downloaded");
    EXPECT_STREQ(Tinyxml_loader::LoadTiXmlCodumentWithEncrypt("zt_data/b.xml")->RootElement()->Value(), "Plain");
}

TEST_F(Loader, ReportsAMissingFileOnlyWhenAsked) {
    EXPECT_FALSE(Tinyxml_loader::LoadTiXmlCodument("quiet.xml", false));
    EXPECT_FALSE(Tinyxml_loader::LoadTiXmlCodument("loud.xml", true));
    // Null data gives a null document and no report, so the list below holds just the one name
    // asked for with true.
    EXPECT_FALSE(Tinyxml_loader::LoadTiXmlCodumentOnData(nullptr));
    EXPECT_THAT(reported, ElementsAre("loud.xml"));
}

TEST_F(Loader, DecodesTextAndDeciphersWholeBlocks) {
    const XmlDocumentPtr document =
        Tinyxml_loader::LoadTiXmlCodumentOnData("<a><b><![CDATA[a &lt; b &amp; &amp;gt;]]></b></a>");
    // The parser leaves entities inside CDATA alone, so GetDecodeText has to resolve them. The
    // outcome of &amp; is resolved again, which is why &amp;gt; ends as >.
    EXPECT_EQ(GetDecodeText(document->RootElement()->FirstChildElement()), "a < b & >");
    // The root holds an element and no text of its own, which gives an empty result and not an
    // empty string.
    EXPECT_FALSE(GetDecodeText(document->RootElement()));

    std::string bytes = "one block+tail";
    Langh().EncryptBlocks({reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()});
    // In spite of its name, EncryptXML undoes EncryptBlocks here. Both work in place, and the
    // bytes after the last whole block must survive too.
    Tinyxml_loader::EncryptXML(bytes);
    EXPECT_EQ(bytes, "one block+tail");
}

TEST_F(Loading, ATableLoadsInTheBackgroundWhenPolled) {
    Package("zt_data/Global.xml", Global(1));
    // The first poll starts the load and returns false; the loop then polls until the table is
    // ready. The file changed afterwards has no effect, because a loaded table is not read again.
    EXPECT_FALSE(db._initData(Type::Global, true));
    while (!db._initData(Type::Global, true)) std::this_thread::yield();
    Package("zt_data/Global.xml", Global(2));
    EXPECT_EQ(db.GetGlobalValue("k"), 1);
}

TEST_F(Loading, ASoundDownloadWinsAndADamagedOneGivesWay) {
    Package("zt_data/Global.xml", Global(1));
    const std::string sound = Global(2);
    // Tries each prefix of the download, from empty to complete. Clear makes the next look-up load
    // again; any prefix that is cut short must fall back to the packaged value 1, and the complete
    // text alone gives 2.
    for (size_t length = 0; length <= sound.size(); ++length) {
        Download("Global.xml", sound.substr(0, length));
        db.Clear();
        EXPECT_EQ(db.GetGlobalValue("k"), length == sound.size() ? 2 : 1) << sound.substr(0, length);
    }
    // The complete download is still in place, so the 1 that follows shows that the switch makes
    // the loader pass it over.
    g_bLoadDBFormTmp = false;
    db.Clear();
    EXPECT_EQ(db.GetGlobalValue("k"), 1);
    EXPECT_EQ(db.GetGlobalValue("absent"), -1);
}

TEST_F(Loading, StaysOnAMissingOrDamagedTableUntilItCanBeRead) {
    // InitData takes the step by reference and moves it on as tables load. At a file that is
    // absent or cannot be parsed it stays at 11, so the caller can try the same table again.
    int step = static_cast<int>(Type::Skill);
    EXPECT_FALSE(db.InitData(step));
    Package("zt_data/Skill.xml", "not a table");
    EXPECT_FALSE(db.InitData(step));
    EXPECT_EQ(step, 11);
    EXPECT_EQ(db.GetSkillInfo(1), nullptr);
    EXPECT_THAT(reported, Contains("zt_data/Skill.xml"));

    // A table with no rows is still a readable table, so the step moves on. The call's result is
    // not checked, as it also depends on the tables that follow.
    Table("Skill.xml", "");
    db.InitData(step);
    EXPECT_EQ(step, 12);
}

TEST_F(Loading, TheSandTableStopsAtItsFirstUnreadableTable) {
    Table("STL_Plot.xml", "");
    Package("zt_data/STL_LevelExp.xml", "<Root");
    int step = 0;
    EXPECT_FALSE(StaticDB_ST::Instance()->InitData(step));
    EXPECT_EQ(step, 1);
    // The limit comes from the damaged table, so its default of 5000 applies.
    EXPECT_EQ(StaticDB_ST::Instance()->GetSTPowerLimit(), 5000);
}

TEST_F(Loading, OnlyTheRegionalEditionHasOnlineAwards) {
    Table("MainTask.xml", "<t TaskID='100'/>");
    EXPECT_NE(db.GetMainTaskInfo(100), nullptr) << "every edition leads a new player through its main tasks";
    EXPECT_EQ(db.GetTableCount(), 60);
    // The edition is taken into account at the next Init, which then counts 61 tables in place of
    // 60.
    Settings().halvexEdition = true;
    db.Init();
    EXPECT_NE(db.GetMainTaskInfo(100), nullptr);
    EXPECT_EQ(db.GetTableCount(), 61);
}

TEST_F(Loading, TextsFollowTheLanguageAndKeepWhatTheNewOneLacks) {
    EXPECT_EQ(g_Lang, 2);
    EXPECT_EQ(g_FontFixed, 3);
    // For texts the last of two rows with the same id wins, and a row without an id is skipped. Id
    // 0 gives an empty text without a report, while an unknown id such as 7 is reported.
    Texts("<t Id='5' Txt='five'/><t Id='6' Txt='first'/><t Id='6' Txt='second'/><t Txt='no id'/>");
    EXPECT_EQ(GetTextInfo(6), "second");
    EXPECT_EQ(GetTextInfo(0), "");
    EXPECT_THAT(reported, IsEmpty());
    EXPECT_EQ(GetTextInfo(7), "");
    EXPECT_THAT(reported, ElementsAre("7"));

    Package("ar.xml", "<T><G><t Id='6' Txt='ستة'/></G></T>");
    g_Lang = kLangArabic;
    // The Arabic texts are laid over those already loaded: 6 is replaced, and 5 keeps its English
    // text.
    ASSERT_TRUE(db.LoadTextInfo());
    EXPECT_EQ(GetTextInfo(6), "ستة");
    EXPECT_EQ(GetTextInfo(5), "five");

    db.Init();
    EXPECT_EQ(g_Lang, kLangArabic) << "a chosen language holds over the list's default";
}

// A language that the list lacks, saved by a build that had it or reported by a device, would leave every text empty.
TEST_F(Loading, ALanguageThatTheListLacksGivesWayToTheDefault) {
    for (const uint8_t saved : {uint8_t{12}, uint8_t{7}, kLangNotChosen}) {
        g_Lang = saved;
        // Cleared so that the 3 expected below can come from nowhere but the language list.
        g_FontFixed = 0;
        db.Init();
        EXPECT_EQ(g_Lang, kLangEnglish) << int{saved};
        EXPECT_EQ(g_FontFixed, 3) << "the default's own font correction";
        EXPECT_TRUE(db.LoadTextInfo());
    }
}

TEST_F(Loading, WebRecordsOutliveTheTablesAndABoughtOfferLeavesTheList) {
    db.AddCashShopInfo({.Id = 1, .Name = "old", .PriceList = {{"EUR", 1.f}}});
    db.AddCashShopInfo({.Id = 1, .Name = "new"});
    db.AddGiftBagInfo({.Id = 5});
    db.AddGiftBagInfo({.Id = 6});
    db.Clear();
    // The second record with Id 1 replaces the first whole, so the old price does not carry over.
    EXPECT_THAT(db.GetCashShopInfo(1)->PriceList, IsEmpty());
    EXPECT_EQ(db.GetCurGiftBagInfo()->Id, 5);
    EXPECT_EQ(db.GetGiftBagInfoById(5)->Id, 5);
    // False does not mean that nothing was removed: offer 5 is gone and 6 takes its place as the
    // current one.
    EXPECT_FALSE(db.DelGiftBagInfo(5));
    EXPECT_EQ(db.GetCurGiftBagInfo()->Id, 6);
}
