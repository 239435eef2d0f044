// What the controller needs of the services around it. These are weak: a real definition takes over.
#include <tinyxml.h>

#include "App/AssetsManagerEx.h"
#include "App/AuthManager.h"
#include "App/ChannelEventMgr.h"
#include "App/PlatformImpl.h"
#include "App/Tinyxml_loader.h"
#include "App/VersionManager.h"
#include "Data/Records/Web.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Net/NetCenter/Instance.h"
#include "Net/NetCenter/Login.h"
#include "Net/NetCenter/Request.h"
#include "Net/NetMessage.h"
#include "Scene/Nodes/ActionManager.h"

[[gnu::weak]] std::string AssetsManagerEx::getVersion() {
    return {};
}
[[gnu::weak]] void AssetsManagerEx::setVersion(std::string version) {}
[[gnu::weak]] void AuthManager::CheckBindToOvkByKey() {}
[[gnu::weak]] void AuthManager::HearbeatBindAccount(float dt) {}
[[gnu::weak]] AuthManager* AuthManager::Instance() {
    return {};
}
[[gnu::weak]] void AuthManager::RequestOVKIDByGuest(IdCallback onId) {}
[[gnu::weak]] void AuthManager::RequestOVKIDByIOS(IdCallback onId) {}
[[gnu::weak]] void AuthManager::RequestOVKIDByThird(IdCallback onId) {}
[[gnu::weak]] void AuthManager::SetAccessKey(std::string key, bool keepTime) {}
[[gnu::weak]] ChannelEventMgr* ChannelEventMgr::getInstance() {
    return {};
}
[[gnu::weak]] std::optional<std::string> GetDecodeText(const TiXmlElement* element) {
    return {};
}
[[gnu::weak]] const std::string& GetTextInfo(TextId id) {
    static const std::string none;
    return none;
}
[[gnu::weak]] void NetMessage::CheckWeakNet(int elapsedMs) {}
[[gnu::weak]] void NetMessage::CloseConnect() {}
[[gnu::weak]] bool NetMessage::GameSrvConnect(const std::string& host, int port) {
    return {};
}
[[gnu::weak]] void NetMessage::Init() {}
[[gnu::weak]] NetMessage* NetMessage::Instance() {
    return {};
}
[[gnu::weak]] bool NetMessage::LoginConnect(const std::string& host, int port) {
    return {};
}
[[gnu::weak]] void NetMessage::NetClientFree() {}
[[gnu::weak]] void NetMessage::NetMessageProcess(int rounds) {}
[[gnu::weak]] bool NetMessage::SendNetMessage(std::span<const uint8_t> message, bool sendNow, bool force) {
    return {};
}
[[gnu::weak]] void PlatformImpl::ApkExpansionFileExist(bool exists) {}
[[gnu::weak]] void PlatformImpl::ExitGame() {}
[[gnu::weak]] std::string PlatformImpl::GetAndroidId() {
    return {};
}
[[gnu::weak]] int PlatformImpl::GetCurrentMemory() {
    return {};
}
[[gnu::weak]] std::string PlatformImpl::GetHalvexChannelId() {
    return {};
}
[[gnu::weak]] std::string PlatformImpl::GetHalvexRegisterChannelId() {
    return {};
}
[[gnu::weak]] std::string PlatformImpl::GetImei() {
    return {};
}
[[gnu::weak]] std::string PlatformImpl::GetMacAddress() {
    return {};
}
[[gnu::weak]] void PlatformImpl::InitAF(int gameId) {}
[[gnu::weak]] bool PlatformImpl::IsAmazon() {
    return {};
}
[[gnu::weak]] bool PlatformImpl::IsDownApkExpansion() {
    return {};
}
[[gnu::weak]] bool PlatformImpl::IsInstallNarvi() {
    return {};
}
[[gnu::weak]] bool PlatformImpl::IsInstallZub() {
    return {};
}
[[gnu::weak]] bool PlatformImpl::IsInstalled(std::string_view package) {
    return {};
}
[[gnu::weak]] void PlatformImpl::Logout() {}
[[gnu::weak]] std::string PlatformImpl::MobileInfo() {
    return {};
}
[[gnu::weak]] int PlatformImpl::MobileKernelVersion() {
    return {};
}
[[gnu::weak]] std::string PlatformImpl::MobileVersion() {
    return {};
}
[[gnu::weak]] void PlatformImpl::RegGeTui(std::string_view userId) {}
[[gnu::weak]] void PlatformImpl::RegistSDKUid(int userId) {}
[[gnu::weak]] void PlatformImpl::RegisterGCM(std::string_view userId) {}
[[gnu::weak]] PlatformImpl* PlatformImpl::getInstance() {
    return {};
}
[[gnu::weak]] int PlatformImpl::getSysLanguage() {
    return {};
}
[[gnu::weak]] void PlatformImpl::setLanguage(int language) {}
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
[[gnu::weak]] bool StaticDB::InitData(int& step) {
    return {};
}
[[gnu::weak]] StaticDB* StaticDB::Instance() {
    return {};
}
[[gnu::weak]] bool StaticDB::LoadTextInfo() {
    return {};
}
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
[[gnu::weak]] std::string VersionManager::GetVersion() const {
    return {};
}
[[gnu::weak]] VersionManager* VersionManager::Instance() {
    return {};
}
[[gnu::weak]] bool VersionManager::UpdateFile() {
    return {};
}
[[gnu::weak]] E_LinkState g_GameSrvConnetState{};
[[gnu::weak]] uint8_t g_ReConnectNum{};
[[gnu::weak]] double g_ReConnectWaitTime{};
[[gnu::weak]] bool g_WeakNetSwitch{};
[[gnu::weak]] uint8_t g_btReConnectTime{};
[[gnu::weak]] NetMessage* g_pNetMessage{};
[[gnu::weak]] LoginTicket g_szCheckOutText{};
