// Whole files. Failures throw.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace server {

std::string readFile(const std::filesystem::path& path);

// Nobody ever sees the file half written.
void replaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace server
