// BULLET: the window's one balloon (script/runwindow/bulle.h): its kind,
// icon, title and text, tail, place and size, list, picture or text file,
// a number and a text kept for the script, the block a list choice runs,
// how long it stays shown, and showing, hiding or redrawing it. There is
// one balloon per window: no element number.
#include "controls/icones.h"
#include "controls/infobulle.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/outils.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/bulle.h"

namespace Vexo
{

int16_t dureebulle = 4;

namespace
{

using controls::InfoBulle;

// One number, truncated then limited.
bool nombre(double bas, double haut, int& v)
{
    v = static_cast<int>(outils::nombre(bas, haut));
    return etatexec == 0;
}

// The balloon keeps 16-bit sizes: a value above 32767 leaves it unchanged.
bool seizebits(double v)
{
    return v <= 32767;
}

// A path as the balloon takes it: trimmed, and a virtual one made real.
std::string chemin(const std::string& t)
{
    const std::string c = cp1252::trim(t);
    return c.empty() ? c : traduirechemin(0, c);
}

// D and O: a number, then a text; nothing is set unless both were read.
bool nombreettexte(double haut, int& v, std::string& t)
{
    return nombre(0, haut, v) && gadgets::texte(t);
}

// O with mode 1: Memtext into the text operand just read, which must be a
// string variable.
void rendrememoire(const InfoBulle* b)
{
    if (typeoperande == 254 && indtexte == 0) {
        etatexec = 1;
        return;
    }
    rendretexte(b ? b->Memtext : std::string());
}

void montrer(InfoBulle* b, int mode)
{
    if (!b)
        return;
    switch (mode) {
    case 0:
        b->Arreter();
        forms::waitUntil([b] { return !b->visible(); });
        break;
    case 1:
        gadgets::montrerdevant(b);
        b->Demarrer(dureebulle);
        break;
    default:
        b->Refresh();
        forms::doEvents();
        break;
    }
}

void lettre(uint8_t l)
{
    InfoBulle* b = bulle();
    int v = 0;
    std::string t;
    switch (l) {
    case 'A':
        if (nombre(0, 5, v) && b)
            b->setTypeBullet(v);
        break;
    case 'B':
        if (gadgets::nombres(3) && b) {
            const int a = static_cast<int>(borner(tabargs[1], 0, 65535)),
                      z = static_cast<int>(borner(tabargs[2], 0, 65535));
            if (gadgets::drapeau(tabargs[0]))
                b->move(b->left(), b->top(), static_cast<float>(a), static_cast<float>(z));
            else
                b->move(static_cast<float>(a), static_cast<float>(z));
        }
        break;
    case 'C':
        if (nombre(0, controls::nombreIcones(controls::ListeIcones::Petites), v) && b)
            b->setBalloonIcon(v);
        break;
    case 'D':
        if (nombreettexte(1, v, t) && b) {
            if (v == 1)
                b->setText(t);
            else
                b->setTitleText(t);
        }
        break;
    case 'E':
        if (nombre(0, 4, v) && b)
            b->setPosBulle(v);
        break;
    case 'F':
        if (gadgets::nombres(3) && b) {
            b->Memvar = static_cast<int>(borner(tabargs[0], 0, 65535));
            b->Groupe = static_cast<int>(borner(tabargs[1], 0, 640)) / 10 * 10;
            b->Bloc = static_cast<int>(borner(tabargs[2], 0, 65535));
        }
        break;
    case 'G':
        gadgets::rendre({b ? double(b->Memvar) : 0, b ? double(b->Groupe) : 0, b ? double(b->Bloc) : 0});
        break;
    case 'H':
        if (nombre(0, 1, v) && b) {
            if (v == 1)
                b->Listrefresh();
            else
                b->Listclear();
        }
        break;
    case 'I':
    case 'M':
        if (gadgets::nombres(2) && b) {
            const bool texte = l == 'M';
            const double a = borner(tabargs[0], texte ? 100 : 0, 65535),
                         z = borner(tabargs[1], texte ? 84 : 0, 65535);
            const int premier = static_cast<int>(a), second = static_cast<int>(z);
            if (texte && seizebits(a))
                b->setTextLG(premier);
            if (texte && seizebits(z))
                b->setTextHT(second);
            if (!texte && seizebits(a))
                b->setListeHaut(premier);
            if (!texte && seizebits(z))
                b->setListeLarg(second);
        }
        break;
    case 'J':
        if (gadgets::texte(t) && b && !t.empty())
            b->ListAdd(t);
        break;
    case 'K':
        if (gadgets::rendre(b ? b->ListSelect : 0))
            gadgets::rendrechaine(b ? b->ListText : std::string());
        break;
    case 'L':
        if (!gadgets::texte(t))
            break;
        if (b) {
            b->CheminImage = chemin(t);
            b->imgcharge = 0;
        }
        if (nombre(0, 1, v) && b)
            b->PosImage = v;
        break;
    case 'N':
        if (!gadgets::texte(t))
            break;
        if (b) {
            b->txtcharge = 0;
            b->ChargeTexte(chemin(t));
        }
        break;
    case 'O':
        if (!nombreettexte(1, v, t))
            break;
        if (v == 1)
            rendrememoire(b);
        else if (b)
            b->Memtext = t;
        break;
    case 'P':
        if (nombre(0, 2, v))
            montrer(b, v);
        break;
    case 'Q':
        if (nombre(0, 20, v))
            dureebulle = static_cast<int16_t>(v);
        break;
    default:
        break;
    }
}

void reinitbulle()
{
    dureebulle = 4;
}

} // namespace

void execbullet()
{
    lettre(lirelettre());
    if (etatexec == 0)
        passerenonce();
}

void installerbullet()
{
    ajouterreinit(reinitbulle);
    installerbulle();
}

} // namespace Vexo
