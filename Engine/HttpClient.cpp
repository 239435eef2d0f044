/*
 * Runs HTTP requests side by side on one libcurl multi handle, without threads of its own. `send`
 * files a transfer under its easy handle and queues it; `poll` moves the transfers on, collects
 * the ended ones and then calls their callbacks. Nothing advances between polls, so the frame loop
 * has to keep calling it.
 */
#include "Engine/HttpClient.h"

#include <curl/curl.h>

#include <map>
#include <vector>

namespace engine {
namespace {

constexpr long kStatusOk = 200;
constexpr long kMaxRedirects = 5;

struct Transfer {
    HttpRequest request;
    HttpResponse response;
};

size_t appendBody(char* bytes, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, size * count);
    // libcurl takes any other count as a write error and aborts the transfer.
    return size * count;
}

void configure(CURL* handle, Transfer& transfer) {
    curl_easy_setopt(handle, CURLOPT_URL, transfer.request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Requests to this machine go direct even where the environment names a proxy.
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(transfer.request.connectTimeout.count()));
    // Together with the next option this ends a transfer that stays below 1 byte a second for the
    // whole read timeout.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(transfer.request.readTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.response.body);
}

void conclude(CURL* handle, CURLcode result, HttpResponse& response) {
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    // A 404 still ends with CURLE_OK, so the status is checked as well; the error then reads "HTTP
    // status 404" and the body received is kept.
    response.succeeded = result == CURLE_OK && response.status == kStatusOk;
    if (response.succeeded) return;
    response.error = result == CURLE_OK ? "HTTP status " + std::to_string(response.status) : curl_easy_strerror(result);
}

}  // namespace

struct HttpClient::Transfers {
    CURLM* multi = curl_multi_init();
    // libcurl holds a pointer to each response body while the transfer runs, so entries must not
    // move; map nodes stay put when others come and go.
    std::map<CURL*, Transfer> running;
};

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_transfers = std::make_unique<Transfers>();
}

HttpClient::~HttpClient() = default;

HttpClient& HttpClient::instance() {
    static HttpClient* const client = new HttpClient;
    return *client;
}

void HttpClient::send(HttpRequest request) {
    CURL* handle = curl_easy_init();
    Transfer& transfer = m_transfers->running[handle];
    transfer.request = std::move(request);
    configure(handle, transfer);
    curl_multi_add_handle(m_transfers->multi, handle);
}

bool HttpClient::busy() const {
    return !m_transfers->running.empty();
}

void HttpClient::poll(std::chrono::milliseconds wait) {
    if (!busy()) return;
    CURLM* multi = m_transfers->multi;
    int count = 0;
    if (wait.count() > 0) curl_multi_poll(multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
    curl_multi_perform(multi, &count);

    // Callbacks send further requests, so they run only once the list has been read.
    std::vector<Transfer> ended;
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        CURL* handle = message->easy_handle;
        // Taking the node out first lets a callback send new requests without touching the
        // finished ones.
        ended.push_back(std::move(m_transfers->running.extract(handle).mapped()));
        // The result and status must be read before the handle is removed and freed, as the
        // message does not outlive that.
        conclude(handle, message->data.result, ended.back().response);
        curl_multi_remove_handle(multi, handle);
        curl_easy_cleanup(handle);
    }
    for (const Transfer& transfer : ended) {
        if (transfer.request.onResponse) transfer.request.onResponse(transfer.response);
    }
}

std::string percentEncode(std::string_view value) {
    // curl_easy_escape takes length 0 to mean "use strlen", which a string_view's data does not
    // allow for.
    if (value.empty()) return {};
    const std::unique_ptr<char, void (*)(void*)> encoded(
        curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())), curl_free);
    return encoded.get();
}

}  // namespace engine
