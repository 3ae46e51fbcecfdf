#pragma once
// The templates of the check-in calendar and the three lucky wheels.
namespace engine {
class Resources;
}

void RegisterDailyRewardTemplates(engine::Resources& resources);
