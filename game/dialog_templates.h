#pragma once
// The templates of the game screen's own dialogs: level-up, conversion, the welcome back of
// offline earnings, the satellite screen and the collect effect.
namespace engine {
class Resources;
}

void RegisterDialogTemplates(engine::Resources& resources);
