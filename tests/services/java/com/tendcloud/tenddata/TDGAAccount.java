package com.tendcloud.tenddata;

import org.orrery.probe.SdkProbe;

// Stand-in for the SDK's account.
public class TDGAAccount {
    public enum AccountType { ANONYMOUS, REGISTERED }

    private final String id;

    private TDGAAccount(String id) {
        this.id = id;
    }

    public static TDGAAccount setAccount(String id) {
        SdkProbe.record("setAccount(" + id + ")");
        return new TDGAAccount(id);
    }

    public void setAccountType(AccountType type) {
        SdkProbe.record("setAccountType(" + id + "," + type + ")");
    }
}
