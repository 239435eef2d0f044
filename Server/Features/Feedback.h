// What players write to the operator.
#pragma once

#include <string>
#include <vector>

#include "Server/Account.h"

namespace server {

// The feedback that the account has sent and the server keeps, oldest first.
const std::vector<std::string>& feedbackOf(const Account& account);

}  // namespace server
