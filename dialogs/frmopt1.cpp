#include "dialogs/frmopt1.h"

#include "common/nompropre.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "dialogs/texteajuste.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"

#include <array>
#include <cmath>
#include <vector>

namespace Module1
{

namespace
{
constexpr float largeurboite = 4800;
constexpr float margeoptions = 120;
constexpr float twipsparpixel = 15;
// Lines a text may take: the question, a button across the box, half a box.
constexpr int lignesquestion = 4, lignespleine = 4, lignesdemie = 2;

// A text fitted to `largeur` twips in at most `lignes` lines: what to show
// (empty when it shows as it is, its blanks breaking its lines) and the
// height, in twips, that it takes.
struct Ajuste {
    std::string texte;
    float hauteur;
};
Ajuste ajuster(const std::string& texte, const QFont& police, float largeur, int lignes)
{
    const QFontMetrics fm(police);
    const int pixels = std::max(1, int(largeur / twipsparpixel));
    const QString t = cp1252::toUnicode(texte);
    const bool change = deborde(t, fm, pixels, lignes);
    const QString montre = change ? ajusterlignes(t, fm, pixels, lignes) : t;
    const QRect besoin = fm.boundingRect(QRect(0, 0, pixels, 1 << 20), Qt::TextWordWrap, montre);
    return {change ? cp1252::fromUnicode(montre) : std::string(), float(besoin.height()) * twipsparpixel};
}

// One button of a layout: its row, its column (0 left, 1 right, -1 the full
// width) and its answer.
struct Place {
    int rang;
    int colonne;
    int16_t reponse;
};
} // namespace

Frmopt1::Frmopt1() : Form("Frmopt1")
{
    // A question is for one showing only.
    onUnload = [this](int&) { question.clear(); };
    const auto tous = boutons();
    for (size_t i = 0; i < tous.size(); ++i)
        tous[i]->onClick = [this, i] { choisir(i); };
    // Placed again at each show: the caller may set `typ` after the load.
    onResize = [this] { disposer(); };
    // The first button is the default one: it has the focus when the box shows.
    onActivate = [this] {
        if (isLoaded() && Bouton2.visible())
            Bouton2.setFocus();
    };
}

// Escape: the button captioned "Annuler" answers; without one the box
// closes without a choice (result9 stays 0).
void Frmopt1::annuler()
{
    if (!isLoaded())
        return;
    const std::string annuler = nompropre(texte(18));
    const auto tous = boutons();
    for (size_t i = 0; i < tous.size(); ++i)
        if (tous[i]->visible() && cp1252::equalsNoCase(cp1252::trim(tous[i]->Caption()), annuler)) {
            choisir(i);
            return;
        }
    unload();
}

std::array<controls::FlatBtn*, 6> Frmopt1::boutons()
{
    return {&Bouton2, &bouton3, &bouton5, &bouton6, &bouton7, &bouton8};
}

void Frmopt1::choisir(size_t i)
{
    if (!isLoaded())
        return;
    result9 = reponses_[i];
    hchaine = boutons()[i]->Caption();
    forms::doEvents();
    unload();
}

void Frmopt1::disposer()
{
    if (disposition_ || !isLoaded())
        return;
    disposition_ = true;
    const int16_t t = typ >= 0 && typ <= 4 ? typ : 0;
    const auto boutons = this->boutons();
    std::array<Place, 6> places{};
    places.fill({-1, 0, 0});
    switch (t) {
    case 0:
        places[0] = {0, -1, 7};
        places[1] = {1, -1, 6};
        break;
    case 2:
        places[0] = {0, 0, 6};
        places[2] = {0, 1, 7};
        places[1] = {1, -1, 8};
        break;
    default: // 1, 3 and 4 share their first two rows
        places[0] = {0, 0, 6};
        places[1] = {0, 1, 7};
        places[2] = {1, 0, 8};
        places[3] = {1, 1, 9};
        if (t == 3)
            places[4] = {2, -1, 10};
        if (t == 4) {
            places[4] = {2, 0, 10};
            places[5] = {2, 1, 11};
        }
        break;
    }
    const int rangs = t >= 3 ? 3 : 2;
    const bool avecquestion = !question.empty();
    const float pleine = largeurboite - 2 * margeoptions;
    const float demie = (pleine - margeoptions) / 2;
    const Ajuste q = ajuster(question, Question.font().qfont(), pleine, lignesquestion);
    const float hautquestion = avecquestion ? std::max(420.0f, q.hauteur + 60) : 0;
    // A row as high as its layout gives it, or as its captions need.
    const float rang = ((rangs == 3 ? 1845.0f : 1360.0f) - (rangs + 1) * margeoptions) / rangs;
    std::array<float, 3> hauteurs{rang, rang, rang};
    std::array<std::string, 6> affichees{};
    for (size_t i = 0; i < boutons.size(); ++i) {
        const Place& p = places[i];
        if (p.rang < 0)
            continue;
        const bool large = p.colonne < 0;
        const Ajuste a = ajuster(boutons[i]->Caption(), boutons[i]->font().qfont(),
                                 (large ? pleine : demie) - 120, large ? lignespleine : lignesdemie);
        affichees[i] = a.texte;
        hauteurs[size_t(p.rang)] = std::max(hauteurs[size_t(p.rang)], a.hauteur + 120);
    }
    float hauteur = hautquestion + (rangs + 1) * margeoptions;
    for (int r = 0; r < rangs; ++r)
        hauteur += hauteurs[size_t(r)];
    if (typDispose_ != t || std::abs(height() - hauteur) > 8) {
        setWidth(largeurboite);
        setHeight(hauteur);
        centrerfenetre(*this);
        cls();
        arrondifenetre(*this, 20, 1, couleurborduredialogue());
        typDispose_ = t;
    }
    Question.setVisible(avecquestion);
    if (avecquestion) {
        Question.move(margeoptions, margeoptions, pleine, hautquestion);
        Question.setCaption(q.texte.empty() ? question : q.texte);
    }
    for (size_t i = 0; i < boutons.size(); ++i) {
        controls::FlatBtn& b = *boutons[i];
        const Place& p = places[i];
        if (p.rang < 0) {
            b.setVisible(false);
            reponses_[i] = 0;
            continue;
        }
        float y = margeoptions + hautquestion;
        for (int r = 0; r < p.rang; ++r)
            y += hauteurs[size_t(r)] + margeoptions;
        const float h = hauteurs[size_t(p.rang)];
        if (p.colonne < 0)
            b.move(margeoptions, y, pleine, h);
        else
            b.move(margeoptions + p.colonne * (demie + margeoptions), y, demie, h);
        b.setLegendeAffichee(affichees[i]);
        reponses_[i] = p.reponse;
        b.setVisible(true);
    }
    setCaption(avecquestion ? question : Bouton2.Caption());
    disposition_ = false;
}

void Frmopt1::concevoir()
{
    setBorderStyle(0);
    setShowInTaskbar(false);
    setBackColor(gdi::Couleur(couleurfonddialogue()));
    result9 = 0;
    typDispose_ = -1;
    for (controls::FlatBtn* b : boutons()) {
        boutondemarrage(*b, 0x404040);
    }
    const auto tous = boutons();
    clavierboutons(*this, {tous.begin(), tous.end()}, [this] { annuler(); });
    Question.setBackStyle(0);
    Question.setAlignment(2);
    Question.font().setName("Arial");
    Question.font().setSize(9);
    Question.font().setBold(true);
    Question.setForeColor(gdi::Couleur(0x404040));
    disposer();
}

} // namespace Module1
