// The account service's guest login: a device's keys lead to its account, which is made on the first visit.
#include "Encrypt/CMD5.h"
#include "Server/Credentials.h"
#include "Server/Feature.h"
#include "Server/Text.h"

namespace server {
namespace {

constexpr int kBadSignature = 10001;

// The caller must send the MD5 digest of its device keys, the server's signing key and m_key,
// joined in this order.
bool isSigned(const World& world, const WebRequest& request) {
    const std::string signedText =
        request.value("m_guest") + world.options().accountSigningKey + request.value("m_key");
    return isSameSecret(request.value("m_data"), CMD5::MDString(signedText));
}

Account& accountOfDevice(World& world, const std::vector<std::string>& deviceKeys) {
    // The first key that is known decides the account, and the other keys sent with it are not
    // bound then.
    for (const std::string& key : deviceKeys) {
        if (Account* known = findByDevice(world, key)) return *known;
    }
    Account& account = world.createAccount();
    // A new account is bound to all the keys, so any one of them finds it later.
    for (const std::string& key : deviceKeys) bindDevice(account, key);
    return account;
}

WebResponse logInGuest(World& world, const WebRequest& request) {
    const std::vector<std::string> deviceKeys = split(request.value("m_guest"), ',');
    Json::Value answer;
    // This must come before accountOfDevice, which creates an account for keys it does not know; a
    // request with a bad signature would otherwise leave new accounts behind.
    if (deviceKeys.empty() || !isSigned(world, request)) {
        answer["errCode"] = kBadSignature;
        return WebResponse::json(answer);
    }

    Account& account = accountOfDevice(world, deviceKeys);
    answer["errCode"] = 0;
    // The result is an array with a single object in it.
    Json::Value& fields = answer["result"][0];
    fields["ovkid"] = std::to_string(account.id());
    fields["access_key"] = issueAccessKey(account);
    fields["hasbind"] = "0";
    return WebResponse::json(answer);
}

const auto kGuestLogin = Feature().serves("/public/guest_login", logInGuest);

}  // namespace
}  // namespace server
