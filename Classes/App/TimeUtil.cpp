#include "App/TimeUtil.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TextUtil.h"
#include "Data/Text.h"
#include "Engine/Clock.h"

namespace {

struct TimeUnit {
    int seconds;
    char letter;
    // Arabic's words for the unit: the singular, the dual (which stands alone, for two), the plural (3 to 10) and
    // the singular after 11 to 99, which for a day differs.
    CountedTexts arabicNames;
    TextId afterEleven;
};

// In the order of E_FormateTimeType.
constexpr std::array<TimeUnit, 4> kUnits = {{
    {kSecondsPerDay, 'd', {1822, 173970, 173974, 1822}, 173978},
    {kSecondsPerHour, 'h', {1823, 173971, 173975, 1823}, 1823},
    {kSecondsPerMinute, 'm', {1824, 173972, 173976, 1824}, 1824},
    {1, 's', {1825, 173973, 173977, 1825}, 1825},
}};

constexpr std::string_view kSpace = " ";
// Holds a unit's figure to its name where the name is a word, as Arabic writes them ("3 دقيقة"), so that a duration
// wrapped over two lines breaks only between its units.
constexpr std::string_view kNoBreakSpace = "\u00A0";

// A unit's figure and name as Arabic counts it: "3 دقائق", "11 يومًا", and two as the dual alone, "دقيقتان".
std::string ArabicUnit(int64_t count, const TimeUnit& unit) {
    if (count <= 0) return "00" + std::string(kNoBreakSpace) + GetTextInfo(unit.arabicNames.one);
    const CountForm form = ArabicCountForm(count);
    if (form == CountForm::Two) return GetTextInfo(unit.arabicNames.two);
    const TextId name = form == CountForm::Many ? unit.afterEleven : TextForCount(unit.arabicNames, count);
    return std::to_string(count) + std::string(kNoBreakSpace) + GetTextInfo(name);
}

void AppendUnit(std::string& text, int64_t count, const TimeUnit& unit) {
    if (IsArial()) {
        // Arabic names its units in words, and a unit of none is not said: three minutes, not three minutes and no
        // seconds. The first unit is never empty.
        if (count <= 0 && !text.empty()) return;
        if (!text.empty()) text += kSpace;
        text += ArabicUnit(count, unit);
        return;
    }
    text += count > 0 ? std::to_string(count) : "00";
    text += unit.letter;
}

// Starts with the largest unit that the duration fills.
std::string DurationText(int64_t seconds, int smallestUnit, size_t unitLimit) {
    std::string text;
    int64_t left = seconds;
    for (const TimeUnit& unit : kUnits) {
        if (seconds < unit.seconds) continue;
        if (unit.seconds < smallestUnit || unitLimit-- == 0) break;
        AppendUnit(text, left / unit.seconds, unit);
        left %= unit.seconds;
    }
    return text;
}

}  // namespace

double NowMs() {
    return static_cast<double>(engine::Clock::microseconds()) / 1000;
}

time_t NowSeconds() {
    return engine::Clock::seconds();
}

std::string FormateTime(int64_t seconds, E_FormateTimeType type) {
    const int smallestUnit = kUnits.at(static_cast<size_t>(type)).seconds;
    return seconds > 0 ? DurationText(seconds + smallestUnit - 1, smallestUnit, kUnits.size()) : "";
}

std::string FormateSeconds(int64_t seconds) {
    const TimeUnit& unit = kUnits.back();
    if (IsArial())
        return seconds > 0 ? ArabicUnit(seconds, unit)
                           : "0" + std::string(kNoBreakSpace) + GetTextInfo(unit.arabicNames.one);
    return std::to_string(std::max<int64_t>(seconds, 0)) + unit.letter;
}

std::string FormateTimeTrim(int64_t seconds, uint8_t unitLimit) {
    return DurationText(seconds, 1, unitLimit > 0 ? unitLimit : kUnits.size());
}

std::string FormateDateTime(int64_t seconds, bool withDays) {
    seconds = std::max<int64_t>(seconds, 0);
    if (!withDays) seconds %= kSecondsPerDay;
    return Format("%02d:%02d:%02d", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                  seconds % kSecondsPerMinute);
}

int Get_GmtOffset() {
    const time_t now = NowSeconds();
    std::tm local = ConvertSecondToTm(now);
    return static_cast<int>(timegm(&local) - now);
}

int API_StringToTimeEX(std::string_view text, time_t& time) {
    constexpr int kCalendarEpochYear = 1900;
    const std::vector<std::string> date = SplitStdString(text, "-");
    if (date.size() < 3) {
        Log("strDateStr[%s] err ", text);
        return -1;
    }

    const size_t blank = date[2].find(' ');
    std::vector<int> clock = SplitInts(blank == std::string::npos ? "" : date[2].substr(blank), ":");
    clock.resize(3);

    std::tm calendar{};
    calendar.tm_year = ToInt(date[0]) - kCalendarEpochYear;
    calendar.tm_mon = ToInt(date[1]) - 1;
    calendar.tm_mday = ToInt(date[2]);
    calendar.tm_hour = clock[0];
    calendar.tm_min = clock[1];
    calendar.tm_sec = clock[2];
    time = timegm(&calendar);
    return 0;
}

bool IsSameDay(time_t a, time_t b) {
    const std::tm first = ConvertSecondToTm(a);
    const std::tm second = ConvertSecondToTm(b);
    return first.tm_year == second.tm_year && first.tm_yday == second.tm_yday;
}

std::tm ConvertSecondToTm(time_t time) {
    std::tm calendar{};
    localtime_r(&time, &calendar);
    return calendar;
}

time_t ConvertTmToSecond(std::tm calendar) {
    return std::mktime(&calendar);
}
