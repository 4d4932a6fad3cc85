/*
 * Builds one form per skin style, the forms differing only in name, caption number, place and
 * skin. Controls are members tied to their parent, and concevoir gives them captions, places and
 * values. The loop loads, places, skins and shows each form in that order; the caller owns the
 * result.
 */
#include "tests/gallery/page_habillage.h"

#include "platform/forms/checkbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/menu.h"
#include "skin/skwop.h"

namespace galerie
{

namespace
{

class FormeHabillee : public forms::Form
{
public:
    explicit FormeHabillee(int style) : Form("Habillage" + std::to_string(style)), style_(style) {}

    // Members are built in declaration order, so a menu must stand above the entries that take it
    // as parent: fichier before ouvrir.
    forms::Menu fichier{*this, "mnuFichier"};
    forms::Menu ouvrir{fichier, "mnuOuvrir"};
    forms::Menu enregistrer{fichier, "mnuEnregistrer"};
    forms::Menu trait{fichier, "mnuTrait"};
    forms::Menu quitter{fichier, "mnuQuitter"};
    forms::Menu edition{*this, "mnuEdition"};
    forms::Menu copier{edition, "mnuCopier"};
    forms::Menu coller{edition, "mnuColler"};
    forms::Menu affichage{*this, "mnuAffichage"};
    forms::Menu grille{affichage, "mnuGrille"};
    forms::ComboBox liste{*this, "Combo1"};
    forms::ComboBox libre{*this, "Combo2"};
    forms::CheckBox caseACocher{*this, "Check1"};
    skin::Skwop habillage;

protected:
    void concevoir() override
    {
        setCaption("Fen\xEAtre de script, style " + std::to_string(style_));
        fichier.setCaption("&Fichier");
        ouvrir.setCaption("&Ouvrir...");
        enregistrer.setCaption("&Enregistrer");
        trait.setCaption("-");
        quitter.setCaption("&Quitter");
        edition.setCaption("&Edition");
        copier.setCaption("&Copier");
        coller.setCaption("C&oller");
        affichage.setCaption("&Affichage");
        grille.setCaption("&Grille");
        grille.setChecked(true);
        liste.setStyle(2);
        liste.move(300, 300, 3000);
        for (const char* t : {"Rouge", "Vert", "Bleu"})
            liste.addItem(t);
        liste.setListIndex(0);
        libre.move(300, 800, 3000);
        libre.setText("Texte libre");
        caseACocher.move(300, 1300, 3000, 300);
        // The literal is cut because a hex escape takes in all hex digits after it: the closing e
        // would become part of \xE9.
        caseACocher.setCaption("Case coch\xE9"
                               "e");
        caseACocher.setValue(1);
    }

private:
    int style_;
};

} // namespace

std::vector<std::unique_ptr<forms::Form>> montrerPagesHabillage()
{
    std::vector<std::unique_ptr<forms::Form>> pages;
    for (int style = 0; style < 4; ++style) {
        auto f = std::make_unique<FormeHabillee>(style);
        f->load();
        // The remainder picks the column and the quotient the row: style 3 lands at 7900, 5700.
        // Forms of 6800 by 4800 leave gaps of 1000 and 800.
        f->move(float(100 + (style % 2) * 7800), float(100 + (style / 2) * 5600), 6800, 4800);
        f->habillage.Attach(*f, style);
        f->habillage.Combo(0, *f);
        f->show();
        pages.push_back(std::move(f));
    }
    return pages;
}

} // namespace galerie
