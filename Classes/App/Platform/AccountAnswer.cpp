#include "App/Platform/AccountAnswer.h"

#include "App/Json.h"
#include "App/TextUtil.h"
#include "Engine/HttpClient.h"

namespace {

// The fields are the first element of an array, the member "0" of an object, or the object itself.
const Json::Value& FieldsOf(const Json::Value& result) {
    if (result.isArray()) return result[0];
    return result.isObject() && result.isMember("0") ? result["0"] : result;
}

}  // namespace

AccountAnswer::AccountAnswer(const engine::HttpResponse& response)
    : m_arrived(response.succeeded), m_empty(response.body.empty()) {
    const Json::Value root = ParseJson(m_arrived ? response.body : "").value_or(Json::Value());
    if (!root.isObject()) return;
    m_errorCode = JsonInt(root["errCode"]);
    if (const Json::Value& fields = FieldsOf(root["result"]); fields.isObject()) m_fields = fields;
}

std::string AccountAnswer::Text(const char* field) const {
    return JsonText(m_fields[field]);
}

int64_t AccountAnswer::Number(const char* field) const {
    return ToInt64(Text(field));
}
