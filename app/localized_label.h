#pragma once
// A text that shows one term of the localisation table and follows the language: redrawn when
// the player picks another one, and when it shows again after being hidden through a change.
#include <string>

#include "app/language_listener.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

class LocalizedLabel : public engine::Component, public LanguageListener {
public:
    std::string term;
    engine::Ref<engine::Text> label;

    // Shows `term` in `text` now and from then on; returns the text for chaining.
    static engine::Text& Attach(engine::Text& text, std::string term);

    void OnLanguageChanged() override { Redraw(); }

protected:
    void OnEnable() override { Redraw(); }

private:
    void Redraw();
};
