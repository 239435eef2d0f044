// The chat panel that slides in from the side of the city.
#pragma once

#include "UIKit/BaseFrame.h"

class ChatFrame : public BaseFrame {
public:
    static ChatFrame* Instance();
    static ChatFrame* m_pThis;

    void updateWorldChat();
    void SetVoiceVolume(int level);
    void PlayVoiceEndCallback();
    void Clear();
    void deleteFriend();
    void ClearSocialLabelText();
    bool IsExpanded() const;
    void DoExpand(bool expand, int channel);
    void SendWorldMsg();
};
