/*
 * Keeps one mesh that the renderer shares and refills it when the text changes. Text set before
 * Awake is only stored, and Awake builds it.
 */
#include "bodies/stroke_text.h"

#include "assets/stroke_font.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

void StrokeText::Awake() {
    mesh_ = std::make_shared<engine::Mesh>();
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) renderer->mesh = mesh_;
    assets::BuildStrokeText(*mesh_, text_, height);
}

void StrokeText::SetText(const std::string& text) {
    if (text == text_ && mesh_) return;
    text_ = text;
    // The height is read only during a build, so a later change to it shows with the next
    // different text.
    if (mesh_) assets::BuildStrokeText(*mesh_, text_, height);
}
