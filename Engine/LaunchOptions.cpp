#include "Engine/LaunchOptions.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, std::string> g_options;

}  // namespace

std::optional<std::string> launchOption(const std::string& name) {
    const auto found = g_options.find(name);
    return found == g_options.end() ? std::nullopt : std::optional(found->second);
}

void setLaunchOption(const std::string& name, std::string value) {
    g_options[name] = std::move(value);
}

}  // namespace engine
