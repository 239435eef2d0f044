#include "UI/City/GameFrame.h"
