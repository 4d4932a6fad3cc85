// The property panel built for a type from its template, the split of an
// event tag, the index list and the two slot tests.
#include "designer/concepteur.h"
#include "designer/module2.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "start/globales.h"

namespace Module2
{

using designer::actif;
using designer::Concepteur;

// Tells whether a slot holds a loaded element, as 1 or 0. Index 0 is the template, so it answers 0
// like negative indexes do. A container other than 0 is read as 1: container 5 tests the surface.
int16_t existeelement(int type, int conteneur, int index)
{
    Concepteur* d = actif();
    if (!d || index <= 0)
        return 0;
    return d->elements.membre(type, conteneur == 0 ? 0 : 1, index) ? 1 : 0;
}

// Finds the lowest hole among the indexes 1 to the upper bound: with 1, 2 and 5 loaded it gives 3.
// A result of 0 means that no hole exists, that the type has no such container or that no designer
// is active, so it must not be used as a slot.
int16_t placelibre(int type, int conteneur)
{
    Concepteur* d = actif();
    if (!d || !designer::aconteneur(type, conteneur))
        return 0;
    const int c = conteneur == 0 ? 0 : 1;
    const int n = d->elements.bornesup(type, c);
    for (int i = 1; i <= n; ++i)
        if (!d->elements.membre(type, c, i))
            return int16_t(i);
    return 0;
}

// Splits at the first colon and trims both halves: " 30 : 2 " gives "30" and "2", "1:2:3" gives
// "1" and "2:3". A half that is missing beside a colon stays empty and does not become "0".
MoitiesTag coupetag(std::string tag)
{
    const std::string s = cp1252::trim(tag);
    if (s.empty() || s == "0:0")
        return {"0", "0"};
    const std::size_t deux = s.find(':');
    // No colon: the tag is a block alone, of no program.
    if (deux == std::string::npos)
        return {"0", s};
    return {cp1252::trim(s.substr(0, deux)), cp1252::trim(s.substr(deux + 1))};
}

// Appends without looking for duplicates, so the list has to be cleared before a new fill. A
// negative index passes the first test and is stopped by existeelement.
void ajouteindex(int type, int conteneur, int index)
{
    Concepteur* d = actif();
    if (!d || index == 0 || index > d->elements.bornesup(type, conteneur))
        return;
    if (existeelement(type, conteneur, index) == 0)
        return;
    d->Combo25.addItem(numtext::text(index));
}

// The upper bound is asked for only when the type has that container; otherwise the list stays
// empty with no text.
void remplitindex(int type, int conteneur)
{
    Concepteur* d = actif();
    if (!d)
        return;
    d->Combo25.clear();
    d->Combo25.setText("");
    const int n = designer::aconteneur(type, conteneur) ? d->elements.bornesup(type, conteneur) : 0;
    if (n < 1)
        return;
    for (int i = 1; i <= n; ++i)
        ajouteindex(type, conteneur, i);
    // The text was wiped along with the items, so it is taken again from the index row.
    d->Combo25.setText(d->Text11(1).text());
}

// A template holds the row count, that many captions, then one editor description a row. In
// "2|A|B|1|0|x|y|@" row 0 gets a text box and row 1 a list of x and y. Without a usable type the
// separator keeps its place.
void inipanneau(int type)
{
    Concepteur* d = actif();
    if (!d)
        return;
    // 1. Everything hidden, the text boxes at their full width.
    for (int i = 0; i < 16; ++i) {
        d->Label4(i).setVisible(false);
        d->Combo22(i).setVisible(false);
        d->Text11(i).setVisible(false);
        d->Text11(i).setWidth(2420);
    }
    d->Text11(1).setWidth(1680);
    d->Combo25.setVisible(false);
    for (int k = 0; k < 4; ++k) {
        forms::Label& s = d->Label5(k);
        s.setVisible(false);
        s.setBackColor(0xFFFFFF);
        s.setTag("");
    }
    d->Combo23().setVisible(false);

    // 2. No type, or no template: the panel stays empty.
    if (type < 0 || type >= designer::nbtypes || Module1::tabproprietes()[std::size_t(type)].empty())
        return;

    // 3. The template's fields; a number is read from the leading digits.
    champsitf.clear();
    {
        const std::string& modele = Module1::tabproprietes()[std::size_t(type)];
        std::size_t debut = 0;
        // Empty fields are kept, since the positions count: "a||b" gives three fields.
        for (;;) {
            const std::size_t fin = modele.find('|', debut);
            champsitf.push_back(
                modele.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
            if (fin == std::string::npos)
                break;
            debut = fin + 1;
        }
    }
    // A position past the end reads as an empty string, so a short template cannot index outside
    // the fields.
    auto champ = [](std::size_t p) -> const std::string& {
        static const std::string vide;
        return p < champsitf.size() ? champsitf[p] : vide;
    };
    auto nombre = [&](std::size_t p) { return int(numtext::val(champ(p))); };
    std::size_t p = 0;
    int k = 0;
    const int n = std::clamp(nombre(0), 0, 16);

    // 4. The captions.
    for (int i = 0; i < n; ++i) {
        ++p;
        d->Label4(i).setCaption(champ(p));
        d->Label4(i).setVisible(true);
    }

    // 5. The editors, one description a row.
    for (int i = 0; i < n; ++i) {
        // Each turn must end with p on the last field its row used. Codes 1, 2, 3 and 5 have no
        // operand and step back by one; code 0 stops on its "@" or its maximum.
        ++p;
        const int code = nombre(p);
        ++p;
        switch (code) {
        case 0: {
            forms::ComboBox& liste = d->Combo22(i);
            liste.clear();
            liste.setVisible(true);
            if (champ(p) == "?") {
                ++p;
                // The maximum is included: "?" followed by 10 lists 0 to 10, eleven items.
                for (int v = 0; v <= nombre(p); ++v)
                    liste.addItem(numtext::text(v));
                break;
            }
            // The size test also ends the list when the closing "@" is absent.
            do {
                liste.addItem(champ(p));
                ++p;
            } while (p < champsitf.size() && champ(p) != "@");
            break;
        }
        case 1:
            d->Text11(i).setVisible(true);
            --p;
            break;
        case 2:
            if (k < 4) {
                forms::Label& s = d->Label5(k);
                s.setVisible(true);
                s.setTop(d->Text11(i).top());
                s.setLeft(4500);
                // The tag ties the swatch to its row, as swatches are handed out in order of need:
                // the first may serve row 12.
                s.setTag(numtext::text(i));
                ++k;
            }
            d->Text11(i).setWidth(2070);
            d->Text11(i).setVisible(true);
            --p;
            break;
        case 3:
            d->Combo23().setTop(d->Combo22(i).top());
            d->Combo23().setVisible(true);
            --p;
            break;
        case 5: {
            forms::ComboBox& liste = d->Combo22(i);
            liste.clear();
            liste.setVisible(true);
            for (const std::string& taille : Module1::tabpolices)
                liste.addItem(taille);
            --p;
            break;
        }
        default: // 4 (the list editor, which no template uses) and unknown codes: the caption alone
            break;
        }
    }

    // 6. The separator under the last row; 7. the scratch emptied.
    if (n > 0) {
        // Both ends get the same height, which keeps the line level: a last row at 6240 puts it at
        // 6720.
        const float y = float(std::lround(d->Text11(n - 1).top() + 480));
        d->separateur.setY1(y);
        d->separateur.setY2(y);
    }
    champsitf.clear();
}

} // namespace Module2
