/*
 * Keeps an account's notices in a saved queue until the client asks to delete them. Posting adds
 * to the queue and sends the new notice at once to an account that is online; the late login step
 * sends everything still waiting. Sending removes nothing, so a notice that was not deleted goes
 * out again at the next login.
 */
#include "Server/Features/Notices.h"

#include <algorithm>
#include <vector>

#include "Net/Messages/Mail.h"
#include "Server/Feature.h"

namespace server {
namespace {

struct Notice {
    int id = 0;
    std::string text;
    Time at = 0;
    SAVED_FIELDS(id, text, at)
};

struct Notices {
    std::vector<Notice> waiting;  // in the order they were posted
    // Raised before each use and not lowered by deletions, so ids start at 1 and a deleted one
    // does not return.
    int lastId = 0;
    SAVED_AS("notices", waiting, lastId)
};

void sendNotices(Account& account, std::span<const Notice> notices) {
    // Each round sends as many notices as one message holds and drops them from the span. An empty
    // queue sends no message.
    while (!notices.empty()) {
        MSG_RESP_NOTICEEMAIL message{};
        std::vector<MSG_RESP_NOTICEEMAIL_TEMP> entries;
        for (const Notice& notice : notices.first(std::min(notices.size(), std::size(message.entries))))
            entries.push_back(
                {.text = notice.text, .noticeId = notice.id, .time = static_cast<uint32_t>(notice.at)});
        message.count = FillEntries(message.entries, entries);
        account.send(message);
        notices = notices.subspan(entries.size());
    }
}

void sendWaiting(Account& account) {
    sendNotices(account, std::as_const(account).state<Notices>().waiting);
}

// The client deletes a notice as it shows it. Ids of other mail are no notice's, and change nothing.
void deleteNotice(Account& account, const MSG_REQUEST_DELETEEMAILINFO& request) {
    // Searches the read-only state first, and asks for the changeable one only when there is
    // something to erase.
    if (std::ranges::none_of(std::as_const(account).state<Notices>().waiting,
                             [&](const Notice& notice) { return notice.id == request.mailId; }))
        return;
    std::erase_if(account.state<Notices>().waiting, [&](const Notice& notice) { return notice.id == request.mailId; });
}

const auto kNotices = Feature().hears(deleteNotice).onLogin(LoginStep::Late, sendWaiting);

}  // namespace

void postNotice(Account& account, const std::string& text) {
    Notices& notices = account.state<Notices>();
    const Notice notice{.id = ++notices.lastId, .text = text, .at = account.now()};
    notices.waiting.push_back(notice);
    // Sends the new notice alone, so those already waiting are not repeated.
    if (account.isOnline()) sendNotices(account, std::span(&notice, 1));
}

}  // namespace server
