// Update archives as the update service could deliver them, fetched over HTTP and extracted by the game.
#include "App/VersionManager.h"
#include "Input.h"
#include "Net/Messages/Login.h"
#include "Support/Driver.h"
#include "Support/FakeWeb.h"

namespace {

struct Session {
    FakeWeb web;
    Driver game;
    Session() { game.run(2); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto* session = new Session;
    VersionManager* versions = VersionManager::Instance();
    session->web.serve("/update.zip", TextOf({data, size}), 200);
    MSG_RESP_VERSION_VALID verdict{.result = 1};
    verdict.url = session->web.url("/update.zip");
    versions->RespVersionValid(verdict);
    versions->RequestDownload();
    session->game.waitUntil([versions] {
        return versions->GetState() != E_VersionState::Downloading &&
               versions->GetState() != E_VersionState::Extracting;
    });
    return 0;
}
