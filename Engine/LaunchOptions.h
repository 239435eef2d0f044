// Named values that the host was started with, such as "config" for `--config FILE`.
#pragma once

#include <optional>
#include <string>

namespace engine {

std::optional<std::string> launchOption(const std::string& name);
void setLaunchOption(const std::string& name, std::string value);

}  // namespace engine
