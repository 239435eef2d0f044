// Asynchronous HTTP GET. Transfers advance, and callbacks run, on the main thread at the start of each frame.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct HttpResponse {
    bool succeeded = false;  // the transfer ended with status 200
    long status = 0;         // 0 when no answer came
    std::string body;
    std::string error;  // never holds the address, which may carry a key
};

struct HttpRequest {
    std::string url;
    std::chrono::seconds connectTimeout{30};
    std::chrono::seconds readTimeout{60};  // the longest silence, not the length of the whole transfer
    std::function<void(const HttpResponse&)> onResponse;
};

class HttpClient {
public:
    static HttpClient& instance();

    // The callback never runs inside this call.
    void send(HttpRequest request);

    // Whether an answer is awaited. A test that drives the clock holds it still meanwhile.
    bool busy() const;

    // Advances the transfers, waiting at most this long for the network, and calls back those that ended.
    void poll(std::chrono::milliseconds wait = {});

private:
    struct Transfers;

    HttpClient();
    ~HttpClient();

    std::unique_ptr<Transfers> m_transfers;
};

// Everything but letters, digits and "-._~" becomes "%XX".
std::string percentEncode(std::string_view value);

}  // namespace engine
