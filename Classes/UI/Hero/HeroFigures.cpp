#include "UI/Hero/HeroFigures.h"

#include "Data/Records/Equipment.h"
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
