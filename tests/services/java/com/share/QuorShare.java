package com.share;

import android.app.Activity;
import org.orrery.probe.SdkProbe;

// Stand-in for the share sheet.
public class QuorShare {
    public static void shareScreenShot(Activity activity, String path) {
        SdkProbe.record("shareScreenShot(" + activity + "," + path + ")");
    }
}
