package com.ladderkit.game.rank;

// Stand-in for the ranking SDK's reward listener.
public interface RewardCallback {
    void receiveReward(int type);
}
