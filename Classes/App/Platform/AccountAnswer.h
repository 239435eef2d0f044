// An answer of the account service: JSON with "errCode" and a "result" that holds the fields.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>

namespace engine {
struct HttpResponse;
}

class AccountAnswer {
public:
    static constexpr int kUnusable = -1;

    explicit AccountAnswer(const engine::HttpResponse& response);

    bool Arrived() const { return m_arrived; }
    bool IsEmpty() const { return m_empty; }

    // 0 for success; kUnusable when nothing arrived or the body is no JSON object.
    int ErrorCode() const { return m_errorCode; }

    bool Has(const char* field) const { return m_fields.isMember(field); }
    std::string Text(const char* field) const;
    int64_t Number(const char* field) const;

    // 0 when the answer is an error or names no account.
    int64_t AccountId() const { return m_errorCode == 0 ? Number("ovkid") : 0; }
    bool HasBind() const { return Number("hasbind") >= 1; }
    bool Confirms(const char* field = "return") const { return m_errorCode == 0 && Number(field) == 1; }

private:
    bool m_arrived;
    bool m_empty;
    int m_errorCode = kUnusable;
    Json::Value m_fields{Json::objectValue};
};
