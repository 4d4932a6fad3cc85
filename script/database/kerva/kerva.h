// KERVA (166): the database root, the databases, their tables and the
// tables' field definitions.
#pragma once

namespace Vexo2
{

void execkerva();

// Inside KERVA: the letters of each family.
void lettresbases(char lettre);  // A .. F
void lettrestables(char lettre); // G .. L
void lettreschamps(char lettre); // M .. Z

} // namespace Vexo2
