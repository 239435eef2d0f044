// Makes zip archives for tests of updates and packages.
#pragma once

#include <string>
#include <utility>
#include <vector>

// The bytes of an archive with these (name, content) entries, stored uncompressed. Names are taken as they are.
std::string ZipOf(const std::vector<std::pair<std::string, std::string>>& entries);
