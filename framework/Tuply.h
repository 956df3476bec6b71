// A plain pair with the two items set at construction.
#pragma once

#include <utility>

template <class T1, class T2>
struct Tuply {
    Tuply(T1 item1, T2 item2) : Item1(std::move(item1)), Item2(std::move(item2)) {}
    T1 Item1;
    T2 Item2;
};
