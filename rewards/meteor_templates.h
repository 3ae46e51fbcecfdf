#pragma once
// The meteor gifts' templates:
//   "Views/MeteorBtn/Meteor", "Views/MeteorBtn/Comet", "Views/MeteorBtn/Aerolite"
//       a flyer button (hidden until sent) with a glowing head and a tail pointing back up
//       its path; the first child "Hint" (hidden) asks for a tap
//   "Views/Main/GiftMeteorView"
//       the gift: "Panel" with the title, the atom or diamond picture, "BonusNumText", the
//       video button "AdsBtn" (its multiplier and the free-rewards label) and "CloseBtn"
namespace engine {
class Resources;
}

void RegisterMeteorTemplates(engine::Resources& resources);
