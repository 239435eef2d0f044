// The replay files in the writable folder: writes a battle's records under "UP/", compresses and uploads the finished
// file, retries failed uploads, and downloads replays into "DOWN/", inflates and checks them and plays them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <list>
#include <map>
#include <set>
#include <span>
#include <string>

#include "Engine/Object.h"

struct CurlResponse;

class VideoFileManager : public engine::Object {
public:
    // Who asked for a download, and so who hears how it went.
    static constexpr uint8_t kFromRanking = 0, kFromMailbox = 1;
    // Of the compressed form.
    static constexpr size_t kChunkInput = 0x14000, kChunkRoom = 0x19000;
    static constexpr size_t kUploadsKept = 20, kDownloadsKept = 5;
    static constexpr int kUploadAttempts = 20;
    static constexpr uint8_t kRetryEvery = 6;
    static constexpr long kUploadTimeoutSeconds = 90;

    static VideoFileManager* Instance();
    static VideoFileManager* m_pThis;
    // Forgets the files that are open and the transfers under way; for a new life of the game.
    static void Release();

    // ---- Writing, for the recorder

    void SetVideoName(int64_t reportId);
    void RequestSaveFileHead(uint8_t kind);
    bool RequestOpenVideo();
    void RequestSaveVideo(const void* data, uint8_t tag, uint16_t length);
    void RequestCloseVideo();
    void RequestZipFile();

    // ---- Transfer

    void RequestUpload(const std::string& name);
    void RequestDownload(uint32_t reportId, uint8_t origin);
    bool RequestDownload(const std::string& name);
    void RequestBreakoff() { m_requestedId = 0; }
    void RequestReupload();

    bool RequestUnZipFile(const std::string& name);
    bool RequestReadVideo(const std::string& name);
    static void DelFile(const std::string& path);
    bool TaskRequest(const std::string& name);
    void TaskCompleted(const std::string& name) { m_pending.erase(name); }

    // The name of a replay on the service.
    static std::string NameOf(uint32_t reportId);
    const std::list<std::string>& GetRetryList() const { return m_retries; }
    const std::map<std::string, int>& GetUploadFailures() const { return m_failures; }

    // Hands the records of a whole plain file, head and foot included, to the recorder. False, with the recorder
    // reset, when the file is damaged.
    static bool ReadRecords(std::span<const uint8_t> file);
    // The compressed form of a whole file; empty when a piece does not compress.
    static std::string Compress(std::span<const uint8_t> file, uint32_t now);
    // The file of a compressed form; false when a chunk is cut short or does not inflate.
    static bool Inflate(std::span<const uint8_t> packed, std::string& file);

private:
    VideoFileManager();
    ~VideoFileManager() override;

    void _uploadComplete(const CurlResponse& response, const std::string& name);
    void _downloadComplete(const CurlResponse& response, const std::string& name);
    void _tellOrigin(bool failed) const;
    std::string _path(const std::string& name) const;

    std::FILE* m_file = nullptr;
    uint32_t m_requestedId = 0;
    std::set<std::string> m_pending;
    std::map<std::string, int> m_failures;
    std::list<std::string> m_retries;
    std::string m_name;
    uint8_t m_origin = kFromMailbox;
    uint8_t m_retryTick = 0;
};
