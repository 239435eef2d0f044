// Who may play an account. Only digests of the keys are kept.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Server/World.h"

namespace server {

// From the system's secure source.
void fillWithSecret(std::span<uint8_t> bytes);

// Takes the same time wherever the two differ.
bool isSameSecret(std::span<const uint8_t> a, std::span<const uint8_t> b);
bool isSameSecret(std::string_view a, std::string_view b);

// A new key that logs in to the account. The few newest stay valid, one for each device in use.
std::string issueAccessKey(Account& account);
bool isAccessKeyOf(const Account& account, std::string_view key);
Account* findByAccessKey(World& world, std::string_view key);

void bindDevice(Account& account, std::string_view deviceKey);
Account* findByDevice(World& world, std::string_view deviceKey);

// An account has at most one identity at each provider: false when it has one already.
bool bindProvider(Account& account, const std::string& provider, std::string_view identity);
bool hasAnyProvider(const Account& account);
Account* findByProvider(World& world, const std::string& provider, std::string_view identity);

}  // namespace server
