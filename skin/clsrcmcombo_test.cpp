/*
 * Checks the combo skin on shown forms by grabbing widgets as pictures and comparing single pixels
 * with the colours and states the skin reports. Most tests build a FormCombos, show it, attach a
 * skin through habiller and unload the form at the end. The skin is declared after its form, so it
 * is destroyed first. Tests that need other properties or another form set up the skin by hand, in
 * the same order: properties first, attach last.
 */
#include "skin/clsrcmcombo.h"
#include "skin/clsrcmcombo_aides.h"
#include "skin/images_habillage.h"

#include "platform/forms/combobox.h"
#include "platform/forms/drivelistbox.h"
#include "platform/forms/form.h"
#include "platform/forms/textbox.h"

#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

using skin::clsRCMCombo;

namespace
{

// Three controls to skin, one excluded by its Tag and a text box that is no combo. The declaration
// order matters: HabilleLesCombosSaufNO expects the skinned widgets as saisie, liste, lecteurs.
class FormCombos : public forms::Form
{
public:
    FormCombos() : forms::Form("FormCombos") {}
    forms::ComboBox saisie{*this, "Combo1"};
    forms::ComboBox liste{*this, "Combo2"};
    forms::DriveListBox lecteurs{*this, "Drive1"};
    forms::ComboBox exclue{*this, "Combo3"};
    forms::TextBox texte{*this, "Text1"};

protected:
    void concevoir() override
    {
        saisie.move(150, 150, 2250, 315);
        // Style 2 makes a drop-down list without a text field, so the white rims are looked for on
        // saisie and the drawn choice on this box.
        liste.setStyle(2);
        liste.move(150, 600, 2250, 315);
        lecteurs.move(150, 1050, 2250, 315);
        exclue.move(150, 1500, 2250, 315);
        exclue.setTag("NO");
        texte.move(150, 1950, 2250, 315);
    }
};

// Skin colours keep red in the low byte and QRgb keeps blue there, so a colour must be converted
// before it is compared with a grabbed pixel.
QRgb pixelDe(std::int32_t couleur)
{
    return gdi::versPixel(std::uint32_t(couleur));
}

// Both frame colours get the same value, so the expected blends depend on one number. The attach
// comes last because it does nothing while the form or the strip is unset.
void habiller(clsRCMCombo& skin, forms::Form& f, std::int32_t couleur = 0x909090)
{
    skin.p_OParentObj(&f);
    skin.p_IComboImg(imageHabillage(116));
    skin.p_FrameColor(couleur);
    skin.p_FrameHighLite(couleur);
    skin.p_FrameStyle(1);
    skin.Attatch_ComboBox();
}

// Null when the control's widget is no QComboBox, hence the assertion in the callers before they
// use it.
QComboBox* boiteDe(forms::Control& c)
{
    return qobject_cast<QComboBox*>(c.widgetQt());
}

} // namespace

TEST(ComboHabille, Couleurs)
{
    using skin::habillage::BlendColor;
    using skin::habillage::TranslateOleColor;
    struct Cas {
        std::int32_t cadre, inactif;
    };
    // The black frame shows the weight alone: 120 x 0x33 / 255 = 24, which is 0x18 in each
    // channel.
    for (const Cas& c : {Cas{0x909090, 0x646464}, Cas{0x808080, 0x5C5C5C}, Cas{0, 0x181818}})
        EXPECT_EQ(BlendColor(0x333333, c.cadre, 120), c.inactif) << std::hex << c.cadre;
    EXPECT_EQ(TranslateOleColor(0x123456), 0x123456);
    EXPECT_EQ(TranslateOleColor(0x0D46E7DB), 0); // no OLE colour
    EXPECT_EQ(TranslateOleColor(-1), 0);
    EXPECT_EQ(TranslateOleColor(std::int32_t(0x80000010u)), std::int32_t(gdi::GetSysColor(16)));

    clsRCMCombo skin;
    EXPECT_EQ(skin.p_FrameColor(), -1);
    // The -1 read above is the value at creation; the same -1 passed to the setter is translated
    // as a colour and is stored as 0.
    skin.p_FrameColor(-1);
    EXPECT_EQ(skin.p_FrameColor(), 0);
    skin.p_FrameHighLite(0x25AC68);
    EXPECT_EQ(skin.p_FrameHighLite(), 0x25AC68);
    // The top bit makes this value negative, so GetLngColor takes the low byte, 15, as the system
    // colour index.
    std::int32_t systeme = std::int32_t(0x8000000Fu);
    EXPECT_EQ(skin.GetLngColor(systeme), std::int32_t(gdi::GetSysColor(15)));
}

TEST(ComboHabille, HabilleLesCombosSaufNO)
{
    FormCombos f;
    f.show();
    clsRCMCombo sans;
    sans.p_OParentObj(&f);
    // An attach that goes through sets the style to 1, so a 7 still there proves that this one
    // stopped early.
    sans.p_FrameStyle(7);
    sans.Attatch_ComboBox(); // no picture: nothing happens
    EXPECT_EQ(sans.p_FrameStyle(), 7);
    EXPECT_TRUE(sans.controlesHabilles().empty());

    clsRCMCombo skin;
    habiller(skin, f);
    const auto habilles = skin.controlesHabilles();
    ASSERT_EQ(habilles.size(), 3u);
    EXPECT_EQ(habilles[0], f.saisie.widgetQt());
    EXPECT_EQ(habilles[1], f.liste.widgetQt());
    EXPECT_EQ(habilles[2], f.lecteurs.widgetQt());
    EXPECT_EQ(skin.etatControle(f.exclue.widgetQt()), 0);
    EXPECT_EQ(skin.p_FrameStyle(), 1);
    EXPECT_EQ(skin.p_TransparentColor(), 0xFF00FF);
    EXPECT_EQ(skin.couleurEtat(3), 0x646464);

    // The "NO" box keeps its own look, a skinned one shows the flat frame.
    const QImage exclue = f.exclue.widgetQt()->grab().toImage();
    for (QWidget* w : habilles) {
        const QImage habillee = w->grab().toImage();
        // The state is asked for at this moment instead of being taken as 1, since a control with
        // the focus or the pointer over it has the hot frame.
        const QRgb cadre = pixelDe(skin.couleurEtat(skin.etatControle(w)));
        EXPECT_EQ(habillee.pixel(0, 0), cadre);
        EXPECT_EQ(habillee.pixel(5, habillee.height() - 1), cadre);
        EXPECT_EQ(habillee.pixel(habillee.width() - 1, 5), cadre);
    }
    EXPECT_NE(exclue.pixel(5, exclue.height() - 1), pixelDe(0x909090));
    f.unload();
}

TEST(ComboHabille, EtatsDessines)
{
    FormCombos f;
    f.show();
    clsRCMCombo skin;
    habiller(skin, f);
    // QComboBox::showPopup does nothing on an empty list, so the open state needs entries.
    f.liste.addItem("Un");
    f.liste.addItem("Deux");
    QComboBox* boite = boiteDe(f.liste);
    ASSERT_TRUE(boite);
    // The button shows the state's cell of the strip: its separator column
    // and its face stretched to the button's height (the arrow: below).
    const QImage bande = imageHabillage(116);
    // For a box 150 pixels wide the button covers columns 131 to 146, which leaves 3 columns on
    // its right and 2 rows above and below.
    const QRect bouton(boite->width() - 19, 2, 16, boite->height() - 4);
    const auto verifier = [&](int etat, const char* quand) {
        EXPECT_EQ(skin.etatControle(boite), etat) << quand;
        const QImage im = boite->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(im.pixel(0, 0), pixelDe(skin.couleurEtat(etat))) << quand;
        // Cells are 15 pixels wide: state 3 starts at column 45 and its last column is 59. The
        // corners are compared because they keep their source pixels when the cell is stretched to
        // the button.
        const int x0 = etat * 15;
        EXPECT_EQ(im.pixel(bouton.topLeft()), bande.pixel(x0, 0)) << quand;
        EXPECT_EQ(im.pixel(bouton.topRight()), bande.pixel(x0 + 14, 0)) << quand;
        EXPECT_EQ(im.pixel(bouton.bottomRight()), bande.pixel(x0 + 14, 14)) << quand;
    };
    verifier(1, "normal");

    QEnterEvent entree(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // sendEvent delivers before it returns, so the new state can be checked at once and the real
    // pointer plays no part.
    QApplication::sendEvent(boite, &entree);
    verifier(2, "pointer over");
    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(boite, &sortie);
    verifier(1, "pointer gone");

    boite->showPopup();
    verifier(2, "list open");
    boite->hidePopup();
    verifier(1, "list closed");

    f.liste.setEnabled(false);
    verifier(3, "disabled");
    EXPECT_EQ(skin.couleurEtat(3), 0x646464);
    f.liste.setEnabled(true);

    // The hot frame blends the button shadow with the highlight colour.
    EXPECT_EQ(skin.couleurEtat(2),
              skin::habillage::BlendColor(std::int32_t(gdi::GetSysColor(16)), 0x909090, 18));
    f.unload();
}

// The arrow's pixels (those of the sign colour) in a picture, as rows of
// runs: each row's first column and width.
std::vector<std::pair<int, int>> rangsFleche(const QImage& im, QRgb signe)
{
    std::vector<std::pair<int, int>> rangs;
    for (int y = 0; y < im.height(); ++y) {
        // A debut still at -1 after the columns means that the row holds no sign pixel, and the
        // row is left out of the result.
        int debut = -1, largeur = 0;
        for (int x = 0; x < im.width(); ++x)
            if (im.pixel(x, y) == signe) {
                if (debut < 0)
                    debut = x;
                // Counts matching pixels, not the span: sign pixels at columns 4 and 6 give the
                // run (4, 2), so a hole in the arrow shows up as a wrong width.
                ++largeur;
            }
        if (debut >= 0)
            rangs.emplace_back(debut, largeur);
    }
    return rangs;
}

TEST(ComboHabille, FlecheNetteAToutesLesTailles)
{
    FormCombos f;
    f.show();
    clsRCMCombo skin;
    habiller(skin, f);
    QComboBox* boite = boiteDe(f.liste);
    ASSERT_TRUE(boite);
    const QRgb signe = qRgb(0x4A, 0x4A, 0x4A); // strip 116, normal cell
    for (int hauteur : {19, 21, 26, 33, 48}) {
        SCOPED_TRACE(hauteur);
        boite->resize(150, hauteur);
        const QImage im = boite->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect bouton(boite->width() - 19, 2, 16, hauteur - 4);
        // Cutting out the button first keeps text and frame pixels out of the search and makes the
        // columns relative to the button's left edge.
        const auto rangs = rangsFleche(im.copy(bouton), signe);
        // A clean triangle: rows 7, 5, 3 and 1 pixels wide, each one pixel
        // in on both sides, centred on the button's face right of its
        // separator column.
        ASSERT_EQ(rangs.size(), 4u);
        for (std::size_t r = 0; r < rangs.size(); ++r) {
            EXPECT_EQ(rangs[r].second, 7 - 2 * int(r));
            EXPECT_EQ(rangs[r].first, rangs[0].first + int(r));
        }
        // The middle of the 7-pixel top row must be column 8, the centre of the face's columns 1
        // to 15; the row therefore starts at column 5.
        EXPECT_EQ(rangs[0].first + 3, 8);
    }
    f.unload();
}

TEST(ComboHabille, LaListeMontreSonChoixEtLeChampSonCadre)
{
    FormCombos f;
    f.show();
    f.liste.addItem("Rouge");
    f.liste.setListIndex(0);
    const QImage avant = f.liste.widgetQt()->grab().toImage();
    clsRCMCombo skin;
    habiller(skin, f);
    const QImage apres = f.liste.widgetQt()->grab().toImage();
    // Some text is drawn left of the button.
    bool encre = false;
    // The search stays 3 pixels inside the box, clear of the frame, and stops at the first dark
    // pixel.
    for (int x = 3; x < 40 && !encre; ++x)
        for (int y = 3; y < apres.height() - 3 && !encre; ++y)
            encre = qGray(apres.pixel(x, y)) < 128;
    EXPECT_TRUE(encre);
    EXPECT_NE(avant, apres);
    // A box with a text field gets the white rims inside its frame.
    const QImage champ = f.saisie.widgetQt()->grab().toImage();
    EXPECT_EQ(champ.pixel(1, champ.height() / 2), qRgb(255, 255, 255));
    EXPECT_EQ(champ.pixel(2, champ.height() / 2), qRgb(255, 255, 255));
    f.unload();
}

TEST(ComboHabille, FinRendLeurAspect)
{
    FormCombos f;
    f.show();
    QWidget* w = f.lecteurs.widgetQt();
    const QImage natif = w->grab().toImage();
    {
        clsRCMCombo skin;
        habiller(skin, f);
        EXPECT_NE(w->grab().toImage(), natif);
    }
    EXPECT_EQ(w->grab().toImage(), natif);
    f.unload();
}

TEST(ComboHabille, FormeSansCombosEtLargeursDeCellule)
{
    class Vide : public forms::Form
    {
    public:
        Vide() : forms::Form("Vide") {}
        forms::TextBox texte{*this, "Text1"};
    } vide;
    vide.show();
    clsRCMCombo skin;
    skin.p_OParentObj(&vide);
    struct Cas {
        int largeur, cellule;
    };
    // A quarter of the strip, with halves going to the even neighbour: 62 / 4 = 15.5 gives 16, but
    // 58 / 4 = 14.5 gives 14, where rounding halves up would give 15.
    for (const Cas& c : {Cas{62, 16}, Cas{58, 14}, Cas{60, 15}, Cas{64, 16}}) {
        clsRCMCombo s;
        s.p_OParentObj(&vide);
        QImage bande(c.largeur, 15, QImage::Format_RGB32);
        bande.fill(Qt::gray);
        s.p_IComboImg(bande);
        s.Attatch_ComboBox();
        EXPECT_EQ(s.largeurCellule(), c.cellule) << c.largeur;
        EXPECT_TRUE(s.controlesHabilles().empty());
        // With no combo on the form the attach still runs to its end: it measures the cells and
        // sets the style.
        EXPECT_EQ(s.p_FrameStyle(), 1);
    }
    vide.unload();
}

// A strip named by its number is drawn only when needed, and skins the boxes
// as the same strip given as a picture does: the same cells, the same
// painting enabled and disabled, the same strip read back.
TEST(ComboHabille, BandeNommeeCommeBandeDonnee)
{
    // Holds copies only, so the results outlive the form and the skin that rendre destroys when it
    // returns.
    struct Rendu {
        int largeur = 0, hauteur = 0;
        std::size_t habilles = 0;
        std::vector<QImage> images;
        QImage bande;
    };
    // Each call builds its own form and skin, so neither run inherits a state or a drawn strip
    // from the other.
    const auto rendre = [](bool parnumero) {
        FormCombos f;
        f.show();
        clsRCMCombo skin;
        skin.p_OParentObj(&f);
        if (parnumero)
            skin.p_IComboImg(116);
        else
            skin.p_IComboImg(imageHabillage(116));
        skin.p_FrameColor(0x909090);
        skin.p_FrameHighLite(0x909090);
        skin.p_FrameStyle(1);
        skin.Attatch_ComboBox();
        Rendu r{skin.largeurCellule(), skin.hauteurCellule(), skin.controlesHabilles().size(), {}, {}};
        // Gives six pictures, the three controls enabled and then disabled, in the same order for
        // both runs so that equal indexes match.
        for (bool actif : {true, false})
            for (forms::Control* c :
                 std::initializer_list<forms::Control*>{&f.saisie, &f.liste, &f.lecteurs}) {
                c->setEnabled(actif);
                r.images.push_back(c->widgetQt()->grab().toImage().convertToFormat(QImage::Format_RGB32));
            }
        // Read after the controls were grabbed and before the form is unloaded.
        r.bande = skin.p_IComboImg();
        f.unload();
        return r;
    };
    const Rendu donnee = rendre(false), nommee = rendre(true);
    EXPECT_EQ(nommee.largeur, donnee.largeur);
    EXPECT_EQ(nommee.hauteur, donnee.hauteur);
    EXPECT_EQ(nommee.habilles, 3u);
    EXPECT_EQ(donnee.habilles, 3u);
    // Must stop the test on a mismatch, as the loop below uses one index for both lists.
    ASSERT_EQ(nommee.images.size(), donnee.images.size());
    for (std::size_t i = 0; i < donnee.images.size(); ++i)
        EXPECT_EQ(nommee.images[i], donnee.images[i]) << i;
    EXPECT_EQ(nommee.bande, imageHabillage(116));

    // A number with no picture skins nothing, as a null picture does.
    FormCombos f;
    f.show();
    clsRCMCombo sans;
    sans.p_OParentObj(&f);
    // The literal 0 is an int, so this calls the overload that takes a number.
    sans.p_IComboImg(0);
    sans.Attatch_ComboBox();
    EXPECT_TRUE(sans.controlesHabilles().empty());
    EXPECT_TRUE(sans.p_IComboImg().isNull());
    f.unload();
}
