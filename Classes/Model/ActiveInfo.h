// An activity that the server runs for a time, and the player's progress in it, kept as they came.
#pragma once

#include "Net/Messages/Activity.h"
