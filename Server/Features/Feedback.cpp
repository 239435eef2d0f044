// Keeps what players write to the operator, for whoever runs this server to read.
#include <string>
#include <vector>

#include "Net/Messages/Support.h"
#include "Server/Feature.h"

namespace server {
namespace {

constexpr size_t kMostKept = 50;

struct Feedback {
    std::vector<std::string> messages;  // oldest first
    SAVED_AS("feedback", messages)
};

void keep(Account& account, const MSG_REQUEST_FEEDBACK& request) {
    std::vector<std::string>& messages = account.state<Feedback>().messages;
    if (request.text.view().empty()) return;
    messages.push_back(request.text.str());
    if (messages.size() > kMostKept) messages.erase(messages.begin());
}

const auto kFeedback = Feature().hears(keep);

}  // namespace
}  // namespace server
