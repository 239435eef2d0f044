// What the battles need of the sand table.
#pragma once

#include "Server/Account.h"

namespace server {

// Ends the monster battle of the sand table under way and answers with its result; false when none is.
bool finishSandTableBattle(Account& account, bool won);

}  // namespace server
