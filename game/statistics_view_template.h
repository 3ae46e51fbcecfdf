#pragma once
// The template of the statistics screen, "Views/Main/StatisticsView".
namespace engine {
class Resources;
}

void RegisterStatisticsViewTemplate(engine::Resources& resources);
