// Durations as the player reads them, and calendar arithmetic.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

// Counts a count-down of seconds toward 0, where it stops; false when it had already run out.
inline bool RunDown(float& secondsLeft, float seconds) {
    if (secondsLeft <= 0) return false;
    secondsLeft = std::max(0.0f, secondsLeft - seconds);
    return true;
}

// The engine's time of day, counted from 1970.
double NowMs();
time_t NowSeconds();

// The smallest unit shown; the duration is rounded up to it.
enum class E_FormateTimeType { Day = 0, Hour = 1, Minute = 2, Second = 3 };

// Every duration below holds each unit's figure to its name where the name is a word, as Arabic writes them
// ("3 دقائق"), so that one wrapped over two lines breaks only between its units; Arabic says one and two of a unit by
// the noun alone ("ساعة", "ساعتان") and leaves out a unit of none after the first.

// "1d1h1m1s", "1h00m05s"; empty for 0 or less.
std::string FormateTime(int64_t seconds, E_FormateTimeType type = E_FormateTimeType::Second);
// A count of whole seconds, however long: "75s", or in Arabic the figure and the word for seconds; "0s" for 0 or less.
std::string FormateSeconds(int64_t seconds);
// The leading units only (0 for all), without rounding: 3700 seconds in 2 units is "1h1m".
std::string FormateTimeTrim(int64_t seconds, uint8_t unitLimit);
// The same for a time gone by, to follow "ago" or Arabic's "منذ", after which a dual is genitive ("منذ ساعتين").
std::string FormateTimeSince(int64_t seconds, uint8_t unitLimit);
// "01:01:01". Whole days are dropped, or with `withDays` counted into the hours.
std::string FormateDateTime(int64_t seconds, bool withDays = false);

// Local time minus GMT, in seconds.
int Get_GmtOffset();
// Reads "year-month-day hour:minute:second" as GMT; the time may be left out. Returns 0, or -1 for no date.
int API_StringToTimeEX(std::string_view text, time_t& time);

// These three work in the local time zone.
bool IsSameDay(time_t a, time_t b);
std::tm ConvertSecondToTm(time_t time);
time_t ConvertTmToSecond(std::tm calendar);
