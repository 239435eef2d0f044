// The hooks that pass game events from the command bus to the host's analytics services, and their owner.
#pragma once

#include <map>
#include <string>

enum class EVENTTYPE_TAG { TutorialProgress = 3, Purchase = 4, GemsSpent = 5, Registration = 13 };

// One bit for each event type.
using E_Event_FunctionID = int;

class EventHook {
public:
    virtual ~EventHook() = default;

protected:
    // Here the edition's mask lists the events to report.
    virtual bool _IsPermit(EVENTTYPE_TAG type);

    std::map<int, int> m_masks;  // by edition id
};

class FBEventHook : public EventHook {
public:
    FBEventHook();
    void HookEvent(EVENTTYPE_TAG type, float value, const std::string& parameters);
    void Purchased(float price, int count);
};

class AFEventHook : public EventHook {
public:
    void HookEvent(EVENTTYPE_TAG type, const std::string& parameters);
    void Purchased(float price, int count);

protected:
    bool _IsPermit(EVENTTYPE_TAG type) override { return !EventHook::_IsPermit(type); }
};

class AdwordsEventHook : public EventHook {
public:
    AdwordsEventHook();
    void HookEvent(EVENTTYPE_TAG type, const std::string& parameters);
    void Purchased(float price, int count);

protected:
    bool _IsPermit(EVENTTYPE_TAG type) override { return !EventHook::_IsPermit(type); }
};

class ChannelEventMgr {
public:
    // The hooks listen from the first call on.
    static ChannelEventMgr* getInstance();
    // Only for the end of the run: the bus keeps the hooks' listeners.
    static void Release();

private:
    FBEventHook m_social;
    AFEventHook m_attribution;
    AdwordsEventHook m_adsConversion;
};
