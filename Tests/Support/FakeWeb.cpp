/*
 * Runs an HTTP server on a thread of its own and answers from a table of pages keyed by path,
 * logging each request as it comes. The test changes the table and reads the log while the server
 * handles requests, so both are touched only under the site's mutex.
 */
#include "Support/FakeWeb.h"

#include <httplib.h>

#include <mutex>
#include <thread>

struct FakeWeb::Site {
    struct Page {
        std::string body;
        int status = 404;
        size_t stallsAt = 0;
    };

    void answer(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        Request seen{request.method,
                     request.target,
                     {request.params.begin(), request.params.end()},
                     request.get_header_value("Range"),
                     request.body};
        for (const auto& [name, part] : request.files) seen.fields[name] = part.content;
        requests.push_back(seen);

        // A path that was never served gets a default page here, hence 404. The page is copied
        // because the provider below sends its body after the lock is released.
        const Page page = pages[request.path];
        if (page.status != 200) response.status = page.status;
        if (page.stallsAt == 0) return response.set_content(page.body, "text/plain");
        response.set_content_provider(page.body.size(), "text/plain",
                                      [page](size_t offset, size_t, httplib::DataSink& sink) {
                                          // The first call sends the opening bytes; later ones
                                          // report success without writing, which keeps the
                                          // connection open. Of a body of 100 bytes stalling at
                                          // 40, the client is promised 100, gets 40 and waits.
                                          if (offset == 0) return sink.write(page.body.data(), page.stallsAt);
                                          std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                          return true;
                                      });
    }

    std::mutex mutex;
    std::map<std::string, Page> pages;
    std::vector<Request> requests;
    httplib::Server server;
    int port = 0;
    // Declared last, so it is destroyed and joined first, while the server and the tables it uses
    // still exist.
    std::jthread thread;
};

FakeWeb::FakeWeb() : m_site(std::make_unique<Site>()) {
    const httplib::Server::Handler answer = std::bind_front(&Site::answer, m_site.get());
    m_site->server.Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
    // The port is bound before the thread starts, so url() has its number as soon as the
    // constructor returns.
    m_site->port = m_site->server.bind_to_any_port("127.0.0.1");
    m_site->thread = std::jthread([this] { m_site->server.listen_after_bind(); });
    while (!m_site->server.is_running()) std::this_thread::yield();
}

FakeWeb::~FakeWeb() {
    // Ends the listening loop; without it the join of the thread would never finish.
    m_site->server.stop();
}

std::string FakeWeb::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_site->port) + path;
}

void FakeWeb::serve(const std::string& path, std::string body, int status) {
    const std::lock_guard lock(m_site->mutex);
    m_site->pages[path] = {std::move(body), status};
}

void FakeWeb::serveStalling(const std::string& path, std::string body, size_t bytes) {
    const std::lock_guard lock(m_site->mutex);
    m_site->pages[path] = {std::move(body), 200, bytes};
}

std::vector<FakeWeb::Request> FakeWeb::requests() const {
    const std::lock_guard lock(m_site->mutex);
    return m_site->requests;
}
