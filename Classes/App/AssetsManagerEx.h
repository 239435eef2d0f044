// Downloads a zip package of resources on a thread of its own, resuming a cut download, and unzips it.
#pragma once

#include <memory>
#include <string>
#include <thread>

class AssetsManagerExDelegateProtocol;

class AssetsManagerEx {
public:
    enum class ErrorCode { CreateFile = 0, Network = 1, Uncompress = 3 };
    enum class UpdateStatus { Downloading = 0, Unzipping = 2 };

    AssetsManagerEx(std::string packageUrl, std::string packageVersion, std::string versionFileUrl,
                    std::string storagePath);
    // Abandons a running download, which a later run resumes.
    virtual ~AssetsManagerEx();

    virtual void update();

    // The version of the installed resources.
    static std::string getVersion();
    static void setVersion(std::string version);
    static void deleteVersion();

    void setDelegate(AssetsManagerExDelegateProtocol* delegate) { m_delegate = delegate; }
    void setConnectionTimeout(unsigned seconds) { m_connectionTimeout = seconds; }
    unsigned getConnectionTimeout() const { return m_connectionTimeout; }
    void setPackageUrl(std::string url) { m_packageUrl = std::move(url); }
    const std::string& getPackageUrl() const { return m_packageUrl; }
    void setStoragePath(std::string path);
    const std::string& getStoragePath() const { return m_storagePath; }

private:
    class Helper;

    // These run on the update thread.
    void AssetsManagerExDownloadAndUncompress(const std::stop_token& stop, bool downloaded);
    bool downLoad(const std::stop_token& stop);
    bool uncompress();
    static bool createDirectory(const std::string& path);

    std::string packagePath() const;

    std::string m_packageUrl;
    std::string m_packageVersion;
    std::string m_versionFileUrl;
    std::string m_storagePath;
    unsigned m_connectionTimeout = 0;
    AssetsManagerExDelegateProtocol* m_delegate = nullptr;
    std::unique_ptr<Helper> m_helper;
    std::jthread m_thread;
};

// Told of an update's course, on the main thread.
class AssetsManagerExDelegateProtocol {
public:
    virtual void onError(AssetsManagerEx::ErrorCode code) {}
    virtual void onProgress(int percent) {}
    virtual void onSuccess() {}
    virtual void onUpdateStatus(AssetsManagerEx::UpdateStatus status) {}

protected:
    ~AssetsManagerExDelegateProtocol() = default;
};
