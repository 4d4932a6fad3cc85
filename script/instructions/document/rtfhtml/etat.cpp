// The converter's elements: the pending list, the open stack and the
// routines that turn them into closing and opening tags; the font tag; the
// escapes and the text replacement.
#include "script/instructions/document/rtfhtml/rtfhtml.h"

#include "platform/text/cp1252.h"

#include "platform/text/numbers.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Module3
{

namespace
{

bool ecrit(Etat e)
{
    return e == Etat::A || e == Etat::G;
}

bool groupe(std::string_view fermante)
{
    return fermante == "</td></tr></table>" || fermante == "</li>";
}

// The HTML 4.01 names of the Latin-1 characters 0xA0..0xFF.
constexpr std::array<const char*, 96> entites = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",
    "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",
    "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12",
    "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde",
    "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",
    "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",
    "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

} // namespace

// ---- The pending list.

void Convertisseur::mettreenattente(const std::string& fermante, const std::string& ouvrante)
{
    if (fermante.empty() || pile.size() + attente.size() >= maxelements)
        return;
    attente.push_back({fermante, ouvrante, Etat::P});
}

void Convertisseur::insererenattente(const std::string& fermante, const std::string& ouvrante)
{
    if (fermante.empty() || pile.size() + attente.size() >= maxelements)
        return;
    attente.insert(attente.begin(), {fermante, ouvrante, Etat::P});
}

bool Convertisseur::estenattente(std::string_view fermante) const
{
    return std::any_of(attente.begin(), attente.end(),
                       [&](const Element& e) { return e.fermante == fermante; });
}

void Convertisseur::retirerattente(std::string_view fermante)
{
    const auto i = std::find_if(attente.begin(), attente.end(),
                                [&](const Element& e) { return e.fermante == fermante; });
    if (i != attente.end())
        attente.erase(i);
}

int Convertisseur::remplacerouvrante(std::string_view fermante, const std::string& ouvrante)
{
    int n = 0;
    for (Element& e : attente)
        if (e.fermante == fermante) {
            e.ouvrante = ouvrante;
            ++n;
        }
    return n;
}

void Convertisseur::viderattente(std::string_view fermante)
{
    if (fermante.empty() || !estenattente(fermante)) {
        attente.clear();
        return;
    }
    const auto i = std::find_if(attente.begin(), attente.end(),
                                [&](const Element& e) { return e.fermante == fermante; });
    attente.erase(attente.begin(), i);
}

// ---- The open stack.

bool Convertisseur::estouvert(std::string_view fermante, bool ecritsseulement) const
{
    return std::any_of(pile.begin(), pile.end(), [&](const Element& e) {
        return e.fermante == fermante && (!ecritsseulement || ecrit(e.etat));
    });
}

std::string Convertisseur::policeouverte() const
{
    for (const Element& e : pile)
        if (e.fermante == "</font>")
            return e.ouvrante;
    return {};
}

void Convertisseur::marqueractif(std::string_view fermante)
{
    for (Element& e : pile)
        if (e.fermante == fermante)
            e.etat = Etat::A;
}

void Convertisseur::marquerfermeture(std::string_view fermante, const Etat* exclu)
{
    for (Element& e : pile)
        if ((fermante == "*" || e.fermante == fermante) && !(exclu && e.etat == *exclu))
            e.etat = Etat::K;
}

void Convertisseur::rouvririnternes(std::string_view fermante)
{
    // From the innermost outward, up to the innermost element that closes
    // with that tag; each goes in front of the one before, so they end up
    // outermost first.
    for (auto i = pile.rbegin(); i != pile.rend() && i->fermante != fermante; ++i)
        if (i->etat != Etat::K && !estenattente(i->fermante))
            insererenattente(i->fermante, i->ouvrante);
}

void Convertisseur::validerattente()
{
    if (attente.empty())
        return;
    // List items move to the front of what is committed, the others keeping
    // their order: a list item is the outermost of the new elements.
    for (std::size_t j = attente.size() - 1; j >= 1; --j)
        if (attente[j].fermante == "</li>")
            std::swap(attente[j], attente[j - 1]);
    for (Element& e : attente) {
        e.etat = groupe(e.fermante) ? Etat::PG : Etat::P;
        pile.push_back(std::move(e));
    }
    attente.clear();
}

// Writes the opening tags of the committed elements from entry `a` of the
// stack inward. An element written now must not open inside elements
// written before it (committed later, they lie inside it): those are closed
// first and opened again inside it, so the mark-up stays nested.
std::string Convertisseur::ecriredepuis(std::size_t a)
{
    std::size_t f = a;
    while (f < pile.size() && pile[f].etat != Etat::P && pile[f].etat != Etat::PG)
        ++f;
    if (f == pile.size())
        return {};
    std::string s;
    std::vector<bool> rouvrir(pile.size(), false);
    for (std::size_t i = pile.size(); i-- > f + 1;)
        if (pile[i].ecrit) {
            s += pile[i].fermante;
            pile[i].ecrit = false;
            rouvrir[i] = true;
        }
    for (std::size_t i = f; i < pile.size(); ++i) {
        Element& e = pile[i];
        if (e.etat == Etat::P || e.etat == Etat::PG) {
            e.etat = e.etat == Etat::P ? Etat::A : Etat::G;
        } else if (!rouvrir[i]) {
            continue;
        }
        s += e.ouvrante;
        e.ecrit = !e.ouvrante.empty(); // an empty tag opens nothing
    }
    return s;
}

std::string Convertisseur::ecrireouvertures()
{
    return ecriredepuis(0);
}

std::string Convertisseur::ecrireouverturesjusqua(std::string_view fermante)
{
    // Only the elements inside the innermost one that closes with that tag.
    for (std::size_t i = pile.size(); i-- > 0;)
        if (pile[i].fermante == fermante)
            return ecriredepuis(i + 1);
    return ecriredepuis(0);
}

std::string Convertisseur::fermermarques()
{
    // The wanted font against the open one.
    if (policevoulue == policeouverte()) {
        if (!estenattente("</li>"))
            marqueractif("</font>");
    } else {
        marquerfermeture("</font>", nullptr);
        if (!policevoulue.empty() && remplacerouvrante("</font>", policevoulue) == 0)
            mettreenattente("</font>", policevoulue);
    }
    // The outermost element to close, and everything inside it.
    std::size_t k = pile.size();
    for (std::size_t i = 0; i < pile.size(); ++i)
        if (pile[i].etat == Etat::K) {
            k = i;
            break;
        }
    if (k == pile.size())
        return {};
    std::string s;
    for (std::size_t i = pile.size(); i-- > k;) {
        if (!pile[i].ecrit)
            continue; // never opened: nothing to close
        s += pile[i].fermante;
        if (pile[i].fermante == "</li>")
            s += sautligne;
        pile[i].ecrit = false;
    }
    // What was closed only because it lay inside is opened again.
    for (std::size_t i = k; i < pile.size(); ++i)
        if (pile[i].etat != Etat::K && !estenattente(pile[i].fermante))
            mettreenattente(pile[i].fermante, pile[i].ouvrante);
    for (std::size_t i = k; i < pile.size(); ++i)
        pile[i].etat = Etat::K;
    return s;
}

void Convertisseur::purgerfermes()
{
    std::erase_if(pile, [](const Element& e) { return e.etat == Etat::K; });
}

std::string Convertisseur::toutfermer() const
{
    std::string s;
    for (auto i = pile.rbegin(); i != pile.rend(); ++i)
        if (i->ecrit)
            s += i->fermante;
    return s;
}

void Convertisseur::initialiser()
{
    pile.clear();
    attente.clear();
}

void Convertisseur::razpolice()
{
    policevoulue.clear();
    tablealignement.clear();
    policecouleur.clear();
    policenom.clear();
    policetaille.clear();
    taillenum = 0;
}

std::string Convertisseur::balisepolice(const std::string& couleur, const std::string& taille,
                                        const std::string& face) const
{
    if (couleur.empty() && taille.empty() && face.empty())
        return {};
    std::string s = "<font";
    if (!face.empty())
        s += " face=\"" + cp1252::replaceAll(enhtml(face), "\"", "&quot;") + "\"";
    if (!couleur.empty())
        s += " color=\"" + couleur + "\"";
    if (!taille.empty() && std::atol(taille.c_str()) != tailledefaut)
        s += " size=\"" + taille + "\"";
    return s + ">";
}

// ---- Escapes and replacement.

std::string caracterehexa(std::string_view cle)
{
    if (cle.size() != 2 || numtext::chiffreHexa(cle[0]) < 0 || numtext::chiffreHexa(cle[1]) < 0)
        return {};
    const int c = numtext::chiffreHexa(cle[0]) * 16 + numtext::chiffreHexa(cle[1]);
    if (c == 0)
        return "\xA0";
    if (c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
        return {};
    if (c == '\\' || c == '{' || c == '}')
        return std::string("\\") + static_cast<char>(c);
    return std::string(1, static_cast<char>(c));
}

std::string enhtml(std::string_view texte)
{
    std::string s;
    s.reserve(texte.size());
    for (char c : texte) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '<')
            s += "&lt;";
        else if (c == '>')
            s += "&gt;";
        else if (c == '&')
            s += "&amp;";
        else if (u >= 0xA0)
            s += std::string("&") + entites[u - 0xA0] + ";";
        else
            s += c;
    }
    return s;
}

std::string nettoyerbords(std::string_view texte)
{
    std::size_t a = texte.find_first_not_of(' ');
    if (a == std::string_view::npos)
        return {};
    std::size_t b = texte.find_last_not_of(' ');
    texte = texte.substr(a, b - a + 1);
    a = texte.find_first_not_of("\r\n");
    if (a == std::string_view::npos)
        return {};
    b = texte.find_last_not_of("\r\n");
    return std::string(texte.substr(a, b - a + 1));
}

bool estchiffre(std::string_view c)
{
    return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}

} // namespace Module3
