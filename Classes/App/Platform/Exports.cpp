// What the Java host calls: the native methods of com.InvokeHelper. All of them belong to the frame loop's thread.
#include <algorithm>

#include "App/AppDelegate.h"
#include "App/AuthManager.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "App/Storage.h"
#include "App/TextUtil.h"
#include "Engine/Jni.h"
#include "Engine/JniRenderer.h"
#include "Model/Player.h"
#include "Net/NetCenter/Role.h"
#include "UI/City/LoginFrame.h"
#include "UI/Shop/SamsungTaskFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/MsgInfoFrame.h"

using engine::jni::newString;
using engine::jni::toString;

namespace {

constexpr TextId kPurchaseRefused{86100};

}  // namespace

// Not exported under its plain name: a host that wants it registers it.
JNIEXPORT void Java_com_InvokeHelper_LoginGame(JNIEnv* env, jclass, jstring account, jstring password, jstring,
                                               jstring flag) {
    GameLogic::Instance()->DirectLogin(toString(env, account), toString(env, password),
                                       ToInt(toString(env, flag)) == 1);
}

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    engine::jni::setJavaVM(vm);
    AppDelegate::Install();
    return JNI_VERSION_1_4;
}

// ---- Start-up and queries

JNIEXPORT void Java_com_InvokeHelper_DoInit(JNIEnv*, jclass) {
    engine::initFilesFromLaunchOptions();
    g_bFileUtilsInit = true;
}

JNIEXPORT void Java_com_InvokeHelper_PavskInited(JNIEnv*, jclass) {
    GameLogic::Instance()->Pavsk_Inited();
}

JNIEXPORT jint Java_com_InvokeHelper_GetState(JNIEnv*, jclass) {
    return static_cast<jint>(GameLogic::Instance()->GetState());
}

JNIEXPORT jstring Java_com_InvokeHelper_MainPlayerName(JNIEnv* env, jclass) {
    return newString(env, GetMainPlayer()->GetName());
}

JNIEXPORT jstring Java_com_InvokeHelper_GetOvkId(JNIEnv* env, jclass) {
    return newString(env, std::to_string(GetMainPlayer()->GetUserId()));
}

JNIEXPORT jstring Java_com_InvokeHelper_GetWritablePath(JNIEnv* env, jclass) {
    return newString(env, GetWritablePath());
}

JNIEXPORT jstring Java_com_InvokeHelper_GetGameSrvIP(JNIEnv* env, jclass) {
    return newString(env, g_strGameSrvIP);
}

JNIEXPORT jstring Java_com_InvokeHelper_GetGameSrvPort(JNIEnv* env, jclass) {
    return newString(env, std::to_string(g_nGameSrvPort));
}

// ---- Browser, store and partner tasks

JNIEXPORT void Java_com_InvokeHelper_WebColosed(JNIEnv*, jclass) {
    PlatformImpl::getInstance()->WebColosedNotice();
}

JNIEXPORT void Java_com_InvokeHelper_onVerifyPurchaseBack(JNIEnv*, jclass, jint ok, jint value) {
    // A store that refused says so: the player waits for gems otherwise.
    if (ok != 1) return Toast(kPurchaseRefused);
    Log("============== Java_com_InvokeHelper_onVerifyPurchaseBack:%d ==================", value);
    GameLogic::Instance()->OnVerifyPurchaseBack(value);
}

JNIEXPORT void Java_com_InvokeHelper_CompleteSamsungTaskCallback(JNIEnv*, jclass) {
    SamsungTaskFrame::Instance()->TaskCompleted();
}

// ---- Accounts

JNIEXPORT void Java_com_InvokeHelper_GMailToken(JNIEnv* env, jclass, jstring token) {
    AuthManager::Instance()->GMailToken_CallBack(toString(env, token));
}

JNIEXPORT void Java_com_InvokeHelper_GMailTokenImpower(JNIEnv*, jclass) {
    AuthManager::Instance()->GMailImpowerTip();
}

JNIEXPORT void Java_com_InvokeHelper_FacebookToken(JNIEnv* env, jclass, jstring name, jstring platformId,
                                                   jstring token) {
    AuthManager::Instance()->FacebookToken_CallBack(toString(env, name), toString(env, platformId),
                                                    toString(env, token));
}

JNIEXPORT void Java_com_InvokeHelper_ThirdLogin(JNIEnv* env, jclass, jstring url) {
    AuthManager::Instance()->ThirdLogin(toString(env, url));
}

JNIEXPORT void Java_com_InvokeHelper_BindAccount(JNIEnv* env, jclass, jstring url) {
    AuthManager::Instance()->BindAccount(toString(env, url));
}

JNIEXPORT void Java_com_InvokeHelper_SwitchAccount(JNIEnv* env, jclass, jstring url) {
    AuthManager::Instance()->SwitchAccount(toString(env, url));
}

JNIEXPORT jstring Java_com_InvokeHelper_AccountAccessKey(JNIEnv* env, jclass) {
    return newString(env, AuthManager::Instance()->GetAccessKey());
}

JNIEXPORT void Java_com_InvokeHelper_PageNotOpened(JNIEnv* env, jclass, jstring url) {
    PlatformImpl::getInstance()->PageNotOpened(toString(env, url));
}

JNIEXPORT void Java_com_InvokeHelper_AccountOpError(JNIEnv* env, jclass, jstring message) {
    AuthManager::Instance()->AccountOpError(toString(env, message));
}

JNIEXPORT void Java_com_InvokeHelper_ShowDiffAccountFrame(JNIEnv*, jclass, jint kind) {
    GameLogic::Instance()->ShowDiffAccountFrame(static_cast<uint8_t>(kind));
}

// ---- Voice

JNIEXPORT void Java_com_InvokeHelper_SendVoiceData(JNIEnv* env, jclass, jbyteArray data, jint length, jint duration) {
    if (!data) return;
    std::vector<uint8_t> voice(std::clamp(length, 0, env->GetArrayLength(data)));
    env->GetByteArrayRegion(data, 0, static_cast<jsize>(voice.size()), reinterpret_cast<jbyte*>(voice.data()));
    GetMainPlayer()->SendVoiceChat(voice, duration);
    Log("~~~~~java invoker C++ success!!!~~~~~");
}

JNIEXPORT void Java_com_InvokeHelper_PassVolume(JNIEnv*, jclass, jint level) {
    ChatFrame::Instance()->SetVoiceVolume(level);
}

JNIEXPORT void Java_com_InvokeHelper_PlayVoiceEndCallback(JNIEnv*, jclass) {
    ChatFrame::Instance()->PlayVoiceEndCallback();
}

// ---- Regional edition

JNIEXPORT void Java_com_InvokeHelper_LoginHalvex(JNIEnv* env, jclass, jstring openId, jstring token, jstring pf,
                                                 jstring pfKey, jstring payToken, jstring loginType) {
    PlatformImpl::getInstance()->Login_Halvex(toString(env, openId), toString(env, token), toString(env, pf),
                                              toString(env, pfKey), toString(env, payToken),
                                              ToInt(toString(env, loginType)));
}

JNIEXPORT void Java_com_InvokeHelper_RefreshCash(JNIEnv*, jclass) {
    RequestHalvexCash();
}

// The package is misspelt, so no host binds it; RefreshCash does its job.
JNIEXPORT void Java_con_InvokeHelper_RespHalvexCash(JNIEnv*, jclass) {
    RequestHalvexCash();
}

JNIEXPORT void Java_com_InvokeHelper_ShowLoginHalvexBtn(JNIEnv*, jclass, jint shown) {
    if (g_pLoginFrame) g_pLoginFrame->ShowHalvexBtn(shown != 0);
    g_bShowHalvexLoginBtn = shown != 0;
}

JNIEXPORT void Java_com_InvokeHelper_SetHalvexShareRet(JNIEnv*, jclass, jint shown, jint kind) {
    PlatformImpl::getInstance()->SetShareButton(shown != 0, static_cast<uint8_t>(kind));
}

JNIEXPORT jstring Java_com_InvokeHelper_GetHalvexZoneID(JNIEnv* env, jclass) {
    return newString(env, std::to_string(g_btHalvexZoneID));
}

}  // extern "C"
