// The server configuration: which client versions may play, where the login server is, and what there is to download.
// Update archives and resource packages are the files of "downloads" in the data folder. Of those named
// "resources-<version>.zip", the newest is offered to every client that starts.
#include <fmt/core.h>

#include <cstdlib>

#include "Server/Feature.h"
#include "Server/Files.h"
#include "Server/Text.h"

namespace server {
namespace {

constexpr const char* kOldestClient = "1.0.0";
constexpr std::string_view kDownloadsPath = "/downloads/";
constexpr std::string_view kPackagePrefix = "resources-";

constexpr const char* kConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<Root>
    <Update>
        <isMaintain>0</isMaintain>
        <isUpdate>0</isUpdate>
        <version>{0}</version>
        <version_prompt>{0}</version_prompt>
        <package_version>{3}</package_version>
        <package_url>{4}</package_url>
    </Update>
    <LoginServer>
        <Server><Address>{1}</Address><Port>{2}</Port></Server>
    </LoginServer>
</Root>
)";

// Empty when the folder is missing.
std::filesystem::directory_iterator downloads(const World& world) {
    std::error_code missing;
    return {world.options().data / "downloads", missing};
}

std::vector<long> versionNumbers(const std::string& version) {
    std::vector<long> numbers;
    for (const std::string& number : split(version, '.')) numbers.push_back(std::strtol(number.c_str(), nullptr, 10));
    return numbers;
}

// Empty when there is no package.
std::string newestPackageVersion(const World& world) {
    std::string newest;
    for (const std::filesystem::path& file : downloads(world)) {
        const std::string stem = file.stem();
        if (file.extension() != ".zip" || !stem.starts_with(kPackagePrefix)) continue;
        const std::string version = stem.substr(kPackagePrefix.size());
        if (versionNumbers(version) > versionNumbers(newest)) newest = version;
    }
    return newest;
}

WebResponse describeServer(World& world, const WebRequest&) {
    const Options& options = world.options();
    const std::string version = newestPackageVersion(world);
    const std::string url = version.empty() ? ""
                                            : fmt::format("http://{}:{}{}{}{}.zip", kLoopback, options.webPort,
                                                          kDownloadsPath, kPackagePrefix, version);
    return WebResponse::xml(fmt::format(kConfig, kOldestClient, kLoopback, options.port, version, url));
}

// The name is only ever compared with the folder's own, so it cannot lead anywhere else.
WebResponse download(World& world, const WebRequest& request) {
    const std::string name = request.path.substr(kDownloadsPath.size());
    for (const auto& file : downloads(world)) {
        if (file.is_regular_file() && file.path().filename().string() == name)
            return {readFile(file), "application/zip"};
    }
    return {.status = kHttpNotFound};
}

const auto kServerConfig =
    Feature().serves("/server_config.xml", describeServer).serves(std::string(kDownloadsPath), download);

}  // namespace
}  // namespace server
