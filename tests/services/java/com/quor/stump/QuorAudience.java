package com.quor.stump;

import android.app.Activity;
import org.orrery.probe.SdkProbe;

// Stand-in for the reward wall.
public class QuorAudience {
    public static void showRewardDialog(Activity activity) { SdkProbe.record("showRewardDialog(" + activity + ")"); }
    public static void showRewardActivity(Activity activity) { SdkProbe.record("showRewardActivity(" + activity + ")"); }
}
