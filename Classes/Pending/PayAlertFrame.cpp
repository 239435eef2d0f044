#include "UI/Shop/PayAlertFrame.h"
