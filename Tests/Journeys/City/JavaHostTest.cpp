// A stranger's first minutes, in the real desktop host: the local server on an empty data folder, the Java host in a
// window of a virtual display of its own, clicks that are real X events, and eyes that are screenshots of that
// display. What the pictures cannot tell, the server's side does: the account, its name, the requests it got.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <sstream>
#include <thread>

#include "Engine/Image.h"
#include "Net/Messages/Login.h"
#include "Net/Messages/Role.h"
#include "Server/Features/City.h"
#include "Server/Features/Role.h"
#include "Server/Server.h"
#include "Server/World.h"
#include "Support/Paths.h"
#include "Support/Program.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using engine::Color4;
using engine::Image;

// Generous, since every test of the project may be running beside this one, yet short enough that a stuck host
// fails the test, with its last words, well before the test runner's own limit cuts everything off.
constexpr auto kPatience = 90s;
constexpr auto kLook = 100ms;  // between two screenshots while waiting
// The last half of the loading can pass in a few frames, and on a busy machine a slower look would miss it.
constexpr auto kLookClosely = 10ms;
constexpr auto kDebuggerPatience = 60s;  // for telling where a stuck host's threads stand

// The local server, served on a thread of its own, which also runs the test's looks into the world between two
// polls. It can be held still from the moment its first account exists until the test lets it go.
class LocalServer {
public:
    explicit LocalServer(const std::filesystem::path& data)
        : m_server({.resources = ResourcesDir(),
                    .data = data,
                    .activities = false,  // their screen, which opens at login, would cover the city
                    .news = false,        // as would the events' news
                    .onUnknownRequest = [](uint16_t id) { ADD_FAILURE() << "the server does not know request " << id; },
                    .interceptRequest = [this](std::span<const uint8_t> request) { return see(request); },
                    .tutorialFinished = true}) {
        m_serving = std::thread([this] {
            while (!m_stopping) {
                m_server.poll(20ms);
                runLooks();
                if (m_holdAtFirstAccount && hasAccount()) {
                    std::unique_lock held(m_mutex);
                    m_holding = true;
                    m_released.wait(held, [this] { return !m_holding; });
                }
            }
        });
    }
    ~LocalServer() {
        m_stopping = true;
        release();
        m_serving.join();
    }

    void writeConfig(const std::filesystem::path& file) const { m_server.writeConfig(file); }

    void holdAtFirstAccount() { m_holdAtFirstAccount = true; }
    bool isHolding() {
        const std::lock_guard lock(m_mutex);
        return m_holding;
    }
    void release() {
        m_holdAtFirstAccount = false;
        const std::lock_guard lock(m_mutex);
        m_holding = false;
        m_released.notify_all();
    }

    // How many requests of this kind have arrived.
    int seen(uint16_t id) {
        const std::lock_guard lock(m_mutex);
        return static_cast<int>(std::ranges::count(m_seen, id));
    }

    // Waits for the server's thread to run it; not while the server is held.
    void withWorld(const std::function<void(server::World&)>& look) {
        std::promise<void> done;
        {
            const std::lock_guard lock(m_mutex);
            m_looks.emplace_back([&] {
                EXPECT_TRUE(m_server.withWorld(look));
                done.set_value();
            });
        }
        done.get_future().wait();
    }

private:
    bool see(std::span<const uint8_t> request) {
        const std::lock_guard lock(m_mutex);
        m_seen.push_back(MessageBuffer(request).id());
        return false;
    }

    void runLooks() {
        std::vector<std::function<void()>> looks;
        {
            const std::lock_guard lock(m_mutex);
            looks.swap(m_looks);
        }
        for (const auto& look : looks) look();
    }

    bool hasAccount() {
        bool found = false;
        m_server.withWorld([&](server::World& world) { found = !world.accounts().empty(); });
        return found;
    }

    server::Server m_server;
    std::thread m_serving;
    std::atomic<bool> m_stopping = false;
    std::atomic<bool> m_holdAtFirstAccount = false;

    std::mutex m_mutex;  // for what follows
    std::condition_variable m_released;
    bool m_holding = false;
    std::vector<uint16_t> m_seen;
    std::vector<std::function<void()>> m_looks;
};

// A virtual display of its own, on a number that nobody else uses, whose screen is kept in a file.
class Display {
public:
    Display(std::filesystem::path folder, int width, int height) : m_folder(std::move(folder)) {
        std::filesystem::create_directories(m_folder);
        m_server.emplace(std::vector<std::string>{
            "sh", "-c", R"(exec Xvfb -displayfd 1 -screen 0 "$0" -fbdir "$1" -br -nolisten tcp 2>/dev/null)",
            std::to_string(width) + "x" + std::to_string(height) + "x24", m_folder.string()});
        const std::string number = m_server->readLine();
        if (number.empty()) throw std::runtime_error("Xvfb did not start");
        m_name = ":" + number;
    }

    const std::string& name() const { return m_name; }

    // What the screen shows now, read from the server's frame buffer, which is in the XWD format.
    Image grab() const {
        const std::string file = ReadFile(m_folder / "Xvfb_screen0");
        const auto field = [&file](size_t index) {
            const auto* bytes = reinterpret_cast<const uint8_t*>(file.data()) + index * 4;
            return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
        };
        constexpr size_t kHeaderFields = 25;
        if (file.size() < kHeaderFields * 4) throw std::runtime_error("the screen cannot be read");
        const uint32_t start = field(0) + field(19) * 12;  // the header, then the colour map
        const int width = static_cast<int>(field(4));
        const int height = static_cast<int>(field(5));
        const uint32_t rowBytes = field(12);
        if (field(11) != 32 || file.size() < start + size_t{rowBytes} * height)
            throw std::runtime_error("the screen is not in 32-bit pixels");
        const bool bigEndian = field(7) == 1;
        Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto* bytes = reinterpret_cast<const uint8_t*>(file.data()) + start + y * rowBytes + x * 4;
                const uint32_t value = bigEndian ? uint32_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3]
                                                 : uint32_t{bytes[3]} << 24 | bytes[2] << 16 | bytes[1] << 8 | bytes[0];
                image.setPixel(x, y, {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
                                      static_cast<uint8_t>(value), 255});
            }
        }
        return image;
    }

private:
    std::filesystem::path m_folder;
    std::optional<Program> m_server;
    std::string m_name;
};

// ---- What a picture shows

bool Near(Color4 color, Color4 expected, int tolerance) {
    return std::abs(color.r - expected.r) <= tolerance && std::abs(color.g - expected.g) <= tolerance &&
           std::abs(color.b - expected.b) <= tolerance;
}

// The share of a rectangle's pixels that pass.
double Share(const Image& image, int left, int top, int width, int height, const std::function<bool(Color4)>& test) {
    int passed = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) passed += test(image.pixel(x, y));
    return static_cast<double>(passed) / (width * height);
}

bool IsVoid(Color4 color) {
    return color.r < 6 && color.g < 6 && color.b < 6;
}

// The loading bar: a dark trough that a warm fill takes over.
const Color4 kTrough{36, 43, 53, 255};
bool IsTrough(Color4 color) {
    return Near(color, kTrough, 10);
}
bool IsFill(Color4 color) {
    return color.r > 180 && color.r - color.b > 60;
}

struct Bar {
    int row = 0;
    int left = 0;
    int right = 0;

    // Of the bar's pixels on its middle row, the share that is filled; the text over it counts for neither.
    double filled(const Image& image) const {
        int fill = 0;
        int trough = 0;
        for (int x = left; x <= right; ++x) {
            fill += IsFill(image.pixel(x, row));
            trough += IsTrough(image.pixel(x, row));
        }
        return fill + trough > 0 ? static_cast<double>(fill) / (fill + trough) : 0;
    }
    bool isShown(const Image& image) const {
        return Share(image, left, row, right - left + 1, 1, [](Color4 c) { return IsTrough(c) || IsFill(c); }) > 0.8;
    }
};

// The first band of rows in the lower half that are mostly trough; none while there is no bar.
std::optional<Bar> FindBar(const Image& image) {
    const auto isBarRow = [&image](int y) {
        return Share(image, 0, y, image.width(), 1, IsTrough) > 0.3;
    };
    int top = image.height() / 2;
    while (top < image.height() && !isBarRow(top)) ++top;
    int bottom = top;
    while (bottom < image.height() && isBarRow(bottom)) ++bottom;
    if (bottom - top < 4) return std::nullopt;
    Bar bar{.row = (top + bottom) / 2, .left = image.width(), .right = 0};
    for (int x = 0; x < image.width(); ++x) {
        if (!IsTrough(image.pixel(x, bar.row))) continue;
        bar.left = std::min(bar.left, x);
        bar.right = std::max(bar.right, x);
    }
    return bar;
}

// Small slips aside, the bar never goes back.
bool NeverFalls(const std::vector<double>& shown) {
    return std::ranges::adjacent_find(shown, [](double before, double after) { return after < before - 0.02; }) ==
           shown.end();
}

// The share of pixels that differ clearly between two pictures, within a rectangle.
double Changed(const Image& before, const Image& after, int left, int top, int width, int height) {
    int changed = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) changed += !Near(before.pixel(x, y), after.pixel(x, y), 40);
    return static_cast<double>(changed) / (width * height);
}

// ---- The journey

struct Setting {
    int width;
    int height;
    const char* language;
};

class JavaHost : public testing::TestWithParam<Setting> {
protected:
    JavaHost() : display(folder / "display", GetParam().width, GetParam().height) {
        server.writeConfig(folder / "config.xml");
        setenv("DISPLAY", display.name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // The language that a desktop reports is the Java runtime's, which the user's locale sets.
        setenv("JAVA_TOOL_OPTIONS", (std::string("-Duser.language=") + GetParam().language).c_str(), 1);
    }

    // Started from the scratch folder, as a user starts it from theirs: the configuration is named relative to it.
    void startHost() {
        std::filesystem::current_path(folder);
        host.emplace(std::vector<std::string>{BuildDir() / "bin/emberhold", "--size", size(), "--data", folder / "game",
                                              "--config", "config.xml"},
                     folder / "host.log", Program::Kind::Java);
    }

    // The screens are laid out for a height of 720 and scaled to the window's.
    int scaled(double length) const { return static_cast<int>(std::lround(length * height() / 720)); }
    std::string size() const { return std::to_string(width()) + "x" + std::to_string(height()); }
    int width() const { return GetParam().width; }
    int height() const { return GetParam().height; }
    std::string shot(const std::string& name) const {
        return "host_" + name + "_" + size() + "_" + GetParam().language;
    }

    Image look(const std::string& name = "") {
        Image image = display.grab();
        if (!name.empty()) {
            EXPECT_TRUE(image.save(ShotsDir() / (shot(name) + ".png")));
        }
        return image;
    }

    // Looks until the picture passes, or fails with a last screenshot and the host's last words.
    Image waitFor(const std::string& what, const std::function<bool(const Image&)>& done,
                  Clock::duration between = kLook) {
        std::optional<Image> image = lookFor(what, done, kPatience, between);
        if (!image) fail("waited in vain for " + what);
        return *image;
    }

    // Empty when it did not come in time.
    std::optional<Image> lookFor(const std::string& what, const std::function<bool(const Image&)>& done,
                                 Clock::duration patience, Clock::duration between = kLook) {
        const auto until = Clock::now() + patience;
        for (;;) {
            if (!host->isRunning()) fail("the host ended while waiting for " + what);
            Image image = display.grab();
            if (done(image)) return image;
            if (Clock::now() > until) return std::nullopt;
            std::this_thread::sleep_for(between);
        }
    }

    // The same, for what the server sees.
    void waitForServer(const std::string& what, const std::function<bool()>& done) {
        waitFor(what, [&](const Image&) { return done(); });
    }

    [[noreturn]] void fail(const std::string& what) {
        look("stuck");
        std::string log = ReadFile(folder / "host.log");
        if (log.size() > 4000) log = log.substr(log.size() - 4000);
        throw std::runtime_error(what + "; see build/shots/" + shot("stuck") + ".png. The host said:\n" + log +
                                 hostThreads());
    }

    // Where each of a stuck host's threads stands, when a debugger is at hand to ask. A debugger that cannot get
    // hold of the host is given up on, so that the failure is still reported.
    std::string hostThreads() {
        if (!host || !host->isRunning() || !std::filesystem::exists("/usr/bin/gdb")) return "";
        const std::filesystem::path file = folder / "host-threads.txt";
        Program({"timeout", std::to_string(kDebuggerPatience.count()), "gdb", "-p", std::to_string(host->id()), "-batch",
                 "-ex", "thread apply all bt 30"},
                file)
            .wait();
        std::string threads;
        std::istringstream lines(ReadFile(file));
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with("[New ")) threads += line + "\n";
        }
        return "\nIts threads:\n" + threads;
    }

    void xdotool(std::vector<std::string> words) {
        words.insert(words.begin(), "xdotool");
        ASSERT_EQ(Program(words).wait(), 0) << words[1];
    }
    void click(int x, int y) { xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"}); }
    void drag(int fromX, int fromY, int toX, int toY) {
        std::vector<std::string> words{"mousemove", std::to_string(fromX), std::to_string(fromY), "mousedown", "1"};
        constexpr int kSteps = 12;
        for (int step = 1; step <= kSteps; ++step) {
            words.insert(words.end(), {"sleep", "0.03", "mousemove", std::to_string(fromX + (toX - fromX) * step / kSteps),
                                       std::to_string(fromY + (toY - fromY) * step / kSteps)});
        }
        words.insert(words.end(), {"sleep", "0.1", "mouseup", "1"});
        xdotool(words);
    }
    void wheel(int x, int y, bool up, int notches) {
        xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "--repeat", std::to_string(notches),
                 "--delay", "60", up ? "4" : "5"});
    }

    server::Account& onlyAccount(server::World& world) {
        auto accounts = world.accounts();
        if (std::ranges::distance(accounts) != 1) throw std::runtime_error("the server has not one account");
        return *accounts.begin();
    }

    // Each setting starts from nothing, even when they share a process.
    const std::filesystem::path folder = ScratchDir() / size();
    LocalServer server{folder / "server"};
    Display display;
    std::optional<Program> host;
};

std::string ShownAsText(const std::vector<double>& shown) {
    std::string text;
    for (double filled : shown) text += std::to_string(static_cast<int>(filled * 100)) + " ";
    return text;
}

TEST_P(JavaHost, AFreshStartReachesANamedLivingCity) {
    const auto started = Clock::now();
    // While the server stands still after making the account, the game can neither log in nor fetch its city.
    server.holdAtFirstAccount();
    startHost();

    const Image first = waitFor("the loading bar", [](const Image& image) { return FindBar(image).has_value(); });
    const Bar bar = *FindBar(first);
    waitForServer("the account", [&] { return server.isHolding(); });
    std::vector<double> shown{bar.filled(first)};
    for (const auto until = Clock::now() + 3s; Clock::now() < until; std::this_thread::sleep_for(kLook))
        shown.push_back(bar.filled(look()));
    look("loading_held");
    EXPECT_LT(shown.back(), 0.95) << "the bar is full before the city has come";
    EXPECT_TRUE(NeverFalls(shown));
    EXPECT_EQ(server.seen(MSG_REQUEST_LOADCOMPLETED::kId), 0);

    server.release();
    bool barGone = false;
    waitFor("the city", [&](const Image& now) {
        if (bar.isShown(now)) {
            shown.push_back(bar.filled(now));
        } else {
            barGone = true;
        }
        return barGone && server.seen(MSG_REQUEST_LOADCOMPLETED::kId) > 0;
    }, kLookClosely);
    EXPECT_TRUE(NeverFalls(shown));
    const auto [least, most] = std::ranges::minmax(shown);
    EXPECT_LT(least, 0.2);
    EXPECT_GT(most, 0.8) << ShownAsText(shown);
    const auto steps = std::ranges::count_if(shown, [](double filled) { return filled > 0.05 && filled < 0.95; });
    EXPECT_GE(steps, 3) << "the bar jumps rather than follows";

    // The city and its HUD; the map is alive.
    std::this_thread::sleep_for(2s);
    const Image city = look("city");
    std::this_thread::sleep_for(3s);
    const Image later = look();
    EXPECT_GT(Changed(city, later, width() / 4, height() / 5, width() / 2, height() * 3 / 5), 0.001)
        << "nothing moves in the city";
    server.withWorld([&](server::World& world) {
        server::Account& account = onlyAccount(world);
        EXPECT_TRUE(account.isOnline()) << "the game never entered";
        EXPECT_EQ(server::nameOf(account), "");
        EXPECT_FALSE(server::buildingsOf(account).empty());
    });

    // The rankings ask for a name first.
    const bool rightToLeft = std::string_view(GetParam().language) == "ar";  // the HUD is mirrored
    click(rightToLeft ? scaled(90) : width() - scaled(90), height() - scaled(148));
    const int fieldY = height() / 2 - scaled(85);
    const auto fieldShows = [&](const Image& now) {
        return Share(now, width() / 2 - 150, fieldY - 4, 300, 8, [](Color4 c) { return c.r > 235 && c.g > 235; }) > 0.9;
    };
    waitFor("the name form", fieldShows);
    std::this_thread::sleep_for(1s);  // lets it finish popping up
    look("name");
    const auto typed = [&](const Image& now) {
        return Share(now, width() / 2 - scaled(200), fieldY - 6, scaled(400), 12, [](Color4 c) { return c.r < 120; }) >
               0.005;
    };
    // Keys that arrive before the field has taken the focus are lost, so a name that does not show is typed again.
    for (int attempt = 0;; ++attempt) {
        click(width() / 2, fieldY);
        std::this_thread::sleep_for(1s);
        xdotool({"type", "--delay", "80", "Ada"});
        if (lookFor("the typed name", typed, 10s)) break;
        if (attempt == 2) fail("the name does not show in its field");
    }
    look("name_typed");
    click(width() / 2, fieldY + scaled(85));
    waitForServer("the name", [&] {
        bool named = false;
        server.withWorld([&](server::World& world) { named = server::nameOf(onlyAccount(world)) == "Ada"; });
        return named;
    });
    waitFor("the city again", [&](const Image& now) { return !fieldShows(now); });
    std::this_thread::sleep_for(1s);
    const Image named = look("city_named");

    // Pan and zoom: however far the map is pulled, at either end of the zoom, no edge shows what lies beyond it.
    const int cx = width() / 2;
    const int cy = height() / 2;
    // What lies past the map is a solid block from the window's edge in: a line that is void for its first pixels in
    // from the edge. The black outline of a label's letters at the edge is void only here and there, and not counted.
    const auto edgesShowTheMap = [&](const Image& now) {
        constexpr int kDepth = 6;
        const auto voidThrough = [&](int x, int y, int stepX, int stepY) {
            for (int depth = 0; depth < kDepth; ++depth)
                if (!IsVoid(now.pixel(x + depth * stepX, y + depth * stepY))) return false;
            return true;
        };
        int top = 0, bottom = 0, left = 0, right = 0;
        for (int x = 0; x < width(); ++x) {
            top += voidThrough(x, 0, 0, 1);
            bottom += voidThrough(x, height() - 1, 0, -1);
        }
        for (int y = 0; y < height(); ++y) {
            left += voidThrough(0, y, 1, 0);
            right += voidThrough(width() - 1, y, -1, 0);
        }
        return std::max(top, bottom) <= width() / 50 && std::max(left, right) <= height() / 50;
    };
    Image before = named;
    for (const bool zoomIn : {false, true}) {
        wheel(cx, cy, zoomIn, 15);
        std::this_thread::sleep_for(500ms);
        Image zoomed = look();
        EXPECT_GT(Changed(before, zoomed, 0, 0, width(), height()), 0.2) << "the wheel did not zoom";
        // Each pull goes the other way up or down, since the map may be no wider than the window.
        for (const auto& [dx, dy] : {std::pair{1, 1}, std::pair{1, -1}, std::pair{-1, 1}, std::pair{-1, -1}}) {
            for (int pull = 0; pull < 4; ++pull) drag(cx, cy, cx + dx * width() * 2 / 5, cy + dy * height() * 2 / 5);
            std::this_thread::sleep_for(500ms);
            const std::string name = std::string(zoomIn ? "zoomed_in" : "zoomed_out") + "_" +
                                     (dy > 0 ? "top" : "bottom") + (dx > 0 ? "_left" : "_right");
            const Image pulled = look(name);
            EXPECT_TRUE(edgesShowTheMap(pulled)) << "see build/shots/" << shot(name) << ".png";
            // Zoomed out, the whole map may fit the window.
            if (zoomIn) {
                EXPECT_GT(Changed(zoomed, pulled, 0, 0, width(), height()), 0.2) << name << ": the map did not move";
            }
            zoomed = pulled;
        }
        before = zoomed;
    }

    EXPECT_GT(server.seen(MSG_REQUEST_CREATEROLE::kId), 0);
    std::cout << "The journey took " << std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - started).count()
              << " s\n";
}

INSTANTIATE_TEST_SUITE_P(Settings, JavaHost,
                         testing::Values(Setting{1280, 720, "en"}, Setting{1024, 768, "ar"}),
                         [](const testing::TestParamInfo<Setting>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "_" +
                                    info.param.language;
                         });

}  // namespace
