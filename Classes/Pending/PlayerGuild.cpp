#include "Model/Player.h"

