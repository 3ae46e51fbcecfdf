// The follow camera eases towards the followed object plus its offset and keeps looking at it.
#include "camera/camera_follow_script.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "camera_test_world.h"

namespace {

class CameraFollowTest : public CameraWorldTest {
protected:
    CameraFollowTest() {
        followed = &world.CreateObject("Player");
        followed->transform().SetPosition({10.0f, 0.0f, 0.0f});
        follow = &BuildComponent<CameraFollowScript>("Camera", [&](CameraFollowScript& f) {
            f.playerTrans = &followed->transform();
            f.offset = {0.0f, 5.0f, -10.0f};
        });
    }
    engine::vec3 Eye() const { return follow->transform().position(); }
    engine::GameObject* followed = nullptr;
    CameraFollowScript* follow = nullptr;
};

TEST_F(CameraFollowTest, EachFrameGoesThreeTimesTheFrameTimeOfTheWayAndLooksAtTheObject) {
    Frames(1);
    const float share = CameraFollowScript::FollowRate * world.clock().deltaTime();
    const engine::vec3 target{10.0f, 5.0f, -10.0f};
    EXPECT_NEAR(glm::distance(Eye(), target * share), 0.0f, 1e-4f);
    EXPECT_EQ(follow->targetPos, target);
    const engine::vec3 towards = glm::normalize(followed->transform().position() - Eye());
    EXPECT_NEAR(glm::dot(follow->transform().forward(), towards), 1.0f, 1e-4f);
}

TEST_F(CameraFollowTest, ItSettlesBehindAStillObjectAndTakesANewOffset) {
    Seconds(5.0);
    EXPECT_NEAR(glm::distance(Eye(), engine::vec3(10.0f, 5.0f, -10.0f)), 0.0f, 1e-3f);
    follow->SetOffsetY(2.0f);
    follow->SetOffsetZ(-4.0f);
    follow->SetAngleX(30.0f);
    Seconds(5.0);
    EXPECT_NEAR(glm::distance(Eye(), engine::vec3(10.0f, 2.0f, -4.0f)), 0.0f, 1e-3f);
    EXPECT_EQ(follow->angles.x, 30.0f);
    // Without an object to follow it stays where it is.
    follow->playerTrans = nullptr;
    const engine::vec3 before = Eye();
    Frames(10);
    EXPECT_EQ(Eye(), before);
}

}  // namespace
