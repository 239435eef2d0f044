// Where tests find the built game and may leave files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

std::filesystem::path SourceDir();
std::filesystem::path BuildDir();
std::filesystem::path ResourcesDir();
std::filesystem::path JavaHome();

// The folder for screenshots; made when missing.
std::filesystem::path ShotsDir();

// An empty folder of the running case alone (shared with the processes it starts), removed when it ends.
std::filesystem::path ScratchDir();

// Makes the file's folders as needed and returns its path.
std::filesystem::path WriteFile(const std::filesystem::path& path, std::string_view bytes);

// Empty when the file is missing.
std::string ReadFile(const std::filesystem::path& path);
