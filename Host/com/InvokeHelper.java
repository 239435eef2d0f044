package com;

/**
 * The one class through which the game and its host call each other. The game looks the methods up by name and
 * signature, so both are fixed. A desktop answers what it can and says "none" for the services that it lacks.
 */
public final class InvokeHelper {
    private static final String NO_PROVIDER = "This computer has no such account provider.";

    private InvokeHelper() {}

    // ---- Into the game; only on the frame loop's thread (see DesktopHost.post)

    static native void DoInit();
    static native void PavskInited();
    static native int GetState();
    static native String MainPlayerName();
    static native String GetOvkId();
    static native String GetWritablePath();
    static native String GetGameSrvIP();
    static native String GetGameSrvPort();
    static native void WebColosed();
    /** The desktop could not open this page, for the game to tell the player. */
    static native void PageNotOpened(String url);
    static native void onVerifyPurchaseBack(int ok, int productId);
    static native void CompleteSamsungTaskCallback();
    static native void GMailToken(String token);
    static native void GMailTokenImpower();
    static native void FacebookToken(String name, String platformId, String token);
    static native void ThirdLogin(String url);
    static native void BindAccount(String url);
    static native void SwitchAccount(String url);
    static native String AccountAccessKey();
    static native void AccountOpError(String message);
    static native void ShowDiffAccountFrame(int kind);
    static native void SendVoiceData(byte[] data, int length, int duration);
    static native void PassVolume(int level);
    static native void PlayVoiceEndCallback();
    static native void LoginHalvex(String openId, String token, String pf, String pfKey, String payToken, String type);
    static native void RefreshCash();
    static native void ShowLoginHalvexBtn(int shown);
    static native void SetHalvexShareRet(int shown, int kind);
    static native String GetHalvexZoneID();

    // ---- Device and application

    public static String getMacAddressEx() { return Desktop.deviceKey(); }
    public static String getDeviceID() { return Desktop.deviceKey(); }
    public static String getGuest() { return Desktop.deviceKey(); }
    public static String MobileInfo() { return System.getProperty("os.name") + " " + System.getProperty("os.arch"); }
    public static String getMobileVersion() { return System.getProperty("os.version"); }
    public static int MobileKernelVersion() { return Desktop.kernelMajorVersion(); }
    public static int getCurrentMemory() { return Desktop.memoryKilobytes(); }
    public static String getLanguage() { return Desktop.language(); }
    public static void CopyToClipboard(String text) { Renderer.setClipboard(text); }
    public static String GetGameVersion() { return "1.4.0"; }
    public static String getAppPackageName() { return "emberhold"; }
    public static void ExitGame() { DesktopHost.exit(); }

    // ---- Browser and store

    public static void browserToJump(String url) { Desktop.browse(url); }
    public static void browserToGoogleMarket(String url) { Desktop.browse(url); }

    /** The page opens in the desktop's own browser, so the game need not wait for it to close. */
    public static void openBrowserSkip(String url) {
        Desktop.browse(url);
        DesktopHost.post(InvokeHelper::WebColosed);
    }

    public static void buyItem(String productId, String payload) { LocalStore.buy(productId, payload); }
    public static void buyItem(String productId, String payload, int price) { LocalStore.buy(productId, payload); }

    // ---- Voice clips, through the JDK's sound API (see Voice)

    public static void StartRecordVoice() { Voice.startRecording(); }
    /** A non-zero `cancel` throws the clip away. */
    public static void EndRecordVoice(int cancel) { Voice.endRecording(cancel != 0); }
    public static void PlayVoice(byte[] voice, int length) { Voice.play(voice, length); }

    // ---- The desktop's mail account (see MailAccount)

    public static String getGmail() { return MailAccount.address(); }

    public static void getToken(String mail) {
        String token = MailAccount.token(mail);
        if (token == null) refuseAccountRequest();
        else DesktopHost.post(() -> GMailToken(token));
    }

    // ---- Requests that the game waits on are refused at once

    public static void getFacebookToken(int renew) { refuseAccountRequest(); }
    public static void bindingAccount() { refuseAccountRequest(); }
    public static void cutoverAccount() { refuseAccountRequest(); }

    private static void refuseAccountRequest() { DesktopHost.post(() -> AccountOpError(NO_PROVIDER)); }

    // ---- A desktop has none of these: phone identity, expansion files, push, accounts, offers

    public static String getMacAddress() { return ""; }
    public static String getMobileImei() { return ""; }
    public static String getKey() { return ""; }
    public static String GetAndroidId() { return ""; }
    public static String getLumoId() { return ""; }
    public static String GetAppID() { return ""; }
    public static boolean AppIsInstalled(String packageName) { return false; }
    public static boolean IsAmazon() { return false; }
    public static void IsExpansionFilesExisted(int exists) {}
    public static boolean IsDownApkExpansion() { return false; }
    public static void onGameStatusChange(int state) {}
    public static void setLanguage(int language) {}
    public static void TranslateString(String text, String target, int tag) {}
    public static boolean showBBS() { return false; }
    public static void buyItemThird(String order) {}
    public static void RegisterGCM(String userId, int gameId) {}
    public static boolean IsRegisterGCM() { return false; }
    public static void UnRegisterGCM() {}
    public static void regGeTui(String userId) {}
    public static boolean thirdLogin() { return false; }
    public static int isDiffAccount() { return 0; }
    public static void onInviteClicked(String title, String text) {}
    public static void registerSDKUid(int userId) {}
    public static void tapjoyLink(String userId) {}
    public static void TapjoyOfferVideo(String userId) {}
    public static void TapcashOffer(String userId) {}
    public static void InvokerSamsungTask() {}

    // ---- Analytics go nowhere

    public static void SubmitAdxChannelInfo(int channel, int value) {}
    public static void InitAF(int gameId) {}
    public static void trackingFBEvent(int type, float value, String parameters) {}
    public static void trackingAFEvent(String name, String parameters) {}
    public static void trackingADEvent(String name, String parameters) {}

    // ---- Nor has it the regional edition's messengers

    public static void NarvoLogin() {}
    public static void ZubLogin() {}
    public static void Cancellation() {}
    public static void ZubShare(String title, String text, String link) {}
    public static void ZubShareWithPhoto(String picturePath) {}
    public static void NarviShare(String title, String text, String link) {}
    public static void NarviShareWithPhoto(String picturePath) {}
    public static boolean isInstallKiv() { return false; }
    public static boolean isInstallZub() { return false; }
    public static void ToZubLogin() {}
    public static void ToKivLogin() {}
    public static String GetChannelId() { return ""; }
    public static String GetRegisterChannelId() { return ""; }
}
