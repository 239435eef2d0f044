// The regional edition's own replay service: where replays go and come from when no address is configured.
#include <filesystem>

#include "App/Globals.h"
#include "App/Settings.h"
#include "App/Storage.h"
#include "Battle/Replay/VideoFileManager.h"
#include "Model/ModelFixture.h"
#include "Support/FakeWeb.h"
#include "Support/Paths.h"

namespace {

namespace fs = std::filesystem;

class RegionalReplays : public ModelTest {
protected:
    // Both configured addresses are cleared, so the edition's own settings decide unless a test
    // fills one in. Uploads are answered "ok" and downloads 404, so the fake service takes replays
    // but has none to give back.
    RegionalReplays() {
        g_strGameVideoPushUrl.clear();
        g_strGameVideoPullUrl.clear();
        Settings().halvexZubVideoPushUrl = web.url("/zub/push");
        Settings().halvexZubVideoPullUrl = web.url("/zub/pull");
        Settings().halvexNarviVideoPushUrl = web.url("/narvi/push");
        Settings().halvexNarviVideoPullUrl = web.url("/narvi/pull");
        web.serve("/zub/push", "ok");
        web.serve("/narvi/push", "ok");
        web.serve("/zub/pull", "x", 404);
        web.serve("/narvi/pull", "x", 404);
    }

    // The paths asked for, from the `from`th request on.
    std::vector<std::string> targets(size_t from = 0) const {
        std::vector<std::string> sent;
        const std::vector<FakeWeb::Request> requests = web.requests();
        // Without a '?' find gives npos, and substr then keeps the whole target.
        for (size_t i = from; i < requests.size(); ++i)
            sent.push_back(requests[i].target.substr(0, requests[i].target.find('?')));
        return sent;
    }

    FakeWeb web;
    VideoFileManager& files = *VideoFileManager::Instance();
};

TEST_F(RegionalReplays, AnEmptyAddressMeansTheMessengersOwnServiceOrNone) {
    struct Case {
        bool edition;
        uint8_t loginType;
        std::vector<std::string> sent;
    };
    const fs::path packed = fs::path(GetWritablePath()) / "UP/9.gz";
    for (const Case& c : {Case{false, 1, {}}, Case{true, 0, {}}, Case{true, 5, {}},
                          Case{true, 1, {"/zub/push", "/zub/pull"}}, Case{true, 3, {"/zub/push", "/zub/pull"}},
                          Case{true, 2, {"/narvi/push", "/narvi/pull"}},
                          Case{true, 4, {"/narvi/push", "/narvi/pull"}}}) {
        SCOPED_TRACE(testing::Message() << "edition " << c.edition << ", login type " << int(c.loginType));
        // The log of requests runs on from case to case, so a case looks past what stood there
        // before it.
        const size_t before = web.requests().size();
        Settings().halvexEdition = c.edition;
        g_btHalvexLoginType = c.loginType;
        // Written anew for each case, because a finished upload removes it.
        WriteFile(packed, "packed");
        files.RequestUpload("UP/9.gz");
        const bool asked = files.RequestDownload(VideoFileManager::NameOf(9));
        EXPECT_EQ(asked, !c.sent.empty());
        if (c.sent.empty()) {
            // With no request to wait for, a short run gives a wrong one time to show up.
            game.run(3);
            EXPECT_TRUE(fs::exists(packed));  // kept for a later start to clear
        } else {
            // The packed file may vanish later than the request arrives, so the wait is for both.
            // Leaving earlier could let this upload run into the next case.
            game.waitUntil([&] { return web.requests().size() == before + 2 && !fs::exists(packed); });
        }
        // Upload and download may reach the server in either order.
        EXPECT_THAT(targets(before), testing::UnorderedElementsAreArray(c.sent));
    }
}

// A configured address holds in the edition too.
TEST_F(RegionalReplays, AConfiguredAddressIsUsedWhateverTheLogin) {
    Settings().halvexEdition = true;
    // Login type 0 gets no service of its own in the cases above, so the request can come from the
    // configured address alone.
    g_btHalvexLoginType = 0;
    g_strGameVideoPushUrl = web.url("/push");
    web.serve("/push", "ok");
    WriteFile(fs::path(GetWritablePath()) / "UP/4.gz", "packed");
    files.RequestUpload("UP/4.gz");
    game.waitUntil([&] { return !web.requests().empty(); });
    EXPECT_THAT(targets(), testing::ElementsAre("/push"));
}

}  // namespace
