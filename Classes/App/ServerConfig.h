// What the operator tells the client before it logs in: notices, versions, feature switches and login servers.
#pragma once

#include <string>
#include <vector>

class TiXmlElement;

constexpr const char* kServerConfigCacheFile = "server.cfg";

struct LoginServer {
    std::string address;
    int port = 0;
};

struct ServerConfig {
    bool maintenance = false;
    std::string maintenanceText;
    bool updateForced = false;
    std::string updateText;
    std::string updateUrl;
    std::string newestVersion;
    std::string requiredVersion;
    std::string packageVersion;
    std::string packageUrl;
    std::vector<LoginServer> loginServers;
};

ServerConfig ReadServerConfig(const TiXmlElement* root);

// Sets the bulletin and the feature switches that the document names; the others keep their values.
void ApplyServerSwitches(const TiXmlElement* root);
