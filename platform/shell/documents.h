// Documents and the desktop's programs: opening a document, folder or
// program with what the desktop chose for it, and finding that program.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace documents
{

// Hands the path (Windows-style) to the desktop's opener (xdg-open), started
// apart and without a shell; no wait. A program file (a binary or a "#!"
// script that may be run) is started itself instead. False when nothing
// could be started. Whether the path exists is the opener's business.
bool ouvrir(std::string_view chemin);

// The program that opens the document (Windows-style path, Windows-1252):
// the document's type, the desktop's default entry for that type
// (xdg-mime query default) and the program its Exec line starts. "" when
// the document does not exist or nothing is set for its type.
std::string programmeAssocie(std::string_view document);

// The program an Exec line of a desktop entry starts (its first word,
// quotes and escapes undone); "" when there is none.
QString programmeDeExec(const QString& exec);

// The shell's association lookup of a document named in a folder: a name
// without a folder of its own is taken in `dossier` (both Windows-style),
// then `programmeAssocie`.
std::string trouveexecutable(std::string_view document, std::string_view dossier);

// Asks the desktop's file manager to show the properties of a file
// (Windows-style path): ShowItemProperties of org.freedesktop.FileManager1
// on the session bus. False when no file manager answered; nothing else is
// done then.
bool montrerproprietes(std::string_view chemin);

} // namespace documents
