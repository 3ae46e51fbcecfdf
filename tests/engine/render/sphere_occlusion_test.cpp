/*
 * Checks the test for whether a sphere wholly hides a point with some extent around it, as seen
 * from an eye. The cases run one call each, with the sphere's centre fixed at the origin. Two are
 * hidden; the others each break one condition.
 */
#include "engine/render/sphere_occlusion.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct OcclusionCase {
    const char* name;
    vec3 eye;
    float radius;
    vec3 point;
    // Extent around the point: at z = 0.05 a reach of 0.1 goes back to -0.05, on the eye's side of
    // the centre, so it counts as visible.
    float reach;
    bool hidden;
};

class SphereOcclusionTest : public ::testing::TestWithParam<OcclusionCase> {};

// A unit sphere at the origin seen from ten units away (eye at z = -10 unless told).
TEST_P(SphereOcclusionTest, OnlyWhatTheSphereWhollyCoversIsHidden) {
    const OcclusionCase& test = GetParam();
    EXPECT_EQ(HiddenBehindSphere(test.eye, vec3(0.0f), test.radius, test.point, test.reach), test.hidden);
}

constexpr vec3 kEye{0, 0, -10};

// In the too-large case the point lies 12 from the eye, where the sphere's shadow cone is about
// 1.2 wide in radius, less than the reach of 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SphereOcclusionTest,
    ::testing::Values(OcclusionCase{"RightBehind", kEye, 1, {0, 0, 0.5f}, 0.1f, true},
                      OcclusionCase{"BehindButOffCentre", kEye, 1, {0.5f, 0.3f, 0.8f}, 0.1f, true},
                      OcclusionCase{"InFront", kEye, 1, {0, 0, -1.5f}, 0.1f, false},
                      OcclusionCase{"BehindPastTheLimb", kEye, 1, {0, 1.2f, 0.5f}, 0.1f, false},
                      OcclusionCase{"BehindButTooLargeToBeCovered", kEye, 1, {0, 0, 2}, 2, false},
                      OcclusionCase{"ReachingPastTheCentrePlane", kEye, 1, {0, 0, 0.05f}, 0.1f, false},
                      OcclusionCase{"EyeInsideTheSphere", {0, 0, 0.5f}, 1, {0, 0, 3}, 0.1f, false},
                      OcclusionCase{"NoSphere", kEye, 0, {0, 0, 0.5f}, 0.1f, false}),
    [](const ::testing::TestParamInfo<OcclusionCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace engine
