package com;

/** The engine's side of the host: its window and its frames. Every call belongs to one thread. */
final class Renderer {
    private Renderer() {}

    /** Hands a command-line option to the engine, before {@link #start}. */
    static native void setOption(String name, String value);

    /** Opens the window and launches the game. Returns null, or a sentence on why it cannot. */
    static native String start(int width, int height);

    /** Runs one frame. Returns false once the game has ended. */
    static native boolean frame();

    /** Sleeps until the next frame is due. */
    static native void waitForNextFrame();

    static native void setClipboard(String text);

    static native void stop();
}
