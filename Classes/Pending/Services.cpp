// What the controller needs of the services around it. These are weak: a real definition takes over.
#include <tinyxml.h>

#include "App/Tinyxml_loader.h"
#include "Data/Records/Web.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Net/NetCenter/Instance.h"
#include "Net/NetCenter/Login.h"
#include "Net/NetCenter/Request.h"
#include "Net/NetCenter/Role.h"
#include "Net/NetMessage.h"
#include "Scene/Nodes/ActionManager.h"

// This is an optional without a value, not one holding an empty string, so a caller can tell that
// no text was decoded.
[[gnu::weak]] std::optional<std::string> GetDecodeText(const TiXmlElement* element) {
    return {};
}
// The result is a reference, so the string has to be static; a local one would be gone before the
// caller reads it.
[[gnu::weak]] const std::string& GetTextInfo(TextId id) {
    static const std::string none;
    return none;
}
[[gnu::weak]] void NetMessage::CheckWeakNet(int elapsedMs) {}
[[gnu::weak]] void NetMessage::CloseConnect() {}
// The braces give false for a bool result, so a connect answered here counts as failed.
[[gnu::weak]] bool NetMessage::GameSrvConnect(const std::string& host, int port) {
    return {};
}
[[gnu::weak]] void NetMessage::Init() {}
// For a pointer result the braces give null, not a default object.
[[gnu::weak]] NetMessage* NetMessage::Instance() {
    return {};
}
[[gnu::weak]] bool NetMessage::LoginConnect(const std::string& host, int port) {
    return {};
}
[[gnu::weak]] void NetMessage::NetClientFree() {}
[[gnu::weak]] void NetMessage::NetMessageProcess(int rounds) {}
// False whatever sendNow and force ask for; the message is not read.
[[gnu::weak]] bool NetMessage::SendNetMessage(std::span<const uint8_t> message, bool sendNow, bool force) {
    return {};
}
[[gnu::weak]] void RequestActive() {}
[[gnu::weak]] void RequestHeroBattleInfo() {}
[[gnu::weak]] void RespConnectClose(const MSG_RESP_CONNECTCLOSE* closed) {}
[[gnu::weak]] SAME_NAME::ActionManager* SAME_NAME::ActionManager::GetInstance() {
    return {};
}
[[gnu::weak]] void SAME_NAME::ActionManager::ReloadConfig() {}
[[gnu::weak]] void SendStamped(std::span<const uint8_t> message, Delivery delivery) {}
[[gnu::weak]] void StartReconnectCountDown(uint8_t seconds) {}
[[gnu::weak]] void StaticDB::AddActivityInfo(const T_ActivityInfo& activity) {}
[[gnu::weak]] void StaticDB::AddActivityInfoEx(const T_ActivityInfoEx& activity) {}
[[gnu::weak]] void StaticDB::AddCashShopInfo(const T_CashShopInfo& product) {}
[[gnu::weak]] void StaticDB::AddGiftBagInfo(const T_GiftBagInfo& offer) {}
[[gnu::weak]] void StaticDB::ClearActivityInfo() {}
[[gnu::weak]] void StaticDB::ClearActivityInfoEx() {}
[[gnu::weak]] void StaticDB::ClearCashShopInfo() {}
[[gnu::weak]] void StaticDB::ClearGiftBagData() {}
// An empty pointer stands for no offer under this id. The unique_ptr type means that a found offer
// would belong to the caller.
[[gnu::weak]] std::unique_ptr<T_GiftBagInfo> StaticDB::GetGiftBagInfoById(int id) {
    return {};
}
[[gnu::weak]] const T_LangInfo* StaticDB::GetLangInfo(uint8_t id) const {
    return {};
}
[[gnu::weak]] int StaticDB::GetTableCount() const {
    return {};
}
[[gnu::weak]] void StaticDB::Init() {}
// Returns false and leaves step where it was, so a caller that watches step sees no progress.
[[gnu::weak]] bool StaticDB::InitData(int& step) {
    return {};
}
[[gnu::weak]] StaticDB* StaticDB::Instance() {
    return {};
}
[[gnu::weak]] bool StaticDB::LoadTextInfo() {
    return {};
}
// Refuses each document, in keeping with the loaders below, which return a default XmlDocumentPtr.
[[gnu::weak]] bool Tinyxml_loader::IsUsable(const XmlDocumentPtr& document) {
    return {};
}
[[gnu::weak]] XmlDocumentPtr Tinyxml_loader::LoadTiXmlCodument(const std::string& path, bool notify) {
    return {};
}
[[gnu::weak]] XmlDocumentPtr Tinyxml_loader::LoadTiXmlCodumentOnData(const char* text) {
    return {};
}
[[gnu::weak]] void Tinyxml_loader::resetDataLoadedFlag() {}
// Weak variables give way to a strong definition at link time just as the functions do. The linker
// matches them by name, so the types here have to stay the same as in the strong definitions.
[[gnu::weak]] E_LinkState g_GameSrvConnetState{};
[[gnu::weak]] uint8_t g_ReConnectNum{};
[[gnu::weak]] double g_ReConnectWaitTime{};
[[gnu::weak]] bool g_WeakNetSwitch{};
[[gnu::weak]] uint8_t g_btReConnectTime{};
[[gnu::weak]] NetMessage* g_pNetMessage{};
[[gnu::weak]] LoginTicket g_szCheckOutText{};
[[gnu::weak]] void RequestHalvexCash() {}
