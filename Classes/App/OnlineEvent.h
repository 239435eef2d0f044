// The operator's online-event page, opened with the player's signed access key.
#pragma once

#include <string>
#include <string_view>

// The configured address with its first two "%s" replaced by the access key (percent-encoded) and the digest, in
// that order. Every other "%" stays as it stands, so an address cannot make the link read anything else.
std::string OnlineEventLink(std::string_view address, std::string_view accessKey, std::string_view digest);

// Signs the access key with the configured salt and opens the page in the in-app browser.
void OpenOnlineEvent();
