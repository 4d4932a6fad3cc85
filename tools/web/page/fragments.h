// The mark-up the web editor's insertions put into a page: pictures,
// videos, links and link buttons, rollovers, layers, inline frames, the
// layers script and its reference, and the rewrites of a page's BODY tag,
// title and META tags. Every value handed over is written as a quoted
// attribute value, and every text as text, with "&", '"', "<" and ">" as
// entities, so that a typed value never breaks a tag; each fragment keeps
// a page valid HTML 4.01 Transitional.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pageweb
{

// A value as the content of a double-quoted attribute, and a text as the
// content of an element.
std::string valeurattribut(std::string_view valeur);
std::string textehtml(std::string_view texte);

// A picture tag (the picture attributes dialog's values). Its size goes
// only with both width and height; the legend is always there (empty for
// none); the source is the file name in lower case.
struct Image {
    std::string fichier;
    std::string largeur, hauteur, unitelargeur = "px", unitehauteur = "px";
    std::string bordure = "0", espacev, espaceh, legende;
    // Empty, or the alignment word ("Left", "Absmiddle"...): written as the
    // HTML 4.01 word nearest to it ("Absmiddle" as middle, "Texttop" as
    // top, "Baseline" and "Absbottom" as bottom), another text not at all.
    std::string alignement;
};
std::string baliseimage(const Image& image);

// A video of the page's folder, as an object of type video/x-msvideo whose
// content is the file's name.
std::string fragmentvideo(std::string_view fichier, std::string_view largeur, std::string_view unitelargeur,
                          std::string_view hauteur, std::string_view uniteh);

// Links: 0 hyperlink, 1 button opening the address, 2 button showing or
// hiding the layer named by the address, 3 link back to the previous page,
// 4 text link showing or hiding the layer.
// A target (in lower case) goes on a hyperlink; a button (a BUTTON element,
// which needs no form around it) opens its address in the target window
// through its script.
struct Lien {
    int genre = 0;
    std::string texte, cible, hauteur, largeur, adresse;
};
std::string fragmentlien(const Lien& lien);

// Rollovers: 0 picture link to a page, 1 picture showing or hiding the
// layer named by the address, 2 picture going back to the previous page.
// `alignement` 1 left, 2 centred (as a block: a picture has no centred
// alignment), 3 right, other none (kind 2 has none);
// only kind 0 carries the target and ends with CR LF.
struct Rollover {
    int genre = 0;
    std::string image1, image2, infobulle, nom, cible, adresse;
    int alignement = 0;
};
std::string fragmentrollover(const Rollover& r);

// A layer's name as the id of its element and the name its buttons show or
// hide it by: lower case, letters without their accents, digits, "-" and
// "_", any other character (a blank among them) as "_", a letter first
// ("calque_" before a name that does not begin with one); "calque" for a
// name with nothing usable.
std::string idcalque(std::string_view nom);

// A positioned layer, its id made from `id` (idcalque) and the name as
// typed kept as its title when the id had to change it; `couleur` "000000"
// and an empty picture add nothing.
struct Calque {
    std::string id, largeur, unitelargeur = "px", hauteur, unitehauteur = "px", index, gauche, haut;
    std::string visibilite = "visible", couleur = "000000", image;
};
std::string fragmentcalque(const Calque& c);
// The page with the layer just before its "</body>", what follows kept;
// nothing when the page has no "</body>".
std::optional<std::string> ajoutercalque(std::string_view page, std::string_view calque);

// An inline frame; border "0" draws none.
struct Cadre {
    std::string nom, largeur, unitelargeur = "px", hauteur, unitehauteur = "px", bordure = "0", adresse;
};
std::string fragmentcadre(const Cadre& c);

// The layers script "layer.js" (17 lines, CR LF, an empty last line), the
// page's reference to it, and the page with that reference just before its
// "</head>" when it holds none yet (nothing when it needs none or has no
// "</head>").
const std::string& textelayerjs();
inline constexpr std::string_view referencelayerjs =
    "<SCRIPT type=\"text/javascript\" src=\"layer.js\">\r\n</SCRIPT>";
std::optional<std::string> ajouterlienlayerjs(std::string_view page);

// An attribute's value in a tag, as the body dialog reads it: lower case,
// without "#" and quotes, trimmed; empty when absent. `nom` is the bare
// name ("bgcolor"); a quoted value or a bare one alike.
std::string lireattribut(std::string_view balise, std::string_view nom);

// The body settings the page body dialog shows and gives back.
struct Corps {
    uint32_t fond = 0, lien = 0, texte = 0, visite = 0, actif = 0;
    std::string image;
    bool fixe = false, marges = false;
    std::string gauche, haut, droite, bas;
    std::string defilement;
};
// The settings read from the page's BODY tag (nothing without one).
std::optional<Corps> lirecorps(std::string_view page);
std::string balisecorps(const Corps& c);
// The page with its BODY tag replaced (unchanged without one).
std::string ecrirecorps(std::string_view page, const Corps& c);

// The page properties: title (its quotes taken off), description and
// keywords; nothing when the page has no title.
struct Proprietes {
    std::string titre, description, motscles;
};
std::optional<Proprietes> lireproprietes(std::string_view page);
// The page with the non-empty values written: the title between double
// quotes, the META tags replaced or added after the title.
std::string ecrireproprietes(std::string_view page, const Proprietes& p);

} // namespace pageweb
