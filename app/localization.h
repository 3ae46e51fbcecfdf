#pragma once
// The view framework's own text table: one JSON object of id -> text, read from a resource
// path. The game's screens use MyLanguageHelper instead; this table serves views that carry a
// LocalizedText. A missing table or id reads as the id itself. The table is read on the first
// lookup, so a run that never asks (the game ships no file at the default path) logs nothing.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/json/json_document.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace engine {
class Resources;
}

class Localization {
public:
    static constexpr std::string_view DefaultLanguage = "Localization/Chinese.json";

    explicit Localization(engine::Resources& resources);

    const std::string& language() const { return _language; }
    void SetLanguage(std::string_view path);
    std::string GetText(std::string_view id) const;

private:
    void LoadLanguage() const;

    engine::Resources& resources_;
    std::string _language;
    mutable std::unique_ptr<engine::JsonDocument> _languageNode;
    mutable bool loaded_ = false;
};

// Shows the framework table's text of `_textID` in the text of its own object when it starts.
class LocalizedText : public engine::Component {
public:
    std::string _textID;
    engine::Ref<engine::Text> _label;

protected:
    void Start() override;
};
