// A scripted web server on loopback, for the answers that the local server would never give.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class FakeWeb {
public:
    struct Request {
        std::string method;
        std::string target;                         // path and query, as sent
        std::map<std::string, std::string> fields;  // of the query and of a multipart form, decoded
        std::string range;
        std::string body;
    };

    FakeWeb();
    ~FakeWeb();

    std::string url(const std::string& path = "") const;

    // Any other path gives 404. Ranges are honoured.
    void serve(const std::string& path, std::string body, int status = 200);
    // Sends only the first bytes of the body and then stays silent.
    void serveStalling(const std::string& path, std::string body, size_t bytes);

    std::vector<Request> requests() const;

private:
    struct Site;
    std::unique_ptr<Site> m_site;
};
