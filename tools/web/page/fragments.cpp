#include "tools/web/page/fragments.h"

#include "platform/text/cp1252.h"
#include "tools/web/page/couleurhtml.h"
#include "tools/web/page/recherches.h"

#include <algorithm>

namespace pageweb
{

namespace
{

constexpr std::string_view Q = "\"";

// ` nom="valeur"`.
std::string attr(std::string_view nom, std::string_view valeur)
{
    std::string a(" ");
    a.append(nom).append("=\"").append(valeurattribut(valeur)).append(Q);
    return a;
}

// A value as a string of the page's script, inside an attribute.
std::string chainescript(std::string_view valeur)
{
    std::string s;
    for (char c : valeur) {
        if (c == '\\' || c == '\'')
            s += '\\';
        s += c;
    }
    return s;
}

std::string taille(std::string_view hauteur, std::string_view uniteh, std::string_view largeur,
                   std::string_view unitel)
{
    return "HEIGHT: " + std::string(hauteur) + std::string(uniteh) + "; WIDTH: " + std::string(largeur) +
           std::string(unitel);
}

// Where `cherche` (lower case) first stands in the text, case ignored.
std::size_t trouverbas(std::string_view texte, std::string_view cherche)
{
    return cp1252::lower(texte).find(cherche);
}

// Without line ends and NULs.
void sanslignes(std::string& s)
{
    for (const char c : {'\r', '\n', '\0'})
        s.erase(std::remove(s.begin(), s.end(), c), s.end());
}

// A picture's alignment as HTML 4.01 names it: the words a picture takes
// there, the others brought to the nearest one, any other text none.
std::string alignementimage(std::string_view mot)
{
    const std::string a = cp1252::lower(cp1252::trim(mot));
    if (a == "left" || a == "right" || a == "top" || a == "middle" || a == "bottom")
        return a;
    if (a == "texttop")
        return "top";
    if (a == "absmiddle")
        return "middle";
    if (a == "baseline" || a == "absbottom")
        return "bottom";
    return {};
}

uint32_t couleurlue(const std::string& valeur)
{
    if (valeur.empty() || valeur.size() > 8 ||
        valeur.find_first_not_of("0123456789abcdef") != std::string::npos)
        return 0;
    const uint32_t rgb = uint32_t(std::stoul(valeur, nullptr, 16));
    // red, green, blue from high to low: stored with red in the low byte.
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

} // namespace

std::string valeurattribut(std::string_view valeur)
{
    std::string s;
    s.reserve(valeur.size());
    for (char c : valeur) {
        switch (c) {
        case '&':
            s += "&amp;";
            break;
        case '"':
            s += "&quot;";
            break;
        case '<':
            s += "&lt;";
            break;
        case '>':
            s += "&gt;";
            break;
        default:
            s += c;
        }
    }
    return s;
}

std::string textehtml(std::string_view texte)
{
    return valeurattribut(texte);
}

std::string baliseimage(const Image& i)
{
    std::string t = "<IMG";
    if (!i.largeur.empty() && !i.hauteur.empty())
        t += attr("style", taille(i.hauteur, i.unitehauteur, i.largeur, i.unitelargeur));
    if (i.bordure != "0")
        t += attr("border", i.bordure);
    if (!i.espaceh.empty())
        t += attr("hspace", i.espaceh);
    t += attr("alt", i.legende);
    if (!i.espacev.empty())
        t += attr("vspace", i.espacev);
    t += " src =\"" + valeurattribut(cp1252::lower(i.fichier)) + "\"";
    if (const std::string a = alignementimage(i.alignement); !a.empty())
        t += attr("align", a);
    return t + ">";
}

std::string fragmentvideo(std::string_view fichier, std::string_view largeur, std::string_view unitelargeur,
                          std::string_view hauteur, std::string_view uniteh)
{
    return "<P><OBJECT" + attr("style", taille(hauteur, uniteh, largeur, unitelargeur)) +
           attr("data", fichier) + " type=\"video/x-msvideo\">" + textehtml(fichier) + "</OBJECT></P>";
}

std::string fragmentlien(const Lien& l)
{
    const std::string cible = cp1252::lower(l.cible);
    const std::string style = attr("STYLE", "HEIGHT: " + l.hauteur + "px; WIDTH: " + l.largeur + "px");
    switch (l.genre) {
    case 1: {
        const std::string script =
            cible.empty() ? "window.location.href='" + chainescript(l.adresse) + "'"
                          : "window.open('" + chainescript(l.adresse) + "', '" + chainescript(cible) + "')";
        return "<BUTTON TYPE=button" + attr("onclick", script) + style + ">" + textehtml(l.texte) +
               "</BUTTON>";
    }
    case 2:
        return "<BUTTON TYPE=button" + attr("onclick", "clicklayer('" + chainescript(l.adresse) + "')") +
               style + ">" + textehtml(l.texte) + "</BUTTON>";
    case 3:
        return "<A href=\"#\" onclick=\"history.go(-1)\">" + textehtml(l.texte) + "</a>";
    case 4:
        return "<A href=\"#\"" + attr("onclick", "clicklayer('" + chainescript(l.adresse) + "')") + ">" +
               textehtml(l.texte) + "</A>";
    default:
        return "<A" + attr("href", l.adresse) + (cible.empty() ? "" : attr("TARGET", cible)) + ">" +
               textehtml(l.texte) + "</A>";
    }
}

std::string fragmentrollover(const Rollover& r)
{
    const std::string survol = attr("onMouseOut", "MM_swapImgRestore()") +
                               attr("onMouseOver", "MM_swapImage('" + chainescript(r.nom) + "','','" +
                                                       chainescript(r.image2) + "',0)");
    std::string alignement;
    if (r.alignement == 1)
        alignement = " align=left";
    else if (r.alignement == 2)
        alignement = " style=\"display: block; margin-left: auto; margin-right: auto\"";
    else if (r.alignement == 3)
        alignement = " align=right";
    const std::string image =
        "<img" + attr("src", r.image1) + attr("name", r.nom) + attr("alt", r.infobulle) + " border=0";
    switch (r.genre) {
    case 1:
        return "<a href=\"#\"" + attr("onClick", "clicklayer('" + chainescript(r.adresse) + "')") + survol +
               ">" + image + alignement + "></a>";
    case 2:
        return "<a href=\"#\" onClick=\"history.go(-1)\"" + survol + ">" + image + "></a>";
    default:
        return "<a" + attr("href", r.adresse) + survol + (r.cible.empty() ? "" : attr("target", r.cible)) +
               ">" + image + alignement + "></a>\r\n";
    }
}

std::string idcalque(std::string_view nom)
{
    // The Windows-1252 letters with accents, from 0xC0, as plain letters.
    static constexpr std::string_view sansaccent = "aaaaaaaceeeeiiii"
                                                   "dnooooo_ouuuuy_s"
                                                   "aaaaaaaceeeeiiii"
                                                   "dnooooo_ouuuuy_y";
    std::string id;
    for (const char c : cp1252::lower(cp1252::trim(nom))) {
        const auto u = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')
            id += c;
        else if (u >= 0xC0)
            id += sansaccent[u - 0xC0];
        else if (u == 0x9C || u == 0x8C)
            id += "oe";
        else
            id += '_';
    }
    if (id.find_first_not_of('_') == std::string::npos)
        return "calque";
    if (id[0] < 'a' || id[0] > 'z')
        id = "calque_" + id;
    return id;
}

std::string fragmentcalque(const Calque& c)
{
    std::string style = taille(c.hauteur, c.unitehauteur, c.largeur, c.unitelargeur) + ";";
    if (!c.image.empty())
        style += " BACKGROUND-IMAGE:url(" + c.image + ");";
    style += " POSITION: absolute; LEFT: " + c.gauche + "px; Z-INDEX: " + c.index + "; TOP: " + c.haut +
             "px; VISIBILITY: " + c.visibilite;
    if (c.couleur != "000000")
        style += "; BACKGROUND-COLOR: #" + c.couleur;
    const std::string id = idcalque(c.id);
    const std::string titre =
        id == cp1252::lower(cp1252::trim(c.id)) ? "" : attr("TITLE", cp1252::trim(c.id));
    return "<DIV" + attr("ID", id) + titre + attr("STYLE", style) + ">&nbsp;</DIV>";
}

std::optional<std::string> ajoutercalque(std::string_view page, std::string_view calque)
{
    const std::size_t fin = trouverbas(page, "</body>");
    if (fin == std::string::npos)
        return std::nullopt;
    return std::string(page.substr(0, fin)) + std::string(calque) + std::string(page.substr(fin));
}

std::string fragmentcadre(const Cadre& c)
{
    return "<IFRAME" + attr("STYLE", taille(c.hauteur, c.unitehauteur, c.largeur, c.unitelargeur)) +
           attr("NAME", c.nom) + attr("frameborder", c.bordure == "0" ? "0" : "1") +
           (c.adresse.empty() ? "" : attr("src", c.adresse)) + ">&nbsp;</IFRAME>";
}

const std::string& textelayerjs()
{
    static const std::string texte = [] {
        const char* lignes[] = {
            "var layerList = new Array();",
            "function MM_swapImgRestore() {",
            "  var i, x, a = document.MM_sr; for (i = 0; a && i < a.length && (x = a[i]) && x.oSrc; i++) "
            "x.src = x.oSrc; }",
            "function MM_findObj(n, d) {",
            "  var p, i, x; if (!d) d = document;",
            "  if ((p = n.indexOf('?')) > 0 && parent.frames.length) { d = parent.frames[n.substring(p + "
            "1)].document; n = n.substring(0, p); }",
            "  if (!(x = d[n]) && d.all) x = d.all[n]; for (i = 0; !x && d.forms && i < d.forms.length; i++) "
            "x "
            "= d.forms[i][n];",
            "  for (i = 0; !x && d.layers && i < d.layers.length; i++) x = MM_findObj(n, "
            "d.layers[i].document);",
            "  if (!x && d.getElementById) x = d.getElementById(n); return x; }",
            "function MM_swapImage() {",
            "  var i, j = 0, x, a = MM_swapImage.arguments; document.MM_sr = new Array;",
            "  for (i = 0; i < (a.length - 2); i += 3) if ((x = MM_findObj(a[i])) != null) { "
            "document.MM_sr[j++] "
            "= x; if (!x.oSrc) x.oSrc = x.src; x.src = a[i + 2]; } }",
            "function clicklayer(name){if (isVisible(name) == true){hideLayer(name);}else{showLayer(name);}}",
            "function getLayer(name) {if (document.all) { layer = eval('document.all.' + name + "
            "'.style');return(layer);}else{ return(null);}}",
            "function hideLayer(name) {var layer = getLayer(name);if (document.all){layer.visibility = "
            "\"hidden\";}}",
            "function showLayer(name) {var layer = getLayer(name);if (document.all){layer.visibility = "
            "\"visible\";}}",
            "function isVisible(name) {var layer = getLayer(name);if (document.all && layer.visibility == "
            "\"visible\"){return(true);}else{return(false);}}",
        };
        std::string t;
        for (const char* l : lignes)
            t += std::string(l) + "\r\n";
        return t + "\r\n";
    }();
    return texte;
}

std::optional<std::string> ajouterlienlayerjs(std::string_view page)
{
    const std::string texte = cp1252::trim(page);
    const std::string bas = cp1252::lower(texte);
    if (bas.find(cp1252::lower(referencelayerjs.substr(0, referencelayerjs.find('\r')))) != std::string::npos)
        return std::nullopt;
    const std::size_t tete = bas.find("</head>");
    if (tete == std::string::npos)
        return std::nullopt;
    return texte.substr(0, tete) + std::string(referencelayerjs) + texte.substr(tete);
}

std::string lireattribut(std::string_view balise, std::string_view nom)
{
    const auto v = attribut(balise, nom);
    if (!v)
        return {};
    std::string s = cp1252::lower(cp1252::trim(*v));
    // A bare value ends at its first blank, as a quoted one holding blanks.
    if (const std::size_t blanc = s.find(' '); blanc != std::string::npos)
        s.resize(blanc);
    s = cp1252::replaceAll(cp1252::replaceAll(std::move(s), "#", ""), Q, "");
    return cp1252::trim(s);
}

std::optional<Corps> lirecorps(std::string_view page)
{
    const Bloc b = corps(page);
    if (!b.trouve())
        return std::nullopt;
    std::string tag(page.substr(b.debut, (b.fin == absent ? page.size() : b.fin) - b.debut));
    sanslignes(tag);
    Corps c;
    c.fond = couleurlue(lireattribut(tag, "bgcolor"));
    c.lien = couleurlue(lireattribut(tag, "link"));
    c.texte = couleurlue(lireattribut(tag, "text"));
    c.visite = couleurlue(lireattribut(tag, "vlink"));
    c.actif = couleurlue(lireattribut(tag, "alink"));
    // The picture's name as written, its letter case kept.
    if (const auto image = attribut(tag, "background"))
        c.image = cp1252::trim(cp1252::replaceAll(*image, Q, ""));
    c.fixe = !lireattribut(tag, "bgproperties").empty();
    c.gauche = lireattribut(tag, "leftmargin");
    c.haut = lireattribut(tag, "topmargin");
    c.droite = lireattribut(tag, "rightmargin");
    c.bas = lireattribut(tag, "bottommargin");
    c.marges = !(c.gauche.empty() && c.haut.empty() && c.droite.empty() && c.bas.empty());
    c.defilement = cp1252::upper(lireattribut(tag, "scroll"));
    return c;
}

std::string balisecorps(const Corps& c)
{
    std::string t = "<BODY";
    for (const auto& [nom, v] : {std::pair{"BGCOLOR", c.fond},
                                 {"TEXT", c.texte},
                                 {"LINK", c.lien},
                                 {"VLINK", c.visite},
                                 {"ALINK", c.actif}}) {
        std::string valeur("#");
        valeur.append(couleurhtml(v));
        t += attr(nom, valeur);
    }
    if (const std::string image = cp1252::trim(c.image); !image.empty()) {
        t += attr("BACKGROUND", image);
        if (c.fixe)
            t += attr("BGPROPERTIES", "Fixed");
    }
    if (c.marges) {
        for (const auto& [nom, valeur] : {std::pair{"TOPMARGIN", &c.haut},
                                          {"BOTTOMMARGIN", &c.bas},
                                          {"LEFTMARGIN", &c.gauche},
                                          {"RIGHTMARGIN", &c.droite}})
            if (!valeur->empty())
                t += attr(nom, *valeur);
    }
    if (!c.defilement.empty())
        t += attr("SCROLL", c.defilement);
    return t + ">";
}

std::string ecrirecorps(std::string_view page, const Corps& c)
{
    const Bloc b = corps(page);
    if (!b.trouve() || b.fin == absent)
        return std::string(page);
    const std::string ancien(page.substr(b.debut, b.fin - b.debut));
    return cp1252::replaceAll(std::string(page), ancien, balisecorps(c));
}

namespace
{

// A value read from the page: without quotes, line ends or NULs, trimmed.
std::string nettoye(std::string s)
{
    s = cp1252::trim(cp1252::replaceAll(std::move(s), Q, ""));
    sanslignes(s);
    return s;
}

std::string lirecontenu(std::string_view page, std::string_view nom)
{
    const Bloc b = meta(page, "name", nom);
    if (!b.trouve())
        return {};
    const std::size_t fin = b.fin == absent ? page.size() : b.fin;
    return nettoye(attribut(page.substr(b.debut, fin - b.debut), "content").value_or(""));
}

// The META tag `nom` replaced, or added after the title's end.
std::string ecriremeta(std::string texte, std::string_view nom, std::string_view valeur)
{
    const std::string nouveau = "<META name=\"" + std::string(nom) + "\"" + attr("content", valeur) + ">";
    const Bloc b = meta(texte, "name", nom);
    if (b.trouve() && b.fin != absent) {
        const std::string ancien = texte.substr(b.debut, b.fin - b.debut);
        return cp1252::replaceAll(std::move(texte), ancien, nouveau);
    }
    const std::size_t fin = trouverbas(texte, "</title>");
    if (fin == std::string::npos)
        return texte;
    return texte.insert(fin + 8, "\r\n" + nouveau);
}

} // namespace

std::optional<Proprietes> lireproprietes(std::string_view page)
{
    const auto titre = textetitre(page);
    if (!titre)
        return std::nullopt;
    Proprietes p;
    p.titre = nettoye(*titre);
    p.description = lirecontenu(page, "description");
    p.motscles = lirecontenu(page, "keywords");
    return p;
}

std::string ecrireproprietes(std::string_view page, const Proprietes& p)
{
    std::string texte(page);
    if (!p.titre.empty()) {
        const Bloc b = titre(texte);
        if (b.trouve() && b.fin < texte.size()) {
            const std::string ancien = texte.substr(b.debut, b.fin + 8 - b.debut);
            texte =
                cp1252::replaceAll(std::move(texte), ancien, "<TITLE>\"" + textehtml(p.titre) + "\"</TITLE>");
        }
    }
    // The keywords first, then the description: both new, the description
    // stands right after the title and the keywords after it.
    if (!p.motscles.empty())
        texte = ecriremeta(std::move(texte), "keywords", p.motscles);
    if (!p.description.empty())
        texte = ecriremeta(std::move(texte), "description", p.description);
    return texte;
}

} // namespace pageweb
