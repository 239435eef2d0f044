// The server's verdict on the version, and the update archive over real HTTP.
#include "App/VersionManager.h"

#include <gmock/gmock.h>

#include "App/Storage.h"
#include "Engine/UserDefault.h"
#include "Net/Messages/Login.h"
#include "Support/Archive.h"
#include "Support/Driver.h"
#include "Support/FakeWeb.h"
#include "Support/Paths.h"

namespace fs = std::filesystem;

namespace {

// Makes the archive entry that names the files to extract, one row per file. Names go into the XML
// unescaped, so they must not hold quotes or other markup.
std::pair<std::string, std::string> Listing(const std::vector<std::string>& files) {
    std::string rows;
    for (const std::string& file : files) rows += "<Row File=\"" + file + "\"/>";
    return {"info.xml", "<Root>" + rows + "</Root>"};
}

struct UpdateArchive : testing::Test {
    UpdateArchive() { game.run(2); }

    // Takes one archive through the whole update: the verdict supplies the address,
    // RequestDownload starts the transfer, and the wait ends once the state is neither Downloading
    // nor Extracting. The last part of the address also becomes the archive's file name in the
    // storage folder.
    E_VersionState Download(const std::string& archive, const std::string& name = "update.zip", int status = 200) {
        web.serve("/" + name, archive, status);
        MSG_RESP_VERSION_VALID verdict{.result = 1};
        verdict.url = web.url("/" + name);
        versions->RespVersionValid(verdict);
        versions->RequestDownload();
        game.waitUntil([this] {
            return versions->GetState() != E_VersionState::Downloading &&
                   versions->GetState() != E_VersionState::Extracting;
        });
        return versions->GetState();
    }

    FakeWeb web;
    Driver game;
    VersionManager* versions = VersionManager::Instance();
    const fs::path storage = GetWritablePath();
};

}  // namespace

TEST_F(UpdateArchive, OnlyListedFilesAreExtractedAndAbsentOnesAreNoFailure) {
    // "absent" is listed but not in the archive and is passed over; "unlisted" is in the archive
    // but not listed and is not written.
    EXPECT_EQ(Download(ZipOf({Listing({"absent", "ui/new/a.txt"}), {"ui/new/a.txt", "a"}, {"unlisted", "b"}})),
              E_VersionState::Finished);
    EXPECT_EQ(ReadFile(storage / "tmp/ui/new/a.txt"), "a");
    EXPECT_FALSE(fs::exists(storage / "tmp/unlisted"));
    EXPECT_FALSE(fs::exists(storage / "update.zip"));

    // Without a listing nothing is extracted, and that still counts as finished.
    EXPECT_EQ(Download(ZipOf({{"unlisted", "b"}})), E_VersionState::Finished);
}

TEST_F(UpdateArchive, AHostileOneWritesNothingOutsideItsFolder) {
    const fs::path outside = storage / "escaped";
    // Files are extracted into "tmp", so both relative paths would land on the same "escaped"
    // beside it. Each entry is also listed; otherwise it would be skipped as unlisted and its path
    // never tested.
    for (const std::string& entry : {std::string("../escaped"), std::string("a/../../escaped"), outside.string()}) {
        EXPECT_EQ(Download(ZipOf({Listing({entry}), {entry, "x"}})), E_VersionState::DownloadFailed) << entry;
        EXPECT_FALSE(fs::exists(outside)) << entry;
    }
}

TEST_F(UpdateArchive, ItCannotTakeTheNameOfOneOfTheClientsFiles) {
    // The archive is stored directly in the storage folder under the name from its address, so a
    // download with one of these names would replace the client's own file.
    for (const std::string name : {"user.tp", "server.cfg", "homelayout.tmp", &engine::UserDefault::kFileName[0]}) {
        WriteFile(storage / name, "mine");
        EXPECT_EQ(Download(ZipOf({{"a", "a"}}), name), E_VersionState::DownloadFailed) << name;
        EXPECT_EQ(ReadFile(storage / name), "mine") << name;
    }
}

TEST_F(UpdateArchive, WhatCannotBeFetchedReadOrWrittenIsAFailure) {
    const std::string sound = ZipOf({Listing({"folder/a"}), {"folder/a", "content"}});
    std::string damaged = sound;
    // Changes one byte of the stored content and leaves the archive's structure whole, so the
    // damage shows only when that entry is read.
    damaged[damaged.find("content")] = 'x';
    EXPECT_EQ(Download(sound, "update.zip", 404), E_VersionState::DownloadFailed);
    EXPECT_EQ(Download("no zip"), E_VersionState::DownloadFailed);
    EXPECT_EQ(Download(damaged), E_VersionState::DownloadFailed);

    // A plain file called "folder" keeps the directory for "folder/a" from being made.
    WriteFile(storage / "tmp/folder", "a file in the folder's place");
    EXPECT_EQ(Download(sound), E_VersionState::DownloadFailed);
    fs::remove(storage / "tmp/folder");
    // The same archive succeeds once the file is gone, which also shows that earlier failures do
    // not block a later download.
    EXPECT_EQ(Download(sound), E_VersionState::Finished);
}
