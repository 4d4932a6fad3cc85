// An element's control as one of its classes, that class asked of the
// control's dynamic type once: writing one element's properties asks the
// same control again and again whether it is of this class or that, and
// each failed dynamic_cast walks the class tree again.
#pragma once

#include <typeinfo>

namespace designer
{

// As dynamic_cast<T*>(c), for a class T derived from B.
template <class T, class B> T* comme(B* c)
{
    // The answer for the last dynamic type asked about: the properties of
    // an element are written one after the other.
    static const std::type_info* dernier = nullptr;
    static bool est = false;
    if (!c)
        return nullptr;
    const std::type_info& type = typeid(*c);
    if (!dernier || *dernier != type) {
        est = dynamic_cast<T*>(c) != nullptr;
        dernier = &type;
    }
    return est ? static_cast<T*>(c) : nullptr;
}

} // namespace designer
