#include "App/Platform/Curl.h"

CURLRaii::CURLRaii(const std::string& url, std::stop_token stop) : m_handle(curl_easy_init()), m_stop(std::move(stop)) {
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_ERRORBUFFER, m_error);
    Set(CURLOPT_WRITEFUNCTION, &Write);
    Set(CURLOPT_WRITEDATA, &m_bodySink);
    Set(CURLOPT_HEADERFUNCTION, &Write);
    Set(CURLOPT_HEADERDATA, &m_headerSink);
    Set(CURLOPT_XFERINFOFUNCTION, &Report);
    Set(CURLOPT_XFERINFODATA, this);
    Set(CURLOPT_NOPROGRESS, 0L);
}

CURLRaii::~CURLRaii() {
    curl_easy_cleanup(m_handle);
    curl_slist_free_all(m_headers);
    curl_mime_free(m_form);
}

void CURLRaii::SetHeaders(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) m_headers = curl_slist_append(m_headers, line.c_str());
    Set(CURLOPT_HTTPHEADER, m_headers);
}

curl_mimepart* CURLRaii::AddFormPart(const std::string& name) {
    if (!m_form) m_form = curl_mime_init(m_handle);
    curl_mimepart* part = curl_mime_addpart(m_form);
    curl_mime_name(part, name.c_str());
    return part;
}

void CURLRaii::AddFormText(const std::string& name, const std::string& text) {
    curl_mime_data(AddFormPart(name), text.data(), text.size());
}

void CURLRaii::AddFormFile(const std::string& name, const std::string& path) {
    curl_mime_filedata(AddFormPart(name), path.c_str());
}

bool CURLRaii::Perform() {
    if (m_form) Set(CURLOPT_MIMEPOST, m_form);
    return curl_easy_perform(m_handle) == CURLE_OK;
}

int CURLRaii::Status() const {
    long status = 0;
    curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

size_t CURLRaii::Write(char* bytes, size_t size, size_t count, void* sink) {
    const Sink& take = *static_cast<Sink*>(sink);
    return !take || take({bytes, size * count}) ? size * count : 0;
}

int CURLRaii::Report(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    const CURLRaii& transfer = *static_cast<CURLRaii*>(self);
    if (transfer.m_progress) transfer.m_progress(total, received);
    return transfer.m_stop.stop_requested();
}
