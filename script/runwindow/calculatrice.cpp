/*
 * Shows the calculator on the run-time window and passes its keys to a Calcul. A click hands over
 * the key's caption or calls the matching method, then montrer copies the resulting text to the
 * readout, as Calcul knows nothing of the controls. concevoir sets the look and the starting size,
 * and disposer works out all key positions from the current size. The control is registered as a
 * fixed array of the window, and calculatrice finds its member 0.
 */
#include "script/runwindow/calculatrice.h"

#include <cmath>

#include "platform/forms/application.h"
#include "platform/text/numbers.h"
#include "script/runwindow/fabriques.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo
{

namespace
{

constexpr const char* nomcalculatrice = "Calculatrice";
// The index here is the index in Operator, and disposer relies on it: 4 must stay "=", which has
// the wide place on the right.
constexpr const char* operations[5] = {"/", "+", "X", "-", "="};

// The keys' one look: white shading to a very light grey, dark grey bold
// Arial, a light grey rounded outline.
void habiller(controls::FlatBtn& b, std::string_view legende)
{
    // The font first: its first change lets the button take its defaults.
    b.font().setName("Arial");
    b.font().setSize(9);
    b.font().setBold(true);
    b.setCaption(legende);
    b.setColor(0xFAFAFA);
    b.setSelectedColor(0xFAFAFA);
    b.setBackColor(0xFFFFFF);
    b.setMouseOnColor(0xFFFFFF);
    b.setForeColor(0x404040);
    b.setbcouleur(0xD0D0D0);
    b.settforme(2);
    b.Refresh();
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int arrondi(double v)
{
    return static_cast<int>(numtext::roundHalfEven(v));
}

} // namespace

// Digit and operator captions are also the input to the arithmetic, so changing one changes what
// the key does and not just how it looks.
Calculatrice::Calculatrice(forms::Conteneur& conteneur, std::string nom, int index)
    : PictureBox(conteneur, std::move(nom), index)
{
    Number1.on(&controls::FlatBtn::onClick, [this](int i) {
        calcul.chiffre(Number1[i].Caption());
        montrer();
    });
    Operator.on(&controls::FlatBtn::onClick, [this](int i) {
        calcul.operation(Operator[i].Caption());
        montrer();
    });
    Cancel.onClick = [this] {
        calcul.annuler();
        montrer();
    };
    Decimall.onClick = [this] {
        calcul.virgule();
        montrer();
    };
    Percent.onClick = [this] {
        calcul.pourcent();
        montrer();
    };
}

void Calculatrice::concevoir()
{
    // A new Calcul also empties the operands, which calculreinit would keep.
    calcul = Calcul();
    setScaleMode(forms::ScaleMode::Pixels);
    setBorderStyle(0);
    setBackColor(0xFFFFFF);
    move(0, 0, 273, 121);
    Readout.setBorderStyle(0);
    Readout.setAlignment(2);
    Readout.setLocked(true);
    Readout.setBackColor(0xFFFFFF);
    Readout.setForeColor(0x404040);
    Readout.font().setName("Arial");
    Readout.font().setSize(12);
    Readout.font().setBold(true);
    Readout.setTabStop(false);
    Readout.move(0, 0, 273, 19);
    for (int i = 0; i < 10; ++i)
        habiller(Number1[i], std::to_string(i));
    for (int i = 0; i < 5; ++i)
        habiller(Operator[i], operations[i]);
    habiller(Cancel, "C");
    habiller(Decimall, ".");
    habiller(Percent, "%");
    // disposer sets the left, width and height of this key but not its top, so the top has to be
    // given here.
    Cancel.setTop(24);
    montrer();
    disposer();
}

void Calculatrice::montrer()
{
    Readout.setText(calcul.affichage);
}

void Calculatrice::calculreinit()
{
    calcul.reinit();
    montrer();
    forms::cederSiSaisie();
}

// Five key columns and one double-width column fill the width: seven key widths plus five gaps of
// 7 pixels, hence the 35. In height, 38 is the 24 pixels above the keys plus two gaps of 7. At 273
// x 121 this gives keys of 34 x 28, columns at 0, 41, 82, 123 and 164, and the wide keys at 205.
void Calculatrice::disposer()
{
    const int W = arrondi(width()), H = arrondi(height());
    Readout.setWidth(static_cast<float>(W));
    const int kw = arrondi((W - 35) / 7.0), kh = arrondi((H - 38) / 3.0);
    const auto colonne = [kw](int j) { return static_cast<float>(j * (kw + 7)); };
    // The third row is measured from the bottom edge and takes up the rounding: at height 121 the
    // rows start at 24, 59 and 93, so the last gap is 6 pixels instead of 7.
    const float haut2 = static_cast<float>(24 + kh + 7), haut3 = static_cast<float>(arrondi(H - kh));
    for (int i = 0; i < 10; ++i)
        Number1[i].move(colonne(i % 5), i < 5 ? 24.0F : haut2, static_cast<float>(kw),
                        static_cast<float>(kh));
    const float droite = static_cast<float>(W - 2 * kw), double_ = static_cast<float>(2 * kw);
    Cancel.setWidth(double_);
    Cancel.setLeft(droite);
    Cancel.setHeight(static_cast<float>(kh));
    // Takes its top from digit 9, so the digits must be placed before it.
    Decimall.move(droite, Number1[9].top(), double_, static_cast<float>(kh));
    Operator[4].move(droite, haut3, double_, static_cast<float>(kh));
    const int colonnes[4] = {1, 3, 2, 0}; // "+", "-", "X", "/" in columns 0..3
    for (int j = 0; j < 4; ++j)
        Operator[colonnes[j]].move(colonne(j), haut3, static_cast<float>(kw), static_cast<float>(kh));
    Percent.move(colonne(4), haut3, static_cast<float>(kw), static_cast<float>(kh));
}

void installercalculatrice()
{
    static bool installee = false;
    if (installee)
        return;
    installee = true;
    TableauFixe t;
    t.nom = nomcalculatrice;
    t.surface = Surface::Fenetre;
    t.fabrique.creer = [](forms::Conteneur& c, const std::string& n) {
        return std::unique_ptr<forms::ControlArrayBase>(
            std::make_unique<forms::ControlArray<Calculatrice>>(c, n));
    };
    // The control's text is what the readout shows, such as "12,", and not a converted number.
    t.fabrique.texte = [](forms::Control& c) {
        auto* k = dynamic_cast<Calculatrice*>(&c);
        return k ? k->Readout.text() : std::string();
    };
    t.conception = [](forms::Control& c) {
        if (auto* k = dynamic_cast<Calculatrice*>(&c))
            k->concevoir();
    };
    t.motcle = "CALCULATOR";
    installerfixe(std::move(t));
}

// Null without a loaded window, so callers must check the result.
Calculatrice* calculatrice()
{
    FrmVexo1* f = fenetrechargee();
    forms::ControlArrayBase* t = f ? f->fixe(nomcalculatrice) : nullptr;
    return t ? dynamic_cast<Calculatrice*>(t->membre(0)) : nullptr;
}

} // namespace Vexo
