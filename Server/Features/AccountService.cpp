// The account service: guest ids, binding an account to further devices and to providers, and switching by them.
// No provider can be asked from here, so a provider's token is itself the secret that leads to its account.
#include <cstdlib>

#include "Encrypt/CMD5.h"
#include "Server/Credentials.h"
#include "Server/Feature.h"
#include "Server/Text.h"

namespace server {
namespace {

// The numbers go out as errCode, where 0 stands for success, so no refusal may take that value.
enum class Refusal {
    BadSignature = 10001,
    BadAccessKey = 10002,
    UnknownIdentity = 10003,
    AlreadyBound = 10023,  // the account has another identity at this provider
    IdentityTaken = 10024,
};

constexpr const char* kDevice = "guest";
constexpr const char* kGoogle = "googleplus";
constexpr const char* kGameCenter = "applegamecenter";

WebResponse refuse(Refusal refusal) {
    Json::Value answer;
    answer["errCode"] = static_cast<int>(refusal);
    return WebResponse::json(answer);
}

// The fields go out as the single element of an array named result, not as an object of their own.
WebResponse succeed(const Json::Value& fields) {
    Json::Value answer;
    answer["errCode"] = 0;
    answer["result"].append(fields);
    return WebResponse::json(answer);
}

// A "no" is still a success with errCode 0; the answer lies in the string "1" or "0".
WebResponse confirm(bool yes = true) {
    Json::Value fields;
    fields["return"] = yes ? "1" : "0";
    return succeed(fields);
}

// Ends every login path. A null account, from a lookup that found nothing, becomes
// UnknownIdentity, so callers pass their result on untested.
WebResponse admit(Account* account) {
    if (!account) return refuse(Refusal::UnknownIdentity);
    Json::Value fields;
    fields["ovkid"] = std::to_string(account->id());
    fields["access_key"] = issueAccessKey(*account);
    fields["hasbind"] = hasAnyProvider(*account) ? "1" : "0";
    return succeed(fields);
}

// The signature is the digest of `head`, the signing key, the request's time and `tail`.
bool isSigned(const World& world, const WebRequest& request, const std::string& head, const std::string& tail = "") {
    // The order of the parts is fixed. For bindKey() the text is access key, identity, signing
    // key, m_key, provider; any change of order changes the digest.
    const std::string signedText = head + world.options().accountSigningKey + request.value("m_key") + tail;
    return isSameSecret(request.value("m_data"), CMD5::MDString(signedText));
}

// The first key in the list that leads to an account decides, and the remaining keys are then
// neither looked up nor bound. If none is known, a new account gets all of them. The list must not
// be empty, because front() is taken when guests count as bound.
Account& accountOfDevice(World& world, const std::vector<std::string>& deviceKeys) {
    for (const std::string& key : deviceKeys) {
        if (Account* known = findByDevice(world, key)) return *known;
    }
    Account& account = world.createAccount();
    for (const std::string& key : deviceKeys) bindDevice(account, key);
    if (world.options().guestsBound) bindProvider(account, "mail", deviceKeys.front());
    return account;
}

WebResponse logInGuest(World& world, const WebRequest& request) {
    const std::vector<std::string> deviceKeys = split(request.value("m_guest"), ',');
    // The signature covers m_guest as it was sent, commas included, not the keys split from it.
    // The test for an empty list keeps accountOfDevice() within its precondition.
    if (deviceKeys.empty() || !isSigned(world, request, request.value("m_guest"))) return refuse(Refusal::BadSignature);
    return admit(&accountOfDevice(world, deviceKeys));
}

WebResponse logInByGoogle(World& world, const WebRequest& request) {
    if (!isSigned(world, request, request.value("m_guest"), request.value("m_game_id"))) {
        return refuse(Refusal::BadSignature);
    }
    // Unlike a guest login, this creates no account: a token that nobody has bound ends as
    // UnknownIdentity.
    return admit(findByProvider(world, kGoogle, request.value("m_google_plus_token")));
}

WebResponse logInByGameCenter(World& world, const WebRequest& request) {
    const std::string identity = request.value("m_apple");
    // The identity itself heads the signed text here, followed directly by m_guest.
    if (!isSigned(world, request, identity + request.value("m_guest"), request.value("m_game_id"))) {
        return refuse(Refusal::BadSignature);
    }
    return admit(findByProvider(world, kGameCenter, identity));
}

WebResponse logInByToken(World& world, const WebRequest& request) {
    const std::string provider = request.value("s_type");
    // Without this test, these two could be named in s_type and reach their accounts with no
    // signature checked.
    if (provider == kGoogle || provider == kGameCenter) return refuse(Refusal::BadSignature);  // theirs are signed
    return admit(findByProvider(world, provider, request.value("platform_key")));
}

// Shared by both ways of binding; the caller has checked the signature or the kind of provider.
// The access key is tested first, so an unknown key gives BadAccessKey whatever else the request
// holds.
WebResponse bindIdentity(World& world, const std::string& accessKey, const std::string& provider,
                         const std::string& identity) {
    Account* account = findByAccessKey(world, accessKey);
    if (!account) return refuse(Refusal::BadAccessKey);
    if (provider.empty() || identity.empty()) return refuse(Refusal::UnknownIdentity);

    const bool isDevice = provider == kDevice;
    // Looks for the present owner before anything is bound. Repeating a binding that this account
    // already has is confirmed again, so a client may resend it; an identity held by another
    // account is never moved.
    if (const Account* owner = isDevice ? findByDevice(world, identity) : findByProvider(world, provider, identity)) {
        return owner == account ? confirm() : refuse(Refusal::IdentityTaken);
    }
    if (isDevice) {
        bindDevice(*account, identity);
    } else if (!bindProvider(*account, provider, identity)) {
        // The identity is free here, so what stands in the way is the account's own earlier
        // binding at this provider.
        return refuse(Refusal::AlreadyBound);
    }
    return confirm();
}

WebResponse bindKey(World& world, const WebRequest& request) {
    const std::string accessKey = request.value("signed_key");
    const std::string identity = request.value("b_key");
    const std::string provider = request.value("s_type");
    // The provider is signed as the tail, so a signature made for one s_type does not fit the same
    // identity under another.
    if (!isSigned(world, request, accessKey + identity, provider)) return refuse(Refusal::BadSignature);
    return bindIdentity(world, accessKey, provider, identity);
}

WebResponse bindToken(World& world, const WebRequest& request) {
    const std::string provider = request.value("s_type");
    // Devices and Game Center have to come through bindKey(); Google is accepted here, by its
    // token.
    if (provider == kDevice || provider == kGameCenter) return refuse(Refusal::BadSignature);  // theirs are signed
    return bindIdentity(world, request.value("access_key"), provider, request.value("3rd_access_key"));
}

WebResponse checkBind(World& world, const WebRequest& request) {
    // An account that is not found and one without a provider get the same "0".
    const Account* account = world.find(std::strtoll(request.value("m_id").c_str(), nullptr, 10));
    return confirm(account && hasAnyProvider(*account));
}

// None of these paths ends in "/", so each route takes its exact path and nothing below it.
const auto kAccountService = Feature()
                                 .serves("/public/guest_login", logInGuest)
                                 .serves("/public/google_plus_login_ovk", logInByGoogle)
                                 .serves("/public/apple_game_center_login_ovk", logInByGameCenter)
                                 .serves("/public/3rd_guest_login_ovk_by_key", logInByToken)
                                 .serves("/public/BindToOvkByKey", bindKey)
                                 .serves("/public/GuestBind3rdByKey", bindToken)
                                 .serves("/public/CheckHasBind", checkBind);

}  // namespace
}  // namespace server
