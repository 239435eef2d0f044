// The HTTP worker, the resource package and chat translation, over real HTTP.
#include <gmock/gmock.h>

#include <thread>

#include "App/AssetsManagerEx.h"
#include "App/CurlClient.h"
#include "App/Globals.h"
#include "App/TranslateManager.h"
#include "Engine/Director.h"
#include "Engine/FileUtils.h"
#include "Engine/HttpClient.h"
#include "Engine/UserDefault.h"
#include "Support/Archive.h"
#include "Support/FakeWeb.h"
#include "Support/Paths.h"

namespace fs = std::filesystem;
using testing::ElementsAre;

namespace {

// Polls the HTTP client and steps the director in turn, since the work under test may depend on
// either. There is no time limit: a condition that never comes true hangs the test.
void StepUntil(const std::function<bool()>& done) {
    while (!done()) {
        engine::HttpClient::instance().poll();
        engine::Director::instance().step(1.0f / 30);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The fixture is the updater's own delegate. Its callbacks write the outcome as text, and an empty
// outcome means that the run is still going.
class ResourcePackage : public testing::Test, public AssetsManagerExDelegateProtocol {
protected:
    // The member initialisers run before this body, so m_storage is already set here.
    ResourcePackage() { engine::FileUtils::instance().setWritablePath(m_storage.string()); }

    // Returns the running updater; the caller must hold it for as long as the transfer should go
    // on. The outcome is cleared before update(), because one left from an earlier run would end
    // the wait in runToEnd at once.
    std::unique_ptr<AssetsManagerEx> start() {
        auto updater = std::make_unique<AssetsManagerEx>(m_web.url("/res.zip"), "1.0.7", "", m_storage);
        updater->setDelegate(this);
        m_outcome.clear();
        m_percents.clear();
        updater->update();
        return updater;
    }

    std::string runToEnd() {
        const auto updater = start();
        StepUntil([&] { return !m_outcome.empty(); });
        return m_outcome;
    }

    void onError(AssetsManagerEx::ErrorCode code) override {
        m_outcome = "error " + std::to_string(static_cast<int>(code));
    }
    void onProgress(int percent) override { m_percents.push_back(percent); }
    void onSuccess() override { m_outcome = "success"; }

    FakeWeb m_web;
    const fs::path m_storage = ScratchDir() / "storage";
    // Built from m_storage, so it must stay declared after it. The tests place or look for the
    // package under this name.
    const fs::path m_package = m_storage / "rud-res-package.zip";
    std::string m_outcome;
    std::vector<int> m_percents;
};

}  // namespace

TEST_F(ResourcePackage, ADownloadCutMidwayResumes) {
    const std::string picture(100'000, 'p');
    const std::string zip = ZipOf({{"ui/", ""}, {"ui/res/new.png", picture}});
    // The server sends the first 60,000 bytes and then stalls, which gives the test a fixed point
    // at which to stop.
    m_web.serveStalling("/res.zip", zip, 60'000);
    {
        // Leaving this block destroys the updater in the middle of the transfer, while the partial
        // package stays on disk for the next run.
        const auto cutShort = start();
        StepUntil([&] { return fs::exists(m_package) && fs::file_size(m_package) == 60'000; });
    }
    m_web.serve("/res.zip", zip);

    EXPECT_EQ(runToEnd(), "success");
    // The second run asks only for what is missing, starting at the size of the file on disk.
    EXPECT_EQ(m_web.requests().back().range, "bytes=60000-");
    // The archive is a little larger than the 100,000 byte picture, so 60,000 bytes are just under
    // 60 percent. A first report of at least 59 shows that the part already on disk is counted.
    EXPECT_GE(m_percents.front(), 59);
    EXPECT_EQ(ReadFile(m_storage / "ui/res/new.png"), picture);
    EXPECT_EQ(AssetsManagerEx::getVersion(), "1.0.7");
    EXPECT_FALSE(fs::exists(m_package));
}

TEST_F(ResourcePackage, OneAlreadyDownloadedIsUnzippedWithoutTraffic) {
    WriteFile(m_package, ZipOf({{"a.txt", "a"}}));
    // The package on disk counts as complete because this stored version equals the updater's
    // "1.0.7". The mark is emptied once the package has been unzipped.
    engine::UserDefault::instance().setString("rud-downloaded-version-code", "1.0.7");
    EXPECT_EQ(runToEnd(), "success");
    EXPECT_TRUE(m_web.requests().empty());
    EXPECT_EQ(engine::UserDefault::instance().getString("rud-downloaded-version-code"), "");
}

TEST_F(ResourcePackage, AHostileOrDamagedOneFailsAndWritesNothingOutside) {
    const fs::path outside = ScratchDir() / "escaped";
    // One entry climbs out of the storage folder, one has an absolute path, and the last body is
    // no archive. All three end in the same error code.
    for (const std::string& body : {ZipOf({{"../escaped", "x"}}), ZipOf({{outside, "x"}}), std::string("no zip")}) {
        m_web.serve("/res.zip", body);
        EXPECT_EQ(runToEnd(), "error 3");
        EXPECT_FALSE(fs::exists(outside));
        EXPECT_FALSE(fs::exists(m_package));
    }
    // Each failed package is deleted, so every run downloads afresh: three bodies, three requests.
    EXPECT_EQ(m_web.requests().size(), 3u);
    EXPECT_EQ(AssetsManagerEx::getVersion(), "");
}

TEST(HttpWorker, SendsEachKindAndAnswersInOrderOneAFrame) {
    using enum CurlRequest::Kind;
    FakeWeb web;
    web.serve("/ok", "fine");
    web.serve("/gone", "sorry", 404);
    g_GameID = 1001;
    std::vector<std::string> answers;
    std::set<uint64_t> frames;
    // The requests are queued together, and the answers must come back in this order. The loop
    // variable is a copy, so each can be given its callback before it is sent.
    for (CurlRequest request : std::vector<CurlRequest>{
             {.url = web.url("/ok"),
              .kind = MultipartPost,
              .filePath = WriteFile(ScratchDir() / "replay", "events"),
              .formField = "video"},
             {.url = web.url("/ok"), .kind = Put, .body = std::string("a\0b", 3)},
             {.url = web.url("/ok"), .kind = Delete},
             {.url = web.url("/gone"), .kind = Get},
             {.url = web.url("/ok")},
         }) {
        // The callback refers to local variables, so the test must wait for the worker to finish
        // before they go out of scope.
        request.onResponse = [&](const CurlResponse& response) {
            answers.push_back((response.succeeded ? "+" : "!") + std::to_string(response.status) + response.body);
            // Five different frame numbers at the end prove that no two answers were delivered in
            // the same frame.
            frames.insert(engine::Director::instance().getFrameCount());
        };
        CurlClient::getInstance()->send(request);
    }
    StepUntil([] { return !CurlClient::getInstance()->busy(); });
    CurlClient::destroyInstance();

    // "+" marks success and "!" failure, followed by the status and the body; a 404 fails but
    // still hands over its body. The last request names no kind: it succeeds with status -1 and an
    // empty body, and the server sees only four requests.
    EXPECT_THAT(answers, ElementsAre("+200fine", "+200fine", "+200fine", "!404sorry", "+-1"));
    EXPECT_EQ(frames.size(), 5u);
    const auto seen = web.requests();
    ASSERT_EQ(seen.size(), 4u);
    // The game id is sent as a form field ahead of the file, whose content arrives under the name
    // given in formField.
    EXPECT_THAT(seen[0].fields, ElementsAre(testing::Pair("g_id", "1001"), testing::Pair("video", "events")));
    // The explicit length keeps the zero byte in the comparison: "PUT" and three bytes of body
    // make six.
    EXPECT_EQ(seen[1].method + seen[1].body, std::string("PUTa\0b", 6));
    EXPECT_EQ(seen[2].method, "DELETE");
}

// A failure gives no translation and is remembered for nothing, but the one who asked is told of it.
TEST(Translation, IsAskedForOncePerLanguageAndFailuresAreTold) {
    FakeWeb web;
    Settings().translationServiceUrl = web.url();
    std::vector<std::string> heard;
    std::vector<std::string> failed;
    TranslateManager::Instance()->SetTranslateCallback(
        [&](auto& source, auto& text, auto& language) { heard.push_back(source + ">" + text + ">" + language); });
    TranslateManager::Instance()->SetFailureCallback([&](auto& source) { failed.push_back(source); });
    // Every call changes what the server would answer, so a translation that comes from memory can
    // be told from a fresh one. Waiting inside keeps the calls from overlapping.
    const auto translate = [&](uint8_t language, const char* answer) {
        g_Lang = language;
        web.serve("/api/translate.php", answer);
        TranslateManager::Instance()->TranslateString("a&b");
        StepUntil([] { return !engine::HttpClient::instance().busy(); });
    };

    // An error wins even when the answer also carries a translation. As the failure is not
    // remembered, the next call for the same text and language asks again and gets "Hallo".
    translate(kLangArabic, R"({"error":"quota","data":[{"t":"no","l":"en"}]})");
    translate(kLangArabic, R"({"error":null,"data":[{"t":"Hallo","l":"en"}]})");
    // Answered from memory, so the callback hears "Hallo" a second time without a request.
    translate(kLangArabic, "unused");
    // A new language needs a new request, and data that is not a list counts as a failure.
    translate(kLangTurkish, "{\"data\":7}");

    EXPECT_THAT(heard, ElementsAre("a&b>Hallo>en", "a&b>Hallo>en"));
    EXPECT_THAT(failed, ElementsAre("a&b", "a&b")) << "the quota and the answer without a translation";
    ASSERT_EQ(web.requests().size(), 3u);
    // The four calls made three requests, so index 2 is the Turkish one.
    EXPECT_EQ(web.requests()[2].fields["target"], "tr");
    EXPECT_EQ(web.requests()[2].fields["texts"], "[\"a&b\"]\n");

    // Nor does a service that cannot be reached stay silent.
    Settings().translationServiceUrl = "http://127.0.0.1:1";
    g_Lang = kLangEnglish;
    // A text not used before, so that no remembered translation can answer it.
    TranslateManager::Instance()->TranslateString("unheard");
    StepUntil([] { return !engine::HttpClient::instance().busy(); });
    EXPECT_THAT(failed, ElementsAre("a&b", "a&b", "unheard"));
    // The callback refers to the local list of failures, so it is removed before that list goes
    // away.
    TranslateManager::Instance()->SetFailureCallback({});
}
