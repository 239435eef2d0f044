/*
 * Reads the operator's XML in two ways: ReadServerConfig returns a value and sets no globals,
 * while ApplyServerSwitches writes to globals. Both first flatten the Update elements into a map
 * from field name to text.
 */
#include "App/ServerConfig.h"

#include <map>

#include "App/Globals.h"
#include "App/TextUtil.h"
#include "App/Xml.h"

namespace {

// Each row ties a field name to the global that ApplyServerSwitches overwrites, so a new switch
// needs only a new row.
constexpr std::pair<const char*, bool*> kSwitches[] = {
    {"CashShowFlag", &g_bCashShowFlag},
    {"OfferShowFlag", &g_bTapJoy},
    {"RateShowFlag", &g_bShowGooglePraise},
    {"GemShowFlag", &g_bShowGemBuy},
    {"VideoOfferShowFlag", &g_bVideoOfferShowFlag},
    {"LinkShowFlag", &g_bLinkShowFlag},
    {"TapCashOfferShowFlag", &g_bTapcashOfferShowFlag},
};

// The fields of all Update elements share one map, so a repeated name keeps its last value.
std::map<std::string, std::string> UpdateFields(const TiXmlElement* root) {
    std::map<std::string, std::string> fields;
    for (const TiXmlElement* update : XmlChildren(root, "Update")) {
        for (const TiXmlElement* field : XmlChildren(update)) fields[field->Value()] = XmlText(field);
    }
    return fields;
}

std::vector<LoginServer> LoginServers(const TiXmlElement* root) {
    std::vector<LoginServer> servers;
    for (const TiXmlElement* list : XmlChildren(root, "LoginServer")) {
        for (const TiXmlElement* server : XmlChildren(list)) {
            const std::vector<const TiXmlElement*> fields = XmlChildren(server);
            // Children count by position, not by name: address first, then port. An entry with
            // fewer than two is skipped.
            if (fields.size() >= 2) servers.push_back({XmlText(fields[0]), ToInt(XmlText(fields[1]))});
        }
    }
    return servers;
}

}  // namespace

ServerConfig ReadServerConfig(const TiXmlElement* root) {
    // Not const, because [] adds an empty text for a field that is absent.
    auto fields = UpdateFields(root);
    return {
        .maintenance = ToInt(fields["isMaintain"]) > 0,
        .maintenanceText = fields["Message"],
        .updateForced = ToInt(fields["isUpdate"]) > 0,
        .updateText = fields["content"],
        .updateUrl = fields["url"],
        .newestVersion = fields["version"],
        .requiredVersion = fields["version_prompt"],
        .packageVersion = fields["package_version"],
        .packageUrl = fields["package_url"],
        .loginServers = LoginServers(root),
    };
}

void ApplyServerSwitches(const TiXmlElement* root) {
    const auto fields = UpdateFields(root);
    if (const auto bulletin = fields.find("bulletin_content"); bulletin != fields.end()) {
        g_strBulletinContent = bulletin->second;
    }
    for (const auto& [name, flag] : kSwitches) {
        // Any number but 0 turns a switch on, so -1 does, though maintenance needs a number above
        // 0.
        if (const auto field = fields.find(name); field != fields.end()) *flag = ToInt(field->second) != 0;
    }
}
