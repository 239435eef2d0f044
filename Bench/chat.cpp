// The chat panel at 1280 x 720, drawn frame by frame while the player drags a full list up and down: the world list of
// 51 rows with their names and times, and the private list of 51 voice lines with their play buttons.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Bench/Report.h"
#include "Engine/Runtime.h"
#include "Model/Player.h"
#include "Net/Messages/Chat.h"
#include "Support/Driver.h"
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

std::vector<double> DragAndDraw(Driver& game, const char* list) {
    D_Control* box = Driver::find(ChatFrame::m_pThis, list);
    const engine::Rect seen = box->getWorldBoundingBox();
    std::vector<double> drawn;
    for (int drag = 0; drag < kDrags; ++drag) {
        const float reach = (drag % 2 == 0 ? 1 : -1) * seen.size.height * 0.8f;
        engine::TouchDispatcher::instance().press(seen.center());
        for (int step = 1; step <= 20; ++step) {
            drawn.push_back(MillisecondsOf([&] {
                engine::TouchDispatcher::instance().move(seen.center() + engine::Point(0, reach * step / 20));
                game.frame();
                engine::Runtime::draw();
                glFinish();
            }));
        }
        engine::TouchDispatcher::instance().lift(seen.center() + engine::Point(0, reach));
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
    drawn.insert(drawn.end(), voices.begin(), voices.end());
    Report report;
    report.atMost("chat.scroll_frame_software_gl_95th", Percentile(drawn, 0.95), "ms", 16.7);
    report.note("chat.scroll_frame_software_gl_median", Percentile(drawn, 0.5), "ms");
    report.note("chat.frames_drawn", static_cast<double>(drawn.size()), "count");
    EXPECT_EQ(report.exitCode(), 0);
}

}  // namespace
