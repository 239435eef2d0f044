#include "Engine/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace engine {
namespace {

std::string absoluteFolder(std::string_view folder) {
    std::error_code ignored;
    return (fs::absolute(folder, ignored) / "").string();
}

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A draft of its own for each save, so that saves of one file by several threads or processes at once never write
// into one another's draft: the last rename wins, and the file is always one save whole.
std::string draftName(const std::string& path) {
    static std::atomic<uint64_t> saves = 0;
    return path + "." + std::to_string(::getpid()) + "-" + std::to_string(++saves) + ".tmp";
}

}  // namespace

FileUtils& FileUtils::instance() {
    // Never destroyed: a loader thread may still be reading when the process ends.
    static FileUtils* const files = new FileUtils;
    return *files;
}

void FileUtils::setResourceRoot(std::string_view folder) {
    const std::lock_guard lock(m_mutex);
    m_resourceRoot = absoluteFolder(folder);
}

void FileUtils::setWritablePath(std::string_view folder) {
    const std::lock_guard lock(m_mutex);
    m_writablePath = absoluteFolder(folder);
    std::error_code ignored;
    fs::create_directories(m_writablePath, ignored);
}

std::string FileUtils::writablePath() const {
    const std::lock_guard lock(m_mutex);
    return m_writablePath;
}

void FileUtils::addSearchPath(std::string folder) {
    const std::lock_guard lock(m_mutex);
    m_searchPaths.push_back(std::move(folder));
}

void FileUtils::setSearchPaths(std::vector<std::string> folders) {
    if (std::ranges::find(folders, "") == folders.end()) folders.emplace_back();
    const std::lock_guard lock(m_mutex);
    m_searchPaths = std::move(folders);
}

std::vector<std::string> FileUtils::searchPaths() const {
    const std::lock_guard lock(m_mutex);
    return m_searchPaths;
}

std::optional<std::string> FileUtils::find(std::string_view name) const {
    const std::lock_guard lock(m_mutex);
    for (const std::string& folder : m_searchPaths) {
        // An absolute folder or name replaces what stands before it.
        const fs::path path = fs::path(m_resourceRoot) / folder / name;
        if (isFile(path)) return path.string();
    }
    return std::nullopt;
}

std::string FileUtils::fullPath(std::string_view name) const {
    return find(name).value_or(std::string(name));
}

bool FileUtils::exists(std::string_view name) const {
    return find(name).has_value();
}

std::optional<std::string> FileUtils::read(std::string_view name) const {
    const std::optional<std::string> path = find(name);
    if (!path) return std::nullopt;
    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    std::string bytes(static_cast<size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool saveFile(const std::string& path, std::string_view bytes, FileAccess access) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    const std::string draft = draftName(path);
    // A draft of this name can only be left by a crash of an earlier process of the same id; it would keep its old
    // permissions.
    ::unlink(draft.c_str());
    const int file =
        ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, access == FileAccess::OwnerOnly ? 0600 : 0666);
    if (file < 0) return false;
    const bool written = writeAll(file, bytes);
    if (::close(file) == 0 && written && ::rename(draft.c_str(), path.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

bool staysInFolder(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    const fs::path path = name;
    return std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace engine
