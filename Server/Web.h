// What a feature's web route receives and answers.
#pragma once

#include <map>
#include <string>

#include <json/value.h>

namespace server {

constexpr int kHttpOk = 200;
constexpr int kHttpNotFound = 404;

struct WebRequest {
    std::string path;
    std::map<std::string, std::string> values;  // of the query and of form fields and uploads, decoded
    std::string body;
    std::map<std::string, std::string> fileNames;  // of the uploads, by form field, as the sender gave them

    // Empty when absent.
    std::string value(const std::string& name) const;
    std::string fileName(const std::string& field) const;
};

struct WebResponse {
    std::string body;
    std::string contentType = "text/plain";
    int status = kHttpOk;

    static WebResponse json(const Json::Value& value);
    static WebResponse xml(std::string text);
};

}  // namespace server
