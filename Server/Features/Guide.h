// Which tutorial steps and feature guides a player has finished: two bit sets that the client keeps in step and the
// server only stores. -1 stands for all finished.
#pragma once

#include <cstdint>

#include "Server/Account.h"

namespace server {

struct GuideBits {
    int32_t steps = -1;
    int32_t guides = -1;
};

GuideBits guideBitsOf(const Account& account);
void setGuideBits(Account& account, GuideBits bits);

}  // namespace server
