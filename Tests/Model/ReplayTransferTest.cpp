// Replays on their way to and from the replay service, and messenger friends' faces: the requests, the retries, and the failures that the mailbox
// hears of.
#include <filesystem>

#include "App/Globals.h"
#include "App/Storage.h"
#include "Battle/Replay/GameBattlePlayer.h"
#include "Battle/Replay/VideoFileManager.h"
#include "Model/ModelFixture.h"
#include "Net/Messages/Friend.h"
#include "Support/FakeWeb.h"
#include "Support/Paths.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFailed = "The replay could not be fetched.";

class ReplayTransfers : public ModelTest {
protected:
    // The fake server is a member, so it is already running when this body points both replay
    // addresses at it.
    ReplayTransfers() {
        g_strGameVideoPushUrl = web.url("/push");
        g_strGameVideoPullUrl = web.url("/pull");
    }

    static fs::path Down(const std::string& name) { return fs::path(GetWritablePath()) / "DOWN" / name; }
    // Matches the start of the target, so that one call can gather every request below a path.
    std::vector<FakeWeb::Request> to(const std::string& path) const {
        std::vector<FakeWeb::Request> sent;
        for (const FakeWeb::Request& request : web.requests())
            if (request.target.starts_with(path)) sent.push_back(request);
        return sent;
    }

    FakeWeb web;
    VideoFileManager& files = *VideoFileManager::Instance();
};

TEST_F(ReplayTransfers, AFailedDownloadIsToldToTheMailboxAndLeavesNoFile) {
    const std::string name = VideoFileManager::NameOf(7);
    // Three ways to fail: an error status, and two bodies that arrive with status 200 but are no
    // usable replay. The last one is given its length, 16, because it contains zero bytes that
    // would otherwise end the string.
    for (const auto& [body, status] : {std::pair{std::string("x"), 404}, std::pair{std::string(11, 'x'), 200},
                                      std::pair{std::string("\xce\xfa\x00\x01\xc8\x00\xe3\x27\0\0\0\0\xff\xff\0\0", 16), 200}}) {
        web.serve("/pull", body, status);
        files.RequestDownload(7, VideoFileManager::kFromMailbox);
        game.waitUntil([] { return Driver::toast() == kFailed; });
        EXPECT_FALSE(fs::exists(Down(name)));
        EXPECT_FALSE(fs::exists(Down(name + ".gz")));
        // Lets time pass so that the toast just seen is not taken for that of the next round.
        game.run(3);
    }
    // One request for each round, so a failed download is not tried again by itself.
    ASSERT_EQ(to("/pull").size(), 3u);
    EXPECT_EQ(to("/pull")[0].fields.at("video"), name + ".gz");
    EXPECT_EQ(to("/pull")[0].fields.at("g_id"), std::to_string(g_GameID));
}

TEST_F(ReplayTransfers, AReplayAskedForTwiceIsFetchedOnce) {
    // The stalled answer keeps the first download under way while the second request is made.
    web.serveStalling("/pull", std::string(100, 'x'), 10);
    files.RequestDownload(8, VideoFileManager::kFromMailbox);
    EXPECT_EQ(Driver::toast(), "");
    files.RequestDownload(8, VideoFileManager::kFromMailbox);
    // Nothing runs the game between the two requests, so this toast comes straight from the second
    // call, which is refused at once.
    EXPECT_EQ(Driver::toast(), kFailed);
}

TEST_F(ReplayTransfers, AFailedUploadIsTriedAgainLater) {
    // An upload reads its file from the disk, so the file has to be there first.
    WriteFile(fs::path(GetWritablePath()) / "UP/t_5.gz", "packed");
    web.serve("/push", "no", 500);
    files.RequestUpload("UP/t_5.gz");
    game.waitUntil([&] { return !files.GetRetryList().empty(); });
    EXPECT_EQ(files.GetUploadFailures().at("UP/t_5.gz"), 1);
    ASSERT_EQ(to("/push").size(), 1u);
    EXPECT_EQ(to("/push")[0].fields.at("g_id"), std::to_string(g_GameID));
    // For an upload this field carries the file's contents, while for a download it carries the
    // name.
    EXPECT_EQ(to("/push")[0].fields.at("video"), "packed");

    // The game's tick asks for a retry about once a second; every sixth sends one.
    web.serve("/push", "ok");
    // The packed file is deleted once the server has accepted it, which makes its absence the sign
    // of success. With one ask a second, the sixth still falls within the limit of 8.
    game.waitUntil([] { return !fs::exists(fs::path(GetWritablePath()) / "UP/t_5.gz"); }, 8);
    EXPECT_EQ(to("/push").size(), 2u);
    EXPECT_TRUE(files.GetUploadFailures().empty());
    EXPECT_TRUE(files.GetRetryList().empty());
}

}  // namespace

namespace {

TEST_F(ReplayTransfers, AMessengerFriendsFaceIsFetchedOnceAndKeptByItsKind) {
    g_btHalvexLoginType = 2;
    // The client adds the picture's size, 46, to the address it was given, and the same size
    // appears in the file's name.
    web.serve("/faces/77/46", std::string("\x89PNG\r\n\x1a\n", 8) + "pixels");
    // The name of 40 letters is longer than its field, which keeps 32 of them.
    MSG_RESP_HALVEXFRIENDINFO info{.userId = 77, .nickname = std::string(40, 'n'), .faceUrl = web.url("/faces/77")};
    Receive(info);
    const fs::path face = fs::path(GetWritablePath()) / "Face/77_46_46.png";
    game.waitUntil([&] { return fs::exists(face); });
    EXPECT_EQ(ReadFile(face), std::string("\x89PNG\r\n\x1a\n", 8) + "pixels");
    ASSERT_NE(player.GetHalvexFriendInfo(77), nullptr);
    EXPECT_EQ(player.GetHalvexFriendInfo(77)->nickname.view(), std::string(32, 'n'));

    Receive(info);  // cached: not fetched again
    // Gives a second fetch the time to show up, since a count taken at once could miss it.
    game.run(2);
    EXPECT_EQ(to("/faces/").size(), 1u);
}

}  // namespace
