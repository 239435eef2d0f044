/*
 * Holds the network code to exact bytes and ids. Messages are built from hex text or filler and
 * read back through their struct types, so field positions and the treatment of absent bytes both
 * count. One test proves the ids in kAllWireIds unique, and another looks up the handler rows
 * there.
 */
#include <gmock/gmock.h>

#include "Encrypt/Langh.h"
#include "Net/AllMessages.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/Hero.h"
#include "Net/Messages/OlderForms.h"
#include "Net/Messages/Role.h"
#include "Net/NetCenter/HeroMaterials.h"
#include "Support/Hex.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(LinkCipher, MatchesThePublishedVectorsAndLeavesATailAlone) {
    const std::array<const char*, 3> vectors[] = {{"133457799bbcdff1", "0123456789abcdef", "85e813540f0ab405"},
                                                  {"0123456789abcdef", "4e6f772069732074", "3fa40e8a984d4815"},
                                                  {"0101010101010101", "8000000000000000", "95f8a5e5dd31d900"},
                                                  {"7ca110454a1a6e57", "01a1d6d039776742", "690f5b0d9a26939b"},
                                                  {"0131d9619dc1376e", "5cd54ca83def57da", "7a389d10354bd271"}};
    for (const auto& [key, plain, enciphered] : vectors) {
        Langh cipher;
        cipher.InitializeK(Hex(key));
        // A second cipher with another key comes between setup and use, so a key schedule held in
        // common by the objects would spoil the result.
        Langh().InitializeK(Hex("ff"));
        // Eight bytes fill one block; the four after it are too few for another and must come
        // through both directions unchanged.
        std::vector<uint8_t> bytes = Hex(plain + std::string("aabbccdd"));
        cipher.EncryptBlocks(bytes);
        EXPECT_EQ(bytes, Hex(enciphered + std::string("aabbccdd")));
        EXPECT_EQ(Hex(cipher.GetCiphertextInHex()), Hex(enciphered));
        cipher.DecryptBlocks(bytes);
        EXPECT_EQ(bytes, Hex(plain + std::string("aabbccdd")));
    }
}

TEST(CheckedReader, NeverLeavesTheMessage) {
    // The count claims 255 ids, but the bytes end one byte into the third, so two come back.
    const MessageBuffer cutShort(Hex("2400 e205 @12 ff000000 01000000 02000000 03"));
    const auto& msg = cutShort.as<MSG_REQUEST_UPGRADEHERO>();
    EXPECT_THAT(Received(msg, msg.materialIds, msg.count), ElementsAre(1u, 2u));
    EXPECT_EQ(Received(msg, msg.materialIds, -1).size(), 0u);
    // The fifth id lies past the bytes that came and reads as zero.
    EXPECT_EQ(msg.materialIds[4], 0u);

    const MessageBuffer full(std::vector<uint8_t>(1024, 'x'));
    const auto& overlong = full.as<MSG_REQUEST_UPGRADEHERO>();
    EXPECT_EQ(Received(overlong, overlong.materialIds, overlong.count).size(), 5u);
    EXPECT_EQ(full.as<MSG_RESP_CREATEROLE>().name.view(), std::string(32, 'x'));
}

TEST(CheckedReader, CutsTextsBetweenCharacters) {
    EXPECT_EQ(FixedText<4>("abcde").view(), "abcd");
    EXPECT_EQ(TerminatedText<4>("abcde").view(), "abc");
    // The euro sign takes three bytes and two are left, so all of it goes.
    EXPECT_EQ(FixedText<4>("ab€").view(), "ab");
}

TEST(WireIds, NameOneMessageEach) {
    std::map<uint16_t, const char*> named;
    for (const WireId& entry : kAllWireIds) {
        const auto [first, fresh] = named.emplace(entry.id, entry.name);
        EXPECT_TRUE(fresh) << entry.name << " has the id of " << first->second;
    }
    EXPECT_TRUE(named.contains(MSG_RESP_CREATEROLE::kId) && named.contains(MSG_REQUEST_UPGRADEHERO::kId)) << "the list lacks messages";
}

TEST(HandlerTable, HasOneRowForEachAnswer) {
    std::set<uint16_t> named;
    for (const WireId& entry : kAllWireIds) named.insert(entry.id);
    std::set<uint16_t> ids;
    for (const MsgHandlerEntry& row : g_MsgHandlerTable) {
        EXPECT_TRUE(ids.insert(row.id).second) << row.id << " has two rows";
        EXPECT_TRUE(named.contains(row.id)) << row.id << " is no message's id";
    }
}

TEST(HandlerTable, WidensTheOlderGuildList) {
    const MessageBuffer widened = InCurrentForm(MessageBuffer(std::vector<uint8_t>(912, 7)), kGuildListForms);
    ASSERT_EQ(widened.length(), 952);
    // Ten rows grow from 88 to 92 bytes behind a head of 32: 32 + 880 = 912 becomes 32 + 920 =
    // 952, with four zeros ending each row.
    for (size_t at = 32; at < 952; ++at) EXPECT_EQ(widened.bytes()[at], (at - 32) % 92 < 88 ? 7 : 0) << at;
    EXPECT_THAT(InCurrentForm(widened, kGuildListForms).bytes(), ElementsAreArray(widened.bytes()));
}

TEST(StarUpgrade, SparesProtectedHeroesAndGoesShort) {
    const MaterialCandidate owned[] = {
        {1, 211, true}, {2, 211, false}, {3, 211, true}, {4, 503, true}, {5, 209, false}};
    const uint16_t needed[] = {503, 211, 211, 209};
    // Hero 1 is the one to upgrade, and 2 and 5 are protected, so 4 serves 503, 3 serves the first
    // 211, and the other two needs stay unfilled.
    EXPECT_THAT(PickStarMaterials(1, needed, owned), ElementsAre(4u, 3u));
}
