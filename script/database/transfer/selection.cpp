// KERVATRANSFER R to X: the selection of records. R empties it (with the
// saved copy), V counts it, W gives one entry, X saves or restores it; S, T
// and U narrow it by comparing one field of every selected record with a
// text, a number or a range. An empty selection stands for the whole table.
#include "platform/text/cp1252.h"
#include "script/database/catalogue/nombres.h"
#include "script/database/catalogue/operandes.h"
#include "script/database/catalogue/tablefichier.h"
#include "script/database/transfer/transfer.h"
#include "script/database/transfer/transfert.h"
#include "script/interpreter/vexo.h"

namespace Vexo2
{

namespace op = operandes;

namespace
{

void lettreW()
{
    int32_t i = 0;
    if (!op::entier(i, 0, selection.nombre()))
        return;
    std::string cle;
    int32_t slot = -1;
    if (i < selection.nombre()) {
        cle = selection.valeurs[static_cast<std::size_t>(i)];
        slot = selection.fiches[static_cast<std::size_t>(i)];
    }
    if (op::resultattexte(cle))
        op::resultat(slot);
}

void lettreX()
{
    int32_t mode = 0;
    if (!op::entier(mode, 0, 1))
        return;
    if (mode == 0)
        sauve = selection;
    else
        selection = sauve;
}

// What a search compares: a text (S) or a number with an operator (T) or a
// range (U), with the mode.
struct Critere {
    char lettre;
    int32_t mode;
    std::string texte;
    double a = 0, b = 0;

    bool gardetexte(const std::string& brut) const
    {
        const std::string v = cp1252::lower(cp1252::trim(brut));
        if (mode == 0)
            return v == texte;
        if (mode == 1)
            return v != texte;
        return v.find(texte) != std::string::npos;
    }
    bool gardenombre(double v) const
    {
        if (lettre == 'U')
            return mode == 0 ? (a <= v && v <= b) : (v < a || v > b);
        switch (mode) {
        case 0:
            return v == a;
        case 1:
            return v != a;
        case 2:
            return v < a;
        case 3:
            return v <= a;
        case 4:
            return v > a;
        default:
            return v >= a;
        }
    }
};

// Reads the slots of a search: from the whole file read at once when the
// selection covers much of it, else slot by slot.
class Lecteur
{
public:
    Lecteur(fichierfixe::FichierFixe& f, int32_t selectionnes) : f_(f)
    {
        if (static_cast<int64_t>(selectionnes) * 16 >= f.nbslots())
            entier_ = f.lireslots(1, f.nbslots(), octets_);
    }
    std::string texte(int64_t slot)
    {
        return entier_ ? textedeslot(octets_, slot, f_.longueur()) : f_.liretexte(slot);
    }
    double nombre(int64_t slot)
    {
        return entier_ ? reeldeslot(octets_, slot, f_.longueur()) : f_.lirereel(slot);
    }

private:
    fichierfixe::FichierFixe& f_;
    std::string octets_;
    bool entier_ = false;
};

// The field searched, or false when the search is refused.
bool champcherche(const std::string& base, const std::string& tab, const std::string& champ, char lettre,
                  int32_t& b, int32_t& t, int32_t& f)
{
    if (!op::racineprete() || base.empty() || tab.empty() || champ.empty())
        return false;
    b = chercherbase(base);
    t = cherchertable(base, tab);
    if (b == introuvable || t == introuvable || tableen(b, t)->nbchamps < 1)
        return false;
    f = chercherchamp(base, tab, champ);
    if (f == introuvable)
        return false;
    const int16_t genre = tableen(b, t)->champs[static_cast<std::size_t>(f)].genre;
    return lettre == 'S' ? genre == 1 : genre >= 2 && genre <= 4;
}

// Keeps the selected records that pass; the selection is replaced at the end.
void filtrer(const Critere& c, EntreeTable& table, const std::string& chemin, int32_t f)
{
    recherche.vider();
    {
        AccesTable acces(table, chemin);
        const int32_t compte = acces->lirecourt(1);
        if (compte >= selection.nombre()) {
            Lecteur lecteur(acces.fichier(), selection.nombre());
            for (int32_t i = 0; i < selection.nombre(); ++i) {
                const int32_t s = selection.fiches[static_cast<std::size_t>(i)];
                const int64_t slot = static_cast<int64_t>(s) + f + 1;
                if (c.lettre == 'S' ? !c.gardetexte(lecteur.texte(slot))
                                    : !c.gardenombre(lecteur.nombre(slot)))
                    continue;
                recherche.fiches.push_back(s);
                recherche.valeurs.push_back(selection.valeurs[static_cast<std::size_t>(i)]);
            }
        }
    }
    selection = std::move(recherche);
    recherche.vider();
}

void chercher(char lettre)
{
    Critere c{lettre, 0, {}};
    std::string base, tab, champ;
    if (!op::entier(c.mode, 0,
                    lettre == 'S'   ? 2
                    : lettre == 'T' ? 5
                                    : 1) ||
        !op::nom(base) || !op::nom(tab) || !op::nom(champ))
        return;
    if (lettre == 'S' && !op::nom(c.texte))
        return;
    if (lettre == 'T' && !op::reel(c.a))
        return;
    if (lettre == 'U') {
        if (!op::reels(2, false))
            return;
        c.a = Vexo::tabargs[0];
        c.b = Vexo::tabargs[1];
    }
    int32_t b = 0, t = 0, f = 0;
    int statut = 0;
    if (champcherche(base, tab, champ, lettre, b, t, f) && (lettre != 'S' || !c.texte.empty())) {
        if (selection.nombre() == 0)
            lirefiches(1, b, t);
        if (selection.nombre() > 0) {
            filtrer(c, *tableen(b, t), chemintab(base, tab), f);
            statut = 1;
        }
    }
    if (op::resultat(selection.nombre()))
        op::resultat(statut);
}

} // namespace

void lettresselection(char lettre)
{
    switch (lettre) {
    case 'R':
        selection.vider();
        recherche.vider();
        sauve.vider();
        return;
    case 'V':
        op::resultat(selection.nombre());
        return;
    case 'W':
        return lettreW();
    case 'X':
        return lettreX();
    default:
        return chercher(lettre);
    }
}

} // namespace Vexo2
