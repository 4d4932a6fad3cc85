// Storage that a handler's run takes and gives back when it ends, so that a
// statement run in a loop asks the heap for nothing once its texts fit in
// what the runs before it left. A run inside another (a function that runs a
// script) finds the storage taken and works in its own.
#pragma once

#include <utility>

namespace Vexo
{

template <typename T> class Reserve
{
public:
    explicit Reserve(T& r) : place(r) { valeur.swap(place); }
    ~Reserve() { place.swap(valeur); }
    Reserve(const Reserve&) = delete;
    Reserve& operator=(const Reserve&) = delete;

private:
    T& place;

public:
    T valeur;
};

} // namespace Vexo
