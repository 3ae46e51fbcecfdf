/*
 * Builds the starting record of the single-planet mode, with grades and maxGrades holding one
 * entry for each of four parts.
 */
#include "core/single_planet_entity.h"

SinglePlanetEntity SinglePlanetEntity::Default() {
    SinglePlanetEntity entity;
    entity.id = 10001;
    entity.type = 1;
    entity.name = "XYZ-123";
    entity.canRename = 0;
    entity.moneyNum = 200;
    entity.grades = {0, 0, 0, 0};
    entity.maxGrades = {300, 300, 300, 300};
    entity.spritePath = "Sprites/SP1";
    return entity;
}
