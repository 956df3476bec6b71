/*
 * Keeps one shared door table, built on first use, cleared by assignment.
 */
#include "combat/CombatHooks.h"

namespace {
CombatHooks& Storage() {
    static CombatHooks hooks;
    return hooks;
}
}  // namespace

CombatHooks& CombatHooks::Current() {
    return Storage();
}

void CombatHooks::Clear() {
    CombatHooks fresh;
    Storage() = fresh;
}
