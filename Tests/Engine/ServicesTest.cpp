// Files, user defaults, archives, the HTTP client and audio.
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "Engine/Audio.h"
#include "Engine/FileUtils.h"
#include "Engine/HttpClient.h"
#include "Engine/Log.h"
#include "Engine/UserDefault.h"
#include "Engine/Zip.h"
#include "Support/Archive.h"
#include "Support/FakeWeb.h"
#include "Support/Paths.h"

namespace fs = std::filesystem;
using namespace engine;
using namespace std::string_literals;

namespace {

// The order of directory_iterator is unspecified, so callers compare folders that should hold a
// single entry.
std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

}  // namespace

// The name a.txt exists in both folders and the search path wins; b.txt is found only by falling
// back to the root. An empty name yields nothing, although joined to a folder it would name the
// folder itself.
TEST(Files, SearchPathsAreTriedInOrderAndTheRootLast) {
    WriteFile(ScratchDir() / "package/a.txt", "packaged a");
    WriteFile(ScratchDir() / "package/b.txt", "packaged b");
    WriteFile(ScratchDir() / "update/a.txt", "updated a");
    FileUtils& files = FileUtils::instance();
    files.setResourceRoot((ScratchDir() / "package").string());
    files.setSearchPaths({ScratchDir() / "update"});

    EXPECT_EQ(files.read("a.txt"), "updated a");
    EXPECT_EQ(files.read("b.txt"), "packaged b");
    EXPECT_EQ(files.read("c.txt"), std::nullopt);
    EXPECT_EQ(files.read(""), std::nullopt);
}

TEST(Files, AFailedSaveKeepsTheOldFileAndAPrivateOneIsTheOwners) {
    const fs::path path = ScratchDir() / "new/folder/key";
    // The parent folders are not made here, so saveFile has to create them.
    ASSERT_TRUE(saveFile(path, "first", FileAccess::OwnerOnly));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A write cut short, as on a full disk.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Three bytes are fewer than the six of "second", so the write breaks off midway. Only the
    // soft limit is lowered, since an unprivileged process could not raise the hard one again.
    const rlimit small{.rlim_cur = 3, .rlim_max = limit.rlim_max};
    // By default SIGXFSZ ends the process; while it is ignored, the write fails with an error that
    // saveFile can report.
    const auto oldSignal = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = saveFile(path, "second");
    // Restored before any expectation, because the limit covers every file the process writes, its
    // own test report included.
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadFile(path), "first");
    EXPECT_THAT(FolderNames(path.parent_path()), testing::ElementsAre("key")) << "no draft left behind";
}

// Four processes overwrite one path 150 times each while the parent keeps reading it. Each writer
// fills the file with its own letter, so a mix of two saves or a short file shows up as torn.
TEST(Files, SavesOfOneFileByManyProcessesAtOnceEachLandWhole) {
    const fs::path path = ScratchDir() / "shared/shot.png";
    constexpr int kWriters = 4, kSaves = 150;
    constexpr size_t kSize = 64 * 1024;
    std::vector<pid_t> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const std::string bytes(kSize, static_cast<char>('a' + writer));
            bool all = true;
            // The save stands left of && so that it still runs after an earlier one has failed.
            for (int save = 0; save < kSaves; ++save) all = saveFile(path, bytes) && all;
            // _exit leaves without running the parent's exit handlers or flushing its copied
            // output buffers a second time.
            _exit(all ? 0 : 1);
        }
        writers.push_back(child);
    }
    int torn = 0, reads = 0;
    const auto whole = [](const std::string& bytes) {
        // The size is compared first, which keeps front() away from an empty string.
        return bytes.size() == kSize && bytes.find_first_not_of(bytes.front()) == std::string::npos;
    };
    for (int left = kWriters; left > 0;) {
        if (fs::exists(path) && !whole(ReadFile(path))) ++torn;
        ++reads;
        int status = 0;
        for (pid_t& writer : writers) {
            // WNOHANG returns 0 while the child still runs, so reading goes on. A finished writer
            // is set to 0 and skipped, as waitpid with 0 would wait for any child of the process
            // group.
            if (writer == 0 || waitpid(writer, &status, WNOHANG) != writer) continue;
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
            writer = 0;
            --left;
        }
    }
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_TRUE(whole(ReadFile(path)));
    EXPECT_THAT(FolderNames(path.parent_path()), testing::ElementsAre("shot.png")) << "no draft left behind";
}

// Two dots inside a longer name are harmless, while "a/../../b" goes down one level and up two.
// The s suffix keeps what follows the NUL, so the last name has five characters, though a C
// function would read just "..".
TEST(Files, NamesThatLeaveTheFolderAreRecognised) {
    for (const std::string& name : {"a"s, "a/b.c"s, "a..b/"s}) EXPECT_TRUE(staysInFolder(name)) << name;
    for (const std::string& name : {""s, "/etc/x"s, ".."s, "a/../../b"s, "..\0/a"s})
        EXPECT_FALSE(staysInFolder(name)) << name;
}

// A file that cannot be parsed counts as empty, so getBool falls back to the default passed in,
// and later saves replace it.
TEST(UserDefaults, SurviveARestartAndADamagedFile) {
    const std::string path = WriteFile(ScratchDir() / "defaults.xml", "<Defaults><Entry key=");
    UserDefault first(path);
    EXPECT_TRUE(first.getBool("tip", true));
    first.setBool("tip", false);
    first.setString("version", "1 < \"2\"");

    // Opened while the first is still alive, so the values must already be on disk after each set.
    // The quotes and the angle bracket check that text is escaped in the XML.
    const UserDefault second(path);
    EXPECT_FALSE(second.getBool("tip", true));
    EXPECT_EQ(second.getString("version"), "1 < \"2\"");
}

TEST(Zip, ReadsSoundEntriesAndRefusesDamagedOnes) {
    std::string bytes = ZipOf({{"good", "whole"}, {"bad", "CONTENT"}});
    // Changed after the archive was built, so the data no longer matches the entry's checksum. The
    // directory is intact, which is why "bad" is still listed but cannot be read.
    bytes[bytes.find("CONTENT")] = 'X';
    const auto archive = ZipArchive::open(WriteFile(ScratchDir() / "a.zip", bytes));
    ASSERT_TRUE(archive);
    EXPECT_THAT(archive->names(), testing::ElementsAre("good", "bad"));
    EXPECT_EQ(archive->read("good"), "whole");
    EXPECT_EQ(archive->read("bad"), std::nullopt);
    EXPECT_EQ(archive->read("absent"), std::nullopt);
    EXPECT_FALSE(ZipArchive::open(WriteFile(ScratchDir() / "b.zip", "no archive")));
}

TEST(Http, AnswersArriveOnlyByPollingAndOnlyStatus200Succeeds) {
    FakeWeb web;
    web.serve("/page", "hello");
    std::map<std::string, HttpResponse> answers;
    const std::string file = "file://" + WriteFile(ScratchDir() / "secret", "secret").string();
    for (const std::string& url : {web.url("/page"), web.url("/none"), file}) {
        // The callback runs during a later poll, after the loop variable is gone, so it copies url
        // and takes only answers by reference.
        HttpClient::instance().send(
            {.url = url, .onResponse = [&, url](const HttpResponse& got) { answers[url] = got; }});
    }
    // Sending alone must not call back; the answers come in from the polling below, on the
    // caller's thread.
    EXPECT_TRUE(answers.empty());
    while (HttpClient::instance().busy()) HttpClient::instance().poll(std::chrono::milliseconds(10));

    EXPECT_TRUE(answers[web.url("/page")].succeeded);
    EXPECT_EQ(answers[web.url("/page")].body, "hello");
    EXPECT_FALSE(answers[web.url("/none")].succeeded);
    EXPECT_EQ(answers[web.url("/none")].status, 404);
    // A file URL must not hand over the contents of a local file.
    EXPECT_EQ(answers[file].body, "");
}

TEST(Sound, IsRecognisedByContentAndADamagedOneIsReported) {
    // The s suffix is needed because the header contains zero bytes, at which a plain literal
    // would be cut short. The data is a wave under an .mp3 name, so the name cannot decide the
    // format.
    const std::string wave =
        "RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0data\0\x10\0\0"s +
        std::string(4096, '\0');
    const std::string good = WriteFile(ScratchDir() / "good.mp3", wave);
    const std::string bad = WriteFile(ScratchDir() / "bad.mp3", "noise");
    std::vector<std::string> missing;
    observeMissing([&](auto, std::string_view name) { missing.emplace_back(name); });
    Audio& audio = Audio::instance();

    EXPECT_NE(audio.playEffect(good), Audio::kNoEffect);
    EXPECT_EQ(audio.playEffect(bad), Audio::kNoEffect);
    audio.playMusic(good, true);
    EXPECT_EQ(audio.playingMusic(), good);
    audio.pauseMusic();
    // Paused music does not count as playing, so the name comes back empty.
    EXPECT_EQ(audio.playingMusic(), "");
    audio.end();
    EXPECT_THAT(missing, testing::ElementsAre(bad));
    // The observer refers to the local list, so it is taken off before that list goes out of
    // scope.
    observeMissing({});
}

TEST(Sound, WithoutADeviceStaysSilent) {
    // SDL finds no driver of this name and so cannot open a device. Playing must then be a quiet
    // no-op that returns kNoEffect and reports no music.
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    Audio::instance().playMusic("music.mp3", true);
    EXPECT_EQ(Audio::instance().playEffect("click.mp3"), Audio::kNoEffect);
    EXPECT_EQ(Audio::instance().playingMusic(), "");
}
