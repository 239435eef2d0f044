// Replay files: what a battle records, the bytes that it writes, their compression, and the checks that a
// downloaded file must pass before it plays.
#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>

#include "App/Globals.h"
#include "App/Storage.h"
#include "Battle/Replay/GameBattlePlayer.h"
#include "Battle/Replay/VideoFileManager.h"
#include "Battle/Simulation/CBaseObject.h"
#include "Model/Player.h"
#include "Net/Messages/Role.h"
#include "Support/Battleground.h"
#include "Support/Hex.h"
#include "Support/Paths.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int kReportId = 42;
constexpr int kKeep = 1, kMine = 4, kKeg = 30, kFootman = 1;

// A battle whose HUD shows the fight, so that it is recorded.
class RecordedGround : public Battleground {
    // Only a ground that shows the fight is recorded, so raids on a plain Battleground would leave
    // the tests without an upload to read.
    Showing GetShowing() const override { return Showing::Fight; }
};

// Inflates a packed replay. The check is an EXPECT because a function that returns a value can't
// use ASSERT; after a failure the caller still gets whatever was inflated, and its own comparison
// shows the damage.
Bytes Plain(const std::string& packed) {
    std::string file;
    EXPECT_TRUE(VideoFileManager::Inflate({reinterpret_cast<const uint8_t*>(packed.data()), packed.size()}, file));
    return {file.begin(), file.end()};
}

// Appends the object's raw bytes in the machine's own order, so T must be trivially copyable. A
// length below the full size writes only the front of the object, which is how a record with
// unused entries at its tail is cut.
template <class T>
void Put(Bytes& bytes, const T& value, size_t length = sizeof(T)) {
    const auto* first = reinterpret_cast<const uint8_t*>(&value);
    bytes.insert(bytes.end(), first, first + length);
}

// Joins head and records in the plain, uncompressed form. No foot is added, so a test has to pass
// one as the last record or leave it out on purpose.
Bytes FileOf(std::initializer_list<Bytes> records) {
    Bytes file;
    Put(file, _VIDEO_HEAD_{.kind = _VIDEO_HEAD_::kBattleReplay});
    for (const Bytes& record : records) file.insert(file.end(), record.begin(), record.end());
    return file;
}

// The length follows the tag only when the partial bit is set; without it the reader has to know
// the size from the kind. A section with one entry takes 1 + 2 + 68 = 71 bytes.
template <class Container>
Bytes Record(uint8_t tag, const Container& container, size_t length = sizeof(Container)) {
    Bytes record{tag};
    if (tag & video_tag::kPartial) Put(record, static_cast<uint16_t>(length));
    Put(record, container, length);
    return record;
}

// The record count must match the records in front of the foot, and the frame count becomes the
// recorder's end frame. A different mark can be passed to forge a bad file.
Bytes Foot(uint16_t records, uint16_t frames, uint16_t mark = _VIDEO_FOOT_::kMark) {
    Bytes foot{video_tag::kFoot};
    Put(foot, _VIDEO_FOOT_{mark, records, frames});
    return foot;
}

// The recorder is one shared instance that outlives each test, so the fixture sets up what
// recording depends on and empties the recorder afterwards.
class Replays : public testing::Test {
protected:
    Replays() {
        LoadShippedTables();
        g_bTestServer = true;
        g_strGameVideoPushUrl.clear();
        // Recording needs both a report id and the switch;
        // NothingIsRecordedWithoutAReportOrWithTheSwitchOff takes away one at a time. The id is
        // also the number in the upload's name.
        GetMainPlayer()->_setCurReportId(kReportId);
        GetMainPlayer()->SetOptionBits(RoleOption::kBattlesRecorded);
    }
    ~Replays() override { recorder.Reset(); }

    // The plain form of the replay that the recording left for uploading.
    static Bytes Uploaded() {
        const std::string packed = ReadFile(std::filesystem::path(GetWritablePath()) / "UP/t_42.gz");
        EXPECT_FALSE(packed.empty());
        // Only the packed file may remain; the plain one beside it has to be gone by now.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(GetWritablePath()) / "UP/t_42"));
        return Plain(packed);
    }

    // Hands out one object per guid and keeps it for the whole run. The recorder receives its
    // address, and the guid set here comes back as the actor of a section.
    static CBaseObject& Unit(uint16_t guid) {
        static std::map<uint16_t, std::unique_ptr<CBaseObject>> units;
        auto& unit = units[guid];
        if (!unit) {
            unit = std::make_unique<CBaseObject>();
            unit->SetType(E_GameObjectType::Soldier);
            unit->SetPrimaryID(guid);
        }
        return *unit;
    }

    void Tick(uint16_t step) {
        recorder.SetCurrFPS(step);
        recorder.ResetIndexGuid();
    }

    GameBattlePlayer& recorder = *GameBattlePlayer::Instance();
};

TEST_F(Replays, AFileIsItsHeadItsRecordsAndItsFoot) {
    recorder.GameVideoBegin(E_Game_State::AttackPlayer);
    Tick(0);
    recorder.AddGameObjectData(MSG_BATTLE_INIT_SINGLE{
        .level = 2, .kindAndSide = MSG_BATTLE_INIT_SINGLE::kPlayerCast, .staticId = 3, .x = 0x1234, .y = 0x0506});
    Tick(2);
    // The returned reference points into the record still being filled, so what is set here
    // reaches the file as long as it happens before PackageBattleMsg.
    MSG_BATTLE_SECTION_SINGLE& blow = *recorder.AddGameObjectSection(&Unit(5));
    blow.target = 1;
    blow.damage = 300;
    recorder.PackageBattleMsg(GameBattlePlayer::kNoEndFrame);

    Bytes file = Uploaded();
    // The fill below writes bytes 8 to 11, so a shorter file must end the test here.
    ASSERT_GE(file.size(), 12u);
    std::fill_n(file.begin() + 8, 4, 0);  // the time of writing
    // The @ marks are offsets in the file: the first entry starts at 12 + 3 + 40 = 55, its record
    // ends at 79, and the next entry starts at 79 + 3 + 32 = 114. The record lengths are 0x40 = 40
    // + 24 and 0x44 = 32 + 36. The foot counts 2 records and 3 frames, one more than the last
    // frame used.
    EXPECT_EQ(file, Hex("cefa 0101 c800 e327 00000000"
                        "11 4000 0000 01 @55 0100 0000 00 02 34 000000 0300 3412 0605 00000000 00000000"
                        "21 4400 0200 01 @114 0000 0500 0000 0100 00000000 00000000 00 00 0000 00 ff ff 00 00000000"
                        "   2c010000 00000000"
                        "f0 03d9 0200 0300"));
    EXPECT_FALSE(recorder.GetVideoPlaying());
}

TEST_F(Replays, FullRecordsAreCutAtTheirCapacityAndAtAFrameDistanceOfAByte) {
    recorder.GameVideoBegin(E_Game_State::AttackPlayer);
    Tick(0);
    // A full set-up record has room for (928 - 40) / 24 = 37 entries, so 40 units fill one record
    // and leave three for a partial one.
    for (int unit = 0; unit < 40; ++unit) recorder.AddGameObjectData(MSG_BATTLE_INIT_SINGLE{.staticId = 1});
    recorder.AddGameObjectSection(&Unit(1));
    // A set-up record late in the preparation keeps the first frames in the same package.
    Tick(300);
    recorder.AddGameObjectSection(&Unit(2));
    recorder.PackageBattleMsg(GameBattlePlayer::kNoEndFrame);

    const Bytes file = Uploaded();
    std::vector<std::pair<int, int>> records;  // tag and length
    for (size_t at = 12; at < file.size();) {
        const uint8_t tag = file[at++];
        // The foot has a fixed size, a partial record carries its length in two bytes, low byte
        // first, and 928 will do for the rest because the set-up record is the only one that gets
        // full here.
        const int length = tag == video_tag::kFoot     ? 6
                           : tag & video_tag::kPartial ? file[at] + 256 * file[at + 1]
                                                       : 928;
        at += (tag & video_tag::kPartial ? 2 : 0) + length;
        records.emplace_back(tag, length);
    }
    // The section of frame 0 ends early, as frame 300 lies too far from it.
    EXPECT_THAT(records,
                testing::ElementsAre(std::pair(0x10, 928), std::pair(0x21, 32 + 36), std::pair(0x11, 40 + 3 * 24),
                                     std::pair(0x21, 32 + 36), std::pair(0xF0, 6)));

    // Reading fills the recorder itself, so the checks below look at the frames that came from the
    // file.
    ASSERT_TRUE(VideoFileManager::ReadRecords(file));
    const auto& frames = recorder.GetFrames();
    ASSERT_TRUE(frames.contains(0) && frames.contains(300));
    // Both set-up records belong to frame 0 and are joined again: 37 + 3.
    EXPECT_EQ(frames.at(0).inits.size(), 40u);
    EXPECT_EQ(frames.at(0).sections.size(), 1u);
    EXPECT_EQ(frames.at(300).sections.size(), 1u);
    EXPECT_EQ(frames.at(300).sections.front().actor, 2);
    EXPECT_EQ(recorder.GetEndFrame(), 301);
}

// The test calls neither GameVideoBegin nor PackageBattleMsg; the upload exists only because the
// battle starts and packs the recording itself.
TEST_F(Replays, ARaidIsRecordedAndReadBackWithWhatItShowed) {
    RecordedGround raid;
    raid.build(kKeep, {40, 40});
    raid.build(kMine, {30, 44});
    raid.start();
    for (int index = 0; index < 6; ++index) raid.drop(kFootman, {20 + index, 20});
    ASSERT_GT(raid.runUntil([&] { return raid.hasEnded(); }), 0);

    const Bytes file = Uploaded();
    ASSERT_TRUE(VideoFileManager::ReadRecords(file));
    size_t soldiers = 0, buildings = 0, sections = 0;
    for (const auto& [frame, video] : recorder.GetFrames()) {
        for (const auto& entry : video.inits) {
            // The tens of kindAndSide give the kind and the units give the side, so the division
            // counts units of a kind whichever side they are on.
            soldiers += entry.kindAndSide / 10 == 3;
            buildings += entry.kindAndSide / 10 == 2;
        }
        sections += video.sections.size();
    }
    EXPECT_EQ(soldiers, 6u);
    EXPECT_EQ(buildings, 2u);
    EXPECT_GT(sections, 0u);
    EXPECT_GT(recorder.GetEndFrame(), recorder.GetFrames().rbegin()->first);
}

// A keg that nothing set off keeps the city from being razed; the replay shows it where it stood from the frame the
// battle stopped, and only it: the one that went off is gone.
TEST_F(Replays, ATrapThatNeverWentOffComesIntoSightAsTheReplayEnds) {
    RecordedGround raid;
    raid.build(kKeep, {40, 40});
    const uint16_t sprung = raid.build(kKeg, {21, 24}).GetPrimaryID();
    // Far from the footmen's landing at row 20, whereas the other keg lies four cells from it.
    const uint16_t unsprung = raid.build(kKeg, {70, 70}).GetPrimaryID();
    raid.start();
    for (int index = 0; index < 6; ++index) raid.drop(kFootman, {20 + index, 20});
    ASSERT_GT(raid.runUntil([&] { return raid.hasEnded(); }), 0);

    ASSERT_TRUE(VideoFileManager::ReadRecords(Uploaded()));
    // Since emplace keeps the first entry, a guid revealed twice would still count with its
    // earliest frame.
    std::map<uint16_t, int> revealedAt;  // by the guid of what came into sight, its frame
    for (const auto& [frame, video] : recorder.GetFrames()) {
        for (const auto& command : video.commands)
            if (command.kind == MSG_BATTLE_REPLAY_COMMAND_SINGLE::kReveal) revealedAt.emplace(command.guid, frame);
    }
    ASSERT_EQ(revealedAt.size(), 1u) << "sprung " << sprung;
    ASSERT_TRUE(revealedAt.contains(unsprung));
    // The battle hands on its result nine steps after it stopped; the replay plays on past that.
    EXPECT_LT(revealedAt[unsprung], recorder.GetEndFrame());
    // Nine steps for the result to be handed on, and three to spare.
    EXPECT_GE(revealedAt[unsprung], recorder.GetEndFrame() - 12);
}

TEST_F(Replays, NothingIsRecordedWithoutAReportOrWithTheSwitchOff) {
    // Each round takes away one condition and keeps the other, so neither can stand in for its
    // partner.
    for (const auto& [report, switches] :
         {std::pair{0, RoleOption::kBattlesRecorded}, std::pair{kReportId, int16_t{0}}}) {
        GetMainPlayer()->_setCurReportId(report);
        GetMainPlayer()->SetOptionBits(switches);
        recorder.GameVideoBegin(E_Game_State::AttackPlayer);
        Tick(0);
        recorder.AddGameObjectSection(&Unit(1));
        recorder.PackageBattleMsg(GameBattlePlayer::kNoEndFrame);
        EXPECT_TRUE(recorder.GetFrames().empty());
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(GetWritablePath()) / "UP/t_42.gz"));
    }
}

TEST_F(Replays, ARecordingThatStartsLateFollowsItsSetUp) {
    recorder.GameVideoBegin(E_Game_State::AttackPlayer);
    Tick(20);
    recorder.AddGameObjectData(MSG_BATTLE_INIT_SINGLE{.staticId = 1});
    Tick(300);
    recorder.AddGameObjectCommand(&Unit(1));
    Tick(500);
    // Starting at 500 moves the later frames up behind the set-up at 20: frame 501 becomes 20 +
    // (501 - 500) = 21, and frame 300 keeps no place of its own.
    ASSERT_TRUE(recorder.SetStartREC());
    // The shift may happen only once, so a second call refuses.
    EXPECT_FALSE(recorder.SetStartREC());
    Tick(501);
    recorder.AddGameObjectSection(&Unit(1));
    EXPECT_THAT(recorder.GetFrames(), testing::ElementsAre(testing::Key(20), testing::Key(21)));
}

TEST_F(Replays, AFileOfTwoHundredThousandBytesPacksIntoThreeChunks) {
    Bytes file(200000);
    // The pattern repeats every 251 bytes, which doesn't divide the chunk size, so chunks put
    // together in the wrong order would not compare equal.
    for (size_t at = 0; at < file.size(); ++at) file[at] = static_cast<uint8_t>(at * 7 % 251);
    const std::string packed = VideoFileManager::Compress(file, 1000);
    ASSERT_GT(packed.size(), 12u);
    EXPECT_EQ(Bytes(packed.begin(), packed.begin() + 12), Hex("cefa 0001 c800 e327 e8030000"));
    std::vector<size_t> chunks;
    // After the head, each chunk is a four-byte length followed by that many packed bytes.
    for (size_t at = 12; at + 4 <= packed.size();) {
        uint32_t length = 0;
        // Chunks start at any offset, so the length is copied out rather than read through a
        // pointer that may be misaligned.
        std::memcpy(&length, packed.data() + at, 4);
        std::string piece;
        // The head in front of a single chunk makes a complete file, which lets each chunk be
        // inflated and measured alone.
        const std::string one = packed.substr(0, 12) + packed.substr(at, 4 + length);
        ASSERT_TRUE(VideoFileManager::Inflate({reinterpret_cast<const uint8_t*>(one.data()), one.size()}, piece));
        chunks.push_back(piece.size());
        at += 4 + length;
    }
    // The last chunk takes what is left: 200000 - 2 * 81920 = 36160.
    EXPECT_THAT(chunks, testing::ElementsAre(81920u, 81920u, 36160u));
    EXPECT_EQ(Plain(packed), file);

    std::string inflated;
    // The last chunk's length now promises one byte more than the file holds.
    const std::string cut = packed.substr(0, packed.size() - 1);
    EXPECT_FALSE(VideoFileManager::Inflate({reinterpret_cast<const uint8_t*>(cut.data()), cut.size()}, inflated));
    std::string garbled = packed;
    // Head and first length end at byte 16, so this changes packed data and not a length.
    garbled[20] = static_cast<char>(garbled[20] ^ 0x55);
    EXPECT_FALSE(
        VideoFileManager::Inflate({reinterpret_cast<const uint8_t*>(garbled.data()), garbled.size()}, inflated));
}

TEST_F(Replays, ADamagedFileIsRefusedAndTheRecorderReset) {
    MSG_BATTLE_SECTION_ one{.count = 1};
    MSG_BATTLE_SECTION_ tooMany{.count = 30};
    const size_t oneLength = 32 + 36;
    const Bytes good = Record(video_tag::kSection | video_tag::kPartial, one, oneLength);
    Bytes cutShort = good;
    // The length field still says 68, but only 63 bytes follow it.
    cutShort.resize(cutShort.size() - 5);

    // The playable file comes first, so the refusal after it also proves that frames already
    // loaded are thrown away.
    struct Case {
        const char* name;
        Bytes file;
        bool plays;
    } cases[] = {
        {"whole", FileOf({good, Foot(1, 9)}), true},
        {"a foot that miscounts", FileOf({good, good, Foot(1, 9)}), false},
        {"a wrong mark", FileOf({good, Foot(1, 9, 55554)}), false},
        {"no foot", FileOf({good}), false},
        {"a count past the capacity", FileOf({Record(video_tag::kSection, tooMany), Foot(1, 9)}), false},
        {"a record cut short", FileOf({cutShort}), false},
        {"an unknown kind", FileOf({Bytes{0x70}, Foot(1, 9)}), false},
        {"a tag below the kinds", FileOf({Bytes{0x05}, Foot(1, 9)}), false},
    };
    Bytes overlong{video_tag::kSection | video_tag::kPartial};
    // 29 entries need 32 + 29 * 36 = 1076 bytes; this length is one more and still too short for
    // 30.
    Put(overlong, uint16_t{1077});
    overlong.resize(overlong.size() + 1077);
    const Bytes tooLong = FileOf({overlong, Foot(1, 9)});

    for (const Case& test : cases) {
        EXPECT_EQ(VideoFileManager::ReadRecords(test.file), test.plays) << test.name;
        EXPECT_EQ(recorder.GetFrames().empty(), !test.plays) << test.name;
        EXPECT_EQ(recorder.GetEndFrame(), test.plays ? 9 : GameBattlePlayer::kNoEndFrame) << test.name;
    }
    EXPECT_FALSE(VideoFileManager::ReadRecords(tooLong));
}

TEST_F(Replays, ASignMayFillItsWholeField) {
    // With no frame distance set on the entry, the sign belongs to the base frame, 3.
    MSG_BATTLE_DECORATIONS_ signs{.base = 3, .count = 1};
    signs.entries[0].guid = 8;
    signs.entries[0].text = std::string(60, 'w');
    ASSERT_TRUE(VideoFileManager::ReadRecords(FileOf({Record(video_tag::kDecorations, signs), Foot(1, 5)})));
    // Of the 60 letters the field keeps 56, leaving no room for a terminator, so the view must end
    // at the field's width.
    EXPECT_EQ(recorder.GetFrames().at(3).texts.front().text.view(), std::string(56, 'w'));
}

// It plays on past the end frame while the last blows land.
TEST_F(Replays, PlaybackRunsAtItsSpeedAndStopsAfterTheEndFrame) {
    // A foot that counts no records is enough for a file that plays, here with 300 empty frames.
    ASSERT_TRUE(VideoFileManager::ReadRecords(FileOf({Foot(0, 300)})));
    recorder.GameVideoBegin(E_Game_State::Replay);
    recorder.SetGameVideoPlayerX(4);
    recorder.GameVideoPlay();
    EXPECT_EQ(recorder.GetPlayFrame(), 4);
    // Thirty frames a second don't divide into whole milliseconds, so the steps go 34, 33, 33 and
    // over again: 134 after four frames.
    EXPECT_EQ(recorder.GetClock(), 34u + 33 + 33 + 34);
    recorder.SetGameVideoPlayerX(1);
    const int last = 300 + GameBattlePlayer::kFramesToLand;
    while (recorder.GetVideoPlaying() && recorder.GetPlayFrame() < last) recorder.GameVideoPlay();
    EXPECT_EQ(recorder.GetPlayFrame(), last);
    // The last frame itself still counts as playing; it takes one more call to stop.
    EXPECT_TRUE(recorder.GetVideoPlaying());
    recorder.GameVideoPlay();
    EXPECT_FALSE(recorder.GetVideoPlaying());
}

}  // namespace
