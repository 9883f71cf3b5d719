/*
 * Ties the create and step events of the chaser and common-kind objects to their behaviour
 * scripts, passing on self alone because those scripts take no second instance.
 */
#include "Software/Code/enemies/EnemyObjects.h"

#include "Software/Code/enemy_scripts/EnemyScripts.h"
#include "Software/Code/enemies/ChaserStep.h"
#include "Software/Code/enemies/CommonKind.h"

void objEnemyChaser_Create(gml::GMLInstance* self, gml::GMLInstance*) { enemy_pathing_create(self); }
void objEnemyChaser_Step(gml::GMLInstance* self, gml::GMLInstance*) { enemy_step_chaser(self); }
void objEnemyCommonKind_Create(gml::GMLInstance* self, gml::GMLInstance*) { common_kind_create(self); }
void objEnemyCommonKind_Step(gml::GMLInstance* self, gml::GMLInstance*) { common_kind_step(self); }
