// Base of the plain managers reached through a static Instance(): the object is made
// on the first request with T's default constructor and lives for the whole process.
// Main thread only, like everything that uses it.
#pragma once

template <class T>
class SingletonSelf {
public:
    // The single T, created on the first request; never released.
    static T& Instance() {
        // Deliberately leaked: managers outlive every scene and must not be torn down in
        // an unknown order at exit while other statics may still call them.
        static T* const instance = new T();
        return *instance;
    }

protected:
    SingletonSelf() = default;
    ~SingletonSelf() = default;
};
