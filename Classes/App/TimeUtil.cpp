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
    // Arabic's unit counted as Arabic counts a noun ("ساعة", "ساعتان", "3 ساعات"), alone or after a word of time gone
    // by, which puts the dual in the genitive ("منذ ساعتين").
    TextId counted;
    TextId since;
};

// In the order of E_FormateTimeType.
constexpr std::array<TimeUnit, 4> kUnits = {{
    {kSecondsPerDay, 'd', 174490, 174494},
    {kSecondsPerHour, 'h', 174491, 174495},
    {kSecondsPerMinute, 'm', 174492, 174496},
    {1, 's', 174493, 174497},
}};

constexpr TextId kUnitsJoined{174810};
enum class Said { Alone, Since };

// A unit's figure and name as Arabic counts it: "3 دقائق", "11 يومًا", one and two by the noun alone, "دقيقة",
// "دقيقتان"; none is "0 دقيقة".
std::string ArabicUnit(int64_t count, const TimeUnit& unit, Said said) {
    return Format(GetTextInfo(said == Said::Since ? unit.since : unit.counted), std::max<int64_t>(count, 0));
}

void AppendUnit(std::string& text, int64_t count, const TimeUnit& unit, Said said) {
    if (IsArial()) {
        // Arabic names its units in words, joined by "and", and a unit of none is not said: three minutes, not three
        // minutes and no seconds. The first unit is never empty.
        if (count <= 0 && !text.empty()) return;
        if (!text.empty()) text += GetTextInfo(kUnitsJoined);
        text += ArabicUnit(count, unit, said);
        return;
    }
    text += count > 0 ? std::to_string(count) : "00";
    text += unit.letter;
}

// Starts with the largest unit that the duration fills.
std::string DurationText(int64_t seconds, int smallestUnit, size_t unitLimit, Said said = Said::Alone) {
    std::string text;
    int64_t left = seconds;
    for (const TimeUnit& unit : kUnits) {
        if (seconds < unit.seconds) continue;
        if (unit.seconds < smallestUnit || unitLimit-- == 0) break;
        AppendUnit(text, left / unit.seconds, unit, said);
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
    if (IsArial()) return ArabicUnit(seconds, unit, Said::Alone);
    return std::to_string(std::max<int64_t>(seconds, 0)) + unit.letter;
}

std::string FormateTimeTrim(int64_t seconds, uint8_t unitLimit) {
    return DurationText(seconds, 1, unitLimit > 0 ? unitLimit : kUnits.size());
}

std::string FormateTimeSince(int64_t seconds, uint8_t unitLimit) {
    return DurationText(seconds, 1, unitLimit > 0 ? unitLimit : kUnits.size(), Said::Since);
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
