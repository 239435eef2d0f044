/*
 * Sends the player's feedback text together with the own user id.
 */
#include "Net/NetCenter/Support.h"

#include "Net/Messages/Support.h"
#include "Net/NetCenter/Request.h"

void RequestFeedback(std::string_view text) {
    SendRequest(MSG_REQUEST_FEEDBACK{.userId = OwnUserId(), .text = text});
}
