// What the chat panel asks of the co-operative room screen that is shown: the team dungeon's or the team defence's.
#pragma once

#include <cstdint>

#include "UIKit/FormBase.h"

class ITeamChat : public FormBase {
public:
    using FormBase::FormBase;

    // The user holds one of the room's four member slots.
    virtual bool IsJion(int64_t userId) const = 0;
    // The logged-in player is the room's master.
    virtual bool IsRoomMaster() const = 0;
    // The friend-invite button is enabled: the player is the master, a slot is free and no start count-down runs.
    virtual bool InviteEnable() const = 0;

    // The room screen that is shown, or null when neither is.
    static ITeamChat* Shown();
};
