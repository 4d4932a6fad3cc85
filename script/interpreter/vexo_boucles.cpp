// The loop stack: LOOP, ENDLOOP, EXITLOOP and the end-of-script rule.
#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_interne.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{

std::array<Boucle, profondeurmax + 1> pileboucles{};

void empilerboucle(double compte)
{
    if (profboucle >= profondeurmax) {
        etatexec = etattype;
        return;
    }
    ++profboucle;
    Boucle& b = pileboucles[static_cast<std::size_t>(profboucle)];
    b.compte = compte;
    b.reprise = ptrinstr;
    b.proprietaire = scriptexec;
    b.retour = ptrinstr;
    b.signets.fill(0);
    b.signets[0] = ptrinstr;
}

namespace
{

// Decrement-and-jump or close, as ENDLOOP A does; true when it jumped.
bool passeroufermer(Boucle& b, bool decompter)
{
    if (b.compte != 0) {
        if (decompter)
            b.compte -= 1;
        sauterdebut(b);
        return true;
    }
    depilerboucle();
    return false;
}

} // namespace

void regleFinScript()
{
    while (Boucle* b = interieuredici()) {
        if (b->compte != 0) {
            b->compte -= 1;
            sauterdebut(*b);
            return;
        }
        depilerboucle();
    }
}

void execloop()
{
    uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A': {
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        double n = std::fabs(tronquer(valnum));
        empilerboucle(n == 0 ? 0 : n - 1);
        return;
    }
    case 'B':
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        if (Boucle* b = interieuredici())
            b->compte = valnum;
        return;
    case 'C': {
        Boucle* b = interieure();
        rendrenombre(b ? b->compte : 0);
        return;
    }
    case 'D':
        empilerboucle(1);
        return;
    case 'E': {
        lirenombres(3, 1);
        if (etatexec != 0)
            return;
        int flag = static_cast<int>(borner(tabargs[0], 0, 1));
        int mode = static_cast<int>(borner(tabargs[1], 0, 3));
        int signet = static_cast<int>(borner(tabargs[2], 0, 32));
        bool test;
        if (!testtousouun(flag, test))
            return;
        Boucle* b = interieure();
        if (!b)
            return;
        bool sauter = (mode == 1 || mode == 2) ? test : !test;
        if (b->compte == 0) {
            depilerboucle();
            return;
        }
        if (!sauter) {
            b->retour = ptrinstr;
            return;
        }
        if (signet == 0) {
            sauterdebut(*b);
        } else if (b->signets[static_cast<std::size_t>(signet)] != 0) {
            ptrinstr = b->retour = b->signets[static_cast<std::size_t>(signet)];
        } else {
            ptrinstr = b->retour;
        }
        return;
    }
    case 'F': {
        int signet = static_cast<int>(lirenombre(0, 32, true));
        if (etatexec != 0)
            return;
        Boucle* b = interieure();
        if (signet != 0 && b)
            b->signets[static_cast<std::size_t>(signet)] = ptrinstr;
        return;
    }
    case 'G':
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        empilerboucle(valnum);
        return;
    default:
        passerenonce();
        return;
    }
}

namespace
{

using rapide::lirenombre;

// The count of the loop b (0 without one) into the place o names, as
// rendrenombre writes it.
[[gnu::always_inline]] inline void comptedans(const Forme& f, const Operande& o, const Boucle* b)
{
    rapide::rendre(f, o, b ? b->compte : 0);
}

// The letters below run from their decoded statements (installerlettredirecte)
// as execloop and execendloop run them, each leaving ptrinstr where the run
// goes on. LOOP C: the count into its place; F: a bookmark.
void comptedirect(const Forme& f, const Enonce& e, const Operande* o)
{
    comptedans(f, o[0], interieure());
    ptrinstr = e.suivant;
}

void signetdirect(const Forme& f, const Enonce& e, const Operande* o)
{
    lirenombre(f, o[0]);
    const auto signet = static_cast<std::size_t>(borner(tronquer(valnum), 0, 32));
    Boucle* b = interieure();
    if (signet != 0 && b)
        b->signets[signet] = e.suivant;
    ptrinstr = e.suivant;
}

// LOOP E: its flag, mode and bookmark truncated (as lirenombres(3, 1) reads
// them), then the numbers it tests to the end of the statement.
void sautdirect(const Forme& f, const Enonce& e, const Operande* o)
{
    for (int k = 0; k < 3; ++k) {
        lirenombre(f, o[k]);
        valnum = tronquer(valnum);
        tabargs[static_cast<std::size_t>(k)] = valnum;
    }
    bool tous = true, un = false;
    for (int k = 3; k < e.nops; ++k) {
        lirenombre(f, o[k]);
        const bool nonnul = tronquer(valnum) != 0;
        tous = tous && nonnul;
        un = un || nonnul;
    }
    ptrinstr = e.suivant;
    Boucle* b = interieure();
    if (!b)
        return;
    if (b->compte == 0) {
        depilerboucle();
        return;
    }
    const bool test = borner(tabargs[0], 0, 1) == 1 ? tous : un;
    const int mode = static_cast<int>(borner(tabargs[1], 0, 3));
    if ((mode == 1 || mode == 2) != test) {
        b->retour = e.suivant;
        return;
    }
    const auto signet = static_cast<std::size_t>(borner(tabargs[2], 0, 32));
    if (signet == 0)
        b->retour = b->reprise;
    else if (b->signets[signet] != 0)
        b->retour = b->signets[signet];
    ptrinstr = b->retour;
}

// ENDLOOP B: the count into its place, then as ENDLOOP A; E: the count from
// its number, then as ENDLOOP C.
void finBdirect(const Forme& f, const Enonce& e, const Operande* o)
{
    Boucle* b = interieuredici();
    comptedans(f, o[0], b);
    ptrinstr = e.suivant;
    if (b)
        passeroufermer(*b, true);
}

void finEdirect(const Forme& f, const Enonce& e, const Operande* o)
{
    lirenombre(f, o[0]);
    ptrinstr = e.suivant;
    if (Boucle* b = interieuredici()) {
        b->compte = std::fabs(tronquer(valnum));
        passeroufermer(*b, false);
    }
}

} // namespace

void installerlettresboucles()
{
    installerlettredirecte(Instr::LOOP, {execloop, 'C', "d", 1, 1, nullptr}, comptedirect);
    installerlettredirecte(Instr::LOOP, {execloop, 'E', "nnnn+", 4, 255, nullptr}, sautdirect);
    installerlettredirecte(Instr::LOOP, {execloop, 'F', "n", 1, 1, nullptr}, signetdirect);
    installerlettredirecte(Instr::ENDLOOP, {execendloop, 'B', "d", 1, 1, nullptr}, finBdirect);
    installerlettredirecte(Instr::ENDLOOP, {execendloop, 'E', "n", 1, 1, nullptr}, finEdirect);
}

void execendloop()
{
    uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A':
        if (Boucle* b = interieuredici())
            passeroufermer(*b, true);
        return;
    case 'B': {
        Boucle* b = interieuredici();
        rendrenombre(b ? b->compte : 0);
        if (etatexec != 0)
            return;
        if (b)
            passeroufermer(*b, true);
        return;
    }
    case 'C':
        if (Boucle* b = interieuredici())
            passeroufermer(*b, false);
        return;
    case 'D': {
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        int flag = static_cast<int>(borner(tronquer(valnum), 0, 1));
        bool test;
        if (!testtousouun(flag, test))
            return;
        Boucle* b = interieure();
        if (!b)
            return;
        if (b->compte == 0) {
            depilerboucle();
        } else if (!test) {
            b->compte = 0;
            depilerboucle();
        } else {
            sauterdebut(*b);
        }
        return;
    }
    case 'E': {
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        if (Boucle* b = interieuredici()) {
            b->compte = std::fabs(tronquer(valnum));
            passeroufermer(*b, false);
        }
        return;
    }
    case 'F': {
        lirenombres(2, 0);
        if (etatexec != 0)
            return;
        double limite = tabargs[0], pas = tabargs[1];
        Boucle* b = interieure();
        if (pas == 0) {
            rendrenombre(b ? b->compte : 0);
            if (etatexec == 0 && b)
                depilerboucle();
            return;
        }
        if (!b || b->proprietaire != scriptexec) {
            rendrenombre(0);
            return;
        }
        double v = b->compte + pas;
        if ((pas > 0 && v > limite) || (pas < 0 && v < limite)) {
            depilerboucle();
            rendrenombre(v - pas);
            return;
        }
        b->compte = v;
        rendrenombre(v);
        if (etatexec != 0)
            return;
        sauterdebut(*b);
        return;
    }
    default:
        passerenonce();
        return;
    }
}

void execexitloop()
{
    int32_t p = finenoncecourant();
    for (;;) {
        uint8_t b = octet(p);
        if (b == tagcommande) {
            const Instr code = codeenonce(p);
            if (code == Instr::ENDSUB) { // the run goes on with it
                ptrinstr = p;
                return;
            }
            if (code == Instr::ENDLOOP) {
                ptrinstr = enoncesuivant(p);
                if (Boucle* l = interieuredici()) {
                    l->compte = 0;
                    depilerboucle();
                }
                return;
            }
        }
        int32_t s = enoncesuivant(p);
        if (s == 0) {
            ptrinstr = b == tagentete ? p : p + 1;
            return;
        }
        p = s;
    }
}

} // namespace Vexo
