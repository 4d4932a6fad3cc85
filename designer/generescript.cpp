// The script generator: the designed window written as one script block.
#include "designer/concepteur.h"
#include "designer/generation.h"
#include "designer/module2.h"
#include "designer/reglages.h"
#include "platform/forms/combobox.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/compiler/compilateur.h"
#include "start/motscles.h"

#include <QCoreApplication>

namespace Module2
{

// Trimmed metadata of the element being written. ecriretype sets it before each element's lines go
// out.
std::string metaelement;

namespace
{

using namespace designer;
using namespace designer::generation;

using Module1::Instr;

// The page a sheet element stands on: the number its metadata begins with.
int pageelement(Element& e)
{
    return nombretexte(cp1252::trim(liremeta(e).value_or("")));
}

Element element(Concepteur& d, int type, int conteneur, int index)
{
    // The type must be one that typeelement knows, because its result is dereferenced here.
    return {*typeelement(type), type, conteneur, index, d.elements.membre(type, conteneur, index),
            d.elements};
}

struct Passe {
    Concepteur& d;
    int pages; // P
    int passe; // p
};

// One Preparation serves all the lines of an element and the next element gets a new one, so the
// text locals count down from V9$ again.
void ecrireelement(const Generation& g, Element& e, bool pages, double decalage)
{
    Preparation prep;
    Contexte c{e, e.conteneur, pages, decalage, prep};
    for (const Ligne& l : g.lignes)
        tamponitf += ecrireligne(e.type, l, c);
    ajoutemodele(g.sansconteneur ? 2 : e.conteneur, e.index);
}

void ecriretype(const Passe& p, int type)
{
    const Generation* g = rangee(type);
    if (!g)
        return;
    // Within a type the sheet (0) is written before the surface (1).
    for (int c = 0; c <= 1; ++c) {
        if (!aconteneur(type, c))
            continue;
        if (c == 1 && p.passe > 0)
            continue; // the surface is written once, in pass 0
        if (c == 0 && p.pages <= 0)
            continue; // no page to land on
        const int borne = p.d.elements.bornesup(type, c);
        for (int i = 1; i <= borne; ++i) {
            if (existeelement(type, c, i) != 1)
                continue;
            metaelement.clear();
            Element e = element(p.d, type, c, i);
            metaelement = cp1252::trim(liremeta(e).value_or(""));
            if (c == 1) {
                ecrireelement(*g, e, false, 0);
                continue;
            }
            const int page = nombretexte(metaelement);
            if (page != p.passe)
                continue;
            // Pages stand side by side on the sheet, so the page's offset is taken off the
            // element's left. With a width of 500, a left of 700 on page 2 is written as 200; page
            // 0 has the offset -500, so 5 becomes 505.
            const double decalage = numtext::roundHalfEven(double(p.d.Visual.width()) * (page - 1));
            ecrireelement(*g, e, true, decalage);
        }
    }
}

std::string lignewindow(const std::string& corps)
{
    // The break leads the line, so pieces can be appended in turn without a closing break.
    return "\r\n\t" + std::string(Module1::motcle(Instr::WINDOW)) + "(" + corps + ")";
}

} // namespace

void generescript()
{
    tamponitf.clear();
    tamponitf = std::string(Module1::motcle(Instr::SUBROUTINE)) + "(0)";
    Concepteur* d = actif();
    bool centrer = false;
    if (d) {
        ReglagesFenetre r(d->f);
        const int pages = ecrireentete(r, d->MMenub, tamponitf);
        // Pass 0 runs even when there are no pages, since it carries the surface. Three pages make
        // four passes.
        for (int p = 0; p <= std::max(pages, 0); ++p) {
            if (pages > 0 && p > 0)
                tamponitf += lignewindow("M," + std::to_string(p) + ",0");
            for (int type : ordregeneration())
                ecriretype({*d, pages, p}, type);
        }
        // A style index of -1, nothing chosen, passes this test as well.
        centrer = r.genrechoisi() == genrefenetre && r.style().listIndex() < 7;
    }
    if (centrer)
        tamponitf += lignewindow("V");
    tamponitf += "\r\n" + std::string(Module1::motcle(Instr::ENDSUB)) + "(A)";
    Vexo::textesource = tamponitf;
    champsitf.clear();
    // Handlers of pending events run here, after the new source text is in place.
    QCoreApplication::processEvents();
}

// Repeats the walk of ecriretype over the sheet and lists what no pass would pick up. An empty
// result means nothing is left out.
std::string elementsomis()
{
    Concepteur* d = actif();
    if (!d)
        return {};
    ReglagesFenetre r(d->f);
    const int pages = nombrepages(r);
    std::string liste;
    for (int type : ordregeneration()) {
        if (!aconteneur(type, 0))
            continue;
        const int borne = d->elements.bornesup(type, 0);
        for (int i = 1; i <= borne; ++i) {
            if (existeelement(type, 0, i) != 1)
                continue;
            Element e = element(*d, type, 0, i);
            const int page = pageelement(e);
            // The same range as the passes of generescript: page 0 counts as written, but only
            // when the window has pages.
            if (pages > 0 && page >= 0 && page <= pages)
                continue;
            liste += liste.empty() ? "" : ", ";
            liste += std::string(e.type.motcle) + " " + std::to_string(i);
            if (pages > 0)
                liste += " (page " + std::to_string(page) + ")";
        }
    }
    if (liste.empty())
        return {};
    // The literal is cut after \xE9 because the c that follows is a hexadecimal digit and would be
    // read as part of the escape.
    if (pages <= 0)
        return "La fen\xEAtre n'a pas de pages : ces \xE9l\xE9ments de la feuille ne seront pas \xE9"
               "crits dans le "
               "script : " +
               liste + ".";
    return "Ces \xE9l\xE9ments de la feuille sont sur une page que la fen\xEAtre n'a pas (elle en a " +
           std::to_string(pages) +
           ") et ne seront pas \xE9"
           "crits dans le script : " +
           liste + ".";
}

} // namespace Module2
