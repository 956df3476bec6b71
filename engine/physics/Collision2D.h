// What OnCollisionEnter2D / Stay2D / Exit2D receive: the two solid colliders of a pair
// seen from the receiving side. Transient: valid for the length of the callback.
#pragma once

namespace engine {

class Collider2D;
class GameObject;

struct Collision2D {
    Collider2D* collider = nullptr;       // the other object's collider
    Collider2D* otherCollider = nullptr;  // the receiving object's own collider
    GameObject* gameObject = nullptr;     // the other object
};

}  // namespace engine
