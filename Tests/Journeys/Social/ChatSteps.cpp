#include "ChatSteps.h"

#include "App/Format.h"
#include "Model/Player.h"
#include "UI/City/SettingFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/D_ListBox.h"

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

}  // namespace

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
    game.tap(ChatFrame::m_pThis, tab == ChatTabWorld ? "CanvasMain.CanvasTop.CanvasSend"
                                                     : "CanvasMain.CanvasTop.CanvasPrivateSend");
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
    const auto* mails = g_pSettingFrame->ui().Find<D_ListBox>("SettingCanvas.AccountBindCanvas.List.ListBoxAccountBind");
    game.tap(Controls(mails->Data(0)).Find("ItemCanvas"));
    game.waitUntil([] { return AlertFrame::m_pThis && AlertFrame::m_pThis->IsShowing(E_AlertType::ConfirmBind); });
    game.tap(AlertFrame::m_pThis, "CanvasMain.SubMitCanvas");
}

}  // namespace chat
