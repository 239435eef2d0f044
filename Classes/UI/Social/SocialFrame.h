// The regional edition's messenger friends.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

class SocialFrame : public FormBase {
public:
    static SocialFrame* Instance();
    static SocialFrame* m_pThis;

    void AppendItemHalvexFriend(const MSG_RESP_FRIENDRANK& msg);
    void DoExpand(bool expand);
    void SetRefuseGiftFlag();
    bool IsExpanded() const;
};
