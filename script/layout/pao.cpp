// PAO A to U: the elements of the layout, created, listed, found, removed,
// and their properties set and read. V and W draw (paodessin.cpp), X and Y
// are the layout file and the element line (paofichier.cpp).
#include <cmath>
#include <initializer_list>

#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/interpreter/vexo.h"
#include "script/layout/elementpao.h"
#include "script/layout/layout.h"
#include "script/layout/lignepao.h"
#include "script/layout/operandespao.h"

namespace Vexo2
{

namespace
{

namespace op = opao;

constexpr int32_t tout32 = INT32_MAX, rien32 = INT32_MIN;

// The element of the key that the statement names next, or null.
bool lireelement(ElementPao*& e)
{
    std::string cle;
    if (!op::cle(cle))
        return false;
    const int32_t i = trouverpao(cle);
    e = i > 0 ? &elementpao(i) : nullptr;
    return true;
}

// Numeric results in order, each only while the status stays 0.
void rendrenombres(std::initializer_list<double> valeurs)
{
    for (double v : valeurs)
        if (!op::rendre(v))
            return;
}

void lettreC()
{
    std::string nompage, nomelement;
    if (!op::textecourt(nompage) || !op::textecourt(nomelement) || !op::nombres(6))
        return;
    const int32_t page = op::arg(0, 1, 255), numero = op::arg(1, 1, 255);
    if (nbpao() == 0)
        viderplacements();
    ElementPao& e = elementpao(ajouterpao());
    e.cle = clepao(page, numero);
    e.nompage = nompage;
    e.nomelement = nomelement;
    e.gauche = op::arg(2, rien32, tout32);
    e.haut = op::arg(3, rien32, tout32);
    e.largeur = op::arg(4, rien32, tout32);
    e.hauteur = op::arg(5, rien32, tout32);
    e.couleurfond = 0xFFFFFF;
    e.visible = 1;
    e.modifiable = 1;
    op::rendre(nbpao());
}

// Page and element number read from a key: the numbers before and after
// its colon.
double valeurcle(const std::string& cle, bool avant)
{
    const std::size_t p = cle.find(':');
    if (avant)
        return std::trunc(numtext::val(cle.substr(0, p)));
    return p == std::string::npos ? 0 : std::trunc(numtext::val(cle.substr(p + 1)));
}

void lettreD()
{
    int32_t n = 0;
    if (!op::nombre(n, 1, 65535))
        return;
    const ElementPao vide;
    const bool la = n <= nbpao();
    const ElementPao& e = la ? elementpao(n) : vide;
    if (!op::rendretexte(e.nompage) || !op::rendretexte(e.nomelement))
        return;
    rendrenombres({la ? valeurcle(e.cle, true) : 0, la ? valeurcle(e.cle, false) : 0});
}

void lettreE()
{
    std::string cle;
    if (!op::cle(cle))
        return;
    const int32_t i = trouverpao(cle);
    retirerpao(i);
    op::rendre(i > 0 ? 1 : 0);
}

// G, I, K, N, Q: setters of numbers read after the key.
void setter(char lettre)
{
    ElementPao* e = nullptr;
    const int n = lettre == 'I' ? 1 : lettre == 'K' ? 3 : 4;
    if (!lireelement(e) || !op::nombres(n) || !e)
        return;
    switch (lettre) {
    case 'G':
        e->gauche = op::arg(0, rien32, tout32);
        e->haut = op::arg(1, rien32, tout32);
        e->largeur = op::arg(2, rien32, tout32);
        e->hauteur = op::arg(3, rien32, tout32);
        break;
    case 'I':
        e->couleurfond = op::arg(0, rien32, tout32);
        break;
    case 'K':
        e->typebordure = static_cast<uint8_t>(op::arg(0, 0, 15));
        e->epaisseurbordure = static_cast<uint8_t>(op::arg(1, 1, 32));
        e->couleurbordure = op::arg(2, rien32, tout32);
        break;
    case 'N':
        e->modeimage = static_cast<uint8_t>(op::arg(0, 0, 3));
        e->alignimageh = static_cast<uint8_t>(op::arg(1, 0, 2));
        e->alignimagev = static_cast<uint8_t>(op::arg(2, 0, 2));
        e->couleurtransparente = op::arg(3, rien32, tout32);
        break;
    case 'Q':
        e->aligntexte = static_cast<uint8_t>(op::arg(0, 0, 3));
        e->positiontexteh = static_cast<uint8_t>(op::arg(1, 0, 2));
        e->positiontextev = static_cast<uint8_t>(op::arg(2, 0, 2));
        e->largeurcolonne = static_cast<int16_t>(op::arg(3, 1, 32000));
        break;
    }
}

// F, J, L, O, R: getters of numbers; H, S, U: getters with texts first.
void getter(char lettre)
{
    ElementPao* trouve = nullptr;
    if (!lireelement(trouve))
        return;
    const ElementPao vide;
    const ElementPao& e = trouve ? *trouve : vide;
    switch (lettre) {
    case 'F':
        return rendrenombres({double(e.gauche), double(e.haut), double(e.largeur), double(e.hauteur)});
    case 'J':
        return rendrenombres({double(e.couleurfond)});
    case 'L':
        return rendrenombres({double(e.typebordure), double(e.epaisseurbordure), double(e.couleurbordure)});
    case 'O':
        return rendrenombres({double(e.modeimage), double(e.alignimageh), double(e.alignimagev),
                              double(e.couleurtransparente)});
    case 'R':
        return rendrenombres({double(e.aligntexte), double(e.positiontexteh), double(e.positiontextev),
                              double(e.largeurcolonne)});
    case 'H':
        if (op::rendretexte(e.nompage))
            op::rendretexte(e.nomelement);
        return;
    case 'S':
        if (op::rendretexte(e.fichierimage))
            op::rendretexte(e.textebloc);
        return;
    case 'U':
        if (op::rendretexte(e.police))
            rendrenombres({double(e.taillepolice), double(e.gras), double(e.italique), double(e.souligne),
                           double(e.couleurtexte)});
        return;
    }
}

void lettreM()
{
    std::string cle, chemin;
    if (!op::cle(cle) || !op::textecourt(chemin))
        return;
    chemin = cp1252::lower(chemin);
    const int32_t i = trouverpao(cle);
    const bool fait = i > 0 && fichierpaoexiste(chemin);
    if (fait)
        elementpao(i).fichierimage = chemin;
    op::rendre(fait ? 1 : 0);
}

void lettreP()
{
    std::string cle, texte;
    if (!op::cle(cle) || !op::texte(texte))
        return;
    const int32_t i = trouverpao(cle);
    if (i > 0)
        elementpao(i).textebloc = texte;
    op::rendre(i > 0 ? 1 : 0);
}

void lettreT()
{
    std::string cle, police;
    if (!op::cle(cle) || !op::textecourt(police) || !op::nombres(5))
        return;
    const int32_t i = trouverpao(cle);
    if (i == 0)
        return;
    ElementPao& e = elementpao(i);
    e.police = police;
    // The size keeps its low byte: 300 is stored as 44.
    e.taillepolice = static_cast<uint8_t>(static_cast<uint32_t>(op::arg(0, rien32, tout32)) & 0xFF);
    e.gras = static_cast<uint8_t>(op::arg(1, 0, 1));
    e.italique = static_cast<uint8_t>(op::arg(2, 0, 1));
    e.souligne = static_cast<uint8_t>(op::arg(3, 0, 1));
    e.couleurtexte = op::arg(4, rien32, tout32);
}

} // namespace

LettresFenetre lettresfenetre;

void execpao()
{
    const char lettre = static_cast<char>(Vexo::lirelettre());
    switch (lettre) {
    case 'A':
        ListePao().swap(elementspao);
        viderplacements();
        return;
    case 'B':
        op::rendre(nbpao());
        return;
    case 'C':
        return lettreC();
    case 'D':
        return lettreD();
    case 'E':
        return lettreE();
    case 'G':
    case 'I':
    case 'K':
    case 'N':
    case 'Q':
        return setter(lettre);
    case 'F':
    case 'H':
    case 'J':
    case 'L':
    case 'O':
    case 'R':
    case 'S':
    case 'U':
        return getter(lettre);
    case 'M':
        return lettreM();
    case 'P':
        return lettreP();
    case 'T':
        return lettreT();
    case 'V':
    case 'W':
        if (lettresfenetre.pao)
            return lettresfenetre.pao(lettre);
        return Vexo::passerenonce();
    case 'X':
    case 'Y':
        return lettrepaofichier(lettre);
    default:
        Vexo::passerenonce();
    }
}

} // namespace Vexo2
