// The document gadgets of running programs: rich text boxes (TEXTBOXRTF)
// and code editors (CODEMAX).
// `installerdocument()` registers their handlers; the program and the
// script harness call it after installergadgets().
#pragma once

namespace Vexo
{

void exectextboxrtf();
void execcodemax();

void installerdocument();

} // namespace Vexo
