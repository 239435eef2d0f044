package com;

import java.nio.file.Path;
import java.util.HashMap;
import java.util.Map;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** Loads the game's library, opens its window and runs its frames. */
public final class DesktopHost {
    private static final String USAGE =
            "Usage: emberhold --data DIR [--size WxH] [--config FILE] [--microphone SOUNDFILE] [--speaker WAVFILE] [--mail ADDRESS]"
            + " [--language CODE]";
    private static final Pattern SIZE = Pattern.compile("([1-9]\\d{2,3})x([1-9]\\d{2,3})");

    private static final Map<String, String> options = new HashMap<>(Map.of("size", "1280x720", "title", "Emberhold"));
    private static final Queue<Runnable> tasks = new ConcurrentLinkedQueue<>();
    private static boolean exiting;

    private DesktopHost() {}

    public static void main(String[] arguments) {
        readOptions(arguments);
        Matcher size = SIZE.matcher(option("size"));
        if (!size.matches() || option("data") == null) fail(USAGE);

        System.loadLibrary("emberhold");
        options.forEach(Renderer::setOption);
        InvokeHelper.DoInit();
        String failure = Renderer.start(Integer.parseInt(size.group(1)), Integer.parseInt(size.group(2)));
        if (failure != null) fail(failure);
        InvokeHelper.PavskInited();

        runFrames();
        Renderer.stop();
        System.exit(0);
    }

    /** The value given as "--name value", or null. */
    static String option(String name) { return options.get(name); }

    /** Runs the task before the next frame, on the one thread that may call into the game. */
    static void post(Runnable task) { tasks.add(task); }

    /** Ends the program after this frame. */
    static void exit() { exiting = true; }

    private static void readOptions(String[] arguments) {
        for (int i = 0; i < arguments.length; i += 2) {
            if (!arguments[i].startsWith("--") || i + 1 == arguments.length) fail(USAGE);
            options.put(arguments[i].substring(2), arguments[i + 1]);
        }
        // The game opens files from its own folders, so a file named on the command line is found from where the user stands.
        for (String file : new String[] {"config", "microphone", "speaker"})
            options.computeIfPresent(file, (name, path) -> Path.of(path).toAbsolutePath().toString());
    }

    private static void runFrames() {
        while (!exiting && Renderer.frame()) {
            Renderer.waitForNextFrame();
            for (Runnable task; (task = tasks.poll()) != null;) task.run();
        }
    }

    private static void fail(String sentence) {
        System.err.println(sentence);
        System.exit(1);
    }
}
