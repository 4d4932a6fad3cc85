// The document gadgets of running programs: rich text boxes (TEXTBOXRTF)
// with their tools (RTFTOOLS), code editors (CODEMAX) and the program's own
// help document (HELP) and web page views (WEBBROWSER).
// `installerdocument()` registers their handlers; the program and the
// script harness call it after installergadgets().
#pragma once

#include <string>
#include <vector>

namespace Vexo
{

void exectextboxrtf();
void execcodemax();
void execrtftools();
void exechelp();
void execwebbrowser();

// The address WEBBROWSER N goes to (M sets it).
extern std::string adresseweb;

// The topic names HELP G collected, in document order, lower case.
extern std::vector<std::string> sujetsaide;

void installerdocument();

} // namespace Vexo
