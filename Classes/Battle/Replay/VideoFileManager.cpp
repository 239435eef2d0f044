/*
 * Carries a battle's recording to the replay service and brings recordings back for playing. To
 * write, a name is set first, the head goes into a new file, the file is opened for appending,
 * records follow, and it is closed before it is compressed and uploaded. A download runs the other
 * way: the body is stored, inflated and parsed into GameBattlePlayer, which then starts playing.
 * The retry list, failure counts, pending names and requested id live only in memory, and transfer
 * callbacks touch them only while their manager is still the current instance.
 */
#include "Battle/Replay/VideoFileManager.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "App/CurlClient.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/Settings.h"
#include "App/Storage.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"
#include "Battle/Replay/GameBattlePlayer.h"
#include "Battle/Replay/VideoEntries.h"
#include "UI/Battle/RacingFrame.h"
#include "UI/Social/EmailFrame.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUpFolder = "UP";
// Carries its own slash, unlike kUpFolder, for which SetVideoName adds one.
constexpr const char* kDownFolder = "DOWN/";
// Despite the suffix the content is not a gzip stream: Compress writes a _VIDEO_HEAD_ and then
// zlib chunks, each behind its length.
constexpr const char* kPacked = ".gz";
constexpr const char* kTestPrefix = "t_";
constexpr const char* kUnfinished = ".part";
// Equal to _VIDEO_HEAD_::kVersion, so a file written by this code passes; a lower version is
// refused and a higher one is let through.
constexpr uint16_t kOldestVersion = 10211;
constexpr int kCompression = 9;

// A file that cannot be opened reads as an empty string, which the callers' head size checks then
// refuse.
std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Written beside its place and renamed over it, so that a failure leaves nothing half written.
bool writeWhole(const fs::path& path, std::string_view bytes) {
    const fs::path unfinished = path.string() + kUnfinished;
    {
        // The block ends the stream's life, so the bytes are flushed and the file closed before it
        // is renamed.
        std::ofstream out(unfinished, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
    }
    std::error_code failed;
    fs::rename(unfinished, path, failed);
    if (failed) fs::remove(unfinished, failed);
    return !failed;
}

// Copies the value's memory as it lies, in the machine's byte order, so T has to be a packed,
// trivially copyable type or a plain integer.
template <class T>
void append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Replay names are decimal ids, perhaps with the test prefix; nothing else may name a file here.
bool isReplayName(std::string_view name) {
    if (name.starts_with(kTestPrefix)) name.remove_prefix(std::strlen(kTestPrefix));
    // "81" and "t_81" pass; "", a bare "t_" and "81.gz" do not.
    return !name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

// Goes through regular files in the order the directory gives them, which is not by age. The first
// `keep` stay, then at most `deleteAtMost` go. With 0 and 20, a folder of 25 files loses 20; with
// 5 and SIZE_MAX, a folder of 8 loses 3. A folder that cannot be read ends the loop at once.
void cleanFolder(const fs::path& folder, size_t keep, size_t deleteAtMost) {
    std::error_code ignored;
    size_t seen = 0, deleted = 0;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (!entry.is_regular_file(ignored)) continue;
        if (seen++ < keep) continue;
        if (deleted++ == deleteAtMost) break;
        fs::remove(entry.path(), ignored);
    }
}

}  // namespace

VideoFileManager* VideoFileManager::m_pThis = nullptr;

VideoFileManager* VideoFileManager::Instance() {
    if (!m_pThis) m_pThis = new VideoFileManager;
    return m_pThis;
}

void VideoFileManager::Release() {
    // The pointer is cleared before the reference is dropped, so callbacks of transfers still
    // under way find that they no longer belong to the current instance.
    if (m_pThis) std::exchange(m_pThis, nullptr)->release();
}

VideoFileManager::VideoFileManager() {
    std::error_code ignored;
    for (const char* folder : {"UP", "DOWN"}) {
        const fs::path path = fs::path(GetWritablePath()) / folder;
        fs::create_directories(path, ignored);
        fs::permissions(path, fs::perms(0755), ignored);
    }
    cleanFolder(fs::path(GetWritablePath()) / kUpFolder, 0, kUploadsKept);
    cleanFolder(fs::path(GetWritablePath()) / "DOWN", kDownloadsKept, SIZE_MAX);
}

VideoFileManager::~VideoFileManager() {
    if (m_file) std::fclose(m_file);
}

// Joins without a separator, so the writable path has to end with one.
std::string VideoFileManager::_path(const std::string& name) const {
    return GetWritablePath() + name;
}

// Report 81 becomes "81", or "t_81" on a test server. RequestReadVideo and _downloadComplete
// compare names built here to tell whether a replay is still wanted.
std::string VideoFileManager::NameOf(uint32_t reportId) {
    return (g_bTestServer ? kTestPrefix : "") + std::to_string(reportId);
}

void VideoFileManager::DelFile(const std::string& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

// ---- Writing

void VideoFileManager::SetVideoName(int64_t reportId) {
    m_name = std::string(kUpFolder) + "/" + (g_bTestServer ? kTestPrefix : "") + std::to_string(reportId);
}

// Writes the head only when the file does not exist yet, so a second call for the same name
// neither repeats the head nor cuts off records already there. Needs SetVideoName first.
void VideoFileManager::RequestSaveFileHead(uint8_t kind) {
    if (m_name.empty()) return;
    std::error_code ignored;
    if (fs::exists(_path(m_name), ignored)) return;
    const _VIDEO_HEAD_ head{.kind = kind, .created = static_cast<uint32_t>(NowSeconds())};
    std::string bytes;
    append(bytes, head);
    std::ofstream(_path(m_name), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool VideoFileManager::RequestOpenVideo() {
    if (m_name.empty()) return false;
    if (m_file) std::fclose(m_file);
    // Appends, so records land behind the head that RequestSaveFileHead wrote.
    m_file = std::fopen(_path(m_name).c_str(), "ab");
    return m_file != nullptr;
}

// Writes tag, optional length, then data. Without the partial bit no length is stored, and
// readContainer then takes the whole container, so `length` must be its full size. Without an open
// file the record is dropped.
void VideoFileManager::RequestSaveVideo(const void* data, uint8_t tag, uint16_t length) {
    if (!data || m_name.empty() || !m_file) return;
    std::fwrite(&tag, 1, 1, m_file);
    // The foot has a fixed size and no length, and it returns before FootMsgInc, matching
    // ReadRecords, which leaves the foot out of its count.
    if (tag == video_tag::kFoot) {
        std::fwrite(data, sizeof(_VIDEO_FOOT_), 1, m_file);
        return;
    }
    if (tag & video_tag::kPartial) std::fwrite(&length, sizeof length, 1, m_file);
    std::fwrite(data, length, 1, m_file);
    GameBattlePlayer::Instance()->FootMsgInc();
}

void VideoFileManager::RequestCloseVideo() {
    if (m_file) std::fclose(std::exchange(m_file, nullptr));
}

std::string VideoFileManager::Compress(std::span<const uint8_t> file, uint32_t now) {
    std::string packed;
    // This outer head keeps the default kind. The battle's real kind is in the file's own head,
    // which is compressed along with the records.
    append(packed, _VIDEO_HEAD_{.created = now});
    std::vector<Bytef> room(kChunkRoom);
    // Each piece is a complete zlib stream of its own. A file of 200000 bytes gives pieces of
    // 81920, 81920 and 36160 bytes. The room of 102400 is larger than a full piece because data
    // that does not shrink comes out slightly longer.
    for (size_t at = 0; at < file.size(); at += kChunkInput) {
        const size_t piece = std::min(kChunkInput, file.size() - at);
        uLongf length = kChunkRoom;
        if (compress2(room.data(), &length, file.data() + at, piece, kCompression) != Z_OK) return {};
        append(packed, static_cast<uint32_t>(length));
        packed.append(reinterpret_cast<const char*>(room.data()), length);
    }
    return packed;
}

bool VideoFileManager::Inflate(std::span<const uint8_t> packed, std::string& file) {
    file.clear();
    std::vector<Bytef> room(kChunkRoom);
    // Skips the outer head without looking at it; RequestUnZipFile has checked its size, magic and
    // version by then.
    size_t at = sizeof(_VIDEO_HEAD_);
    while (at < packed.size()) {
        uint32_t length = 0;
        if (packed.size() - at < sizeof length) return false;
        std::memcpy(&length, packed.data() + at, sizeof length);
        at += sizeof length;
        // `at` does not pass the end, so the subtraction cannot wrap, whereas `at + length`
        // compared with the size could on a narrow size_t.
        if (length > kChunkRoom || packed.size() - at < length) return false;
        uLongf inflated = kChunkRoom;
        if (uncompress(room.data(), &inflated, packed.data() + at, length) != Z_OK) return false;
        file.append(reinterpret_cast<const char*>(room.data()), inflated);
        at += length;
    }
    return true;
}

// Call after RequestCloseVideo: the file is read back by its path, and bytes still buffered in
// m_file would be missing from the copy.
void VideoFileManager::RequestZipFile() {
    std::error_code ignored;
    const std::string source = _path(m_name);
    if (!fs::exists(source, ignored)) return;
    const std::string plain = readWhole(source);
    const std::string packed =
        Compress({reinterpret_cast<const uint8_t*>(plain.data()), plain.size()}, static_cast<uint32_t>(NowSeconds()));
    if (packed.empty() || !writeWhole(source + kPacked, packed)) return;
    DelFile(source);
    RequestUpload(m_name + kPacked);
}

// ---- Uploads

namespace {

// The configured address; without one, the regional edition sends to its own service for the messenger the
// player logged in with, and nowhere for any other login.
std::string serviceAddress(const std::string& configured, const std::string& zub, const std::string& narvi) {
    if (!configured.empty() || !IsHalvexVersion()) return configured;
    if (LoggedInByZub()) return zub;
    if (LoggedInByNarvi()) return narvi;
    return {};
}

std::string pushAddress() {
    return serviceAddress(g_strGameVideoPushUrl, Settings().halvexZubVideoPushUrl, Settings().halvexNarviVideoPushUrl);
}

std::string pullAddress() {
    return serviceAddress(g_strGameVideoPullUrl, Settings().halvexZubVideoPullUrl, Settings().halvexNarviVideoPullUrl);
}

}  // namespace

void VideoFileManager::RequestUpload(const std::string& name) {
    const std::string address = pushAddress();
    if (address.empty()) return;
    CurlRequest request{
        .url = Format("%s?g_id=%u", address, static_cast<unsigned>(g_GameID)),
        .kind = CurlRequest::Kind::MultipartPost,
        .filePath = _path(name),
        .formField = "video",
        .timeoutSeconds = kUploadTimeoutSeconds,
    };
    // The reference keeps the manager alive until the response comes, even when Release has run
    // meanwhile; the callback then only gives it back.
    retain();
    request.onResponse = [this, name](const CurlResponse& response) {
        if (m_pThis == this) _uploadComplete(response, name);
        release();
    };
    CurlClient::getInstance()->send(std::move(request));
}

void VideoFileManager::_uploadComplete(const CurlResponse& response, const std::string& name) {
    if (response.succeeded) {
        DelFile(_path(name));
        m_failures.erase(name);
        return;
    }
    // The count is read before it is raised. The first try and 20 retries may fail; the failure
    // after that finds 20 here and gives the name up, leaving its file on disk.
    if (m_failures[name] >= kUploadAttempts) {
        m_failures.erase(name);
        // When giving up one name still leaves more than 20 failing, all retries are forgotten
        // together.
        if (m_failures.size() > kUploadsKept) {
            m_failures.clear();
            m_retries.clear();
        }
        return;
    }
    m_retries.push_back(name);
    ++m_failures[name];
}

void VideoFileManager::RequestReupload() {
    // Only the sixth call of each round gets past the tick, and it sends one name. If that upload
    // fails too, the name rejoins at the back, so the others get their turn.
    m_retryTick = static_cast<uint8_t>((m_retryTick + 1) % kRetryEvery);
    if (m_retryTick != 0 || m_retries.empty()) return;
    const std::string name = m_retries.front();
    m_retries.pop_front();
    RequestUpload(name);
}

// ---- Downloads

bool VideoFileManager::TaskRequest(const std::string& name) {
    // True only for a name not yet on its way, so one replay is not fetched twice at once.
    return m_pending.insert(name).second;
}

void VideoFileManager::_tellOrigin(bool failed) const {
    if (m_origin == kFromRanking) {
        RacingFrame::Instance()->ReplayBack(failed ? 1 : 0);
    } else {
        EmailFrame::Instance()->ReplayBack(failed ? 1 : 0);
    }
}

void VideoFileManager::RequestDownload(uint32_t reportId, uint8_t origin) {
    // Must be set before the download starts, since a replay already on disk is read at once and
    // RequestReadVideo plays only the requested id.
    m_requestedId = reportId;
    m_origin = origin;
    if (!RequestDownload(NameOf(reportId))) _tellOrigin(true);
}

bool VideoFileManager::RequestDownload(const std::string& name) {
    const std::string address = pullAddress();
    if (address.empty() || !isReplayName(name)) return false;
    std::error_code ignored;
    if (fs::exists(_path(kDownFolder + name), ignored)) return RequestReadVideo(name);
    if (!TaskRequest(name)) return false;

    CurlRequest request{
        .url = Format("%s?video=%s%s&g_id=%u", address, UrlEncode(name), kPacked,
                      static_cast<unsigned>(g_GameID)),
        .kind = CurlRequest::Kind::Get,
    };
    retain();
    request.onResponse = [this, name](const CurlResponse& response) {
        if (m_pThis == this) _downloadComplete(response, name);
        release();
    };
    CurlClient::getInstance()->send(std::move(request));
    return true;
}

void VideoFileManager::_downloadComplete(const CurlResponse& response, const std::string& name) {
    // Cleared first, whatever the outcome, so that a failed download can be asked for again.
    TaskCompleted(name);
    const std::string packed = _path(kDownFolder + name + kPacked);
    const bool played = response.succeeded && writeWhole(packed, response.body) && RequestUnZipFile(name) &&
                        RequestReadVideo(name);
    if (played) return;
    // After RequestBreakoff, or once another replay has been requested, nobody is told. A sound
    // download still stays in the folder for later.
    if (m_requestedId != 0 && name == NameOf(m_requestedId)) _tellOrigin(true);
}

bool VideoFileManager::RequestUnZipFile(const std::string& name) {
    std::error_code ignored;
    const std::string target = _path(kDownFolder + name);
    if (fs::exists(target, ignored)) return true;
    const std::string source = target + kPacked;
    if (!fs::exists(source, ignored)) return false;
    const std::string packed = readWhole(source);
    _VIDEO_HEAD_ head{};
    if (packed.size() >= sizeof head) std::memcpy(&head, packed.data(), sizeof head);
    std::string file;
    const bool inflated = packed.size() >= sizeof head && head.magic == _VIDEO_HEAD_::kMagic &&
                          head.version >= kOldestVersion &&
                          Inflate({reinterpret_cast<const uint8_t*>(packed.data()), packed.size()}, file) &&
                          writeWhole(target, file);
    // The compressed copy goes whether or not it inflated, so a bad one is not found again.
    DelFile(source);
    return inflated;
}

bool VideoFileManager::RequestReadVideo(const std::string& name) {
    GameBattlePlayer& recorder = *GameBattlePlayer::Instance();
    // Refuses while another replay plays, and when this one is no longer the one requested.
    if (recorder.GetVideoPlaying() || m_requestedId == 0 || name != NameOf(m_requestedId)) return false;
    const std::string path = _path(kDownFolder + name);
    std::error_code ignored;
    if (!fs::exists(path, ignored)) return false;
    const std::string file = readWhole(path);
    _VIDEO_HEAD_ head{};
    const bool headRight = file.size() >= sizeof head && (std::memcpy(&head, file.data(), sizeof head), true) &&
                           head.magic == _VIDEO_HEAD_::kMagic && head.version >= kOldestVersion;
    if (!headRight || !ReadRecords({reinterpret_cast<const uint8_t*>(file.data()), file.size()})) {
        // Refused for what it holds: fetched again next time.
        DelFile(path);
        return false;
    }
    // Only kind 0 is an arena replay; every other value plays as a battle.
    const E_Game_State state = head.kind != _VIDEO_HEAD_::kArenaReplay ? E_Game_State::Replay : E_Game_State::ArenaReplay;
    GameLogic::Instance()->SetGameState(state);
    recorder.GameVideoBegin(state);
    return true;
}

namespace {

// The records of a file after its head, as the recorder takes them.
class RecordReader {
public:
    explicit RecordReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_at == m_bytes.size(); }

    template <class T>
    bool read(T& value, size_t length = sizeof(T)) {
        // m_at stays within the bytes, so the difference cannot wrap. A `length` below sizeof(T)
        // fills only the front of the value.
        if (m_bytes.size() - m_at < length) return false;
        std::memcpy(&value, m_bytes.data() + m_at, length);
        m_at += length;
        return true;
    }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_at = 0;
};

// A partial record holds only the container's front, and entries beyond it keep their defaults. An
// init record with two entries needs 40 + 2 x 24 = 88 bytes. A stored length of 0 means the whole
// container. A count above the capacity is refused, as it would lead past `entries`.
template <class Container>
bool readContainer(RecordReader& reader, bool partial, void (GameBattlePlayer::*push)(const Container&)) {
    uint16_t length = sizeof(Container);
    if (partial && !reader.read(length)) return false;
    if (length == 0) length = sizeof(Container);
    if (length > sizeof(Container)) return false;
    Container record;
    if (!reader.read(record, length) || record.count > Container::kCapacity) return false;
    (GameBattlePlayer::Instance()->*push)(record);
    return true;
}

}  // namespace

bool VideoFileManager::ReadRecords(std::span<const uint8_t> file) {
    GameBattlePlayer& recorder = *GameBattlePlayer::Instance();
    // Records go to the recorder as they are read, so it has to start empty, and it is reset again
    // below if a later record turns out bad.
    recorder.Reset();
    _VIDEO_HEAD_ head{};
    if (file.size() < sizeof head) return false;
    std::memcpy(&head, file.data(), sizeof head);
    recorder.PushVideoHead(head.value);

    RecordReader reader(file.subspan(sizeof head));
    uint16_t records = 0;
    bool footRead = false;
    bool fine = true;
    while (fine && !footRead && !reader.atEnd()) {
        uint8_t tag = 0;
        reader.read(tag);
        const bool partial = (tag & video_tag::kPartial) != 0;
        switch (tag & 0xF0) {
            case video_tag::kInit: fine = readContainer<MSG_BATTLE_INIT_>(reader, partial, &GameBattlePlayer::PushVideoInit); break;
            case video_tag::kSection: fine = readContainer<MSG_BATTLE_SECTION_>(reader, partial, &GameBattlePlayer::PushVideoSection); break;
            case video_tag::kSpell: fine = readContainer<MSG_BATTLE_SPELL_>(reader, partial, &GameBattlePlayer::PushVideoSpell); break;
            case video_tag::kMagic: fine = readContainer<MSG_BATTLE_REPLAY_MAGIC_>(reader, partial, &GameBattlePlayer::PushVideoMagic); break;
            case video_tag::kCommand: fine = readContainer<MSG_BATTLE_REPLAY_COMMAND_>(reader, partial, &GameBattlePlayer::PushVideoCommand); break;
            case video_tag::kDecorations:
                fine = readContainer<MSG_BATTLE_DECORATIONS_>(reader, partial, &GameBattlePlayer::PushVideoBuildingText);
                break;
            // The foot ends the reading, and bytes after it are ignored. Its `records` must equal
            // the number read so far, which catches a file with whole records lost; `continue`
            // skips the counting below.
            case video_tag::kFoot: {
                _VIDEO_FOOT_ foot;
                fine = reader.read(foot) && foot.mark == _VIDEO_FOOT_::kMark && foot.records == records;
                if (fine) recorder.PushVideoFoot(foot);
                footRead = true;
                continue;
            }
            default: fine = false; break;
        }
        ++records;
    }
    // A file that simply stops without a foot also counts as damaged.
    if (fine && footRead) return true;
    recorder.Reset();
    return false;
}
