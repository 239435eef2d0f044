/*
 * Takes an update from the server's verdict to files unpacked under "tmp/". The verdict supplies
 * the URL, the finished download is saved in the writable folder and its file list is read, and
 * then UpdateFile is called again and again, unpacking one listed entry per call until it returns
 * true. RequestDownload and UpdateFile look at the state first and do nothing out of turn. Every
 * state change goes through _setState, which also calls Fresh on the version screen.
 */
#include "App/VersionManager.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdio>

#include "App/Stage.h"
#include "App/Tinyxml_loader.h"
#include "App/Storage.h"
#include "Engine/FileUtils.h"
#include "Engine/HttpClient.h"
#include "Engine/UserDefault.h"
#include "Engine/Zip.h"
#include "Net/Messages/Login.h"
#include "UI/City/VersionFrame.h"

namespace {

// Each part is padded with its own marker, so that a release tool can find and patch it in the built library.
constexpr std::string_view kMajor = "1---";
constexpr std::string_view kMinor = "4~~~";
constexpr std::string_view kPatch = "0***";

constexpr std::chrono::seconds kConnectTimeout{3};
constexpr std::chrono::seconds kReadTimeout{2};
constexpr const char* kFileList = "info.xml";

// Without the marker, find gives npos and the whole field is returned.
std::string UpTo(std::string_view field, char marker) {
    return std::string(field.substr(0, field.find(marker)));
}

// The archive is stored beside the client's own files, so it must not take the name of one. The per-user files, and
// the drafts through which every file is saved, end in ".tmp".
bool IsSafeArchiveName(const std::string& name) {
    constexpr std::string_view kOwnFiles[] = {"user.tp", "server.cfg", engine::UserDefault::kFileName};
    return engine::staysInFolder(name) && !name.ends_with(".tmp") &&
           std::ranges::find(kOwnFiles, name) == std::end(kOwnFiles);
}

}  // namespace

VersionManager* VersionManager::Instance() {
    static VersionManager manager;
    return &manager;
}

// Drops the padding of each part, so "1---", "4~~~" and "0***" give "1.4.0".
std::string VersionManager::GetVersion() const {
    return UpTo(kMajor, '-') + "." + UpTo(kMinor, '~') + "." + UpTo(kPatch, '*');
}

void VersionManager::RespVersionValid(const MSG_RESP_VERSION_VALID& msg) {
    if (msg.result != MSG_RESP_VERSION_VALID::kUpdateNeeded) {
        return _setState(msg.result == MSG_RESP_VERSION_VALID::kValid ? E_VersionState::Valid : E_VersionState::Refused);
    }
    m_url = msg.url.str();
    // A URL ending in "/pack/a.zip" gives "a.zip". Without any slash, npos + 1 wraps to 0 and the
    // whole URL becomes the name.
    m_archiveName = m_url.substr(m_url.rfind('/') + 1);
    _setState(E_VersionState::UpdateNeeded);
}

void VersionManager::RequestDownload() {
    // Once the state has moved on to Downloading, a repeated request stops here.
    if (m_state != E_VersionState::UpdateNeeded || m_url.empty()) return;
    engine::HttpClient::instance().send({
        .url = m_url,
        .connectTimeout = kConnectTimeout,
        .readTimeout = kReadTimeout,
        .onResponse = std::bind_front(&VersionManager::_downloadUpdateZipComplete, this),
    });
    _setState(E_VersionState::Downloading);
}

void VersionManager::_downloadUpdateZipComplete(const engine::HttpResponse& response) {
    if (!response.succeeded || !IsSafeArchiveName(m_archiveName) || !engine::saveFile(_archivePath(), response.body)) {
        // Not _finish, which deletes the file at _archivePath: after a refused name that could be
        // one of the client's own files.
        return _setState(E_VersionState::DownloadFailed);
    }
    // From here on the archive is on disk, so a failure goes through _finish to delete it.
    if (!_readFileList() || !CreateFolder("tmp")) return _finish(E_VersionState::DownloadFailed);
    _setState(E_VersionState::Extracting);
    Stage::Instance()->UpdateGame();
}

bool VersionManager::_readFileList() {
    m_files.clear();
    m_extracted = 0;
    const auto archive = engine::ZipArchive::open(_archivePath());
    if (!archive) return false;
    // Succeeds with an empty list, so the first UpdateFile finds 0 of 0 files left and finishes at
    // once.
    if (!archive->contains(kFileList)) return true;

    const XmlDocumentPtr list = Tinyxml_loader::LoadTiXmlCodumentOnData(archive->read(kFileList).value_or("").c_str());
    if (!Tinyxml_loader::IsUsable(list)) return false;
    for (auto* row = list->RootElement()->FirstChildElement(); row; row = row->NextSiblingElement()) {
        if (const char* file = row->Attribute("File")) m_files.emplace_back(file);
    }
    // One name that leaves the folder fails the whole list before anything is unpacked, because
    // _extract appends these names to a path.
    return std::ranges::all_of(m_files, engine::staysInFolder);
}

// With two files, the first two calls unpack one each and return false; the third finds the count
// reached, finishes and returns true.
bool VersionManager::UpdateFile() {
    if (m_state != E_VersionState::Extracting) return true;
    if (m_extracted == GetFileCount()) {
        _finish(E_VersionState::Finished);
    } else if (!_extract(m_files[m_extracted++])) {
        _finish(E_VersionState::DownloadFailed);
    } else {
        // The state stays the same; setting it again lets the screen follow the extracted count.
        _setState(E_VersionState::Extracting);
    }
    return m_state != E_VersionState::Extracting;
}

// A listed file that the archive lacks is no failure.
bool VersionManager::_extract(const std::string& entry) const {
    const auto archive = engine::ZipArchive::open(_archivePath());
    if (!archive) return false;
    if (!archive->contains(entry)) return true;
    const auto bytes = archive->read(entry);
    return bytes && engine::saveFile(GetWritablePath() + "tmp/" + entry, *bytes);
}

// Ends the update for success and failure alike. The archive is removed, while files already
// unpacked into "tmp/" stay.
void VersionManager::_finish(E_VersionState state) {
    std::remove(_archivePath().c_str());
    _setState(state);
}

void VersionManager::_setState(E_VersionState state) {
    m_state = state;
    VersionFrame::Instance()->Fresh();
}

std::string VersionManager::_archivePath() const {
    return GetWritablePath() + m_archiveName;
}
