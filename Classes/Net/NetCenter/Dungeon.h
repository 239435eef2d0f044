// Requests. Dungeons (ectypes) and their sweeps.
#pragma once

#include <cstdint>
#include <span>

void RequestEctypeInfo(uint16_t dungeonId);
void RequestAddEctypeNum();
void RequestEctypeClean(uint16_t dungeonId, std::span<const uint32_t> heroIds = {});
void RequestCleanHeroInfo(uint8_t kind);
