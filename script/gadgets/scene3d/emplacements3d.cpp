/*
 * Holds numbered slots of numbers with a material and a texture name, and runs the letters that
 * work on them alike. A gadget hands its letter to simples, which returns false when the gadget
 * must try its own letters. Slot numbers come from the script, and etatexec is tested before a
 * slot is touched.
 */
#include "script/gadgets/scene3d/emplacements3d.h"

#include "graphics/3d/modtraceur.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/scene3d/famille3d.h"
#include "script/interpreter/vexo.h"

namespace Vexo::emplacements
{

Table::Table(std::size_t colonnes) : colonnes_(colonnes)
{
    vider();
}

Emplacement& Table::operator[](double numero)
{
    return e_[static_cast<std::size_t>(entierborne(numero, 0, 64))];
}

void Table::vider()
{
    // Each slot gets its full colonnes_ zeros here, because ecrire and rendre index nombres
    // without checking its size.
    for (Emplacement& e : e_)
        e = Emplacement{std::vector<double>(colonnes_, 0.0), {}, {}};
}

void Table::vider(double numero)
{
    (*this)[numero] = Emplacement{std::vector<double>(colonnes_, 0.0), {}, {}};
}

bool Table::lireemplacement(Emplacement*& e)
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return false;
    e = &(*this)[valnum];
    return true;
}

void Table::ecrire(std::size_t premiere, int n)
{
    // One operand more than n, the slot number coming first: for G of CYLINDER (premiere 5, n 2),
    // tabargs[1] and tabargs[2] go to columns 5 and 6.
    lirenombres(static_cast<int16_t>(n + 1), 0);
    if (etatexec != 0)
        return;
    Emplacement& e = (*this)[tabargs[0]];
    for (int k = 0; k < n; ++k)
        e.nombres[premiere + std::size_t(k)] = tabargs[std::size_t(k + 1)];
}

void Table::rendre(std::size_t premiere, int n)
{
    Emplacement* e = nullptr;
    if (!lireemplacement(e))
        return;
    for (int k = 0; k < n; ++k)
        if (!gadgets::rendre(e->nombres[premiere + std::size_t(k)]))
            return;
}

void Table::rendrenom(bool texture)
{
    Emplacement* e = nullptr;
    if (lireemplacement(e))
        gadgets::rendrechaine(texture ? e->texture : e->materiau);
}

void Table::nom(bool texture, bool toujours, int16_t (*chercher)(const std::string&))
{
    Emplacement* e = nullptr;
    std::string nom;
    if (!lireemplacement(e) || !gadgets::texte(nom))
        return;
    // Converted before both the search and the storing, so a later lookup uses the same form.
    nom = nomtraceur(nom);
    const bool trouve = chercher(nom) > 0;
    // Without toujours an unknown name leaves the old one in place; the script is told whether it
    // was found either way.
    if (toujours || trouve)
        (texture ? e->texture : e->materiau) = nom;
    gadgets::rendre(gadgets::oui(trouve));
}

bool Table::simples(uint8_t lettre, std::initializer_list<Paire> paires)
{
    if (lettre == 'A') {
        vider();
        return true;
    }
    if (lettre == 'B') {
        lireoperande(modenombre);
        if (etatexec == 0)
            vider(valnum);
        // True even after a failed read: the letter was taken, and etatexec carries the error.
        return true;
    }
    if (paire(lettre, {'C', 0, 3}))
        return true;
    for (const Paire& p : paires)
        if (paire(lettre, p))
            return true;
    return false;
}

bool Table::paire(uint8_t lettre, const Paire& p)
{
    // A pair covers two successive letters, the first writing and the second reading: 'E' sets the
    // columns, 'F' gives them back.
    if (lettre != p.lettre && lettre != p.lettre + 1)
        return false;
    const bool lire = lettre != p.lettre;
    if (p.nom == Nom::aucun)
        lire ? rendre(p.premiere, p.n) : ecrire(p.premiere, p.n);
    else if (p.nom == Nom::texture)
        lire ? rendrenom(true) : nom(true, true, cherchetexture);
    else
        lire ? rendrenom(false) : nom(false, p.nom == Nom::materiau, indicemateriau);
    return true;
}

int16_t materiau(const Emplacement& e)
{
    // Below 1 the script has already been answered 0, so the caller only has to return.
    const int16_t m = modTraceur::sceneprete == 0 ? 0 : indicemateriau(e.materiau);
    if (m < 1)
        gadgets::rendre(0);
    return m;
}

} // namespace Vexo::emplacements
