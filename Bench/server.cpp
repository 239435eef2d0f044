// The server program under many players at once, each logging in as the game does (web sign-up, login server, game
// server, ciphered requests) and then sending 6 to 9 ordinary requests a second: answers lost, the 99th percentile of
// the time to an answer, and the slowest login; then one player who pipelines city views as fast as it can while
// twenty others play on.
#include <fcntl.h>
#include <httplib.h>
#include <json/reader.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "App/Format.h"
#include "Bench/Report.h"
#include "Encrypt/CMD5.h"
#include "Encrypt/Langh.h"
#include "Net/Messages/Battle.h"
#include "Net/Messages/Friend.h"
#include "Net/Messages/Hero.h"
#include "Net/Messages/Login.h"
#include "Net/Messages/Role.h"
#include "Server/Options.h"
#include "Support/Paths.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Counted from the start of sign-up, so the logins fall within this time; a round goes on past it
// while anyone is still logging in.
constexpr auto kPlayTime = 30s;
constexpr auto kFloodTime = 10s;
// At the end of a round, requests already made get up to this long to be answered before they
// count as lost.
constexpr auto kDrainTime = 2s;
constexpr int kSignUpThreads = 4;
constexpr int kFloodPlayers = 20;
constexpr size_t kFloodInFlight = 64;  // city views the flooder keeps on their way

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The server program on free ports, in a scratch folder, for as long as this lives.
class ServerProgram {
public:
    // The shell prints its own process number and then becomes the server through exec, so the
    // number read here is the server's own. Port 0 lets the system choose, and the server's first
    // line of output tells which ports it got. All three values must be read, or the start counts
    // as failed.
    explicit ServerProgram(const std::filesystem::path& data) {
        const std::string command =
            Format("echo $$; exec '%s' --resources '%s' --data '%s' --port 0 --web-port 0 --tutorial finished",
                   (BuildDir() / "bin/emberhold-server").string(), ResourcesDir().string(), data.string());
        m_output = popen(command.c_str(), "r");
        char web[64] = {};
        if (!m_output || fscanf(m_output, "%d login 127.0.0.1:%hu web %63s", &m_process, &port, web) != 3)
            throw std::runtime_error("the server did not start");
        webUrl = web;
    }
    ~ServerProgram() {
        // The signal has to come first: pclose waits for the process to end, and the server would
        // otherwise run on.
        kill(m_process, SIGTERM);
        pclose(m_output);
    }

    uint16_t port = 0;
    std::string webUrl;

private:
    FILE* m_output = nullptr;
    int m_process = 0;
};

// One simulated game. The stages follow in the order listed, from sign-up to Playing, and Gone can
// be reached from any stage that has a connection. A player whose sign-up fails stays in
// SigningUp.
struct Player {
    enum class Stage { SigningUp, Ticket, GameLogin, Role, Playing, Gone };

    // One request on its way: closed by the heartbeat's answer that follows it.
    struct Pending {
        uint16_t answer;
        // Whether the expected answer has been seen. A plain heartbeat has no other answer to wait
        // for, so it starts out true.
        bool answered;
        Clock::time_point sentAt;
    };

    int index = 0;
    Stage stage = Stage::SigningUp;
    int socket = -1;
    int64_t userId = 0;
    std::string accessKey;
    LoginTicket ticket{};
    Langh cipher;
    // Number of the last message sent through the cipher; the game login sets it back to 0, so the
    // first message after it carries 1.
    uint32_t sequence = 0;
    // Bytes that do not yet make up a whole frame; the rest of the frame is appended when it
    // arrives.
    std::vector<uint8_t> received;
    // Bytes queued for the socket, which go out in turn() once it can take them.
    std::vector<uint8_t> unsent;
    // Taken before the web sign-up, so the login time covers the whole way from there to the first
    // role info.
    Clock::time_point loginStartedAt;
    Clock::time_point nextRequestAt;
    std::deque<Pending> pending;
    bool flooder = false;
    size_t floodInFlight = 0;
};

// Plays all the players from one thread, which calls turn() over and over; only the web sign-ups
// run on threads of their own, handing over finished players through m_signedUp. The list of
// players keeps its size after construction, so references and pointers to players stay valid. The
// server must outlive the crowd, which holds a reference to it.
class Crowd {
public:
    Crowd(const ServerProgram& server, int players, int seed) : m_server(server), m_dice(seed) {
        m_players.resize(players);
        for (int index = 0; index < players; ++index) m_players[index].index = index;
    }

    // Signs everyone up on a few threads, as many games at once would, and logs each in as soon as it may.
    void play(Clock::duration length, Player* flooder = nullptr) {
        std::atomic<int> nextSignUp = 0;
        std::vector<std::thread> signing;
        for (int thread = 0; thread < kSignUpThreads; ++thread) {
            signing.emplace_back([&] {
                httplib::Client http(m_server.webUrl);
                // Each thread takes the next index that nobody has taken, and ends when the index
                // passes the last player.
                for (int index; (index = nextSignUp++) < std::ssize(m_players);) signUp(http, m_players[index]);
            });
        }
        if (flooder) flooder->flooder = true;

        const Clock::time_point start = Clock::now();
        while (Clock::now() - start < length || !allPlaying()) {
            // One player who never gets to play must not hold the round forever: with a length of
            // 30 s it ends after about 90 s.
            if (Clock::now() - start > length + 60s) break;
            turn(true);
        }
        // The threads use nextSignUp, a local of this method, so they must end before it returns.
        for (std::thread& thread : signing) thread.join();
        const Clock::time_point drainUntil = Clock::now() + kDrainTime;
        while (Clock::now() < drainUntil && anyPending()) turn(false);
        for (Player& player : m_players) {
            // Requests still open count one each, and a player who is not playing at the end
            // counts one more: someone cut off with two requests open adds 3. The flooder's open
            // views are not in pending and do not count.
            m_lost += static_cast<int>(player.pending.size());
            if (player.stage != Player::Stage::Playing) ++m_lost;
            if (player.socket >= 0) ::close(player.socket);
        }
    }

    Player& player(int index) { return m_players[index]; }

    int lost() const { return m_lost; }
    // In milliseconds, over the requests of the ordinary players; 0 when none was answered.
    double answer99th() const { return m_latencies.empty() ? 0 : Percentile(m_latencies, 0.99); }
    // The 1.0 percentile is the longest login, turned from milliseconds into seconds: 850 becomes
    // 0.85.
    double slowestLogin() const { return m_logins.empty() ? 0 : Percentile(m_logins, 1) / 1000; }
    size_t answers() const { return m_latencies.size(); }
    size_t floodAnswers() const { return m_floodAnswers; }

private:
    void signUp(httplib::Client& http, Player& player) {
        const Clock::time_point start = Clock::now();
        // The size of the crowd is part of the name, so rounds of 200 and 500 on one server use
        // different devices: bench-200-0 and bench-500-0.
        const std::string device = Format("bench-%d-%d", m_players.size(), player.index);
        // The 7 at the end must be the same as the m_key sent in the address below.
        const std::string signature = CMD5::MDString(device + server::Options().accountSigningKey + "7");
        const auto got = http.Get(Format("/public/guest_login?m_guest=%s&m_key=7&m_data=%s", device, signature));
        Json::Value answer;
        if (!got || !Json::Reader().parse(got->body, answer) || !answer.isMember("result")) return;
        // Taken only after the web request, so that sign-ups run side by side and turn() does not
        // wait for them. The index goes into m_signedUp last, when the fields that the login needs
        // are set.
        const std::lock_guard lock(m_mutex);
        player.userId = std::stoll(answer["result"][0]["ovkid"].asString());
        player.accessKey = answer["result"][0]["access_key"].asString();
        player.loginStartedAt = start;
        m_signedUp.push_back(player.index);
    }

    bool allPlaying() const {
        return std::ranges::all_of(m_players, [](const Player& player) {
            // Players who are gone count as settled, since waiting would not bring them back.
            return player.stage == Player::Stage::Playing || player.stage == Player::Stage::Gone;
        });
    }

    bool anyPending() const {
        return std::ranges::any_of(m_players, [](const Player& player) { return !player.pending.empty(); });
    }

    // Called twice in a login, for the login server and then for the game server, both on the same
    // port. It empties both buffers, so the first message of the new connection must be queued
    // after this call.
    void connect(Player& player) {
        if (player.socket >= 0) ::close(player.socket);
        player.socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(m_server.port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (::connect(player.socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect");
        // Without this, small requests could be held back to be joined with later ones, which
        // would add to the measured times.
        const int on = 1;
        setsockopt(player.socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Set after connecting, so that the connection is complete on return, while later reads
        // and writes never stall the other players.
        fcntl(player.socket, F_SETFL, O_NONBLOCK);
        player.received.clear();
        player.unsent.clear();
    }

    // Only queues the bytes. The login messages sent before the cipher has its key come here
    // directly, all others through send().
    void sendPlain(Player& player, std::span<const uint8_t> bytes) {
        player.unsent.insert(player.unsent.end(), bytes.begin(), bytes.end());
    }

    template <WireMessage Message>
    void send(Player& player, Message message) {
        // The number must be in the message before its body is enciphered.
        message.head.sequence = ++player.sequence;
        MessageBuffer buffer(BytesOf(Stamped(message)));
        player.cipher.EncryptBlocks(buffer.body());
        sendPlain(player, buffer.bytes());
    }

    // Sends one request of the mix, and a heartbeat after any other, which tells when all of its answers are in.
    void sendRequest(Player& player) {
        const auto request = [&](auto message, uint16_t answer) {
            send(player, message);
            // Each entry in pending is closed by exactly one heartbeat answer. A second heartbeat
            // after a plain one would close the next request too early.
            if (answer != MSG_RESP_ACTIVE::kId) send(player, MSG_REQUEST_ACTIVE{});
            player.pending.push_back({answer, answer == MSG_RESP_ACTIVE::kId, Clock::now()});
        };
        const int64_t neighbour = m_players[(player.index + 1) % m_players.size()].userId;
        // Of ten requests, on average, three are heartbeats, two ask for heroes, one for a ranking
        // page, two change the notification settings and two view the next player's city.
        switch (std::uniform_int_distribution(0, 9)(m_dice)) {
            case 0:
            case 1:
            case 2: return request(MSG_REQUEST_ACTIVE{}, MSG_RESP_ACTIVE::kId);
            case 3:
            case 4: return request(MSG_REQUEST_HEROINFO{}, MSG_RESP_EXTENDHEROINFO::kId);
            case 5:
                return request(MSG_REQUEST_PLAYERRANK{.userId = player.userId,
                                                      .kind = static_cast<int32_t>(RankKind::Power),
                                                      .page = std::uniform_int_distribution(-1, 5)(m_dice)},
                               MSG_RESP_RANKINFO::kId);
            case 6:
            case 7: return request(MSG_REQUEST_UPDATENOTIFYCONFIG{.flags = m_dice()}, MSG_RESP_UPDATENOTIFYCONFIG::kId);
            default: return request(MSG_REQUEST_CHOOSEPLAYER{.targetId = neighbour}, MSG_DBSERVER_ROLEINFO::kId);
        }
    }

    // Fills up to the limit at once; afterwards each view that onMessage counts as answered makes
    // room for one more at the next turn. No heartbeats are sent and nothing goes into pending.
    void flood(Player& player) {
        const int64_t target = m_players[(player.index + 1) % m_players.size()].userId;
        while (player.floodInFlight < kFloodInFlight) {
            send(player, MSG_REQUEST_CHOOSEPLAYER{.targetId = target});
            ++player.floodInFlight;
        }
    }

    // Takes one message from the server, either as the next step of the login or as an answer
    // while playing. During the login, messages other than the awaited one are ignored.
    void onMessage(Player& player, const MessageBuffer& message) {
        using Stage = Player::Stage;
        switch (player.stage) {
            case Stage::Ticket:
                if (message.id() != MSG_RESP_LOGINSERVERVALIDATE::kId) return;
                player.ticket = message.as<MSG_RESP_LOGINSERVERVALIDATE>().ticket;
                connect(player);
                sendPlain(
                    player,
                    BytesOf(Stamped(MSG_REQUEST_GAMESERVERLOGIN{.userId = player.userId, .ticket = player.ticket})));
                player.stage = Stage::GameLogin;
                return;
            case Stage::GameLogin: {
                if (message.id() != MSG_RESP_GAMESERVERLOGIN::kId) return;
                const auto& answer = message.as<MSG_RESP_GAMESERVERLOGIN>();
                // Any result but the zero value ends this player, who then counts as lost.
                if (answer.result != MSG_RESP_GAMESERVERLOGIN::Result{}) return gone(player);
                // The key comes with this answer, so it must be set before the first send(), which
                // enciphers.
                player.cipher.InitializeK(answer.linkKey);
                player.sequence = 0;
                send(player, MSG_REQUEST_ENTERGAME{.userId = player.userId});
                player.stage = Stage::Role;
                return;
            }
            case Stage::Role:
                if (message.id() != MSG_DBSERVER_ROLEINFO::kId) return;
                // The login ends with the first role info; creating the role is no longer part of
                // the measured time.
                m_logins.push_back(millisecondsSince(player.loginStartedAt));
                send(player, MSG_REQUEST_CREATEROLE{.userId = player.userId,
                                                    .name = Format("Bench%d_%d", m_players.size(), player.index)});
                player.stage = Stage::Playing;
                player.nextRequestAt = Clock::now();
                return;
            case Stage::Playing: break;
            default: return;
        }
        if (player.flooder) {
            if (message.id() == MSG_DBSERVER_ROLEINFO::kId && player.floodInFlight > 0) {
                --player.floodInFlight;
                ++m_floodAnswers;
            }
            return;
        }
        // Messages can arrive when no request is open, and front() needs an entry.
        if (player.pending.empty()) return;
        // Answers are matched to requests in the order of sending. For a hero request, the hero
        // info marks the entry as answered, and the heartbeat's answer after it takes the time and
        // removes the entry. If the heartbeat's answer comes first, the request counts as lost but
        // is removed as well, so the following ones still match.
        Player::Pending& oldest = player.pending.front();
        if (message.id() == oldest.answer) oldest.answered = true;
        if (message.id() != MSG_RESP_ACTIVE::kId) return;
        if (oldest.answered) {
            m_latencies.push_back(millisecondsSince(oldest.sentAt));
        } else {
            ++m_lost;
        }
        player.pending.pop_front();
    }

    void gone(Player& player) {
        player.stage = Player::Stage::Gone;
        // The -1 makes turn() skip this player and keeps play() from closing the descriptor again.
        // The open requests stay in pending, to be counted as lost.
        if (player.socket >= 0) ::close(std::exchange(player.socket, -1));
    }

    // One pass over all players: starts the logins of those newly signed up, queues requests that
    // are due, waits up to a millisecond for the sockets, then writes and reads. With sending off
    // no new requests arise, but queued bytes still go out and answers are still taken.
    void turn(bool sending) {
        {
            const std::lock_guard lock(m_mutex);
            // The exchange empties the list, so each player is connected here once.
            for (const int index : std::exchange(m_signedUp, {})) {
                Player& player = m_players[index];
                connect(player);
                sendPlain(
                    player,
                    BytesOf(Stamped(MSG_REQUEST_LOGINSERVER{.userId = player.userId, .accessKey = player.accessKey})));
                player.stage = Player::Stage::Ticket;
            }
        }
        const Clock::time_point now = Clock::now();
        std::vector<pollfd> watched;
        // Runs parallel to watched: the same position in both belongs to the same player.
        std::vector<Player*> watchers;
        for (Player& player : m_players) {
            if (player.socket < 0) continue;
            if (sending && player.stage == Player::Stage::Playing) {
                if (player.flooder) {
                    flood(player);
                } else if (now >= player.nextRequestAt) {
                    sendRequest(player);
                    // A pause of 111 to 167 ms gives 9 to 6 requests a second. It counts from now
                    // and not from the time that was due, so a late turn is not followed by a
                    // burst.
                    player.nextRequestAt =
                        now + std::chrono::microseconds(std::uniform_int_distribution(111'000, 167'000)(m_dice));
                }
            }
            // Writability is asked for only when something waits to be written; an idle socket is
            // nearly always writable, and poll would return at once every time.
            const short events = player.unsent.empty() ? POLLIN : POLLIN | POLLOUT;
            watched.push_back({player.socket, events, 0});
            watchers.push_back(&player);
        }
        if (watched.empty()) return std::this_thread::sleep_for(1ms);
        ::poll(watched.data(), watched.size(), 1);
        for (size_t at = 0; at < watched.size(); ++at) {
            Player& player = *watchers[at];
            if (watched[at].revents & POLLOUT) {
                // The socket may take only part of the bytes; the rest stays queued for a later
                // turn. Without MSG_NOSIGNAL, writing to a connection that the server has closed
                // would end the whole benchmark with a signal.
                const ssize_t sent = ::send(player.socket, player.unsent.data(), player.unsent.size(), MSG_NOSIGNAL);
                if (sent > 0) player.unsent.erase(player.unsent.begin(), player.unsent.begin() + sent);
            }
            // Hang-ups and errors go on to recv as well, which reports them as 0 or -1, and the
            // player is then gone.
            if (!(watched[at].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            uint8_t bytes[1 << 16];
            const ssize_t count = ::recv(player.socket, bytes, sizeof bytes, 0);
            if (count <= 0) {
                gone(player);
                continue;
            }
            player.received.insert(player.received.end(), bytes, bytes + count);
            std::vector<MessageBuffer> messages;
            size_t used = 0;
            // Cuts off whole frames until one is incomplete. With 100 bytes received and frames of
            // 40 and 50, used ends at 90 and the last 10 bytes wait for more.
            for (StreamFrame frame;
                 (frame = PeekFrame(std::span(player.received).subspan(used))).state == FrameState::Complete;
                 used += frame.length) {
                messages.emplace_back(std::span(player.received).subspan(used, frame.length));
            }
            player.received.erase(player.received.begin(), player.received.begin() + used);
            // A step of the login may connect afresh, which leaves what came before behind.
            for (const MessageBuffer& message : messages) onMessage(player, message);
        }
    }

    const ServerProgram& m_server;
    std::mt19937 m_dice;
    std::vector<Player> m_players;
    std::mutex m_mutex;
    // Indices of players ready to log in, shared between the sign-up threads and turn(), and
    // guarded by m_mutex.
    std::vector<int> m_signedUp;
    std::vector<double> m_latencies;
    std::vector<double> m_logins;
    int m_lost = 0;
    size_t m_floodAnswers = 0;
};

// The number of players also seeds the dice. The budget is the limit for the 99th percentile, in
// milliseconds; a single lost answer already exceeds its limit of 0.
void playRound(Report& report, const ServerProgram& server, int players, double budget) {
    Crowd crowd(server, players, players);
    crowd.play(kPlayTime);
    const std::string name = Format("server.clients_%d", players);
    report.atMost((name + ".lost").c_str(), crowd.lost(), "answers", 0);
    report.atMost((name + ".answer_99th").c_str(), crowd.answer99th(), "ms", budget);
    report.atMost((name + ".slowest_login").c_str(), crowd.slowestLogin(), "s", 1);
    report.note((name + ".answers").c_str(), static_cast<double>(crowd.answers()), "count");
}

}  // namespace

// Runs every round, or only those named: 200, 500, flood.
int main(int count, char** words) {
    const std::vector<std::string_view> chosen(words + 1, words + count);
    const auto runs = [&](std::string_view round) { return chosen.empty() || std::ranges::count(chosen, round) > 0; };
    // Five hundred players and the server's own descriptors.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // Raises the soft limit to 4096 or to the hard limit if that is lower, and never reduces it:
    // 1024 becomes 4096, while 8192 stays. It must happen before a server starts, because the
    // server inherits the limit.
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4096));
    setrlimit(RLIMIT_NOFILE, &files);

    Report report;
    {
        // Both rounds share this server, which ends with the block, so it no longer runs during
        // the flood.
        const ServerProgram server(ScratchDir() / "crowd");
        if (runs("200")) playRound(report, server, 200, 20);
        if (runs("500")) playRound(report, server, 500, 50);
    }
    if (runs("flood")) {
        const ServerProgram server(ScratchDir() / "flood");
        Crowd crowd(server, kFloodPlayers + 1, 7);
        crowd.play(kFloodTime, &crowd.player(0));  // the first to sign up, so that the others log in meanwhile
        report.atMost("server.flood.lost", crowd.lost(), "answers", 0);
        report.atMost("server.flood.answer_99th", crowd.answer99th(), "ms", 10);
        report.atMost("server.flood.slowest_login", crowd.slowestLogin(), "s", 1);
        report.note("server.flood.views_per_second",
                    static_cast<double>(crowd.floodAnswers()) / std::chrono::duration<double>(kFloodTime).count(),
                    "count");
    }
    return report.exitCode();
}
