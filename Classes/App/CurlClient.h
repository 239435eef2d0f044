// Runs HTTP transfers one at a time on a worker thread and hands the results back on the main thread, one a frame.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Object.h"

struct CurlResponse;

struct CurlRequest {
    enum class Kind { Get = 0, MultipartPost = 1, Put = 2, Delete = 3, None = 4 };

    std::string url;
    Kind kind = Kind::None;
    std::string body;                  // sent by Put
    std::vector<std::string> headers;  // whole lines
    std::string filePath;              // sent by MultipartPost
    std::string formField;             // the name of the part that carries the file
    long timeoutSeconds = 60;          // for the whole transfer
    std::function<void(const CurlResponse&)> onResponse;
};

struct CurlResponse {
    static constexpr int kNoTransfer = -1;

    CurlRequest request;
    bool succeeded = false;
    std::string body;
    std::string headers;
    int status = kNoTransfer;
    std::string error;
};

class CurlClient : public engine::Object {
public:
    static CurlClient* getInstance();
    // Drops the waiting requests and abandons the running one.
    static void destroyInstance();

    void send(CurlRequest request);
    void dispatchResponseCallbacks(float dt);

    // Whether a request has been sent and not yet handed back.
    bool busy() const { return m_outstanding > 0; }

private:
    struct Job {
        CurlRequest request;
        int gameId = 0;
    };

    CurlClient() = default;
    void lazyInitThreadSemphore();
    void work(const std::stop_token& stop);

    int m_outstanding = 0;
    std::mutex m_mutex;  // guards both queues
    std::condition_variable_any m_wake;
    std::deque<Job> m_requests;
    std::deque<CurlResponse> m_responses;
    std::jthread m_worker;
};
