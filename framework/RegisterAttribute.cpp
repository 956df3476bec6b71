// The table of view marks and the mediators made from them.
#include "framework/RegisterAttribute.h"

#include <utility>

// The test and the factory stay paired in one entry, so the factory runs just for targets its own
// test accepted.
RegisterAttribute::RegisterAttribute(std::string mediatorType, ClassTest marks, MediatorFactory create)
    : MediatorType(std::move(mediatorType)), m_marks(marks), m_create(std::move(create)) {}

// Built on first use, so marks can be declared in any order of static initialisation.
std::vector<RegisterAttribute>& RegisterAttribute::Marks() {
    static std::vector<RegisterAttribute> marks;
    return marks;
}

std::shared_ptr<engine::Mediator> RegisterAttribute::Create(engine::Component* target) {
    if (target == nullptr) return nullptr;
    std::shared_ptr<engine::Mediator> last;
    // A factory must not declare new marks: growing the vector would invalidate this loop.
    for (const RegisterAttribute& mark : Marks()) {
        if (!mark.m_marks(*target)) continue;
        // A null result keeps the earlier mediator; a later one replaces it.
        if (auto mediator = mark.m_create(*target)) last = std::move(mediator);
    }
    return last;
}

bool RegisterAttribute::IsMarked(const engine::Component& component) {
    for (const RegisterAttribute& mark : Marks()) {
        if (mark.m_marks(component)) return true;
    }
    return false;
}
