// Saving structures by naming their fields once:
//
//     struct Job { int buildingId = 0; Time doneAt = 0; SAVED_FIELDS(buildingId, doneAt) };
//     struct Workshop { std::vector<Job> jobs; SAVED_AS("workshop", jobs) };
//
// A field may be a number, an enumerator, a string, another such structure, a packed wire record, or an optional,
// array, sequence, set or map of these. Fields are stored as JSON by name, so one that is added later starts at its
// default. A list that leaves a field out does not compile.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#define SAVED_FIELDS(...)                                 \
    template <class Visitor>                              \
    void visitFields(Visitor visit) {                     \
        visit(#__VA_ARGS__, __VA_ARGS__);                 \
        { [[maybe_unused]] auto& [__VA_ARGS__] = *this; } \
    }

// For a structure that is asked for with state<T>(). The key names it in the database.
#define SAVED_AS(key, ...)                        \
    static constexpr std::string_view kKey = key; \
    SAVED_FIELDS(__VA_ARGS__)

namespace server::saved {

// Takes the first name off a comma-separated list.
std::string takeName(std::string_view& names);

std::string toHex(std::span<const uint8_t> bytes);
void fromHex(std::string_view text, std::span<uint8_t> bytes);

template <class T>
concept Structure = requires(T value) { value.visitFields([](auto&&...) {}); };
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Growing = requires(T values) { values.clear(); };
template <class T>
concept Sequence = requires(T values) { std::begin(values); };

template <class T>
Json::Value write(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<Json::Int64>(value);
    } else if constexpr (Structure<T>) {
        Json::Value object(Json::objectValue);
        const_cast<T&>(value).visitFields(
            [&](std::string_view names, const auto&... fields) { ((object[takeName(names)] = write(fields)), ...); });
        return object;
    } else if constexpr (Optional<T>) {
        return value ? write(*value) : Json::Value();
    } else if constexpr (Map<T>) {
        Json::Value pairs(Json::arrayValue);
        for (const auto& [key, mapped] : value) {
            Json::Value& pair = pairs.append(Json::arrayValue);
            pair.append(write(key));
            pair.append(write(mapped));
        }
        return pairs;
    } else if constexpr (Sequence<T>) {
        Json::Value list(Json::arrayValue);
        for (const auto& element : value) list.append(write(element));
        return list;
    } else {
        static_assert(std::is_trivially_copyable_v<T> && alignof(T) == 1, "give the structure SAVED_FIELDS(...)");
        return toHex({reinterpret_cast<const uint8_t*>(&value), sizeof value});
    }
}

// Leaves `value` alone when nothing was stored for it.
template <class T>
void read(const Json::Value& json, T& value) {
    if constexpr (Optional<T>) {
        value.reset();
        if (!json.isNull()) read(json, value.emplace());
    } else if (json.isNull()) {
        return;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.asBool();
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json.asDouble());
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        value = static_cast<T>(json.asInt64());
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.asString();
    } else if constexpr (Structure<T>) {
        value.visitFields([&](std::string_view names, auto&... fields) { (read(json[takeName(names)], fields), ...); });
    } else if constexpr (Map<T>) {
        value.clear();
        for (const Json::Value& pair : json) {
            typename T::key_type key{};
            read(pair[0], key);
            read(pair[1], value[key]);
        }
    } else if constexpr (Growing<T>) {
        value.clear();
        for (const Json::Value& stored : json) {
            typename T::value_type element{};
            read(stored, element);
            value.insert(value.end(), std::move(element));
        }
    } else if constexpr (Sequence<T>) {
        Json::ArrayIndex index = 0;
        for (auto& element : value) read(json[index++], element);
    } else {
        fromHex(json.asString(), {reinterpret_cast<uint8_t*>(&value), sizeof value});
    }
}

}  // namespace server::saved
