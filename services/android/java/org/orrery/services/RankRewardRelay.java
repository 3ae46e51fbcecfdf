package org.orrery.services;

import com.ladderkit.game.rank.RewardCallback;

// The game's listener on the ranking page: each reward goes to the native side, which passes
// it on from the game's main thread.
final class RankRewardRelay implements RewardCallback {
    @Override
    public void receiveReward(int type) {
        reward(type);
    }

    private static native void reward(int type);
}
