// What the site browser reads in a page: the page's own script and the list
// of programs published beside it, as the web page editor writes them and as
// the web view gives them back (any case, the attribute quoted or not, a
// line end of CR LF or of LF alone), and where a chosen program is fetched.
//
//   <SCRIPT language=vexoscript>          the page's program; its first line
//   !Title                                "!" and the title of the menu's
//   ... scripts 10, 20 ("! [GRP020]") ... first entry
//   </SCRIPT>
//   <META content=vexo-jeu_de_dames--calcul->   programs beside the page
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace docviewer
{

inline constexpr int entreesmax = 50;

struct MenuPage {
    // Entry 1 is the page's own script.
    bool entreescript = false;
    // The entries as shown, entry 1 first (at most 50).
    std::vector<std::string> entrees;
};

// True when the page carries either mark.
bool pagemarquee(std::string_view html);
// The page menu of a page (no entry without a mark).
MenuPage construiremenu(std::string_view html);

// The text of the page's script block, trimmed of blanks, or nothing: no
// block, or its end beyond the first 32767 characters of the page.
std::optional<std::string> scriptpage(std::string_view html);
// The pieces of a page script: the first is script 10, each further one
// begins with the mark of the next number ("! [GRP020]", exact case, at
// least three digits); the split stops at the first mark missing, and at
// script 640.
std::vector<std::string> decouperscripts(std::string_view texte);
// The program name a page script runs under: the trimmed title when it can
// name a folder, else "page".
std::string nomscriptpage(std::string_view titre);

// The archive of a program beside a local start page (a file path, or a
// folder when no "index.html" stands in it).
std::string archivelocale(std::string_view adresse, std::string_view entree);
// The web address of a program beside a web start page, in lower case.
std::string adresseweb(std::string_view adresse, std::string_view entree);

// True when the address is a web one (its first four letters "http", any case).
bool estadresseweb(std::string_view adresse);

} // namespace docviewer
