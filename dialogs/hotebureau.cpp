/*
 * Keeps a pointer to the desk host in use, without owning an installed one.
 */
#include "dialogs/hotebureau.h"

namespace Module1
{

namespace
{
HoteBureau hoteParDefaut;
HoteBureau* hoteCourant = &hoteParDefaut;
} // namespace

HoteBureau& hotebureau()
{
    return *hoteCourant;
}

void fixerhotebureau(HoteBureau* h)
{
    hoteCourant = h ? h : &hoteParDefaut;
}

} // namespace Module1
