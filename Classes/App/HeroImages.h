// The pictures that show a hero's quality and awakening.
#pragma once

#include <string>

// Quality 0 is green, 1 blue, 2 purple; a purple hero is orange once `awakened`.
// The frame falls back to the soldiers' for any other quality, the lights to none.
std::string GetHeroStageFrameResourse(int quality, bool awakened = false);
std::string GetHeroStageLightResourse(int quality, bool awakened = false);
std::string GetHeroStageLightResourseS(int quality, bool awakened = false);

// Empty unless the level is 1 to 5.
std::string GetHeroAwakeResources(int level);
std::string GetHeroTitleResources();
