// The world chat as other features speak in it.
#pragma once

#include <string>

#include "Server/World.h"

namespace server {

// A line that every game's poll brings, under this sender's id and name, stamped with the world's clock. A text that
// is a preset code ("#" and a text id, then its arguments after "#") is shown in each player's own language.
void postWorldLine(World& world, UserId senderId, const std::string& senderName, const std::string& text);

}  // namespace server
