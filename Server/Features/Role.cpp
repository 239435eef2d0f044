/*
 * Keeps a player's name, notification flags, gift refusal and last logout in one saved state, and
 * copies them into the role info. A name enters only through giveName, which writes it after all
 * its checks have passed. Until then nameOf answers an empty string, which createRole takes to
 * mean that the free name is still unused.
 */
#include "Server/Features/Role.h"

#include <utility>

#include "Net/Messages/TypedTexts.h"
#include "Server/Feature.h"
#include "Server/Features/Presence.h"
#include "Server/Text.h"

namespace server {
namespace {

struct Profile {
    std::string name;
    uint64_t notifyConfig = 0;
    bool refusesGifts = false;
    Time loggedOutAt = 0;
    SAVED_AS("profile", name, notifyConfig, refusesGifts, loggedOutAt)
};

// Only the first name is free.
void createRole(Account& account, const MSG_REQUEST_CREATEROLE& request) {
    // The answer carries the name as stored, so a refused second attempt returns the name the
    // player already has.
    const NameResult result = nameOf(account).empty() ? giveName(account, request.name.view()) : NameResult::Refused;
    account.send(MSG_RESP_CREATEROLE{.userId = account.id(), .result = result, .name = nameOf(account)});
}

void saveNotifyConfig(Account& account, const MSG_REQUEST_UPDATENOTIFYCONFIG& request) {
    account.state<Profile>().notifyConfig = request.flags;
    account.send(MSG_RESP_UPDATENOTIFYCONFIG{.flags = request.flags});
}

void saveGiftRefusal(Account& account, const MSG_REQUEST_REFUSEGIFTFLAG& request) {
    account.state<Profile>().refusesGifts = request.refuse != 0;
}

void noteLogout(Account& account) {
    account.state<Profile>().loggedOutAt = account.now();
}

// A player who was here when the server stopped left at its last second with them, not at the logout before.
void describe(Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    const Profile& profile = std::as_const(owner).state<Profile>();
    role.name = profile.name;
    role.notifyConfig = profile.notifyConfig;
    role.refuseGift = profile.refusesGifts;
    role.logoutTime = static_cast<uint32_t>(lastLeft(owner, profile.loggedOutAt));
}

const auto kRole = Feature()
                       .handles(createRole)
                       .handles(saveNotifyConfig)
                       .hears(saveGiftRefusal)
                       .onLogout(noteLogout)
                       .onRoleInfo(describe);

}  // namespace

const std::string& nameOf(const Account& account) {
    return account.state<Profile>().name;
}

// Checks run from the text itself to the other accounts, and the first failure decides the result.
NameResult giveName(Account& account, std::string_view name) {
    const std::optional<size_t> length = printableLength(name);
    // Refuses empty names as well as blank ones, which keeps the empty string free to mean "no
    // name yet".
    if (!length || name.find_first_not_of(' ') == std::string_view::npos) return NameResult::Refused;
    if (*length > TypedText::kPlayerName) return NameResult::TooLong;
    for (const Account& other : account.world().accounts()) {
        // The comparison is exact, so names differing only in case count as different.
        if (nameOf(other) == name) return NameResult::Taken;
    }
    account.state<Profile>().name = name;
    return NameResult::Accepted;
}

}  // namespace server
