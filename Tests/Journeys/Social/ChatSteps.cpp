#include "ChatSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "App/Format.h"
#include "App/Globals.h"
#include "Engine/Sprite.h"
#include "Engine/Utf8.h"
#include "Model/Player.h"
#include "UI/City/SettingFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"

namespace chat {
namespace {

const char* ListOf(int tab) {
    switch (tab) {
        case ChatTabPrivate: return "CanvasMain.CanvasChat.ListBoxPrivateChat";
        case ChatTabFriends: return "CanvasMain.CanvasChat.ListBoxFriend";
        case ChatTabGuild: return "CanvasMain.CanvasChat.ListBoxConsortia";
        case ChatTabRoom: return "CanvasMain.CanvasChat.ListBoxRoom";
        default: return "CanvasMain.CanvasChat.ListBoxChat";
    }
}

const char* BoxOf(int tab) {
    switch (tab) {
        case ChatTabPrivate: return "CanvasMain.CanvasTop.CanvasEditChat.EditChat_2";
        case ChatTabGuild: return "CanvasMain.CanvasTop.CanvasEditChat.EditChat_3";
        case ChatTabRoom: return "CanvasMain.CanvasTop.CanvasEditChat.EditChat_4";
        default: return "CanvasMain.CanvasTop.CanvasEditChat.EditChat_1";
    }
}

constexpr float kRim = 30;         // units at each end of a bubble that its brushed edge takes
constexpr float kTextInset = 35;   // units from the bubble's edge to where its line stands
constexpr float kEdge = 6;         // units at the bubble's top and bottom that its outline takes
constexpr float kMiddleSlack = 3;  // pixels between the middle of a bubble's words and its own
constexpr float kBesideName = 4;   // units between a name's words and the sender's face
constexpr const char* kOwnBubble = "ui/res/chat/chat_content_bkg_1.png";

// How much more a picture is stretched across than down: near 1 when it was drawn about the size it is shown at, so
// that its rounded ends and outline keep their shape; a small picture pulled to a row's width smears them.
float Squash(const D_Control& image) {
    for (const engine::Node* child : image.getChildren()) {
        if (const auto* picture = dynamic_cast<const engine::Sprite*>(child))
            return std::abs(picture->getScaleX()) / std::abs(picture->getScaleY());
    }
    ADD_FAILURE() << image.GetName() << " shows no picture";
    return 0;
}

constexpr float kMostSquash = 1.5f;

// Whether a line's first letter is Arabic.
bool ReadsFromRight(const std::string& line) {
    for (const char32_t c : engine::decodeUtf8(line)) {
        if (c >= 0x0600 && c <= 0x06FF) return true;
        if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return false;
    }
    return false;
}

// Whether `inner` lies within `outer`, kept `margin` from its left and right edges.
bool Within(const engine::Rect& outer, const engine::Rect& inner, float margin) {
    return inner.minX() >= outer.minX() + margin && inner.maxX() <= outer.maxX() - margin;
}

}  // namespace

void ExpectLinesInsideTheirBubbles(int tab) {
    const auto* list = ChatFrame::m_pThis->ui().Find<D_ListBox>(ListOf(tab));
    const float rim = kRim * D_UI::Instance()->GetScale();
    for (D_Canvas* row : list->GetItems()) {
        const Controls cells(row);
        const D_Control* item = cells.Find("CanvasItem");
        if (item->isVisible()) {
            const engine::Rect bubble = cells.Find("CanvasItem.ImgContent")->getWorldBoundingBox();
            const auto* content = cells.Find<D_Label>("CanvasItem.LabelContent");
            const engine::Rect text = content->getWorldBoundingBox();
            const std::string line = cells.GetText("CanvasItem.LabelContent");
            EXPECT_TRUE(Within(bubble, text, rim)) << line << ": text " << text.minX() << ".." << text.maxX()
                                                   << ", bubble " << bubble.minX() << ".." << bubble.maxX();
            // Where the words stand in the bubble: another's line from the end where the game's language starts
            // reading, set to the side that the line itself reads from; the player's own at the bubble's right end in
            // both languages, on every tab alike.
            const auto* picture = cells.Find<D_Image>("CanvasItem.ImgContent");
            const bool own = picture->GetImage().name == kOwnBubble;
            const bool right = own || IsArial() || ReadsFromRight(line);
            EXPECT_EQ(content->GetHorizontalAlignment(), right ? D_TextAlignmentH::Right : D_TextAlignmentH::Left)
                << line;
            const float gap = right ? bubble.maxX() - text.maxX() : text.minX() - bubble.minX();
            EXPECT_NEAR(gap, kTextInset * D_UI::Instance()->GetScale(), 2) << line << (own ? " (own)" : "");
            // The words, one line or several, stand in the middle of the bubble's height, clear of its outline.
            const engine::Node* drawn = content->GetTextNode();
            ASSERT_TRUE(drawn) << line;
            const engine::Rect words = drawn->getWorldBoundingBox();
            const float edge = kEdge * D_UI::Instance()->GetScale();
            EXPECT_TRUE(words.minY() >= bubble.minY() + edge && words.maxY() <= bubble.maxY() - edge)
                << line << ": words " << words.minY() << ".." << words.maxY() << ", bubble " << bubble.minY() << ".."
                << bubble.maxY();
            EXPECT_NEAR(words.center().y, bubble.center().y, kMiddleSlack) << line;
            // The bubble keeps its shape at the row's width, and its pointer lies over its edge, one shape with it.
            const D_Control* arrow = cells.Find("CanvasItem.ImgArrow");
            for (const D_Control* image : {static_cast<const D_Control*>(cells.Find("CanvasItem.ImgContent")), arrow}) {
                const float squash = Squash(*image);
                EXPECT_TRUE(squash > 1 / kMostSquash && squash < kMostSquash) << image->GetName() << ": " << squash;
            }
            const engine::Rect pointer = arrow->getWorldBoundingBox();
            EXPECT_TRUE(pointer.minX() < bubble.minX()
                            ? pointer.maxX() > bubble.minX() + 2 && pointer.minX() < bubble.minX() - 2
                            : pointer.minX() < bubble.maxX() - 2 && pointer.maxX() > bubble.maxX() + 2)
                << line << ": pointer " << pointer.minX() << ".." << pointer.maxX() << ", bubble " << bubble.minX()
                << ".." << bubble.maxX();
            // The sender's face stands beside the words of the name, clear of them, whatever the name's length.
            const auto* name = cells.Find<D_Label>("CanvasItem.LabelName");
            const engine::Node* named = name->GetTextNode();
            ASSERT_TRUE(named) << line;
            const engine::Rect letters = named->getWorldBoundingBox();
            const engine::Rect face = cells.Find("CanvasItem.Img")->getWorldBoundingBox();
            const float apart = std::max(face.minX() - letters.maxX(), letters.minX() - face.maxX());
            EXPECT_GE(apart, 0) << name->GetText() << ": the face over the name";
            EXPECT_LE(apart, kBesideName * D_UI::Instance()->GetScale() + 2)
                << name->GetText() << ": words " << letters.minX() << ".." << letters.maxX() << ", face " << face.minX()
                << ".." << face.maxX();
        }
        for (const char* kind : {"CanvasChatBro", "CanvasInvite"}) {
            const D_Control* line = cells.Find(kind);
            if (!line->isVisible()) continue;
            const engine::Rect ground = line->getWorldBoundingBox();
            const engine::Rect text = cells.Find(std::string(kind) + ".LabelContent")->getWorldBoundingBox();
            EXPECT_TRUE(Within(ground, text, rim)) << cells.GetText(std::string(kind) + ".LabelContent");
        }
    }
}

void ExpectTheBoxOnItsGround(int tab) {
    const Controls edit = ChatFrame::m_pThis->ui().In("CanvasMain.CanvasTop.CanvasEditChat");
    const engine::Rect ground = edit.Find("ImgBkg")->getWorldBoundingBox();
    const float squash = Squash(*edit.Find("ImgBkg"));
    EXPECT_TRUE(squash > 1 / kMostSquash && squash < kMostSquash) << "the input row's ground: " << squash;
    const D_Control* box = ChatFrame::m_pThis->ui().Find(BoxOf(tab));
    EXPECT_TRUE(box->IsVisibleEx());
    const engine::Rect field = box->getWorldBoundingBox();
    EXPECT_TRUE(Within(ground, field, 0))
        << "box " << field.minX() << ".." << field.maxX() << ", ground " << ground.minX() << ".." << ground.maxX();
}

void Arrive(Driver& game, const std::string& name) {
    game.enterCity();
    game.tap(ChatFrame::m_pThis, "CanvasTip");
    if (IsShown(CreateRoleFrame::m_pThis) || GetMainPlayer()->GetName().empty()) {
        game.giveName(name);
        game.tap(ChatFrame::m_pThis, "CanvasTip");
    }
    game.waitUntil([] { return ChatFrame::m_pThis->IsExpanded(); });
    game.run(0.5);
    OpenTab(game, ChatTabWorld);
}

void OpenTab(Driver& game, int tab) {
    const int number = tab == ChatTabRoom ? 1 : tab;
    game.tap(ChatFrame::m_pThis, Format("CanvasMain.CanvasTab.CanvasTab_%d", number));
    game.waitUntil([tab] { return ChatFrame::m_pThis->GetCurrentTab() == tab; });
}

void Say(Driver& game, const std::string& line) {
    const int tab = ChatFrame::m_pThis->GetCurrentTab();
    game.tap(ChatFrame::m_pThis, BoxOf(tab));
    game.type(line);
    game.tap(ChatFrame::m_pThis,
             tab == ChatTabWorld ? "CanvasMain.CanvasTop.CanvasSend" : "CanvasMain.CanvasTop.CanvasPrivateSend");
}

D_Canvas* RowSaying(int tab, const std::string& text) {
    const auto* list = ChatFrame::m_pThis->ui().FindOptional<D_ListBox>(ListOf(tab));
    if (!list) return nullptr;
    for (int index = list->Count() - 1; index >= 0; --index) {
        D_Canvas* row = list->Data(index);
        if (Controls(row).GetText("CanvasItem.LabelContent") == text) return row;
    }
    return nullptr;
}

int RowCount(int tab) {
    const auto* list = ChatFrame::m_pThis->ui().FindOptional<D_ListBox>(ListOf(tab));
    return list ? list->Count() : 0;
}

std::string RowText(D_Canvas* row, const std::string& part) {
    return Controls(row).GetText(part);
}

void OpenMailAccounts(Driver& game) {
    game.tap(g_pSettingFrame, "SettingCanvas.MainCanvas.OvkCanvs.SwitchCanvs");
    game.waitUntil([] { return g_pSettingFrame->GetFrameTab() == E_SettingFrameTab::AndroidAccount; });
    game.tap(g_pSettingFrame, "SettingCanvas.AccountAndroidMenuCanvas.ButtonCanvs.BindGPCanvs");
    game.waitUntil([] { return g_pSettingFrame->GetFrameTab() == E_SettingFrameTab::BindMail; });
    game.run(0.3);
}

void BindFirstMailAccount(Driver& game) {
    const auto* mails =
        g_pSettingFrame->ui().Find<D_ListBox>("SettingCanvas.AccountBindCanvas.List.ListBoxAccountBind");
    game.tap(Controls(mails->Data(0)).Find("ItemCanvas"));
    game.waitUntil([] { return AlertFrame::m_pThis && AlertFrame::m_pThis->IsShowing(E_AlertType::ConfirmBind); });
    game.tap(AlertFrame::m_pThis, "CanvasMain.SubMitCanvas");
}

}  // namespace chat
