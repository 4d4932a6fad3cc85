// The document gadgets of running programs: rich text boxes (TEXTBOXRTF)
// with their tools (RTFTOOLS), code editors (CODEMAX) and the program's own
// help document (HELP), web page views (WEBBROWSER) and HTML editors
// (DHTMLEDIT).
// `installerdocument()` registers their handlers; installertout() calls it
// last.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Vexo
{

void exectextboxrtf();
void execcodemax();
void execrtftools();
void exechelp();
void execwebbrowser();
void execdhtmledit();

// The folders of HTML editing elements 0, 1 and 2 (DHTMLEDIT A and I set
// them), emptied with the engine.
extern std::array<std::string, 3> dossiershtml;
// The current project's local web root, where DHTMLEDIT A looks without a folder.
std::string racineweb();

namespace Vexo1
{
// A colour (red in the low byte) as six hexadecimal digits, red first.
std::string couleurhtml(int32_t couleur);
} // namespace Vexo1

// The address WEBBROWSER N goes to (M sets it).
extern std::string adresseweb;

// The topic names HELP G collected, in document order, lower case.
extern std::vector<std::string> sujetsaide;

void installerdocument();

} // namespace Vexo
