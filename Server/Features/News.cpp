// The news of the web events, as the operator's service publishes them: this week's events, one that runs for good
// and one that is over, in the language that the game asks for. The times are the server's, in GMT.
#include <ctime>
#include <string>
#include <vector>

#include "Server/Feature.h"

namespace server {
namespace {

constexpr Time kWeek = 7 * kSecondsPerDay;
// Zero is also a valid offset, the very start of the week, so one field alone cannot say that an
// end is open. An item counts as open only when both its start and its end are zero.
constexpr Time kNoTime = 0;

// The numbers themselves go out in the TaskID element, so changing one changes what the game
// receives.
enum class TaskId { None = 0, GemShop = 1, Page = 2 };

struct Words {
    const char* english;
    const char* arabic;
    // Returns the stored pointer unchecked. A Words left empty holds two null pointers, so its
    // text must not be asked for.
    const char* in(bool arabicWanted) const { return arabicWanted ? arabic : english; }
};

struct NewsItem {
    Time start;  // from the week's start; kNoTime for an open end
    // Also counted from the week's start, and negative for a week gone by: -1 is the last second
    // before this week began.
    Time end;
    TaskId task;
    int image;
    int tag;
    Words name, time, comment, reward;
    // Null for the other tasks, which makes the Url element empty.
    const char* page;  // below the service's address, for TaskId::Page
};

const std::vector<NewsItem>& news() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The cards are sent in this order.
    static const std::vector<NewsItem> items{
        {0, kWeek, TaskId::GemShop, 2, 2, {"Gem Festival", "مهرجان الجواهر"},
         {"All this week", "طوال هذا الأسبوع"},
         {"This week every gem pack counts for the lamp's wishes and the bingo card's stamps.",
          "هذا الأسبوع تُحتسب كل حزمة جواهر لأمنيات المصباح وأختام بطاقة البينغو."},
         {"Lamp wishes and bingo stamps with every gem pack.", "أمنيات المصباح وأختام البينغو مع كل حزمة جواهر."}, nullptr},
        {kSecondsPerDay, kWeek, TaskId::Page, 3, 1, {"Guild Tournament", "بطولة الروابط"},
         {"From the second day of the week", "من اليوم الثاني من الأسبوع"},
         {"Guilds meet in the tournament: the page tells the rules and the standings.",
          "تلتقي الروابط في البطولة: تشرح الصفحة القواعد والترتيب."},
         {"Gems for the three strongest guilds.", "جواهر لأقوى ثلاث روابط."}, "/pages/events?event=tournament"},
        {kNoTime, kNoTime, TaskId::None, 1, 0, {"Welcome to Emberhold", "أهلًا بك في إمبرهولد"},
         {"Always", "دائمًا"},
         {"Build your city, train your heroes and join a guild. The events of each week appear here.",
          "ابنِ مدينتك ودرّب أبطالك وانضم إلى رابطة. تظهر هنا أحداث كل أسبوع."},
         {"Once the Trading Post stands, a gift waits every day in Rewards, under Daily Login.",
          "متى قامت دار التجارة، تنتظرك هدية كل يوم في المكافآت، تحت الدخول اليومي."},
         nullptr},
        {-kWeek, -1, TaskId::GemShop, 2, 0, {"Last Week's Sale", "تخفيضات الأسبوع الماضي"},
         {"Last week", "الأسبوع الماضي"}, {"Over.", "انتهت."}, {"None.", "لا شيء."}, nullptr},
    };
    return items;
}

std::string gmt(Time seconds) {
    const std::time_t time = seconds;
    std::tm parts{};
    // Fills the caller's own struct rather than a shared static one, so calls on several threads
    // do not disturb each other.
    gmtime_r(&time, &parts);
    char text[32];
    // A four-digit year gives 19 characters and the terminator, well within the buffer: 0 becomes
    // 1970-01-01 00:00:00.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// An event's own times are shown on its card as they are sent: a day on which it starts or ends at midnight reads
// as the date alone, which the game reads back as that midnight.
std::string shownGmt(Time seconds) {
    // The first ten characters are the date. 604800 divides evenly into days and gives 1970-01-08,
    // while 604799 keeps its time and gives 1970-01-07 23:59:59.
    return seconds % kSecondsPerDay == 0 ? gmt(seconds).substr(0, 10) : gmt(seconds);
}

// Reads the source once and writes to a new string, so the ampersands that the replacements bring
// are not escaped again. Quotes pass unchanged: the result is meant for text between tags, not for
// attributes.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            // Arabic letters arrive here byte by byte. In UTF-8 their bytes all lie above the
            // ASCII range, so none is mistaken for a character to replace.
            default: out += c;
        }
    }
    return out;
}

// Only the value is escaped; the name is written as it is and must already be a valid tag name.
// The value must not come from a null pointer, since its length is measured first.
std::string element(const char* name, std::string_view value) {
    return std::string("<") + name + ">" + escaped(value) + "</" + name + ">";
}

WebResponse listNews(World& world, const WebRequest& request) {
    // With the news switched off the game still gets a well-formed document, marked as closed and
    // with no cards.
    if (!world.options().news)
        return {"<Root><isOpen>0</isOpen><ActivityReport/></Root>", "application/xml"};
    // Every other value of the parameter gives English.
    const bool arabic = request.value("lang") == "ar";
    // Weeks are counted from the epoch, a Thursday, so each begins on Thursday at midnight GMT.
    // For a clock at 1000000 the remainder is 395200 and the week began at 604800, on 1970-01-08.
    const Time weekStart = world.now() - world.now() % kWeek;
    const std::string address = "http://127.0.0.1:" + std::to_string(world.options().webPort);
    std::string body = "<Root><isOpen>1</isOpen><timezone>0</timezone><skew_timezone>0</skew_timezone>";
    // The report as a whole ends at the week's last second, and both times are written in full,
    // unlike those of the cards below.
    body += element("starttime", gmt(weekStart)) + element("endtime", gmt(weekStart + kWeek - 1));
    body += "<ActivityReport>";
    for (const NewsItem& item : news()) {
        // Both ends are tested, because an event that begins with the week has a start of zero
        // too.
        const bool openEnded = item.start == kNoTime && item.end == kNoTime;
        body += "<array>";
        body += element("TaskID", std::to_string(static_cast<int>(item.task)));
        body += element("ImageIcon", std::to_string(item.image)) + element("SmallIcon", std::to_string(item.tag));
        body += element("Name", item.name.in(arabic)) + element("Time", item.time.in(arabic));
        body += element("Comment", item.comment.in(arabic)) + element("RewardComment", item.reward.in(arabic));
        // The path is joined to the address before escaping, so the whole link is escaped once.
        body += element("Url", item.page ? address + item.page : "");
        body += element("starttime", openEnded ? "" : shownGmt(weekStart + item.start));
        // With a week that starts at 604800, last week's sale runs from 1970-01-01, a bare date,
        // to 1970-01-07 23:59:59. An open-ended card still gets both elements, but empty.
        body += element("endtime", openEnded ? "" : shownGmt(weekStart + item.end));
        body += "</array>";
    }
    body += "</ActivityReport></Root>";
    return {body, "application/xml"};
}

// The extended page: the week's events, in lines of text and of prizes, with buttons to their pages and to the
// screens where they are played. Every kind of button that the page knows has its place here.
enum class Jump { InAppPage = 1, Browser = 2, Heroes = 3, FirstHero = 4, Dungeons = 5, TeamDungeon = 6,
                  TeamDefence = 7, MonsterSiege = 8, GemShop = 9 };

// A row of prizes leaves its text empty, and a line of text leaves its prizes null;
// listExtendedNews relies on that to choose between them.
struct Line {
    int type;  // 1 a line of text, 2 a row of prizes
    Words text;
    // Entries are parted by commas: 7:10:2 is kind 7, item 10, count 2.
    const char* prizes;  // kind:item:count, for a row of prizes
};

struct Button {
    Jump jump;
    Words name;
    const char* page;  // below the service's address, for the two browsers
};

struct ExtendedNewsItem {
    int image;
    int tag;
    Words name;
    std::vector<Line> lines;
    std::vector<Button> buttons;
};

const std::vector<ExtendedNewsItem>& extendedNews() {
    // Must stand before the items, which copy it as they are built.
    static const Words kPrizes{"The prizes of the week:", "جوائز الأسبوع:"};
    static const std::vector<ExtendedNewsItem> items{
        {3, 2, {"Heroes' Week", "أسبوع الأبطال"},
         {{1, {"Train your heroes this week: every level they gain counts.",
               "درّب أبطالك هذا الأسبوع: يُحتسب كل مستوى يكسبونه."}, nullptr},
          {1, kPrizes, nullptr},
          {2, {}, "7:10:2,7:12:2,7:14:1,7:15:1,1:0:50,7:2:1,7:20:1"}},
         {{Jump::Heroes, {"Heroes", "الأبطال"}, nullptr},
          {Jump::FirstHero, {"Your champion", "بطلك"}, nullptr},
          {Jump::GemShop, {"Buy gems", "اشترِ جواهر"}, nullptr}}},
        {2, 1, {"Dungeon Delve", "أسبوع الزنزانات"},
         {{1, {"Clear the dungeons alone or with friends.",
               "اعبر الزنزانات وحدك أو مع أصدقائك."}, nullptr},
          {1, kPrizes, nullptr},
          {2, {}, "7:12:3,7:15:2,1:0:80"}},
         {{Jump::Dungeons, {"Campaign", "الحملة"}, nullptr},
          {Jump::TeamDungeon, {"Team Dungeon", "زنزانة الفريق"}, nullptr},
          {Jump::InAppPage, {"Rules", "القواعد"}, "/pages/events?event=dungeons"}}},
        {1, 2, {"Siege Season", "موسم الحصار"},
         {{1, {"Monsters march on the city: hold the walls!",
               "الوحوش تزحف نحو المدينة: احمِ الأسوار!"}, nullptr},
          {1, {"Every wave held back brings its share of the prizes.",
               "كل موجة تصدّها تجلب نصيبًا من الجوائز."}, nullptr},
          {2, {}, "7:14:2,7:2:1,1:0:60"}},
         {{Jump::TeamDefence, {"Team Defence", "دفاع الفريق"}, nullptr},
          {Jump::MonsterSiege, {"Monster Siege", "حصار الوحوش"}, nullptr},
          {Jump::Browser, {"Guide", "الدليل"}, "/pages/events?event=sieges"}}},
    };
    return items;
}

WebResponse listExtendedNews(World& world, const WebRequest& request) {
    if (!world.options().news) return {"<Root><Timezone>0</Timezone><ActivityReport/></Root>", "application/xml"};
    const bool arabic = request.value("lang") == "ar";
    const Time weekStart = world.now() - world.now() % kWeek;
    const std::string address = "http://127.0.0.1:" + std::to_string(world.options().webPort);
    std::string body = "<Root><Timezone>0</Timezone><ActivityReport>";
    for (const ExtendedNewsItem& item : extendedNews()) {
        body += "<array>";
        body += element("ImageIcon", std::to_string(item.image)) + element("SmallIcon", std::to_string(item.tag));
        body += element("Name", item.name.in(arabic));
        // The end is the next week's midnight, without the second taken off in listNews, so both
        // times shorten to dates, such as 1970-01-08 and 1970-01-15.
        body += element("StartTime", shownGmt(weekStart)) + element("EndTime", shownGmt(weekStart + kWeek));
        body += "<ActivityDetail>";
        for (const Line& line : item.lines) {
            body += "<array>" + element("Type", std::to_string(line.type));
            // The prizes pointer decides, not the type. It has to be tested first, because a prize
            // row's text is null in both languages.
            body += element("DetailContent", line.prizes ? line.prizes : line.text.in(arabic)) + "</array>";
        }
        body += "</ActivityDetail><ActivityButton>";
        for (const Button& button : item.buttons) {
            body += "<array>" + element("ButtonType", std::to_string(static_cast<int>(button.jump)));
            body += element("ButtonNameId", "0") + element("ButtonName", button.name.in(arabic));
            // A button that opens a screen of the game has no page and sends an empty link.
            body += element("ButtonUrl", button.page ? address + button.page : "") + "</array>";
        }
        body += "</ActivityButton></array>";
    }
    body += "</ActivityReport></Root>";
    return {body, "application/xml"};
}

// Nothing calls the two handlers directly: building this constant ties each to its path.
const auto kNews = Feature().serves("/activities.xml", listNews).serves("/activities_ex.xml", listExtendedNews);

}  // namespace
}  // namespace server
