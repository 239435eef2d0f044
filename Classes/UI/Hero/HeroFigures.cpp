#include "UI/Hero/HeroFigures.h"

#include <cmath>

#include "App/Format.h"
#include "Data/Records/Equipment.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Data/Records/Hero.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Jewelry.h"

JewelBonus JewelBonusOf(const Hero& hero) {
    JewelBonus bonus;
    for (const JewelryBonus& entry : GetMainPlayer()->GetHeroEquiAdditionAttrb(static_cast<int>(hero.GetID()))) {
        if (entry.property == static_cast<int>(JewelryProperty::Attack)) bonus.attack = static_cast<int>(entry.value);
        if (entry.property == static_cast<int>(JewelryProperty::HP)) bonus.hp = static_cast<int>(entry.value);
    }
    return bonus;
}

int AttackSpeedOf(const T_HeroInfo& info) {
    constexpr int kOncePerSecond = 1000;
    return info.Attack_Speed ? info.Attack_Speed : kOncePerSecond;
}

namespace {

constexpr TextId kASecond{101950};
constexpr double kStandardStride = 180;  // map units a second
constexpr int kMillisecondsASecond = 1000;

}  // namespace

std::string AttackSpeedText(const T_HeroInfo& info) {
    const double blows = static_cast<double>(kMillisecondsASecond) / AttackSpeedOf(info);
    std::string figure = Format("%.2f", blows);
    while (figure.back() == '0') figure.pop_back();
    if (figure.back() == '.') figure.pop_back();
    return Format(GetTextInfo(kASecond), figure);
}

std::string MoveSpeedText(const T_HeroInfo& info) {
    const double stride = info.Move_Speed ? info.Move_Speed : kMillisecondsASecond;
    const auto bonus = static_cast<int>(std::lround((stride / kStandardStride - 1) * 100));
    return bonus == 0 ? std::string("0%") : Format("%+d%%", bonus);
}
