/*
 * Keeps one shared door table; Clear assigns over it, so references from Current stay valid.
 */
#include "combat/MonsterHooks.h"

namespace {
MonsterHooks& Storage() {
    static MonsterHooks hooks;
    return hooks;
}
}  // namespace

MonsterHooks& MonsterHooks::Current() {
    return Storage();
}

void MonsterHooks::Clear() {
    MonsterHooks fresh;
    Storage() = fresh;
}
