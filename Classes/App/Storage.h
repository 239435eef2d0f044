// The folder in which the game may keep files.
#pragma once

#include <string>
#include <string_view>

// Ends with "/".
std::string GetWritablePath();

// Makes a folder in the writable one unless it is there. False when that fails or the name leads elsewhere.
bool CreateFolder(std::string_view name);
