/*
 * A request passes through two queues. send() puts it in m_requests together with the current game
 * id, the worker runs it through Transfer(), and the response, which carries its own request,
 * waits in m_responses until dispatchResponseCallbacks() calls its onResponse. One mutex covers
 * both queues and is let go during the transfer and the callback. m_outstanding has no lock, so
 * send(), busy() and the dispatcher belong on one thread.
 */
#include "App/CurlClient.h"

#include "App/Globals.h"
#include "App/Platform/Curl.h"

namespace {

constexpr long kConnectTimeoutSeconds = 30;
constexpr int kStatusOk = 200;

CurlClient* g_pCurlClient = nullptr;

// The sink keeps a reference to the string, which must therefore outlive the transfer.
CURLRaii::Sink AppendTo(std::string& text) {
    return [&text](std::string_view bytes) {
        text += bytes;
        return true;
    };
}

void SetMethod(CURLRaii& transfer, const CurlRequest& request, int gameId) {
    using enum CurlRequest::Kind;
    // Redirects are followed for Get and Delete alone; a 302 answer to a Put or MultipartPost ends
    // as a failed response.
    transfer.Set(CURLOPT_FOLLOWLOCATION, long{request.kind == Get || request.kind == Delete});
    if (request.kind == MultipartPost) {
        // A negative id is sent as its unsigned value: -1 becomes 4294967295.
        transfer.AddFormText("g_id", std::to_string(static_cast<unsigned>(gameId)));
        transfer.AddFormFile(request.formField, request.filePath);
    } else if (request.kind == Put) {
        transfer.Set(CURLOPT_CUSTOMREQUEST, "PUT");
        // libcurl does not copy POSTFIELDS, so the body has to stay where it is until Perform()
        // returns.
        transfer.Set(CURLOPT_POSTFIELDS, request.body.data());
        transfer.Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    } else if (request.kind == Delete) {
        transfer.Set(CURLOPT_CUSTOMREQUEST, "DELETE");
    }
}

CurlResponse Transfer(CurlRequest request, int gameId, const std::stop_token& stop) {
    // Kind None comes back as a success with status kNoTransfer, without touching the network.
    CurlResponse response{.request = std::move(request), .succeeded = true};
    if (response.request.kind == CurlRequest::Kind::None) return response;

    CURLRaii transfer(response.request.url, stop);
    transfer.Set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    transfer.Set(CURLOPT_TIMEOUT, response.request.timeoutSeconds);
    transfer.SetHeaders(response.request.headers);
    transfer.OnBody(AppendTo(response.body));
    transfer.OnHeader(AppendTo(response.headers));
    SetMethod(transfer, response.request, gameId);
    // Success means exactly 200: a 204 counts as failed, though its status and headers are still
    // filled in.
    response.succeeded = transfer.Perform() && transfer.Status() == kStatusOk;
    response.status = transfer.Status();
    response.error = transfer.Error();
    return response;
}

}  // namespace

CurlClient* CurlClient::getInstance() {
    if (!g_pCurlClient) g_pCurlClient = new CurlClient;
    return g_pCurlClient;
}

void CurlClient::destroyInstance() {
    if (g_pCurlClient) std::exchange(g_pCurlClient, nullptr)->release();
}

void CurlClient::send(CurlRequest request) {
    lazyInitThreadSemphore();
    ++m_outstanding;
    {
        const std::lock_guard lock(m_mutex);
        m_requests.push_back({std::move(request), g_GameID});
    }
    m_wake.notify_one();
    schedule(&CurlClient::dispatchResponseCallbacks);
}

void CurlClient::lazyInitThreadSemphore() {
    // m_worker is the last member, so its destructor stops and joins the thread before the queues
    // and the mutex go.
    if (!m_worker.joinable()) m_worker = std::jthread([this](std::stop_token stop) { work(stop); });
}

void CurlClient::work(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    // With requests still waiting, wait() returns true even after a stop, hence the second test.
    while (m_wake.wait(lock, stop, [this] { return !m_requests.empty(); }) && !stop.stop_requested()) {
        Job job = std::move(m_requests.front());
        m_requests.pop_front();
        lock.unlock();
        CurlResponse response = Transfer(std::move(job.request), job.gameId, stop);
        lock.lock();
        m_responses.push_back(std::move(response));
    }
}

void CurlClient::dispatchResponseCallbacks(float dt) {
    std::unique_lock lock(m_mutex);
    if (m_responses.empty()) return;
    const CurlResponse response = std::move(m_responses.front());
    m_responses.pop_front();
    // Unlocked before the callback, which may call send() and so take the same mutex.
    lock.unlock();

    if (--m_outstanding == 0) unschedule(&CurlClient::dispatchResponseCallbacks);
    if (response.request.onResponse) response.request.onResponse(response);
}
