// The HTTP listener. It has threads of its own, so it answers even while the caller of poll() is busy.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "Server/Web.h"

namespace httplib {
class Server;
}

namespace server {

class WebService {
public:
    using Handler = std::function<WebResponse(const WebRequest&)>;

    // Port 0 takes any free one. Throws when the port is in use.
    WebService(uint16_t port, Handler handler);
    ~WebService();

    uint16_t port() const { return m_port; }

private:
    std::unique_ptr<httplib::Server> m_http;
    uint16_t m_port;
    std::thread m_thread;
};

}  // namespace server
