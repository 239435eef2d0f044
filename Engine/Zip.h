// Reads the entries of a zip archive.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zip;

namespace engine {

class ZipArchive {
public:
    // Nothing when the file is missing or is no zip archive.
    static std::optional<ZipArchive> open(const std::string& path);

    // In the archive's order; a folder's name ends with "/". The names are unchecked: see staysInFolder.
    std::vector<std::string> names() const;
    bool contains(const std::string& name) const;

    // Nothing when the entry is absent, damaged or absurdly large.
    std::optional<std::string> read(const std::string& name) const;

private:
    ZipArchive(zip* archive, std::string path);

    std::unique_ptr<zip, void (*)(zip*)> m_archive;
    std::string m_path;
};

}  // namespace engine
