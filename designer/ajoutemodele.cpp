// Snippet expansion: the script of an element's metadata appended after
// its generated line.
#include "designer/module2.h"

namespace Module2
{

void ajoutemodele(int conteneur, int index)
{
    (void)conteneur;
    (void)index;
}

} // namespace Module2
