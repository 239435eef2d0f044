// A newer resource package on the server: the update screen downloads and unpacks it, and the city then shows the
// package's pictures in place of the shipped ones.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "App/AssetsManagerEx.h"
#include "App/GameLogic.h"
#include "App/VersionManager.h"
#include "Engine/FileUtils.h"
#include "Engine/TextureCache.h"
#include "Support/Archive.h"
#include "Support/Driver.h"
#include "Support/Paths.h"
#include "UI/City/GameFrame.h"
#include "UI/City/UpdateFrame.h"
#include "UI/City/VersionFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Image.h"
#include "Engine/Sprite.h"

namespace {

// The settings button of the city, which nothing shows before the update.
constexpr const char* kReplaced = "ui/icon/settings.png";
constexpr const char* kReplacement = "ui/icon/heart.png";
constexpr const char* kPackageVersion = "1.0.10";

class Update : public testing::TestWithParam<DriverOptions> {};

std::string Shot(const std::string& name) {
    const DriverOptions& options = Update::GetParam();
    return name + "_" + options.language + "_" + std::to_string(options.width);
}

TEST_P(Update, ANewerPackageRunsTheUpdateScreenAndReplacesAPicture) {
    const std::string replacement = ReadFile(ResourcesDir() / kReplacement);
    WriteFile(ScratchDir() / "server/downloads" / (std::string("resources-") + kPackageVersion + ".zip"),
              ZipOf({{"ui/icon/", ""}, {kReplaced, replacement}}));

    Driver game(GetParam());
    game.waitUntil([] { return IsShown(UpdateFrame::m_pThis); });
    game.screenshot(Shot("update"));
    EXPECT_EQ(Driver::text(UpdateFrame::m_pThis, "LoadCanvs.LoadPreLabel"), "0%");
    ASSERT_EQ(engine::TextureCache::instance().find(kReplaced), nullptr) << "a cached picture would hide the new one";

    // The download and the unpacking run on a thread of their own, in real time.
    std::set<std::string> shown;
    game.waitUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (IsShown(UpdateFrame::m_pThis)) shown.insert(Driver::text(UpdateFrame::m_pThis, "LoadCanvs.LoadPreLabel"));
        return !IsShown(UpdateFrame::m_pThis);
    });
    EXPECT_TRUE(shown.contains("70%")) << "the download reached its end";
    EXPECT_EQ(AssetsManagerEx::getVersion(), kPackageVersion);

    game.enterCity();
    const std::string found = engine::FileUtils::instance().fullPath(kReplaced);
    EXPECT_NE(found.find("RUD_Res_Dir_"), std::string::npos) << found;
    EXPECT_EQ(ReadFile(found), replacement);
    const auto* button = dynamic_cast<D_Image*>(Driver::find(GameFrame::Instance(), "CanvasAttack.SettingsCanvas.Img"));
    ASSERT_TRUE(button && button->GetSprite());
    const engine::Texture* picture = engine::TextureCache::instance().find(kReplaced);
    EXPECT_TRUE(picture && button->GetSprite()->getTexture() == picture) << "the city shows the downloaded picture";
    game.screenshot(Shot("update_city"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Update,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const auto& info) { return info.index == 0 ? std::string("English") : std::string("Arabic"); });

}  // namespace

// An archive of data files for this very version: the panel offers it at login, a tap fetches it, its listed files
// land beside the game's data and the login goes on into the city.
TEST(VersionPanel, AnArchiveIsOfferedAtLoginFetchedUnpackedAndThenTheGameGoesOn) {
    const std::string list = R"(<Files><Row File="fresh.xml"/><Row File="absent.xml"/><Row/></Files>)";
    WriteFile(ScratchDir() / "server/downloads/update-1.4.0.zip",
              ZipOf({{"info.xml", list}, {"fresh.xml", "<Root/>"}, {"stray.xml", "<Root/>"}}));
    WriteFile(ScratchDir() / "server/downloads/update-1.3.0.zip", ZipOf({{"info.xml", "<Files/>"}}));

    Driver game;
    game.waitUntil([] { return IsShown(VersionFrame::m_pThis); });
    game.run(0.5);
    EXPECT_EQ(Driver::text(VersionFrame::m_pThis, "TipCanvs.TipLabel"), "Please Download");
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::Login) << "the login waits for the archive";
    game.screenshot("update_archive_en_1024");

    game.tap(VersionFrame::m_pThis, "TipCanvs");
    game.enterCity();
    EXPECT_FALSE(IsShown(VersionFrame::m_pThis));
    EXPECT_EQ(VersionManager::Instance()->GetState(), E_VersionState::Finished);
    EXPECT_EQ(VersionManager::Instance()->GetExtractedCount(), 2);
    const std::filesystem::path unpacked = engine::FileUtils::instance().writablePath() + "tmp";
    EXPECT_EQ(ReadFile(unpacked / "fresh.xml"), "<Root/>");
    EXPECT_FALSE(std::filesystem::exists(unpacked / "stray.xml")) << "only the listed files";
    EXPECT_FALSE(std::filesystem::exists(engine::FileUtils::instance().writablePath() + "update-1.4.0.zip"));
}
