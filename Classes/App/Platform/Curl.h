// A libcurl transfer with the options that every one of ours has. It frees what it makes.
#pragma once

#include <curl/curl.h>

#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

class CURLRaii {
public:
    using Sink = std::function<bool(std::string_view bytes)>;  // false ends the transfer
    using Progress = std::function<void(int64_t total, int64_t received)>;

    // A stop request abandons the transfer.
    CURLRaii(const std::string& url, std::stop_token stop);
    CURLRaii(const CURLRaii&) = delete;
    ~CURLRaii();

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(m_handle, option, value);
    }
    void SetHeaders(const std::vector<std::string>& lines);
    void AddFormText(const std::string& name, const std::string& text);
    void AddFormFile(const std::string& name, const std::string& path);
    void OnBody(Sink sink) { m_bodySink = std::move(sink); }
    void OnHeader(Sink sink) { m_headerSink = std::move(sink); }
    void OnProgress(Progress progress) { m_progress = std::move(progress); }

    // Whether libcurl saw no error, whatever the HTTP status.
    bool Perform();
    int Status() const;
    std::string Error() const { return m_error; }

private:
    static size_t Write(char* bytes, size_t size, size_t count, void* sink);
    static int Report(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t);
    curl_mimepart* AddFormPart(const std::string& name);

    CURL* m_handle;
    curl_slist* m_headers = nullptr;
    curl_mime* m_form = nullptr;
    std::stop_token m_stop;
    Sink m_bodySink;
    Sink m_headerSink;
    Progress m_progress;
    char m_error[CURL_ERROR_SIZE] = {};
};
