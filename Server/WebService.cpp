/*
 * Serves HTTP on the loopback address through httplib and hands GET and POST requests to one
 * handler as a WebRequest. The constructor configures the server, binds it and starts the
 * listening thread, in that order, and returns once the server runs. The destructor stops the
 * server and joins the thread.
 */
#include "Server/WebService.h"

#include <httplib.h>
#include <json/writer.h>

#include <stdexcept>

#include "Server/Options.h"

namespace server {
namespace {

constexpr size_t kWorkerThreads = 4;
constexpr size_t kLargestUpload = 8 << 20;

WebRequest toWebRequest(const httplib::Request& request) {
    WebRequest result{request.path, {request.params.begin(), request.params.end()}, request.body};
    for (const auto& [name, part] : request.files) {
        // An upload replaces a query value of the same name.
        result.values[name] = part.content;
        if (!part.filename.empty()) result.fileNames[name] = part.filename;
    }
    return result;
}

// The library's default would let a second server share the port.
void reuseAddressOnly(int descriptor) {
    const int on = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

uint16_t bindPort(httplib::Server& http, uint16_t port) {
    // Port 0 gives the port the library picked, or a negative number on failure; a given port is
    // returned itself or becomes -1.
    const int bound = port == 0 ? http.bind_to_any_port(kLoopback) : http.bind_to_port(kLoopback, port) ? port : -1;
    if (bound < 0) throw std::runtime_error("cannot listen on web port " + std::to_string(port) + ": is it in use?");
    return static_cast<uint16_t>(bound);
}

}  // namespace

std::string WebRequest::value(const std::string& name) const {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

std::string WebRequest::fileName(const std::string& field) const {
    const auto found = fileNames.find(field);
    return found == fileNames.end() ? std::string() : found->second;
}

WebResponse WebResponse::json(const Json::Value& value) {
    return {Json::writeString(Json::StreamWriterBuilder(), value), "application/json"};
}

WebResponse WebResponse::xml(std::string text) {
    return {std::move(text), "application/xml"};
}

WebService::WebService(uint16_t port, Handler handler) : m_http(std::make_unique<httplib::Server>()) {
    // Runs on the worker threads, up to four at once, so the handler must do its own locking.
    const auto serve = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        const WebResponse result = handler(toWebRequest(request));
        // Left unset, the status becomes 206 when a range was asked for.
        if (result.status != kHttpOk) response.status = result.status;
        response.set_content(result.body, result.contentType.c_str());
    };
    m_http->Get(".*", serve).Post(".*", serve);
    // The server takes ownership of the pool.
    m_http->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    m_http->set_socket_options(reuseAddressOnly);
    m_http->set_tcp_nodelay(true);
    m_http->set_payload_max_length(kLargestUpload);
    m_http->set_keep_alive_max_count(1);  // an idle connection would hold up the shutdown
    // Must follow the socket options, which are applied when the socket is made. Binding on the
    // calling thread lets a taken port throw from the constructor, before a thread exists that
    // would need joining.
    m_port = bindPort(*m_http, port);

    m_thread = std::thread([this] { m_http->listen_after_bind(); });
    while (!m_http->is_running()) std::this_thread::yield();  // until then, stop() would have no effect
}

WebService::~WebService() {
    // Makes listen_after_bind() return; without it join() would wait forever.
    m_http->stop();
    m_thread.join();
}

}  // namespace server
