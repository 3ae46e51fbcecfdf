#pragma once
// The templates of the offers the HUD opens: boost, auto-tap, time machine, small diamond gift.
namespace engine {
class Resources;
}

void RegisterOfferTemplates(engine::Resources& resources);
