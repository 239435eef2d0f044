/*
 * Wraps JsonCpp for text from outside: ParseJson yields the tree, JsonMember steps into it, and
 * JsonText and JsonInt turn a value into plain data.
 */
#include "App/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

#include "App/TextUtil.h"

std::optional<Json::Value> ParseJson(std::string_view text) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value root;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return std::nullopt;
    } catch (const Json::Exception&) {  // nested too deeply
        return std::nullopt;
    }
    if (!root.isObject() && !root.isArray()) return std::nullopt;
    return root;
}

std::string WriteJson(const Json::Value& value) {
    return Json::FastWriter().write(value);
}

// Indexing a number or a text would throw, hence the null value. The result refers into the
// object, which must outlive it.
const Json::Value& JsonMember(const Json::Value& object, const char* key) {
    return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

std::string JsonText(const Json::Value& value) {
    return value.isObject() || value.isArray() ? "" : value.asString();
}

// A boolean's text is a word, not digits, so it is converted directly.
int JsonInt(const Json::Value& value) {
    return value.isBool() ? value.asInt() : ToInt(JsonText(value));
}
