// Small values that last between runs, kept in one file of the writable folder.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class UserDefault {
public:
    static constexpr std::string_view kFileName = "defaults.xml";

    static UserDefault& instance();

    // Reads the file; a missing or damaged one holds no values.
    explicit UserDefault(std::string path);

    std::string getString(const std::string& key, std::string fallback = {}) const;
    bool getBool(const std::string& key, bool fallback = false) const;

    // Each change is saved at once.
    void setString(const std::string& key, std::string value);
    void setBool(const std::string& key, bool value);

private:
    void save() const;

    std::string m_path;
    std::map<std::string, std::string> m_values;
};

}  // namespace engine
