#pragma once
// The achievement screen's template, "Views/Main/AchievementView": a dimmed backdrop, a
// panel with the title, a close button and the list. Each cell, from left to right: the
// planet's picture; its title with the level beside it, the goal and the progress bar; the
// diamond reward over the claim button ("NoAds" for a plain claim, "Ads" for the last level's
// video claim), or "FinishText" once the achievement is finished.
namespace engine {
class Resources;
}

void RegisterAchievementTemplates(engine::Resources& resources);
