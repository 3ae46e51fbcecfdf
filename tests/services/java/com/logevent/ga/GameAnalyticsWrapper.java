package com.logevent.ga;

import android.app.Activity;
import org.orrery.probe.SdkProbe;

// Stand-in for the maker's GameAnalytics wrapper.
public class GameAnalyticsWrapper {
    public static void init(Activity activity) { SdkProbe.record("init(" + activity + ")"); }
    public static void highestScore(float score) { SdkProbe.record("highestScore(" + score + ")"); }
    public static void highestLevel(int level) { SdkProbe.record("highestLevel(" + level + ")"); }
    public static void levelStart(int level) { SdkProbe.record("levelStart(" + level + ")"); }
    public static void levelFail(int level, float score) { SdkProbe.record("levelFail(" + level + "," + score + ")"); }
    public static void levelComplete(int level, float score) {
        SdkProbe.record("levelComplete(" + level + "," + score + ")");
    }
}
