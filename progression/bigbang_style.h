#pragma once
// What sets the openings apart: the main opening and its three older forms share one
// controller, and each form is a table of these settings.
#include <string>
#include <vector>

#include "engine/scene/math.h"

struct BigbangStyle {
    // A line of the vortex ending's closing words: after `wait` seconds, `text` is set, or
    // typed over `typeSeconds` when that is above 0.
    struct Line {
        double wait = 0.0;
        std::string text;
        float typeSeconds = 0.0f;
    };
    // The older forms end by diving through a vortex instead of flying away.
    struct Vortex {
        float sphereShrinkSeconds = 3.0f;
        bool galaxyBurst = false;  // the burst grows in before the vortex
        double growAfter = 0.0;
        float vortexGrowSeconds = 10.0f;
        double moveAfter = 6.0;
        engine::vec3 vortexPosition{0.0f};
        engine::vec3 cameraPosition{0.0f};
        double linesAfter = 5.0;
        std::vector<Line> lines;
        double loadAfter = 3.0;
    };
    enum class Ending { FlyAway, Vortex };

    // Start.
    std::string cloudPath;  // empty: no cloud
    bool orbitCamera = false;
    bool resetsFirstPlay = false;  // the next launch counts as the first again
    bool waitsForKey = false;      // the camera creeps in until M starts the story
    bool reportsTutorial = false;
    // The story.
    std::string titleTerm;  // empty: the title keeps its scene text
    float cameraToOriginSeconds = 0.0f;  // 0: the camera stays
    double storyDelay = 0.0;
    bool fadesTitleOut = true;
    std::string storyTerm;  // empty: the story line keeps its scene text
    std::string typedText;
    bool typedIsTerm = true;
    float lastFadeDelay = 3.0f;
    bool showsSecondStage = false;
    bool hintBeforeCount = false;
    bool countFadesIn = true;
    std::string hintTerm;  // empty: the hint keeps its scene text
    bool hintFadesIn = false;
    bool showsHand = true;
    const char* counterFormat = "{0}";
    // The count.
    double stepSeconds = 0.2;
    bool starEachStep = true;
    bool orbitAtomEachStep = false;
    bool sphereGrows = false;
    bool showsTapPicture = false;
    bool tapsCounted = true;
    int hintHiddenAbove = 20;
    bool starOnTap = true;
    bool starToFarPoint = false;  // the little star flies to FarStarTarget instead of the sun
    // The end.
    Ending ending = Ending::FlyAway;
    bool burst = true;  // the cloud shrinks and the burst shows
    Vortex vortex;

    static constexpr engine::vec3 FarStarTarget{0.0f, 0.0f, 10000.0f};

    static BigbangStyle Main();
    static BigbangStyle Variant3();
    static BigbangStyle Variant1();
    static BigbangStyle Variant0();
};
