package com.quorapps.skiff.video;

import android.content.Context;
import org.orrery.probe.SdkProbe;

// Stand-in for the SDK's video object: records each call with its arguments and thread, and
// throws when the probe asks it to.
public class QuorVideo {
    private final int pid;
    private volatile QuorVideoListener listener;
    private volatile boolean playable;

    QuorVideo(int pid) {
        this.pid = pid;
    }

    public int pid() {
        return pid;
    }

    public QuorVideoListener listener() {
        return listener;
    }

    public void setPlayable(boolean playable) {
        this.playable = playable;
    }

    public void setListener(QuorVideoListener listener) {
        SdkProbe.record("setListener(" + (listener == null ? "null" : listener.getClass().getName()) + ")");
        this.listener = listener;
        SdkProbe.heard(listener);
    }

    public void load() {
        SdkProbe.record("load()");
        SdkProbe.throwIfAsked("load");
    }

    public void playSkiff(Context context) {
        SdkProbe.record("playSkiff(" + context + ")");
        SdkProbe.throwIfAsked("playSkiff");
    }

    public boolean isSkiffPlayable() {
        SdkProbe.record("isSkiffPlayable()");
        SdkProbe.throwIfAsked("isSkiffPlayable");
        return playable;
    }
}
