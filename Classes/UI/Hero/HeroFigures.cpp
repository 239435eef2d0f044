/*
 * Turns a hero's record and the bonuses of its jewels into the numbers and short texts that hero
 * screens show. The speed functions share AttackSpeedOf and StrideText, so that a record's zeros
 * and the rounding are handled in one place. The minor ratings take two steps: MinorFigureSharesOf
 * makes bare percentages and MinorFigureWordsOf sets them into sentences. ShowMinorFigures then
 * writes figures and sentences into a panel's labels by name.
 */
#include "UI/Hero/HeroFigures.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "App/Format.h"
#include "Battle/Simulation/BlowOdds.h"
#include "Data/Records/Equipment.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Jewelry.h"
#include "UI/Hero/SignedFigure.h"
#include "UIKit/Controls.h"

JewelBonus JewelBonusOf(const Hero& hero) {
    JewelBonus bonus;
    // A property that is neither attack nor hit points is passed over, so a hero without such
    // jewels gets zeros.
    for (const JewelryBonus& entry : GetMainPlayer()->GetHeroEquiAdditionAttrb(static_cast<int>(hero.GetID()))) {
        if (entry.property == static_cast<int>(JewelryProperty::Attack)) bonus.attack = static_cast<int>(entry.value);
        if (entry.property == static_cast<int>(JewelryProperty::HP)) bonus.hp = static_cast<int>(entry.value);
    }
    return bonus;
}

// AttackSpeedText divides by this result, so the fallback for 0 also keeps that division defined.
int AttackSpeedOf(const T_HeroInfo& info) {
    constexpr int kOncePerSecond = 1000;
    return info.Attack_Speed ? info.Attack_Speed : kOncePerSecond;
}

namespace {

constexpr TextId kASecond{101950};
constexpr TextId kFoesCriticalLess{166010};
constexpr TextId kCriticalDamage{166011};
constexpr TextId kCriticalChance{166012};
constexpr TextId kDodgeChance{166013};
constexpr TextId kFoesDodgeLess{166014};
constexpr double kStandardStride = 180;  // map units a second
constexpr int kMillisecondsASecond = 1000;

}  // namespace

std::string AttackSpeedText(const T_HeroInfo& info) {
    const double blows = static_cast<double>(kMillisecondsASecond) / AttackSpeedOf(info);
    // The text has a decimal point at this stage, so the loop below stops there at the latest. An
    // interval of 2000 gives "0.50" and then "0.5"; 1000 gives "1.00", then "1.", and the last
    // step takes the point off.
    std::string figure = Format("%.2f", blows);
    while (figure.back() == '0') figure.pop_back();
    if (figure.back() == '.') figure.pop_back();
    return Format(GetTextInfo(kASecond), figure);
}

std::string MoveSpeedText(const T_HeroInfo& info) {
    return StrideText(info.Move_Speed ? info.Move_Speed : kMillisecondsASecond);
}

std::string StrideText(int moveSpeed) {
    // Rounding comes before the test for 0, so a tiny difference reads "0%" and not "+0%". A speed
    // of 200 gives 200 / 180 - 1, or +11%; 150 gives -17%.
    const auto bonus = static_cast<int>(std::lround((moveSpeed / kStandardStride - 1) * 100));
    // A sign that reads before its figure in a right-to-left line too.
    return bonus == 0 ? std::string("0%") : SignedFigure("%+d%%", bonus);
}

namespace {

// A chance in ten-thousandths as a per cent to one place, with no ".0".
std::string Percent(double tenThousandths) {
    // A negative chance counts as 0. 1250 becomes "12.5%", and 500 becomes "5.0" and then "5%".
    std::string figure = Format("%.1f", std::max(tenThousandths, 0.0) / 100);
    if (figure.ends_with(".0")) figure.resize(figure.size() - 2);
    return figure + "%";
}

}  // namespace

MinorFigureWords MinorFigureSharesOf(int tenacity, int criticalDamage, int critical, int dodge, int accuracy) {
    using namespace blow_odds;
    const auto damage = static_cast<int>(std::lround((CriticalFactor(criticalDamage) - kFloatEpsilon) * 100));
    // Tenacity and critical are ratings that RatingChance must turn into a chance first. Dodge and
    // accuracy are taken as ten-thousandths already, so a dodge of 250 reads "2.5%".
    return {.tenacity = Percent(RatingChance(static_cast<float>(tenacity))),
            .criticalDamage = std::to_string(damage) + "%",
            .critical = Percent(RatingChance(static_cast<float>(critical))),
            .dodge = Percent(dodge),
            .accuracy = Percent(accuracy)};
}

MinorFigureWords MinorFigureWordsOf(int tenacity, int criticalDamage, int critical, int dodge, int accuracy) {
    const MinorFigureWords shares = MinorFigureSharesOf(tenacity, criticalDamage, critical, dodge, accuracy);
    return {.tenacity = Format(GetTextInfo(kFoesCriticalLess), shares.tenacity),
            .criticalDamage = Format(GetTextInfo(kCriticalDamage), shares.criticalDamage),
            .critical = Format(GetTextInfo(kCriticalChance), shares.critical),
            .dodge = Format(GetTextInfo(kDodgeChance), shares.dodge),
            .accuracy = Format(GetTextInfo(kFoesDodgeLess), shares.accuracy)};
}

void ShowMinorFigures(const Controls& panel, const T_HeroInfo& info) {
    const auto tenacity = static_cast<int>(info.Tenacity), criticalDamage = static_cast<int>(info.Hit_DMG);
    const auto critical = static_cast<int>(info.Crit), dodge = static_cast<int>(info.Dodge);
    const auto accuracy = static_cast<int>(info.Roquet);
    const MinorFigureWords words = MinorFigureWordsOf(tenacity, criticalDamage, critical, dodge, accuracy);
    // The tuples refer to the strings in words and don't copy them, so words must stay a named
    // local that outlives this array.
    const std::tuple<const char*, int, const std::string&> figures[] = {
        {"TenacityValue", tenacity, words.tenacity},
        {"HitValue", criticalDamage, words.criticalDamage},
        {"CritValue", critical, words.critical},
        {"DodgeValue", dodge, words.dodge},
        {"RoquetValue", accuracy, words.accuracy}};
    for (const auto& [name, figure, meaning] : figures) {
        panel.SetText(name, Format("%d", Grouped{figure}));
        panel.SetText(std::string(name) + "Effect", meaning);
    }
}
