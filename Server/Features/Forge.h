// The forge: its five smiths and the tray of forged pieces that wait to be collected or sold.
#pragma once

#include "Server/Account.h"

namespace server {

// The smiths and the tray; they follow the jewel bag when the client asks for its equipment.
void sendForge(Account& account);

}  // namespace server
