/*
 * Turns a table description into HTML text. generertableau() trims the typed texts, settles counts
 * and percentages, gathers the table's style, then appends the head rows and the repeated body
 * rows in that order. The description is more than input: texts marked as percentages are replaced
 * in it by their normalised form, so a caller can show them again. pagetableau() wraps finished
 * mark-up in a small page.
 */
#include "tools/web/page/tableau.h"

#include "platform/text/cp1252.h"
#include "tools/web/page/couleurhtml.h"
#include "tools/web/page/fragments.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pageweb
{

namespace
{

// strtod reads the leading part, so "12 px" gives 12, while a text without a number gives 0. "inf"
// and "nan" give 0 too: a NaN would pass through the callers' clamp unchanged.
double nombreentete(const std::string& texte)
{
    const std::string t = cp1252::trim(texte);
    char* fin = nullptr;
    const double v = std::strtod(t.c_str(), &fin);
    return fin == t.c_str() || !std::isfinite(v) ? 0 : v;
}

// The result starts with a blank so that it can follow another attribute directly, and is empty
// for no background. `espace` puts a blank before the "=", which HTML allows.
std::string attributfond(const FondTableau& f, bool espace = false)
{
    switch (f.genre) {
    case Fond::rien:
        return {};
    case Fond::couleur:
        return std::string(espace ? " bgcolor =\"#" : " bgcolor=\"#") + couleurhtml(f.couleur) + "\"";
    case Fond::image:
        // The picture as a style: HTML 4.01 has no background attribute there.
        return f.image.empty() ? std::string()
                               : " style=\"BACKGROUND-IMAGE: url(" + valeurattribut(f.image) + ")\"";
    }
    return {};
}

} // namespace

int nombrelignes(const std::string& texte)
{
    const double v = std::nearbyint(nombreentete(texte));
    // Held to the range before the conversion, since a double too large for int has no defined
    // result: "1e12" gives 32767, and an empty text gives 1.
    return int(std::clamp(v, 1.0, 32767.0));
}

std::string pourcentage(const std::string& texte)
{
    const double v = std::clamp(nombreentete(texte), 0.0, 100.0);
    char s[32];
    // Fifteen digits keep binary rounding out of the text: "33.3" stays "33.3", and "150" gives
    // "100".
    std::snprintf(s, sizeof s, "%.15g", v);
    return s;
}

std::string generertableau(DescriptionTableau& d)
{
    const int colonnes = std::clamp(d.colonnes, 1, 4);
    const int rangs = nombrelignes(d.lignes);
    std::string largeur = cp1252::trim(d.largeur), hauteur = cp1252::trim(d.hauteur);
    if (d.largeurpourcent)
        d.largeur = largeur = pourcentage(largeur);
    if (d.hauteurpourcent)
        d.hauteur = hauteur = pourcentage(hauteur);
    std::array<std::string, 4> largeurs;
    // The four widths are normalised whatever the column count, so the unused ones are written
    // back too. "50" as a percentage stays "50" in `d` while the attribute holds "50%".
    for (int k = 0; k < 4; ++k) {
        std::string l = cp1252::trim(d.largeurscolonnes[std::size_t(k)]);
        if (d.colonnespourcent[std::size_t(k)])
            d.largeurscolonnes[std::size_t(k)] = l = pourcentage(l);
        // A width in pixels is a bare number; "*", the rest of the table,
        // is no width at all.
        if (l == "*")
            l.clear();
        else if (d.colonnespourcent[std::size_t(k)])
            l += "%";
        largeurs[std::size_t(k)] = l.empty() ? std::string() : " width=\"" + valeurattribut(l) + "\"";
    }
    const std::string bordure = cp1252::trim(d.bordure);
    const std::string hentete = valeurattribut(cp1252::trim(d.hauteurentete));
    const std::string hlignes = valeurattribut(cp1252::trim(d.hauteurlignes));

    // The size, the border's colour and the background picture go in the
    // table's style (HTML 4.01 has no attribute for the last two there).
    std::string style;
    // Both sizes are needed or neither is written. Height 50 in percent and width 300 in pixels
    // give "HEIGHT: 50%;WIDTH: 300px;".
    if (!largeur.empty() && !hauteur.empty() && largeur != "0" && hauteur != "0")
        style = "HEIGHT: " + valeurattribut(hauteur) + (d.hauteurpourcent ? "%" : "px") +
                ";WIDTH: " + valeurattribut(largeur) + (d.largeurpourcent ? "%" : "px") + ";";
    if (bordure != "0")
        style +=
            (style.empty() ? "" : " ") + std::string("BORDER-COLOR: #") + couleurhtml(d.couleurbordure) + ";";
    std::string fond = attributfond(d.fond);
    if (d.fond.genre == Fond::image && !fond.empty()) {
        // A tag keeps one style attribute, so the picture joins the table's own style. The 8
        // characters before the value and its closing quote are cut off; this depends on the exact
        // text attributfond() builds.
        style += (style.empty() ? "" : " ") + fond.substr(8, fond.size() - 9) + ";";
        fond.clear();
    }
    std::string t = "<TABLE ";
    if (!style.empty())
        t += "style=\"" + style + "\" ";
    t += "align=";
    t += d.alignement == Alignement::centre   ? "center"
         : d.alignement == Alignement::droite ? "right"
                                              : "left";
    t += " border=\"" + valeurattribut(bordure) + "\"";
    t += " cellspacing=\"" + valeurattribut(cp1252::trim(d.espacement)) + "\" cellpadding=\"" +
         valeurattribut(cp1252::trim(d.remplissage)) + "\"" + fond + ">\r\n<TBODY>\r\n";
    // A single column gets no width of its own. The parameter `fond` is the cell's background and
    // hides the table's.
    const auto cellule = [&](int k, const std::string& h, const std::string& fond) {
        std::string c =
            "<TD" + (colonnes == 1 ? std::string() : largeurs[std::size_t(k)]) + " height=\"" + h + "\"";
        return c + fond + " valign=top>\r\n</TD>\r\n";
    };
    // With `tout` the row spanning the table comes first, then the row of separate head cells;
    // both use the same height and background.
    if (d.entete == Entete::tableau || d.entete == Entete::tout) {
        t += "<TR>\r\n<TD valign=top ";
        if (colonnes >= 2)
            t += " colspan=" + std::to_string(colonnes);
        t += " height=\"" + hentete + "\"" + attributfond(d.fondentete) + ">\r\n</TD>\r\n</TR>\r\n";
    }
    if (d.entete == Entete::cellules || d.entete == Entete::tout) {
        t += colonnes >= 3 ? "<TR valign=top>\r\n" : "<TR>\r\n";
        for (int k = 0; k < colonnes; ++k)
            t += cellule(k, hentete, attributfond(d.fondentete));
        t += "</TR>\r\n";
    }
    // Body rows are identical, so one is built and appended `rangs` times.
    std::string rang = "<TR>\r\n";
    for (int k = 0; k < colonnes; ++k)
        rang += cellule(k, hlignes, attributfond(d.fondscolonnes[std::size_t(k)], colonnes == 2 && k == 0));
    rang += "</TR>\r\n";
    for (int r = 0; r < rangs; ++r)
        t += rang;
    // HTML lets the TBODY end tag be left out, so both endings close the table.
    t += colonnes == 4 ? "</TBODY>\r\n</TABLE>\r\n" : "</TABLE>\r\n";
    return t;
}

std::string pagetableau(const std::string& tableau)
{
    return "<HTML><HEAD><title>Vexo</title></HEAD><BODY leftMargin=0 topMargin=0 rightmargin=0 "
           "bottommargin=0>\r\n" +
           tableau + "\r\n</BODY></HTML>\r\n";
}

} // namespace pageweb
