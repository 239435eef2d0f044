// The client's version, the server's verdict on it, and the update archive that the verdict may name.
#pragma once

#include <string>
#include <vector>

struct MSG_RESP_VERSION_VALID;

namespace engine {
struct HttpResponse;
}

enum class E_VersionState {
    NoAnswer = 0,
    Verifying = 1,
    UpdateNeeded = 2,
    Valid = 3,
    Refused = 4,
    Downloading = 5,
    DownloadFailed = 6,
    Extracting = 7,
    Finished = 8,
};

class VersionManager {
public:
    // What the server configuration says of the application itself.
    struct Published {
        std::string newestVersion;
        std::string requiredVersion;
        std::string storeUrl;
    };

    static VersionManager* Instance();

    const Published& GetPublished() const { return m_published; }
    void SetPublished(Published published) { m_published = std::move(published); }

    std::string GetVersion() const;
    E_VersionState GetState() const { return m_state; }
    int GetFileCount() const { return static_cast<int>(m_files.size()); }
    int GetExtractedCount() const { return m_extracted; }

    void RespVersionValid(const MSG_RESP_VERSION_VALID& msg);
    void RequestDownload();

    // Extracts one file into "tmp/". True once there is nothing more to do.
    bool UpdateFile();

private:
    void _downloadUpdateZipComplete(const engine::HttpResponse& response);
    bool _readFileList();
    bool _extract(const std::string& entry) const;
    void _finish(E_VersionState state);
    void _setState(E_VersionState state);
    std::string _archivePath() const;

    Published m_published;
    std::string m_archiveName;
    std::string m_url;
    E_VersionState m_state = E_VersionState::NoAnswer;
    std::vector<std::string> m_files;
    int m_extracted = 0;
};
