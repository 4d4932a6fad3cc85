// Test helpers of the designer: one main window for the whole test program
// (loaded once, over a fresh data tree with the French texts and the
// property templates), a designer installed afresh for each test, and
// short ways to create, show and record elements.
#pragma once

#include "designer/concepteur.h"
#include "designer/module2.h"
#include "desk/frmvexo.h"
#include "platform/forms/checkbox.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"
#include "start/proprietes.h"
#include "start/textes.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

namespace essaisconcepteur
{

inline Module1::FrmVexo& fenetre()
{
    static std::unique_ptr<Module1::FrmVexo> f;
    if (!f) {
        using namespace Module1;
        tabtextes = textesfrancais();
        remplirproprietes();
        fixerdossiers(testenv::freshDir());
        dossierprogramme = chemins::versWindows(testenv::freshDir());
        projetcourant = "vexo3\\projet1";
        for (const char* d : {"\\tarvo\\img", "\\conf", "\\vexo\\vexo3\\projet1", "\\documentation\\Tarvo"})
            fichiers::creerChemin(dossierdonnees + d);
        f = std::make_unique<FrmVexo>();
        f->load();
    }
    return *f;
}

class Fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::FrmVexo& f = fenetre();
        f.ggl = 0;
        f.tictac = 0;
        f.razindexcourant();
        f.combo("Combo26").setListIndex(3); // no designed window: no sheet
        f.combo("Combo21").setListIndex(-1);
        designer::installer(f);
        d = designer::actif();
        d->ouvrebloc = [this](int c, int t, int i) { blocs.push_back({c, t, i}); };
    }
    void TearDown() override { designer::desinstaller(); }

    // A window with pages: a plain window whose page option is ticked, the
    // page frame shown at a given width.
    void pages(int largeur, int hauteur = 400)
    {
        Module1::FrmVexo& f = fenetre();
        f.ggl = 1;
        f.combo("Combo26").setListIndex(0);
        f.controle<forms::CheckBox>("Check1", 0).setValue(1);
        f.ggl = 0;
        d->Visual.move(0, 0, float(largeur), float(hauteur));
        d->Visual.setVisible(true);
        d->Feuille.move(0, 0, float(largeur * 32), float(hauteur));
    }

    // Chooses a type and a container in the panel as the user does.
    void choisir(int type, int conteneur)
    {
        d->Combo21().setListIndex(type);
        if (d->Combo21().listIndex() != type)
            return;
        d->Combo22(0).setListIndex(conteneur);
    }

    // Creates an element of a type on a container through the panel's command.
    int creer(int type, int conteneur)
    {
        choisir(type, conteneur);
        d->creer();
        return Module1::indexcourant[std::size_t(type)][std::size_t(conteneur)];
    }

    std::string fiche(int type, int conteneur, int index)
    {
        Module2::gereelement(type, 2, conteneur, index);
        return Module2::fichesortie;
    }

    void recreer(int type, int conteneur, const std::string& f)
    {
        Module2::tamponitf = f;
        Module2::gereelement(type, conteneur, 2, 0);
    }

    // Enter in a row after typing a text there.
    void entrer(int rangee, const std::string& texte)
    {
        d->Text11(rangee).setText(texte);
        d->Text11_KeyPress(rangee, 13);
    }

    forms::Control* membre(int type, int conteneur, int index)
    {
        return d->elements.membre(type, conteneur, index);
    }

    struct Bloc {
        int conteneur, type, index;
        bool operator==(const Bloc&) const = default;
    };
    std::vector<Bloc> blocs;
    designer::Concepteur* d = nullptr;
};

} // namespace essaisconcepteur
