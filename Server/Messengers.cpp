/*
 * Signing in hands out a fresh token and keeps only its digest, under provider and open id;
 * vouching digests the token presented and compares. Notices sit in a map of their own under the
 * same kind of key, so a player can have them without having signed in.
 */
#include "Server/Messengers.h"

#include <array>

#include "Encrypt/CMD5.h"
#include "Server/Credentials.h"

namespace server {
namespace {

constexpr size_t kTokenBytes = 24;
constexpr size_t kNoticesKept = 20;

// Two digits a byte, high half first: 0xA7 gives "a7", and 24 bytes give 48 characters.
std::string hexOf(const std::array<uint8_t, kTokenBytes>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

}  // namespace

std::string Messengers::providerOf(uint8_t loginType) {
    switch (loginType) {
        case 1:
        case 3: return "zub";
        case 2:
        case 4: return "narvi";
        default: return {};
    }
}

std::string Messengers::signIn(uint8_t loginType, const std::string& openId) {
    const std::string provider = providerOf(loginType);
    // Nothing is stored under an empty provider, so vouchesFor finds no entry for a login type
    // such as 5.
    if (provider.empty() || openId.empty()) return {};
    std::array<uint8_t, kTokenBytes> bytes{};
    fillWithSecret(bytes);
    const std::string token = hexOf(bytes);
    m_tokenDigests[{provider, openId}] = CMD5::MDString(token);
    return token;
}

bool Messengers::vouchesFor(uint8_t loginType, std::string_view openId, std::string_view token) const {
    const auto found = m_tokenDigests.find({providerOf(loginType), std::string(openId)});
    return found != m_tokenDigests.end() && !token.empty() && isSameSecret(found->second, CMD5::MDString(token));
}

std::vector<std::string> Messengers::membersOf(const std::string& provider) const {
    std::vector<std::string> members;
    // The map is ordered by provider, then open id, so the members come out sorted by open id.
    for (const auto& [key, digest] : m_tokenDigests)
        if (key.first == provider) members.push_back(key.second);
    return members;
}

void Messengers::deliver(const std::string& provider, const std::string& openId, Notice notice) {
    std::vector<Notice>& notices = m_notices[{provider, openId}];
    notices.push_back(std::move(notice));
    // Each call adds one notice, so dropping one is enough: the 21st pushes out the first.
    if (notices.size() > kNoticesKept) notices.erase(notices.begin());
}

std::vector<Messengers::Notice> Messengers::noticesTo(const std::string& provider, const std::string& openId) const {
    const auto found = m_notices.find({provider, openId});
    return found == m_notices.end() ? std::vector<Notice>{} : found->second;
}

}  // namespace server
