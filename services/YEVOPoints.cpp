/*
 * Turns an ad trigger into its text, with the spelling of the enumerator kept exactly.
 */
#include "services/YEVOPoints.h"

std::string ADTriggerText(YEVOPoints::ADTrigger trigger) {
    switch (trigger) {
        case YEVOPoints::ADTrigger::Defalut:
            return "Defalut";
        case YEVOPoints::ADTrigger::OffLine:
            return "OffLine";
        case YEVOPoints::ADTrigger::Resurrection:
            return "Resurrection";
        case YEVOPoints::ADTrigger::Score:
            return "Score";
    }
    // Reached by a value cast from outside the enumeration, for example 7 gives "7".
    return std::to_string(static_cast<int>(trigger));
}
