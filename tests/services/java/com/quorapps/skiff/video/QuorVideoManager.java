package com.quorapps.skiff.video;

import android.content.Context;
import org.orrery.probe.SdkProbe;

// Stand-in for the SDK's entry point.
public class QuorVideoManager {
    public static QuorVideo getVideo(Context context, int pid) {
        SdkProbe.record("getVideo(" + context + "," + pid + ")");
        QuorVideo video = new QuorVideo(pid);
        SdkProbe.made(video);
        return video;
    }
}
