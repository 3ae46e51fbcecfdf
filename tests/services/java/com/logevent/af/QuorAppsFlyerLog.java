package com.logevent.af;

import org.orrery.probe.SdkProbe;

// Stand-in for the maker's AppsFlyer event bridge.
public class QuorAppsFlyerLog {
    public static void customEvent(String key) { SdkProbe.record("customEvent(" + key + ")"); }
}
