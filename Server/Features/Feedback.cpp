// Keeps what players write to the operator, for whoever runs this server to read.
#include "Server/Features/Feedback.h"

#include <string>
#include <vector>

#include "Net/Messages/Support.h"
#include "Server/Feature.h"
#include "Server/Text.h"

namespace server {
namespace {

// Appends the non-empty messages a player sends to a list in that account's saved state, and
// feedbackOf hands out the same list read-only. Text that ends inside a character is refused
// before it is stored.
constexpr size_t kMostKept = 50;

struct Feedback {
    std::vector<std::string> messages;  // oldest first
    SAVED_AS("feedback", messages)
};

void keep(Account& account, const MSG_REQUEST_FEEDBACK& request) {
    std::vector<std::string>& messages = account.state<Feedback>().messages;
    if (request.text.view().empty()) return;
    if (!endsOnWholeCharacter(request.text.view()))
        return account.noteRefusal(MSG_REQUEST_FEEDBACK::kId, "feedback cut inside a letter");
    messages.push_back(request.text.str());
    // One message is added per call, so dropping one is enough: the 51st pushes out the first.
    if (messages.size() > kMostKept) messages.erase(messages.begin());
}

const auto kFeedback = Feature().hears(keep);

}  // namespace

const std::vector<std::string>& feedbackOf(const Account& account) {
    return account.state<Feedback>().messages;
}

}  // namespace server
