package com.grade;

import android.app.Activity;
import org.orrery.probe.SdkProbe;

// Stand-in for the rating SDK.
public class Grade {
    public static void setFirstShowTime(int hours) { SdkProbe.record("setFirstShowTime(" + hours + ")"); }
    public static void showRatingDialogUntilPermit(Activity activity) {
        SdkProbe.throwIfAsked("showRatingDialogUntilPermit");
        SdkProbe.record("showRatingDialogUntilPermit(" + activity + ")");
    }
}
