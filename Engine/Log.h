// The log, and the report of resources that the game asked for and did not find.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Writes one line to standard error. Safe from any thread.
void log(std::string_view line);

// Notes a missing or damaged resource, such as ("picture", "ui/res/gold.png"). Each is logged once.
void reportMissing(std::string_view kind, std::string_view name);

// The observer hears every report, repeats included; tests use it to make resources strict. Empty removes it.
using MissingObserver = std::function<void(std::string_view kind, std::string_view name)>;
void observeMissing(MissingObserver observer);

// The observer hears every line of the log. Empty removes it.
void observeLog(std::function<void(std::string_view line)> observer);

}  // namespace engine
