// Reads JSON from outside without ever throwing: a value of the wrong type reads as null, empty or 0.
#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

// Nothing unless the text is a JSON object or array.
std::optional<Json::Value> ParseJson(std::string_view text);
// One line, ended by a line feed.
std::string WriteJson(const Json::Value& value);

const Json::Value& JsonMember(const Json::Value& object, const char* key);

// The services send a number now as a number and now as a decimal text; these take both.
std::string JsonText(const Json::Value& value);
int JsonInt(const Json::Value& value);
