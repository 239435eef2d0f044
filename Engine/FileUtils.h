// Finds and reads the game's files, and saves files safely. Safe from any thread.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& instance();

    // The folder of the packaged resources.
    void setResourceRoot(std::string_view folder);

    // The folder for saved state; made when missing. The path ends with "/".
    void setWritablePath(std::string_view folder);
    std::string writablePath() const;

    // A name is looked for in each search path in order; a relative one lies in the resource root. The list starts
    // with "", the resource root itself, which is searched last when a new list lacks it.
    void addSearchPath(std::string folder);
    void setSearchPaths(std::vector<std::string> folders);
    std::vector<std::string> searchPaths() const;

    // An absolute name, or one that is found nowhere, comes back unchanged.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const;

    // The whole file, or nothing. It reports no missing file: the caller knows whether that is a fault.
    std::optional<std::string> read(std::string_view name) const;

private:
    std::optional<std::string> find(std::string_view name) const;

    mutable std::mutex m_mutex;
    std::string m_resourceRoot = "./";
    std::string m_writablePath = "./";
    std::vector<std::string> m_searchPaths{""};
};

enum class FileAccess { Everyone, OwnerOnly };

// Writes beside the path and renames over it, so that a failure leaves the old file whole. Makes folders as needed.
bool saveFile(const std::string& path, std::string_view bytes, FileAccess access = FileAccess::Everyone);

// Whether a name from outside, appended to a folder, stays in that folder.
bool staysInFolder(std::string_view name);

}  // namespace engine
