// The stretches of the main window's layout routine, in the order the
// routine runs them (see disposer() in frmvexo_disposition_cadre.cpp).
#pragma once

#include "desk/disposition.h"

namespace Module1::disposition
{

// What every stretch works from: the places, the display mode, the
// window's inner width W and height H (H lowered by 480 twips in display
// mode 0 once the work area is reached) and the screen's twips per pixel.
struct Etapes {
    Disposition& d;
    int mode;
    long W;
    long H;
    int tppx;

    Place& pic(int i) { return d("Picture3", i); }
    Place& ligne(int i) { return d("Line3", i); }
    Place& btn17(int i) { return d("btoolbar17", i); }
    Place& btn7(int i) { return d("btoolbar7", i); }
    Place& xcomm(int i) { return d("xcomm2", i); }
    Place& operator[](const char* nom) { return d[nom]; }
    // Centred in the work area: (work area height - own height) div 2.
    double centre(Place& p) { return double(divi(pic(0).height() - p.height(), 2)); }
    // A picture viewer's two scroll bars, 195 twips thick along its right
    // and bottom edges, stopping 195 twips short of the corner.
    void barresdefilement(int n)
    {
        Place &boite = d("picScrollbox", n), &vertical = d("VscScroll", n), &horizontal = d("HscScroll", n);
        vertical.setLeft(boite.width() - 195);
        horizontal.setTop(boite.height() - 195);
        vertical.setHeight(boite.height() - 195);
        horizontal.setWidth(boite.width() - 195);
    }
};

// System bar, top bar and desk panels.
void barresysteme_travers(Etapes& e); // its width and right-hand label
void barresysteme_pieces(Etapes& e);  // its pieces
void panneauxbureau(Etapes& e);       // the desk's dialog panels
void barrehaute_pieces(Etapes& e);    // the top bar's pieces
// Tab bars and the right-hand column.
void colonnedroite(Etapes& e);
void ongletsprincipaux(Etapes& e);
// The program editor.
void editeur_travers(Etapes& e);
void editeur_hauteur(Etapes& e);
// The panels over the editor.
void panneauxediteur(Etapes& e);
void commentairescalculnotes(Etapes& e);
void pagesediteur(Etapes& e);
// The utilities, documentation and keyword help, designer, host, video and notes.
void utilitaires(Etapes& e);
void documentation(Etapes& e, const std::function<void(Disposition&)>& preparerfichemot);
void concepteur(Etapes& e);
void hoteetvideo(Etapes& e);
void notes(Etapes& e);

} // namespace Module1::disposition
