package com.tendcloud.tenddata;

import org.orrery.probe.SdkProbe;

// Stand-in for the SDK's missions.
public class TDGAMission {
    public static void onCompleted(String missionId) {
        SdkProbe.record("onCompleted(" + missionId + ")");
    }
}
