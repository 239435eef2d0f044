// The regional edition's question before it tells messenger friends of a gift, a like or an arena fight.
#pragma once

#include <string>
#include <vector>

#include "UIKit/FormBase.h"

enum class E_HalvexPromptType { GiveRaceNum = 1, Like = 2, ArenaGiveRaceNum = 3 };

// Hears how the player answered the prompt.
class IHalvexPrompt {
public:
    virtual ~IHalvexPrompt() = default;
    // The prompt has been sent.
    virtual void PromptCompleted() = 0;
};

class HalvexPromptFrame : public FormBase {
public:
    static HalvexPromptFrame* Instance();
    static HalvexPromptFrame* m_pThis;

    using FormBase::Show;

    // Callers name the friend first.
    void SetFriendName(const std::string& name) { m_friendName = name; }
    void Show(E_HalvexPromptType kind, const std::vector<long long>& userIds, IHalvexPrompt* listener);

private:
    std::string m_friendName;
};
