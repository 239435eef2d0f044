#include "App/AssetsManagerEx.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "App/Platform/Curl.h"
#include "Engine/FileUtils.h"
#include "Engine/Object.h"
#include "Engine/UserDefault.h"
#include "Engine/Zip.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kCurrentVersionKey = "rud-current-version-code";
constexpr const char* kDownloadedVersionKey = "rud-downloaded-version-code";
constexpr const char* kPackageFile = "rud-res-package.zip";
constexpr long kLongestStallSeconds = 5;
constexpr int kWhole = 100;

// The length of a partial package that is worth resuming.
int64_t ResumableLength(const std::string& path) {
    std::error_code error;
    const uintmax_t length = fs::file_size(path, error);
    return !error && length > 1 ? static_cast<int64_t>(length) : 0;
}

}  // namespace

// Carries the update thread's news to the main thread, one message a frame.
class AssetsManagerEx::Helper : public engine::Object {
public:
    explicit Helper(AssetsManagerEx& updater) : m_updater(updater) { scheduleUpdate(); }

    void postStatus(UpdateStatus status) {
        post([=, this] { tell(&Delegate::onUpdateStatus, status); });
    }
    void postProgress(int percent) {
        if (std::exchange(m_lastPercent, percent) != percent) post([=, this] { tell(&Delegate::onProgress, percent); });
    }
    void postDownloaded() {
        post([this] { setDownloadedVersion(m_updater.m_packageVersion); });
    }
    void postError(ErrorCode code) {
        post([=, this] { handleError(code); });
    }
    void postSuccess() {
        post([this] { handleUpdateSucceed(); });
    }

    void update(float) override {
        std::unique_lock lock(m_mutex);
        if (m_messages.empty()) return;
        const std::function<void()> message = std::move(m_messages.front());
        m_messages.pop_front();
        lock.unlock();
        message();
    }

private:
    using Delegate = AssetsManagerExDelegateProtocol;

    static void setDownloadedVersion(std::string version) {
        engine::UserDefault::instance().setString(kDownloadedVersionKey, std::move(version));
    }

    void post(std::function<void()> message) {
        const std::lock_guard lock(m_mutex);
        m_messages.push_back(std::move(message));
    }

    template <class Method, class... Args>
    void tell(Method method, Args... args) {
        if (m_updater.m_delegate) (m_updater.m_delegate->*method)(args...);
    }

    // Comes before the delegate hears the outcome, since it may start again at once or destroy the updater.
    void endUpdate() {
        m_updater.m_thread.join();
        m_lastPercent = -1;
        std::error_code ignored;
        fs::remove(m_updater.packagePath(), ignored);
    }

    void handleUpdateSucceed() {
        setVersion(m_updater.m_packageVersion);
        setDownloadedVersion({});
        endUpdate();
        tell(&Delegate::onSuccess);
    }

    void handleError(ErrorCode code) {
        if (code == ErrorCode::Uncompress) setDownloadedVersion({});
        endUpdate();
        tell(&Delegate::onError, code);
    }

    AssetsManagerEx& m_updater;
    int m_lastPercent = -1;  // the update thread's while it runs
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_messages;
};

AssetsManagerEx::AssetsManagerEx(std::string packageUrl, std::string packageVersion, std::string versionFileUrl,
                                 std::string storagePath)
    : m_packageUrl(std::move(packageUrl)),
      m_packageVersion(std::move(packageVersion)),
      m_versionFileUrl(std::move(versionFileUrl)),
      m_helper(std::make_unique<Helper>(*this)) {
    setStoragePath(std::move(storagePath));
}

AssetsManagerEx::~AssetsManagerEx() = default;

std::string AssetsManagerEx::getVersion() {
    return engine::UserDefault::instance().getString(kCurrentVersionKey);
}

void AssetsManagerEx::setVersion(std::string version) {
    engine::UserDefault::instance().setString(kCurrentVersionKey, std::move(version));
}

void AssetsManagerEx::deleteVersion() {
    setVersion({});
}

void AssetsManagerEx::setStoragePath(std::string path) {
    m_storagePath = std::move(path);
    if (!m_storagePath.empty() && !m_storagePath.ends_with('/')) m_storagePath += '/';
}

std::string AssetsManagerEx::packagePath() const {
    return m_storagePath + kPackageFile;
}

void AssetsManagerEx::update() {
    if (m_thread.joinable() || m_packageUrl.find(".zip") == std::string::npos) return;
    const bool downloaded = engine::UserDefault::instance().getString(kDownloadedVersionKey) == m_packageVersion;
    m_thread = std::jthread(
        [this, downloaded](std::stop_token stop) { AssetsManagerExDownloadAndUncompress(stop, downloaded); });
}

void AssetsManagerEx::AssetsManagerExDownloadAndUncompress(const std::stop_token& stop, bool downloaded) {
    if (!downloaded) {
        m_helper->postStatus(UpdateStatus::Downloading);
        if (!downLoad(stop)) return;
        m_helper->postDownloaded();
    }
    m_helper->postStatus(UpdateStatus::Unzipping);
    uncompress() ? m_helper->postSuccess() : m_helper->postError(ErrorCode::Uncompress);
}

bool AssetsManagerEx::downLoad(const std::stop_token& stop) {
    const int64_t present = ResumableLength(packagePath());
    std::ofstream file(packagePath(), std::ios::binary | (present > 0 ? std::ios::app : std::ios::trunc));
    if (!file) {
        m_helper->postError(ErrorCode::CreateFile);
        return false;
    }

    CURLRaii transfer(m_packageUrl, stop);
    transfer.Set(CURLOPT_RESUME_FROM_LARGE, curl_off_t{present});
    transfer.Set(CURLOPT_CONNECTTIMEOUT, long{m_connectionTimeout});
    transfer.Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    transfer.Set(CURLOPT_LOW_SPEED_TIME, kLongestStallSeconds);
    transfer.Set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer.OnBody([&](std::string_view bytes) { return (file << bytes).flush().good(); });
    transfer.OnProgress([&](int64_t total, int64_t received) {
        if (total > 0) m_helper->postProgress(static_cast<int>((present + received) * kWhole / (present + total)));
    });
    if (transfer.Perform()) return true;
    m_helper->postError(ErrorCode::Network);
    return false;
}

bool AssetsManagerEx::uncompress() {
    const auto archive = engine::ZipArchive::open(packagePath());
    if (!archive) return false;
    const std::vector<std::string> names = archive->names();
    for (size_t index = 0; index < names.size(); ++index) {
        m_helper->postProgress(static_cast<int>(index * kWhole / names.size()));
        const std::string& name = names[index];
        if (!engine::staysInFolder(name)) return false;
        if (name.ends_with('/')) {
            if (!createDirectory(m_storagePath + name)) return false;
        } else if (const auto bytes = archive->read(name); !bytes || !engine::saveFile(m_storagePath + name, *bytes)) {
            return false;
        }
    }
    m_helper->postProgress(kWhole);
    return true;
}

bool AssetsManagerEx::createDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}
