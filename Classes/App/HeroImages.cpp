/*
 * Builds image paths from a hero's quality and awakening; the frame and both lights share one
 * mapping from quality to colour.
 */
#include "App/HeroImages.h"

#include "App/Format.h"

namespace {

constexpr int kMaxAwakeLevel = 5;

// The pattern must hold exactly one %s, which receives the colour. Awakening matters for quality 2
// alone: with "hero_bk_%s.png" it turns "hero_bk_purple.png" into "hero_bk_org.png", while an
// awakened blue hero stays blue.
std::string QualityImage(const char* pattern, int quality, bool awakened, const char* fallback = "") {
    switch (quality) {
        case 0: return Format(pattern, "green");
        case 1: return Format(pattern, "blue");
        case 2: return Format(pattern, awakened ? "org" : "purple");
        default: return fallback;
    }
}

}  // namespace

std::string GetHeroStageFrameResourse(int quality, bool awakened) {
    return QualityImage("ui/res/hero/hero_bk_%s.png", quality, awakened, "ui/res/soldier/soldier_img_bk.png");
}

std::string GetHeroStageLightResourse(int quality, bool awakened) {
    return QualityImage("ui/res/hero/hero_lt_%s.png", quality, awakened);
}

std::string GetHeroStageLightResourseS(int quality, bool awakened) {
    return QualityImage("ui/res/hero/hero_lt_%s_s.png", quality, awakened);
}

std::string GetHeroAwakeResources(int level) {
    return level >= 1 && level <= kMaxAwakeLevel ? Format("ui/res/hero/awake%d.png", level) : "";
}

std::string GetHeroTitleResources() {
    return "ui/res/hero/hero_title.png";
}
