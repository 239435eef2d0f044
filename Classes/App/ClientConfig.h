// "config.xml": the service addresses and switches that ship with the game.
#pragma once

#include <string>
#include <vector>

class TiXmlElement;

// The file that the host was started with, or else the packaged one of the current language.
std::string ClientConfigFile();

// Sets the configuration globals from the element's attributes.
// Returns the addresses of the server configuration, in the order in which to try them.
std::vector<std::string> ApplyClientConfig(const TiXmlElement* config);
