// The server configuration: which client versions may play, and where the login server is.
#include <fmt/core.h>

#include "Server/Feature.h"

namespace server {
namespace {

constexpr const char* kOldestClient = "1.0.0";

constexpr const char* kConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<Root>
    <Update>
        <isMaintain>0</isMaintain>
        <isUpdate>0</isUpdate>
        <version>{0}</version>
        <version_prompt>{0}</version_prompt>
    </Update>
    <LoginServer>
        <Server><Address>{1}</Address><Port>{2}</Port></Server>
    </LoginServer>
</Root>
)";

WebResponse describeServer(World& world, const WebRequest&) {
    return WebResponse::xml(fmt::format(kConfig, kOldestClient, kLoopback, world.options().port));
}

const auto kServerConfig = Feature().serves("/server_config.xml", describeServer);

}  // namespace
}  // namespace server
