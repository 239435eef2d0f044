// The game's look-ups and downloads against the local server's web side.
#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "App/AssetsManagerEx.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/Json.h"
#include "App/TranslateManager.h"
#include "App/WebAnswers.h"
#include "Engine/FileUtils.h"
#include "Support/Archive.h"
#include "Support/Driver.h"
#include "Support/Paths.h"
#include "Support/WireClient.h"

TEST(LocalWeb, AnswersTheLookUpsOfAStart) {
    Driver game;
    // The look-ups of the start have to be answered first, because they supply the URLs used
    // below.
    game.waitUntil([] { return g_bGiftBagData.answered; });

    httplib::Client web(game.server().webUrl());
    const auto fetch = [&](const std::string& url) {
        // The client is already bound to the server's address and wants only the path, so the
        // leading address is cut off.
        const auto answer = web.Get(url.substr(game.server().webUrl().size()));
        EXPECT_EQ(answer->status, 200) << url;
        return answer->body;
    };
    for (const std::string& url : {g_strEventUrl, g_strEventUrlEx, GameLogic::Instance()->GetAppPromotionUrl()})
        fetch(url);
    // The first shop item goes through the game's own parser, which shows that the server's answer
    // has the form the game expects.
    const T_CashShopInfo smallest = _initShopItem(ParseJson(fetch(g_strCashShopUrl)).value()[0]);
    EXPECT_EQ(smallest.Points, 100);
    EXPECT_FLOAT_EQ(smallest.Price, 0.99f);

    std::string translation;
    TranslateManager::Instance()->SetTranslateCallback([&](auto&, auto& text, auto&) { translation = text; });
    // The text mixes Arabic, a space, an ampersand and quotes, so it returns unchanged only if
    // both the request and the answer escape it properly. The callback runs during the next frame.
    TranslateManager::Instance()->TranslateString("جمر & \"ash\"");
    game.frame();
    EXPECT_EQ(translation, "جمر & \"ash\"");
}

TEST(LocalWeb, TheNewestResourcePackageIsOfferedAndInstalled) {
    // Compared as text, 1.0.9 would come after 1.0.10, so the right choice needs a numeric
    // comparison of the pieces. Both archives are in place before the driver starts.
    for (const std::string version : {"1.0.9", "1.0.10"}) {
        WriteFile(ScratchDir() / "server/downloads" / ("resources-" + version + ".zip"),
                  ZipOf({{"news.txt", version}}));
    }
    Driver game;
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::HotUpdate; });
    game.waitUntil([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));  // the download's thread takes real time
        return AssetsManagerEx::getVersion() == "1.0.10";
    });
    // Reading through the game's file look-up shows that the unpacked file is really in use,
    // beyond the version number having changed.
    EXPECT_EQ(engine::FileUtils::instance().read("news.txt"), "1.0.10");
}

TEST(LocalWeb, DownloadsHonourRangesAndStayInTheirFolder) {
    const server::Options options = LocalServerOptions();
    WriteFile(options.data / "downloads/update.zip", "0123456789");
    // The file exists, so the 404s below mean that the path was refused and not that nothing was
    // found.
    const std::string secret = WriteFile(options.data / "secret", "x");
    const server::Server server(options);
    httplib::Client web(server.webUrl());

    // An open range from byte 6 of ten yields the last four bytes with status 206. Without the
    // header, the answer is a plain 200.
    const auto rest = web.Get("/downloads/update.zip", {{"Range", "bytes=6-"}});
    EXPECT_EQ(rest->status, 206);
    EXPECT_EQ(rest->body, "6789");
    EXPECT_EQ(web.Get("/downloads/update.zip")->status, 200);
    // Four ways to leave the folder or name no file: a parent step, the same step percent-encoded,
    // an absolute path and an empty name.
    for (const std::string name : {"../secret", "%2e%2e/secret", secret.c_str(), ""}) {
        EXPECT_EQ(web.Get("/downloads/" + name)->status, 404) << name;
    }
}
