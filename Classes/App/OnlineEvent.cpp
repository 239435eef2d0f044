#include "App/OnlineEvent.h"

#include "App/AuthManager.h"
#include "App/Format.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "App/Settings.h"
#include "App/TextUtil.h"
#include "Encrypt/CMD5.h"

std::string OnlineEventLink(std::string_view address, std::string_view accessKey, std::string_view digest) {
    const std::string values[] = {UrlEncode(accessKey), std::string(digest)};
    std::string link;
    size_t filled = 0;
    for (size_t at = 0; at < address.size(); ++at) {
        if (filled < std::size(values) && address.compare(at, 2, "%s") == 0) {
            link += values[filled++];
            ++at;
            continue;
        }
        link += address[at];
    }
    return link;
}

void OpenOnlineEvent() {
    const std::string& key = AuthManager::Instance()->GetAccessKey();
    const std::string signedText = Format("game_id=%d&signed_key=%s", g_GameID, key) + Settings().onlineEventSalt;
    PlatformImpl::getInstance()->OpenGrowserSkip(OnlineEventLink(g_strOnlineEvtUrl, key, CMD5::MDString(signedText)));
}
