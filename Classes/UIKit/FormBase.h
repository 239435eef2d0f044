// The base of the modal screens.
#pragma once

#include "UIKit/BaseFrame.h"

class FormBase : public BaseFrame {};
