// The base of the guides that each introduce one feature.
#pragma once

#include "Engine/Object.h"

class IGuideFrame : public engine::Object {};
