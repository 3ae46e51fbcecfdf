/*
 * Looks its term up again on each redraw.
 */
#include "app/localized_label.h"

#include <utility>

#include "app/my_language_helper.h"
#include "engine/scene/game_object.h"

engine::Text& LocalizedLabel::Attach(engine::Text& text, std::string term) {
    auto* localized = text.gameObject().AddComponent<LocalizedLabel>();
    localized->term = std::move(term);
    localized->label = &text;
    // Needed because term and label are set only after AddComponent returns; a Redraw before that
    // finds them empty and does nothing.
    localized->Redraw();
    return text;
}

void LocalizedLabel::Redraw() {
    if (label && !term.empty()) label->text = MyLanguageHelper::GetI2Text(term);
}
