package com;

import java.io.IOException;
import java.net.HttpURLConnection;
import java.net.Proxy;
import java.net.URL;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** Stands in for a platform store: the server that config.xml names as "DesktopStoreUrl" grants a purchase for free. */
final class LocalStore {
    private static final Pattern STORE_URL = Pattern.compile("DesktopStoreUrl=\"([^\"]+)\"");
    private static final int TIMEOUT_MS = 5000;

    private LocalStore() {}

    static void buy(String productId, String payload) {
        if (!productId.matches("\\d{1,9}")) return;
        String query = "?product=" + productId + "&payload=" + encode(payload)
            + "&access_key=" + encode(InvokeHelper.AccountAccessKey());
        Thread order = new Thread(() -> {
            int ok = isGranted(query) ? 1 : 0;
            DesktopHost.post(() -> InvokeHelper.onVerifyPurchaseBack(ok, Integer.parseInt(productId)));
        });
        order.setDaemon(true);
        order.start();
    }

    private static boolean isGranted(String query) {
        try {
            Matcher address = STORE_URL.matcher(Files.readString(configFile()));
            if (address.find()
                && new URL(address.group(1) + query).openConnection(Proxy.NO_PROXY)
                        instanceof HttpURLConnection store) {
                store.setConnectTimeout(TIMEOUT_MS);
                store.setReadTimeout(TIMEOUT_MS);
                return store.getResponseCode() == HttpURLConnection.HTTP_OK;
            }
            System.err.println("The configuration names no store.");
        } catch (IOException error) {
            System.err.println("The store cannot be reached.");
        }
        return false;
    }

    private static Path configFile() {
        String chosen = DesktopHost.option("config");
        return chosen != null ? Path.of(chosen) : Path.of(DesktopHost.option("resources"), "config.xml");
    }

    private static String encode(String value) { return URLEncoder.encode(value, StandardCharsets.UTF_8); }
}
