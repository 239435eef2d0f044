/*
 * Turns bus notifications and direct calls into analytics events for the host. Each hook formats
 * its own parameter text and asks _IsPermit, which depends on the current g_GameID, before
 * anything is sent. The hooks are members of one lazily created manager, so their constructors
 * register the listeners when it is first fetched.
 */
#include "App/ChannelEventMgr.h"

#include <memory>

#include "App/CmdMgr.h"
#include "App/Format.h"
#include "App/Globals.h"
#include "App/Platform/HostMethods.h"
#include "Model/Player.h"

namespace {

constexpr int kAllEvents = 0x3FFF;
constexpr size_t kMaxAttributionText = 255;

ChannelEventMgr* g_pChannelEventMgr = nullptr;

// Types count from 1, so Purchase (4) gives 1 << 3 = 8 and Registration (13) gives 4096, both
// within kAllEvents.
E_Event_FunctionID BitOf(EVENTTYPE_TAG type) {
    return 1 << (static_cast<int>(type) - 1);
}

}  // namespace

bool EventHook::_IsPermit(EVENTTYPE_TAG type) {
    const auto mask = m_masks.find(g_GameID);
    // An edition without an entry yields false here, which the overrides in the other two hooks
    // invert to true.
    return mask != m_masks.end() && (mask->second & BitOf(type)) != 0;
}

FBEventHook::FBEventHook() {
    // The edition list is read once, at construction, while g_GameID is looked up at each event.
    for (const int edition : Settings().editionsReportingSocialEvents) m_masks[edition] = kAllEvents;
    NC::AddListener<std::string>(NC::Cmd::GuideProgress, [this](const std::string& text) {
        HookEvent(EVENTTYPE_TAG::TutorialProgress, 0, text);
    });
    NC::AddListener(NC::Cmd::PurchaseCompleted, this, &FBEventHook::Purchased);
    NC::AddListener<float, std::string>(NC::Cmd::GemsSpent, [this](float amount, const std::string& text) {
        HookEvent(EVENTTYPE_TAG::GemsSpent, amount, text);
    });
    NC::AddListener<std::string>(NC::Cmd::AccountRegistered,
                                 [this](const std::string& text) { HookEvent(EVENTTYPE_TAG::Registration, 0, text); });
}

void FBEventHook::HookEvent(EVENTTYPE_TAG type, float value, const std::string& parameters) {
    if (_IsPermit(type)) android_TrackingFBEvent(static_cast<int>(type), value, parameters);
}

void FBEventHook::Purchased(float price, int count) {
    HookEvent(EVENTTYPE_TAG::Purchase, price, Format("fb_num_items:%d&fb_currency:USD", count));
}

void AFEventHook::HookEvent(EVENTTYPE_TAG type, const std::string& parameters) {
    if (!_IsPermit(type)) return;
    // The user id goes in front, so the cut to kMaxAttributionText takes characters from the end
    // of the parameters.
    const std::string text = Format("userid:%lld&%s", GetMainPlayer()->GetUserId(), parameters);
    android_TrackingAFEvent(type == EVENTTYPE_TAG::Purchase ? "af_purchase" : "af_rud_unknowname",
                            text.substr(0, kMaxAttributionText));
}

void AFEventHook::Purchased(float price, int count) {
    // A price of 4.99 and a count of 2 give "af_revenue:4.99&af_quantify:2&af_currency:USD".
    HookEvent(EVENTTYPE_TAG::Purchase, Format("af_revenue:%0.2f&af_quantify:%d&af_currency:USD", price, count));
}

AdwordsEventHook::AdwordsEventHook() {
    NC::AddListener(NC::Cmd::PurchaseCompleted, this, &AdwordsEventHook::Purchased);
}

void AdwordsEventHook::HookEvent(EVENTTYPE_TAG type, const std::string& parameters) {
    if (_IsPermit(type))
        android_TrackingADEvent(type == EVENTTYPE_TAG::Purchase ? "ad_purchase" : "ad_rud_unknowname", parameters);
}

void AdwordsEventHook::Purchased(float price, int count) {
    HookEvent(EVENTTYPE_TAG::Purchase, Format("%0.2f", price));
}

ChannelEventMgr* ChannelEventMgr::getInstance() {
    if (!g_pChannelEventMgr) g_pChannelEventMgr = new ChannelEventMgr;
    return g_pChannelEventMgr;
}

void ChannelEventMgr::Release() {
    // The pointer is null before the destructor runs, and a second call deletes null, which does
    // nothing.
    delete std::exchange(g_pChannelEventMgr, nullptr);
}
