// The chat panel at 1280 x 720, drawn frame by frame while the player drags a full list up and down: the world list of
// 51 rows with their names and times, and the private list of 51 voice lines with their play buttons. Then the
// server's side: 200 players polling the world channel on loopback while some of them talk.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "App/Format.h"
#include "Bench/Report.h"
#include "Engine/Runtime.h"
#include "Model/Player.h"
#include "Net/Messages/Chat.h"
#include "Server/Features/Power.h"
#include "Server/Server.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "Support/WireClient.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr int kRows = 51;
constexpr int kDrags = 12;
constexpr int kSeconds = 4;

DriverOptions Options() {
    return {.width = 1280, .height = 720};
}

// Hands the panel its rows in answers of up to nine: 51 rows make five full answers and a last one
// of six. The frame's handler is called directly, so the rows don't pass through the server. Ids
// and times rise by one from row to row, which keeps each row distinct and in order.
void FillWorld(Driver& game) {
    for (int sent = 0; sent < kRows; sent += 9) {
        MSG_RESP_GETWORLDCHAT answer = Stamped<MSG_RESP_GETWORLDCHAT>();
        for (int i = 0; i < 9 && sent + i < kRows; ++i) {
            answer.records[answer.count++] = {.senderId = 5000 + sent + i,
                                              .time = static_cast<uint32_t>(1'800'000'000 + sent + i),
                                              .senderName = "Ada of the Long Hills",
                                              .text = "Warm hearths, everyone! Who rides with me to the old mill?"};
        }
        ChatFrame::m_pThis->RespGetWorldChat(answer);
        game.run(0.5);
    }
}

// Each message is a whole recording, piece 1 of 1, from a sender of its own, so that every one can
// make a row. Only the first 17 bytes of the chunk are written here; the others stay as Stamped
// left them.
void FillVoices(Driver& game) {
    for (int row = 0; row < kRows; ++row) {
        MSG_REQUEST_VOICECHAT piece = Stamped<MSG_REQUEST_VOICECHAT>();
        piece.senderId = 7000 + row;
        piece.target = GetMainPlayer()->GetUserId();
        piece.pieceCount = 1;
        piece.pieceNumber = 1;
        piece.channel = VoicePrivate;
        piece.seconds = kSeconds;
        piece.chunkLength = 600;
        std::memcpy(piece.chunk, "Bram of the Reeds", 17);
        GetMainPlayer()->Server_RespVoiceChat(piece);
    }
    game.run(0.5);
}

// Returns one time for each drawn frame: a drag gives 20 frames under the finger and 30 after it
// lifts, so 12 drags give 600.
std::vector<double> DragAndDraw(Driver& game, const char* list) {
    D_Control* box = Driver::find(ChatFrame::m_pThis, list);
    const engine::Rect seen = box->getWorldBoundingBox();
    std::vector<double> drawn;
    for (int drag = 0; drag < kDrags; ++drag) {
        // Even drags go one way and odd ones back, each over 0.8 of the list's height. On a list
        // 400 high that is 320, or 16 a frame.
        const float reach = (drag % 2 == 0 ? 1 : -1) * seen.size.height * 0.8f;
        engine::TouchDispatcher::instance().press(seen.center());
        for (int step = 1; step <= 20; ++step) {
            drawn.push_back(MillisecondsOf([&] {
                engine::TouchDispatcher::instance().move(seen.center() + engine::Point(0, reach * step / 20));
                game.frame();
                engine::Runtime::draw();
                // Waits for the renderer to finish, so that the time covers the drawing itself and
                // not just the issuing of its commands.
                glFinish();
            }));
        }
        engine::TouchDispatcher::instance().lift(seen.center() + engine::Point(0, reach));
        // The frames after the lift are timed too, so that any scrolling that goes on by itself
        // counts.
        for (int coast = 0; coast < 30; ++coast)
            drawn.push_back(MillisecondsOf([&] {
                game.frame();
                engine::Runtime::draw();
                glFinish();
            }));
    }
    return drawn;
}

TEST(Bench, Chat) {
    Driver game(Options());
    game.enterCity();
    game.tap(ChatFrame::m_pThis, "CanvasTip");
    game.giveName("Ana");
    game.tap(ChatFrame::m_pThis, "CanvasTip");
    game.waitUntil([] { return ChatFrame::m_pThis->IsExpanded(); });
    game.tap(ChatFrame::m_pThis, "CanvasMain.CanvasTab.CanvasTab_1");
    ChatFrame::m_pThis->DoExpand(true, ChatTabWorld);
    FillWorld(game);
    // Dragging starts only when all the rows are in the list; a shorter one would be cheaper to
    // draw.
    game.waitUntil([] {
        return ChatFrame::m_pThis->ui().Find<D_ListBox>("CanvasMain.CanvasChat.ListBoxChat")->Count() == kRows;
    });
    std::vector<double> drawn = DragAndDraw(game, "CanvasMain.CanvasChat.ListBoxChat");
    game.screenshot("bench_chat_world_1280");
    game.tap(ChatFrame::m_pThis, "CanvasMain.CanvasTab.CanvasTab_2");
    FillVoices(game);
    ASSERT_EQ(ChatFrame::m_pThis->ui().Find<D_ListBox>("CanvasMain.CanvasChat.ListBoxPrivateChat")->Count(), kRows);
    const std::vector<double> voices = DragAndDraw(game, "CanvasMain.CanvasChat.ListBoxPrivateChat");
    game.screenshot("bench_chat_voices_1280");
    // Both lists are judged as one set of 1200 frames. The 95th percentile is then the sample at
    // index 1139, so up to 60 frames may be slower than the budget without a miss.
    drawn.insert(drawn.end(), voices.begin(), voices.end());
    Report report;
    report.atMost("chat.scroll_frame_software_gl_95th", Percentile(drawn, 0.95), "ms", 16.7);
    report.note("chat.scroll_frame_software_gl_median", Percentile(drawn, 0.5), "ms");
    report.note("chat.frames_drawn", static_cast<double>(drawn.size()), "count");
    EXPECT_EQ(report.exitCode(), 0);
}

// The server's side of chat: 200 players on loopback, each asking for the world's new lines every second as the game
// does, one in ten of them talking. Every poll is timed from its sending to its answer, and every player must hear
// every world line once, no more and no less.
TEST(Bench, ChatServer) {
    using Clock = std::chrono::steady_clock;
    using namespace std::chrono_literals;
    constexpr int kPlayers = 200;
    constexpr int kTalkerEvery = 10;
    // With four seconds between lines, each of the 20 talkers gets five lines in, about 100 in
    // all.
    constexpr auto kTalking = 20s;
    // Polling goes on after the talking stops, so that the last lines can still reach every
    // player.
    constexpr auto kDraining = 3s;
    constexpr auto kBetweenLines = 4s;  // a talker's ten free lines of the day last the run

    server::Options options = LocalServerOptions();
    options.guestsBound = true;  // world chat asks for a bound account
    server::Server server(std::move(options));
    // Shared by the two threads: this one clears it to end the server's loop.
    std::atomic<bool> serving = true;
    std::thread loop([&] {
        while (serving) server.poll(1ms);
    });

    struct Player {
        std::unique_ptr<WireClient> link;
        Clock::time_point nextPoll, nextLine;
        std::deque<Clock::time_point> polls;  // sent and not yet answered, oldest first
        std::map<std::string, int> heard;     // by world line
        int said = 0;
    };
    std::vector<Player> players(kPlayers);
    for (int index = 0; index < kPlayers; ++index) {
        players[index].link = std::make_unique<WireClient>(server.port(), server.webUrl());
        players[index].link->logInAsGuest(Format("chat-bench-%d", index));
        const int64_t id = players[index].link->userId;
        EXPECT_TRUE(server.withWorld([id](server::World& world) {
            server::setPower(*world.find(id), server::PowerSource::Buildings, 5000);
        }));
    }
    const Clock::time_point start = Clock::now();
    for (int index = 0; index < kPlayers; ++index) {
        // The first polls are 5 ms apart, which spreads 200 players evenly over the one-second
        // period instead of sending them in a burst. Talkers, being every tenth player, start 200
        // ms apart.
        players[index].nextPoll = start + index * 5ms;
        players[index].nextLine = start + index * 20ms;
        // What arrived during the log-ins is dropped, so that only the run's own answers are
        // counted.
        players[index].link->inbox.clear();
    }

    std::vector<double> answers;
    std::vector<std::string> lines;
    while (Clock::now() - start < kTalking + kDraining) {
        // Read once for the whole pass. A poll's time therefore starts here, and includes what the
        // pass spends on the players before it.
        const Clock::time_point now = Clock::now();
        const bool talking = now - start < kTalking;
        for (int index = 0; index < kPlayers; ++index) {
            Player& player = players[index];
            if (now >= player.nextPoll) {
                player.link->send(MSG_REQUEST_GETWORLDCHAT{});
                player.polls.push_back(now);
                // Stepping from the planned time, not from now, keeps the rate at one a second
                // even when a pass runs late.
                player.nextPoll += 1s;
            }
            if (talking && index % kTalkerEvery == 0 && now >= player.nextLine) {
                const std::string line = Format("Line %d of %d", ++player.said, index);
                player.link->send(MSG_REQUEST_CHAT{.channel = kWorldTypedChannel, .text = line});
                lines.push_back(line);
                player.nextLine += kBetweenLines;
            }
            player.link->pickArrived();
            for (const MessageBuffer& message : player.link->inbox) {
                // Answers carry no link to their poll here, so each is paired with the oldest one
                // waiting. An answer with no poll waiting is skipped.
                if (message.id() != MSG_RESP_GETWORLDCHAT::kId || player.polls.empty()) continue;
                answers.push_back(std::chrono::duration<double, std::milli>(Clock::now() - player.polls.front()).count());
                player.polls.pop_front();
                const auto& answer = message.as<MSG_RESP_GETWORLDCHAT>();
                for (const WorldChatRecord& record : Received(answer, answer.records, answer.count))
                    ++player.heard[record.text.str()];
            }
            // Without this the next pass would count the same answers again.
            player.link->inbox.clear();
        }
        std::this_thread::sleep_for(1ms);
    }
    // The flag must fall before the join, or the loop would never end; and the thread must be
    // joined before the server it polls goes away.
    serving = false;
    loop.join();

    int unanswered = 0;
    // Counts pairs of player and line, the talkers' own lines included: 100 lines make 20,000
    // pairs, and a single bad one misses the budget of 0.
    int missedOrTwice = 0;
    for (const Player& player : players) {
        unanswered += static_cast<int>(player.polls.size());
        for (const std::string& line : lines) {
            const auto heard = player.heard.find(line);
            if (heard == player.heard.end() || heard->second != 1) ++missedOrTwice;
        }
    }
    Report report;
    report.atMost("chat.server_poll_answer_99th", Percentile(answers, 0.99), "ms", 50);
    report.atMost("chat.server_world_lines_missed_or_twice", missedOrTwice, "count", 0);
    // Noted without a budget, since a poll sent just before the end may still be on its way.
    report.note("chat.server_polls_unanswered", unanswered, "count");
    report.note("chat.server_polls_answered", static_cast<double>(answers.size()), "count");
    report.note("chat.server_world_lines", static_cast<double>(lines.size()), "count");
    EXPECT_EQ(report.exitCode(), 0);
}

}  // namespace
