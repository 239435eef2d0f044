/*
 * Issues access keys, and finds the account to which a key, a device or a provider's identity
 * belongs. Each account holds its digests in its Credentials state. What a caller passes in is
 * hashed both when it is bound and when it is looked up, so that digests are compared with
 * digests. The lookups share findAccount, which goes through the accounts one by one.
 */
#include "Server/Credentials.h"

#include <unistd.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <system_error>

#include "Encrypt/CMD5.h"

namespace server {
namespace {

constexpr size_t kAccessKeyBytes = 24;
constexpr size_t kValidAccessKeys = 8;

// The three differ in how they change: a new access key can push out the oldest, a device's digest
// is added to the others, and a provider's first identity is never replaced.
struct Credentials {
    std::deque<std::string> accessKeyDigests;  // oldest first
    std::set<std::string> deviceDigests;
    std::map<std::string, std::string> identityDigests;  // by provider
    SAVED_AS("credentials", accessKeyDigests, deviceDigests, identityDigests)
};

// The first match wins, and null means there is none. The loop sees the accounts as const, so the
// match is fetched again by its id as one that may be changed.
Account* findAccount(World& world, const std::function<bool(const Credentials&)>& matches) {
    for (const Account& account : world.accounts()) {
        if (matches(account.state<Credentials>())) return world.find(account.id());
    }
    return nullptr;
}

std::span<const uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

void fillWithSecret(std::span<uint8_t> bytes) {
    // Throwing keeps a caller from going on with bytes that were never filled. getentropy gives at
    // most 256 bytes a call, so a longer span ends here too.
    if (getentropy(bytes.data(), bytes.size()) != 0)
        throw std::system_error(errno, std::generic_category(), "getentropy");
}

bool isSameSecret(std::span<const uint8_t> a, std::span<const uint8_t> b) {
    if (a.size() != b.size()) return false;
    unsigned difference = 0;
    // No early exit: the differing bits of each pair gather in `difference`, which stays 0 only if
    // all bytes agree. Only unequal lengths return sooner.
    for (size_t i = 0; i < a.size(); ++i) difference |= a[i] ^ b[i];
    return difference == 0;
}

bool isSameSecret(std::string_view a, std::string_view b) {
    return isSameSecret(bytesOf(a), bytesOf(b));
}

std::string issueAccessKey(Account& account) {
    uint8_t secret[kAccessKeyBytes];
    fillWithSecret(secret);
    const std::string key = saved::toHex(secret);
    auto& digests = account.state<Credentials>().accessKeyDigests;
    // The digest is of the hex text that the caller receives, not of the raw bytes, because the
    // lookups hash the key as it is presented.
    digests.push_back(CMD5::MDString(key));
    // Each call adds one key, so dropping one keeps the limit: the ninth key ends the first.
    if (digests.size() > kValidAccessKeys) digests.pop_front();
    return key;
}

bool isAccessKeyOf(const Account& account, std::string_view key) {
    return std::ranges::count(account.state<Credentials>().accessKeyDigests, CMD5::MDString(key)) != 0;
}

Account* findByAccessKey(World& world, std::string_view key) {
    const std::string digest = CMD5::MDString(key);
    return findAccount(world,
                       [&](const Credentials& held) { return std::ranges::count(held.accessKeyDigests, digest) != 0; });
}

void bindDevice(Account& account, std::string_view deviceKey) {
    account.state<Credentials>().deviceDigests.insert(CMD5::MDString(deviceKey));
}

Account* findByDevice(World& world, std::string_view deviceKey) {
    const std::string digest = CMD5::MDString(deviceKey);
    return findAccount(world, [&](const Credentials& held) { return held.deviceDigests.contains(digest); });
}

bool bindProvider(Account& account, const std::string& provider, std::string_view identity) {
    // emplace leaves an existing entry alone, so binding the very same identity again also returns
    // false.
    return account.state<Credentials>().identityDigests.emplace(provider, CMD5::MDString(identity)).second;
}

bool hasAnyProvider(const Account& account) {
    return !account.state<Credentials>().identityDigests.empty();
}

Account* findByProvider(World& world, const std::string& provider, std::string_view identity) {
    const std::string digest = CMD5::MDString(identity);
    // The provider must match as well: the same identity text at another provider finds nothing.
    return findAccount(world, [&](const Credentials& held) {
        const auto found = held.identityDigests.find(provider);
        return found != held.identityDigests.end() && found->second == digest;
    });
}

}  // namespace server
