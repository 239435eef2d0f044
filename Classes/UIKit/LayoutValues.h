// The small value formats of layout files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Color.h"
#include "Engine/Geometry.h"
#include "UIKit/D_Types.h"

// Empty parts are kept, so an empty text gives one part.
void SplitStr(std::string_view text, std::string_view separator, std::vector<std::string>& parts);
// Reads "{a,b}"; true only for exactly two parts, neither empty.
bool SplitWithForm(std::string_view text, std::vector<std::string>& parts);

// "{kind,name}"
std::optional<D_ImageValue> ParseImageValue(std::string_view text);
// "red,green,blue"
std::optional<engine::Color3> ParseColorValue(std::string_view text);
// "x,y,width,height"
std::optional<engine::Rect> ParseRectValue(std::string_view text);
