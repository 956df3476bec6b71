/*
 * Supplies two lookup tables, arrow key to move direction and direction to unit vector, which
 * chained turn a key into a flat step. Init stores the entity the control belongs to.
 */
#include "combat/AttackControl.h"

#include "combat/EntityBase.h"

using engine::KeyCode;

const std::map<KeyCode, AttackControl::EMoveDirection>& AttackControl::m_KeyDic() {
    // Built on the first call and then shared by every control, so it does not depend on the order
    // in which other statics are initialised.
    static const std::map<KeyCode, EMoveDirection> keys{{KeyCode::UpArrow, EMoveDirection::Up},
                                                        {KeyCode::DownArrow, EMoveDirection::Down},
                                                        {KeyCode::LeftArrow, EMoveDirection::Left},
                                                        {KeyCode::RightArrow, EMoveDirection::Right}};
    return keys;
}

const std::map<AttackControl::EMoveDirection, engine::Vector2>& AttackControl::m_DirDic() {
    // For example, LeftArrow gives Left in m_KeyDic, and Left gives (-1, 0) here.
    static const std::map<EMoveDirection, engine::Vector2> directions{{EMoveDirection::Up, {0.0f, 1.0f}},
                                                                      {EMoveDirection::Down, {0.0f, -1.0f}},
                                                                      {EMoveDirection::Left, {-1.0f, 0.0f}},
                                                                      {EMoveDirection::Right, {1.0f, 0.0f}}};
    return directions;
}

void AttackControl::Init(EntityBase* entity) {
    m_EntityHero = entity;
}
