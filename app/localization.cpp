/*
 * Holds a language path and parses its table when GetText first needs it; LocalizedText reaches
 * the table through the ViewStackRoot of its world. SetLanguage only drops the old table, so the
 * next lookup reads the new one.
 */
#include "app/localization.h"

#include "app/view_stack_root.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

Localization::Localization(engine::Resources& resources) : resources_(resources) { SetLanguage(DefaultLanguage); }

void Localization::SetLanguage(std::string_view path) {
    _language = std::string(path);
    _languageNode.reset();
    loaded_ = false;
}

void Localization::LoadLanguage() const {
    // Set before reading, so a missing or broken table is tried once and not again on each lookup,
    // until SetLanguage clears the flag.
    loaded_ = true;
    const auto asset = resources_.LoadText(_language);
    if (!asset) return;
    auto document = std::make_unique<engine::JsonDocument>();
    if (const auto parsed = document->Parse(asset->text()); !parsed) {
        engine::Log::Error("Localization: " + _language + " is not JSON (" + parsed.error() + ")");
        return;
    }
    _languageNode = std::move(document);
}

std::string Localization::GetText(std::string_view id) const {
    if (!loaded_) LoadLanguage();
    if (_languageNode && _languageNode->root().kind() == engine::JsonNode::Kind::Object) {
        const auto text = _languageNode->root().Find(id);
        if (text && text->kind() == engine::JsonNode::Kind::String) return text->stringValue();
    }
    return std::string(id);
}

void LocalizedText::Start() {
    if (!_label) _label = gameObject().GetComponent<engine::Text>();
    ViewStackRoot* root = ViewStackRoot::Find(world());
    // Written once at start: a later SetLanguage does not change a text already shown.
    if (_label && root && root->localization()) _label->text = root->localization()->GetText(_textID);
}
