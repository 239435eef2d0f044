// Voice clips on the private, guild and room channels, and the translation of a row.
#include <algorithm>
#include <vector>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/PlatformImpl.h"
#include "App/Settings.h"
#include "App/TranslateManager.h"
#include "Engine/Actions.h"
#include "Model/Player.h"
#include "Net/Messages/Chat.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/Battle/TeamDungeonFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_UI.h"
#include "UIKit/MsgInfoFrame.h"

using namespace engine::actions;

namespace {

constexpr TextId kHoldToTalk{34379};
constexpr TextId kSlideToCancel{34380};
constexpr TextId kReleaseToCancel{34381};
constexpr TextId kTooShort{34382};
constexpr TextId kReleaseToSend{34386};
constexpr TextId kTooLong{34387};
constexpr TextId kTranslate{778};
constexpr TextId kOriginal{779};
constexpr TextId kNoTranslation{173831};
constexpr TextId kTranslationFailed{173850};
// The one error code SetVoiceErr tells apart: -2 gives the "too long" text, and any other value
// gives the "too short" one.
constexpr int kTooLongError = -2;
constexpr int kStartVolume = 10;
constexpr float kErrorSeconds = 0.8f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.25f;
// Used only to reserve room when the pieces of a clip are joined; a clip that turns out larger
// still fits, because the vector grows.
constexpr size_t kPieceBytes = 1024;
// Tag of a row's translate button while the row shows its translation; 0 means that the row shows
// its original text.
constexpr int kTranslated = 1;

Player& Me() {
    return *GetMainPlayer();
}

// Writes the background flag back with the value just read, so the player's own setting is not
// altered by a recording or a clip. It is the counterpart of StopSound.
void ResumeMusic() {
    AudioManager* audio = AudioManager::Instance();
    audio->SetPlayBackgroundAudio(audio->IsPlayBackgroundAudio(), false);
}

void StopSound() {
    AudioManager* audio = AudioManager::Instance();
    audio->StopAllBackgroundAudio();
    audio->StopAllEffectAudio();
}

}  // namespace

// ---- The input row's mode

void ChatFrame::_changeChatType(int type) {
    const Controls top = ui().In("CanvasMain.CanvasTop").Optional();
    if (!top) return;
    // Leaves CanvasEditChat as it was; only the two mode buttons and the record button go.
    if (type == ChatTypeNone) {
        for (const char* part : {"CanvasTypeText", "CanvasTypeVoice", "CanvasRecord"}) top.SetVisible(part, false);
        return;
    }
    // Tested after ChatTypeNone, so the friends tab can still have its buttons hidden but never
    // switches between text and voice.
    if (m_tab == ChatTabFriends) return;
    if (type == ChatTypeText) {
        top.SetVisible("CanvasTypeText", false);
        top.SetVisible("CanvasTypeVoice", m_tab != ChatTabWorld);
        top.SetVisible("CanvasRecord", false);
        top.SetVisible("CanvasEditChat", true);
        // The same setting drives both the enabled state and the gray picture, so the button
        // cannot look usable while it is disabled.
        if (D_Control* toggle = top.Find("CanvasTypeVoice")) toggle->SetEnabled(Settings().chatVoiceMode);
        top.SetGray("CanvasTypeVoice.ImgBkg", !Settings().chatVoiceMode);
        return;
    }
    top.SetVisible("CanvasTypeText", true);
    top.SetVisible("CanvasTypeVoice", false);
    top.SetVisible("CanvasEditChat", false);
    top.SetVisible("CanvasRecord", true);
    const Controls record = top.In("CanvasRecord");
    record.SetTextId("Label", kHoldToTalk);
    auto* label = record.Find<D_Label>("Label");
    D_Control* name = record.Find("LabelName");
    if (label && name) {
        // Puts the name in the middle of the space the label's text leaves free, plus a margin of
        // 10 that follows the UI scale. With the label at x 50, 300 wide, its text 100 wide and a
        // scale of 1, the name goes to 50 + 100 + 100 + 10 = 260.
        const float text = static_cast<float>(label->getFontContentSize().width);
        const float free = static_cast<float>(label->Width()) - text;
        name->setPositionX(label->getPositionX() + text + free / 2 + 10 * D_UI::Instance()->GetScale());
    }
    // Stays empty outside the private tab, which clears a name left from an earlier private chat.
    // The chosen partner goes before the last one written to, and a negative id means there is
    // none.
    std::string who;
    if (m_tab == ChatTabPrivate) {
        if (m_partnerId >= 0) {
            who = _partnerPrefix(m_partnerName, false);
        } else if (m_lastPrivateId >= 0) {
            who = _partnerPrefix(m_lastPrivateName, false);
        }
    }
    record.SetText("LabelName", who);
}

void ChatFrame::_changeChatTypeClick(D_Control* toggle) {
    PlayClick();
    if (m_tab == ChatTabPrivate && m_partnerId < 0) return;
    // The button's tag carries the mode to switch to, so one handler serves both mode buttons.
    _changeChatType(toggle->getTag());
    _hidePopMenus();
}

// ---- Recording

void ChatFrame::_recordBtnDown() {
    if (m_tab == ChatTabPrivate && m_partnerId < 0) return;
    // Comes before Start_Record_Voice because it silences music and effects, which would otherwise
    // still be playing as the recording starts. It also sets m_recording, without which
    // SetVoiceVolume ignores the levels.
    _setRecordStart(true);
    _setVoiceTip(VoiceTipRecording, kSlideToCancel);
    PlatformImpl::getInstance()->Start_Record_Voice();
    if (m_tab == ChatTabPrivate) {
        m_voiceChannel = VoicePrivate;
    } else if (m_tab == ChatTabGuild) {
        m_voiceChannel = VoiceGuild;
    } else if (_isRoomMode()) {
        // Both team channels share the room tab, so the visible frame decides: team defend if it
        // is shown, otherwise the dungeon.
        m_voiceChannel = IsShown(TeamDefendFrame::m_pThis) ? VoiceTeamDefend : VoiceTeamDungeon;
    }
}

void ChatFrame::_recordBtnMoveOut() {
    // Only the tip changes here; the recording runs on until the finger lifts, so sliding back in
    // can still save it.
    _setVoiceTip(VoiceTipCancel, kReleaseToCancel);
}

void ChatFrame::_recordBtnMoveIn() {
    _setVoiceTip(VoiceTipRecording, kSlideToCancel);
}

void ChatFrame::_recordBtnUp() {
    // A press that was refused for want of a private partner never started a recording, so its
    // release must not end one.
    if (!m_recording) return;
    _setVoiceTip(VoiceTipHidden);
    PlatformImpl::getInstance()->End_Record_Voice(false);
    // Hiding the tip has normally done this already, and the second call then changes nothing. It
    // matters when the tip control is missing, since _setVoiceTip returns before it reaches that
    // step.
    _setRecordStart(false);
}

void ChatFrame::_recordBtnUpOut() {
    _setVoiceTip(VoiceTipHidden);
    // True discards the clip, as the tip shown outside the button announces; _recordBtnUp passes
    // false to keep it.
    PlatformImpl::getInstance()->End_Record_Voice(true);
}

void ChatFrame::SetVoiceErr(int error) {
    _setVoiceTip(VoiceTipError, error == kTooLongError ? kTooLong : kTooShort);
}

void ChatFrame::SetVoiceVolume(int level) {
    const Controls tip = ui().In("CanvasMain.CanvasVoiceTip").Optional();
    const D_Control* meter = tip.FindOptional("CanvasTip_2");
    // Levels run from 0 to 100. One that arrives after the recording ended, or while the cancel
    // tip hides the meter, is dropped.
    if (m_recording && meter && meter->isVisible()) tip.SetProgress("CanvasTip_2.ProgressVolume", level, 100);
}

void ChatFrame::_setVoiceTip(int state, int text) {
    const Controls main = ui().In("CanvasMain").Optional();
    D_Control* tip = main.FindOptional("CanvasVoiceTip");
    if (!tip) return;
    // Cancels the pending timer of an earlier error tip, which could otherwise hide the tip about
    // to be shown.
    tip->stopAllActions();
    main.SetTextId("CanvasTop.CanvasRecord.Label",
                   state == VoiceTipRecording || state == VoiceTipCancel ? kReleaseToSend : kHoldToTalk);
    if (state == VoiceTipHidden) {
        tip->setVisible(false);
        // Hiding the tip also ends the recording state, which brings the music back.
        _setRecordStart(false);
        return;
    }
    const Controls parts(tip);
    parts.SetVisible("ImgTip_1", state == VoiceTipError);
    parts.SetVisible("CanvasTip_2", state == VoiceTipRecording);
    parts.SetVisible("ImgTip_3", state == VoiceTipCancel);
    // A text of 0 leaves the label's previous wording in place.
    if (text != 0) parts.SetTextId("LabelTip", text);
    tip->setVisible(true);
    if (state == VoiceTipRecording) parts.SetProgress("CanvasTip_2.ProgressVolume", kStartVolume, 100);
    if (state == VoiceTipError) tip->runAction(sequence({delay(kErrorSeconds), call([this] { _voiceErrTip(); })}));
}

// An error's tip leaves by itself, unless a new recording has taken it over.
void ChatFrame::_voiceErrTip() {
    if (m_recording) return;
    if (D_Control* tip = ui().In("CanvasMain").Optional().FindOptional("CanvasVoiceTip")) tip->setVisible(false);
}

void ChatFrame::_setRecordStart(bool recording) {
    // Callers may repeat a state freely: sound is stopped or resumed only on a real change.
    if (recording == m_recording) return;
    m_recording = recording;
    if (recording) return StopSound();
    ResumeMusic();
}

// ---- Received voice lines

void ChatFrame::Server_RespVoiceChat(int voiceId, const MSG_REQUEST_VOICECHAT* piece) {
    if (!GetFrame() || !piece) return;
    const int tab = piece->channel == VoicePrivate ? ChatTabPrivate
                    : piece->channel == VoiceGuild ? ChatTabGuild
                                                   : ChatTabRoom;
    // Team clips are taken only while their own frame is open; otherwise no row is added and no
    // unread count rises.
    if (piece->channel == VoiceTeamDungeon && !IsShown(TeamDungeonFrame::m_pThis)) return;
    if (piece->channel == VoiceTeamDefend && !IsShown(TeamDefendFrame::m_pThis)) return;
    const bool own = piece->senderId == Me().GetUserId();
    if (_appendVoiceChat(voiceId, *piece, tab) && !own) _bumpUnread(tab);
}

D_Control* ChatFrame::_appendVoiceChat(int voiceId, const MSG_REQUEST_VOICECHAT& piece, int tab) {
    const bool own = piece.senderId == Me().GetUserId();
    std::string name;
    // The piece carries the sender's name, which on the player's own private line would be the
    // player; the partner's name is used instead.
    if (own && piece.channel == VoicePrivate) {
        name = m_partnerName;
    } else {
        const auto* bytes = reinterpret_cast<const char*>(piece.chunk);
        // The name fills a fixed field at the start of the chunk and may lack a closing zero, so
        // strnlen stops at the field's end.
        name.assign(bytes, strnlen(bytes, kVoiceNameSize));
    }
    D_Control* item = _appendItem(piece.senderId, name, 0, Format("%d\"", piece.seconds), tab, true);
    if (!item) return nullptr;
    const Controls row(item);
    // _voiceBtnPlay reads this tag back to find the clip's pieces.
    row.SetTag("CanvasVoice", voiceId);
    // Asked before the row that holds it.
    if (D_Control* play = row.OnClick("CanvasVoice", this, &ChatFrame::_voiceBtnPlay, voiceId))
        play->SetEvtPriority(item->GetEvtPriority() - 1);
    if (D_Control* picture = row.Find("CanvasVoice.ImgVoice")) picture->setRotationY(own ? 180 : 0);
    return item;
}

// ---- Playback

void ChatFrame::_voiceBtnPlay(D_Control* button) {
    PlayClick();
    // Done before any check, so the previous button stops pulsing even when the new clip cannot be
    // played.
    _setVoicePlayBtn(nullptr, 0);
    const std::list<MSG_REQUEST_VOICECHAT>* pieces = Me().GetVoiceMsg(static_cast<uint32_t>(button->getTag()));
    if (!pieces || pieces->empty()) return;
    const MSG_REQUEST_VOICECHAT& first = pieces->front();
    if (pieces->size() > first.pieceCount) return;
    // The first piece opens with the sender's name: one shorter than it holds no clip and is refused.
    if (first.chunkLength < kVoiceNameSize) return;
    std::vector<uint8_t> clip;
    clip.reserve(pieces->size() * kPieceBytes);
    bool opening = true;
    for (const MSG_REQUEST_VOICECHAT& piece : *pieces) {
        // The stated length comes with the message, so it is capped to the array's real size
        // before anything is copied.
        const size_t length = std::min<size_t>(piece.chunkLength, MSG_REQUEST_VOICECHAT::kChunkCapacity);
        // Only the first piece carries the name. If the name field were 32 bytes, pieces of 300
        // and 200 bytes would give 268 + 200 = 468 bytes of sound.
        const size_t skip = opening ? kVoiceNameSize : 0;
        if (length < skip) return;
        clip.insert(clip.end(), piece.chunk + skip, piece.chunk + length);
        opening = false;
    }
    StopSound();
    PlatformImpl::getInstance()->Play_Voice(clip);
    _setVoicePlayBtn(button, first.seconds);
}

void ChatFrame::_setVoicePlayBtn(D_Control* button, int seconds) {
    if (m_playingButton) {
        m_playingButton->stopAllActions();
        // A pulse stopped midway would leave the button enlarged, and the next pulse would grow
        // from there.
        m_playingButton->setScale(1);
    }
    m_playingButton = nullptr;
    if (!button || seconds <= 0) return;
    // scaleBy multiplies the current scale, so growing by 1.1 and then by 1 / 1.1 returns to the
    // starting size after each pulse.
    button->runAction(
        repeat(sequence({scaleBy(kPulseSeconds, kPulseScale), scaleBy(kPulseSeconds, 1 / kPulseScale)}), seconds));
    m_playingButton = button;
}

void ChatFrame::PlayVoiceEndCallback() {
    // If a recording began during playback, the music stays off; _setRecordStart brings it back
    // when that recording ends.
    if (!m_recording) ResumeMusic();
}

// ---- Translation

void ChatFrame::_btnTranslate(D_Control* button) {
    PlayClick();
    D_Control* item = dynamic_cast<D_Control*>(button->getParent());
    if (!item || !m_rowUsers.contains(item)) return;
    auto* content = Controls(item).FindOptional<D_Label>("LabelContent");
    if (!content) return;
    const Controls row(item);
    if (button->getTag() == kTranslated) {
        if (const auto kept = m_untranslated.find(content); kept != m_untranslated.end())
            content->SetText(kept->second);
        row.SetTextId("CanvasTranslate.LabelTranslate", kTranslate);
        button->setTag(0);
        return;
    }
    // Saved before the translation overwrites the label, as this is the copy the second click
    // restores. The label itself is the key.
    m_untranslated[content] = content->GetText();
    // A row clicked twice before the answer arrives is listed once.
    if (std::ranges::find(m_waitingTranslation, item) == m_waitingTranslation.end())
        m_waitingTranslation.push_back(item);
    TranslateManager* translator = TranslateManager::Instance();
    // Answers are matched to rows by source text, not by request. They may come after the frame
    // has been replaced, so each callback checks m_pThis before it touches any row.
    translator->SetTranslateCallback(
        [this](const std::string& source, const std::string& translation, const std::string&) {
            if (m_pThis == this) _onFinishTranslate(source, translation);
        });
    translator->SetFailureCallback([this](const std::string& source) {
        if (m_pThis == this) _onTranslateFailed(source);
    });
    translator->TranslateString(content->GetText());
}

// The service gave nothing for the line: its rows wait no longer, keep their "Translate" for another try, and the
// player is told that the translation did not come.
void ChatFrame::_onTranslateFailed(const std::string& source) {
    const size_t before = m_waitingTranslation.size();
    std::erase_if(m_waitingTranslation, [&](D_Control* item) {
        const auto* content = Controls(item).FindOptional<D_Label>("LabelContent");
        return content && content->GetText() == source;
    });
    // The sizes differ only if some row was still waiting, so several rows with the same text give
    // one message and a removed row gives none.
    if (m_waitingTranslation.size() != before) Toast(kTranslationFailed);
}

void ChatFrame::_onFinishTranslate(const std::string& source, const std::string& translation) {
    // An answer that is the line itself is no translation: the row keeps its "Translate", and the player is told.
    const bool unchanged = translation.empty() || translation == source;
    bool told = false;
    // One answer serves each waiting row with the same text: if two rows say "hello", both are
    // changed in this pass. Erasing yields the next iterator, so the loop steps forward itself
    // only for rows it skips.
    for (auto waiting = m_waitingTranslation.begin(); waiting != m_waitingTranslation.end();) {
        const Controls row(*waiting);
        auto* content = row.FindOptional<D_Label>("LabelContent");
        if (!content || content->GetText() != source) {
            ++waiting;
            continue;
        }
        if (unchanged) {
            waiting = m_waitingTranslation.erase(waiting);
            if (!told) Toast(kNoTranslation);
            told = true;
            continue;
        }
        content->SetText(translation);
        row.SetTextId("CanvasTranslate.LabelTranslate", kOriginal);
        // Marks the row as translated, so that the next click on the button restores the original
        // instead of asking again.
        row.SetTag("CanvasTranslate", kTranslated);
        waiting = m_waitingTranslation.erase(waiting);
    }
}

// A row that leaves the list waits for no translation, and its untranslated text goes with it.
void ChatFrame::_removeTranslateCanvas(D_Control* item) {
    // Must run while the row still exists: the waiting list holds bare pointers that the answer
    // handlers follow, and the label that keys the saved text is looked up through the row.
    m_waitingTranslation.remove(item);
    if (const auto* content = Controls(item).FindOptional<D_Label>("LabelContent")) m_untranslated.erase(content);
}
