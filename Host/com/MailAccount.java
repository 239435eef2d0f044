package com;

import java.io.IOException;
import java.net.InetAddress;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.PosixFilePermissions;
import java.security.SecureRandom;
import java.util.Base64;
import java.util.Properties;

/**
 * The desktop's mail account, which a guest city can be bound to: the address given as "--mail", else the user's own
 * at this machine. No provider vouches for it here, so its token is a random key made once and kept in the data
 * folder; the same folder brings back the same city, and nobody can claim the address without it.
 */
final class MailAccount {
    private static final String KEYS = "mail-keys.properties";
    private static final int KEY_BYTES = 32;

    private MailAccount() {}

    static String address() {
        String chosen = DesktopHost.option("mail");
        if (chosen != null) return chosen.trim();
        String user = System.getProperty("user.name", "player").replaceAll("[^A-Za-z0-9._-]", "");
        String machine;
        try {
            machine = InetAddress.getLocalHost().getHostName();
        } catch (IOException error) {
            machine = "localhost";
        }
        return (user.isEmpty() ? "player" : user) + "@" + machine.replaceAll("[^A-Za-z0-9.-]", "");
    }

    /** The key that stands for the address, made and kept on first use; null when it cannot be kept. */
    static synchronized String token(String mail) {
        if (mail == null || mail.isEmpty() || !mail.equals(address())) return null;
        Path file = Path.of(DesktopHost.option("data"), KEYS);
        Properties keys = new Properties();
        try {
            if (Files.exists(file)) {
                try (var in = Files.newInputStream(file)) {
                    keys.load(in);
                }
            }
            String key = keys.getProperty(mail);
            if (key == null) {
                byte[] random = new byte[KEY_BYTES];
                new SecureRandom().nextBytes(random);
                key = Base64.getUrlEncoder().withoutPadding().encodeToString(random);
                keys.setProperty(mail, key);
                Files.createDirectories(file.getParent());
                // A key lets its holder into the city, so only the user may read it.
                if (!Files.exists(file) && file.getFileSystem().supportedFileAttributeViews().contains("posix"))
                    Files.createFile(file, PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rw-------")));
                try (var out = Files.newOutputStream(file)) {
                    keys.store(out, "Keys of the mail accounts bound on this computer");
                }
            }
            return key;
        } catch (IOException error) {
            System.err.println("The mail account's key cannot be kept: " + error.getMessage());
            return null;
        }
    }
}
