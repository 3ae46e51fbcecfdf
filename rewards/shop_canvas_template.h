#pragma once
// The shop's object template "Views/ShopCanvas": a canvas of its own above the HUD with the
// balance, the free-diamonds button, the skin and equipment tabs and grids, and the close button.
namespace engine {
class Resources;
}

void RegisterShopCanvasTemplate(engine::Resources& resources);
