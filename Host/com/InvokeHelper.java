package com;

/** The one class through which the game and its host call each other. */
public final class InvokeHelper {
    private InvokeHelper() {}

    static native void DoInit();

    static native void PavskInited();
}
