/*
 * Fills the settings tables of the four openings. Main starts from the struct's defaults, Variant3
 * and Variant1 start from Main's table, and Variant0 from Variant1's. A change to one table
 * therefore reaches those built on it, unless they set the same field again.
 */
#include "progression/bigbang_style.h"

#include "bodies/sun_cloud_template.h"

namespace {

constexpr const char* kBeforeBigBang = "Before Big Bang";

}  // namespace

BigbangStyle BigbangStyle::Main() {
    BigbangStyle style;
    style.cloudPath = kSunCloudPath;
    style.orbitCamera = true;
    style.reportsTutorial = true;
    style.titleTerm = "Tip_0";
    style.storyTerm = "Tip_1";
    style.typedText = "Tip_2";
    style.hintTerm = "Tip_3";
    style.counterFormat = "{0}<color=\"grey\">/100</color>";
    return style;
}

BigbangStyle BigbangStyle::Variant3() {
    BigbangStyle style = Main();
    style.orbitCamera = false;
    style.cameraToOriginSeconds = 8.0f;
    style.storyDelay = 1.0;
    style.counterFormat = "{0}/100";
    style.starToFarPoint = true;
    style.burst = false;
    return style;
}

BigbangStyle BigbangStyle::Variant1() {
    BigbangStyle style = Main();
    style.cloudPath = "Ring Nebula";
    style.orbitCamera = false;
    style.resetsFirstPlay = true;
    style.reportsTutorial = false;
    style.titleTerm.clear();
    style.storyDelay = 1.0;
    style.storyTerm.clear();
    style.typedText = kBeforeBigBang;
    // Must go with the plain text above: it keeps the typed line from being looked up as a
    // language term.
    style.typedIsTerm = false;
    style.counterFormat = "{0}";
    style.hintFadesIn = true;
    style.showsHand = false;
    style.stepSeconds = 1.0;
    style.starEachStep = false;
    style.orbitAtomEachStep = true;
    style.hintHiddenAbove = 0;
    style.starOnTap = false;
    style.ending = Ending::Vortex;
    style.burst = false;
    // Filled by position, so the values must follow the order of Vortex's fields. Vortex and
    // camera stand 50 apart in z.
    style.vortex = {3.0f, true, 1.5, 8.0f, 4.0, {0.0f, 0.0f, 50.0f}, {0.0f, 0.0f, 0.0f}, 1.0, {{1.2, "Solar System", 0.0f}}, 1.2};
    return style;
}

BigbangStyle BigbangStyle::Variant0() {
    BigbangStyle style = Variant1();
    style.cloudPath.clear();
    style.resetsFirstPlay = false;
    style.waitsForKey = true;
    style.storyDelay = 0.0;
    style.fadesTitleOut = false;
    style.lastFadeDelay = 5.0f;
    style.showsSecondStage = true;
    style.hintBeforeCount = true;
    style.countFadesIn = false;
    style.hintTerm.clear();
    style.hintFadesIn = false;
    style.sphereGrows = true;
    style.showsTapPicture = true;
    style.tapsCounted = false;
    // Replaces Variant1's vortex whole, its lines included; nothing is merged. The camera starts
    // 50 behind the vortex in z, so its dive passes through.
    style.vortex = {3.0f,  false, 0.0, 10.0f, 6.0, {0.0f, 0.0f, -1450.0f}, {0.0f, 0.0f, -1500.0f}, 5.0,
                    {{1.2, "Solar System", 1.0f}, {2.0, "The Sun", 1.0f}}, 3.0};
    return style;
}
