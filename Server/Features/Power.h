// Battle power: the sum of what the city, the army and the heroes are each worth.
#pragma once

#include "Server/Account.h"

namespace server {

enum class PowerSource { Buildings, Soldiers, Spells, Heroes };

void setPower(Account& account, PowerSource source, int power);

}  // namespace server
