package com;

import com.sun.management.OperatingSystemMXBean;
import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.lang.management.ManagementFactory;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.Locale;
import java.util.UUID;

/** What the desktop itself can tell or do. */
final class Desktop {
    private Desktop() {}

    /** Made once for a data folder. It opens the guest account, so only its owner may read it. Empty on failure. */
    static String deviceKey() {
        Path file = Path.of(DesktopHost.option("data"), "device.key");
        try {
            if (Files.notExists(file)) {
                Files.createFile(
                    file, PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rw-------")));
            }
            if (Files.size(file) == 0) Files.writeString(file, UUID.randomUUID().toString());
            return Files.readString(file).strip();
        } catch (IOException error) {
            System.err.println("Cannot keep a device key in " + file);
            return "";
        }
    }

    /**
     * The language to play in, as its two or three letters: the one named by --language, else the user's first
     * preferred language (LANGUAGE, a list such as "ar:en"), else the one of the desktop's messages. The JDK takes its
     * locale from the C library, which falls back to English for any locale that is not installed, so the variables
     * that name the user's choice are read first, in the order that POSIX gives them. As gettext does, the list of
     * preferred languages is passed over where the locale is the plain C one.
     */
    static String language() {
        String chosen = DesktopHost.option("language");
        if (chosen != null) return chosen.toLowerCase(Locale.ROOT);
        String locale = localeLanguage();
        String preferred = System.getenv("LANGUAGE");
        if (!PLAIN.equals(locale) && preferred != null) {
            for (String entry : preferred.split(":")) {
                String code = languageOf(entry);
                if (code != null && !code.equals(PLAIN)) return code;
            }
        }
        return locale != null && !locale.equals(PLAIN) ? locale : Locale.getDefault().getLanguage();
    }

    private static final String PLAIN = "c";

    /** The language of the first locale variable that is set, PLAIN for the C locale, or null. */
    private static String localeLanguage() {
        for (String name : new String[] {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            String value = System.getenv(name);
            if (value == null || value.isEmpty()) continue;
            String code = languageOf(value);
            return code != null ? code : PLAIN;
        }
        return null;
    }

    /** "ar_EG.UTF-8@latin" speaks "ar"; "C" and "POSIX" speak PLAIN; anything else no language. */
    private static String languageOf(String locale) {
        String code = locale.replaceFirst("[_.@].*", "").toLowerCase(Locale.ROOT);
        if (code.equals("c") || code.equals("posix")) return PLAIN;
        return code.matches("[a-z]{2,3}") ? code : null;
    }

    static int kernelMajorVersion() {
        return Integer.parseInt("0" + System.getProperty("os.version").replaceFirst("\\D.*", ""));
    }

    static int memoryKilobytes() {
        long bytes = ManagementFactory.getPlatformMXBean(OperatingSystemMXBean.class).getTotalMemorySize();
        return (int) Math.min(bytes / 1024, Integer.MAX_VALUE);
    }

    /**
     * Web pages only: addresses come from servers, and the opener would just as well run a local file. A page that
     * cannot be opened, because the desktop has no opener or its opener fails, is told to the game, which says so.
     */
    static void browse(String url) {
        if (!url.startsWith("http://") && !url.startsWith("https://")) return;
        try {
            new ProcessBuilder("xdg-open", url)
                .redirectOutput(Redirect.DISCARD)
                .redirectError(Redirect.DISCARD)
                .start()
                .onExit()
                .thenAccept(opener -> {
                    if (opener.exitValue() != 0) notOpened(url, "xdg-open failed with " + opener.exitValue());
                });
        } catch (IOException error) {
            notOpened(url, "xdg-open is missing");
        }
    }

    /** The address is not logged: its query carries the player's keys. */
    private static void notOpened(String url, String why) {
        System.err.println("Cannot open a browser: " + why + ".");
        DesktopHost.post(() -> InvokeHelper.PageNotOpened(url));
    }
}
