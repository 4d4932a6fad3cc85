/*
 * Asks for a text, once or twice, and hands it back trimmed. concevoir reads the caller's fields
 * at load, so they must be set before; keys in either box then pass through touche to valider or
 * to a plain unload. cod serves both ways, as request and as result, so a caller sets it again
 * before each showing.
 */
#include "dialogs/frmrequete.h"

#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "platform/text/cp1252.h"

namespace Module1
{

namespace
{
constexpr float largeurrequete = 6000;
constexpr float hauteurboite = 1380;
constexpr float margerequete = 240;
// 2 * 240 + 2 * 2740 = 5960, which leaves 40 twips between the boxes.
constexpr float largeurdouble = 2740; // each box when the text is asked twice

std::string sansblancs(const std::string& t)
{
    const auto debut = t.find_first_not_of(' ');
    // Nothing but spaces: substr would throw on npos.
    if (debut == std::string::npos)
        return {};
    return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}
} // namespace

Frmrequete::Frmrequete() : Form("Frmrequete")
{
    Text1.onKeyPress = [this](int& code) { touche(code); };
    Text2.onKeyPress = [this](int& code) { touche(code); };
}

void Frmrequete::touche(int& code)
{
    if (code == 13) {
        code = 0;
        valider();
    } else if (code == 27) {
        code = 0;
        unload();
    }
}

void Frmrequete::valider()
{
    if (!isLoaded())
        return;
    const std::string premier = sansblancs(Text1.text());
    // Compared without outer spaces, so "abc" matches "abc ". On a mismatch the box stays open and
    // cod stays 0.
    if (confirmer_ && premier != sansblancs(Text2.text())) {
        affichetexte(157, this);
        return;
    }
    // An empty text validates too: only cod tells it from Escape.
    cod = 1;
    Chaine = premier;
    unload();
}

void Frmrequete::concevoir()
{
    setBorderStyle(0);
    setShowInTaskbar(false);
    setBackColor(gdi::Couleur(couleurfonddialogue()));
    setWidth(largeurrequete);
    setHeight(hauteurboite);

    Label1.move(margerequete, 200, largeurrequete - 2 * margerequete, 300);
    Label1.setBackStyle(0);
    Label1.font().setName("Arial");
    Label1.font().setSize(9);
    Label1.font().setBold(true);
    Label1.setForeColor(0x404040);
    Label1.setCaption(Legende1);

    // Read before cod is cleared below for the result.
    confirmer_ = cod != 0;
    for (forms::TextBox* boite : {&Text1, &Text2}) {
        boite->font().setName("Arial");
        boite->font().setSize(10);
        boite->setText("");
        // Only the first character masks: "*-" gives "*".
        boite->setPasswordChar(pas.empty() ? std::string_view{} : std::string_view(pas).substr(0, 1));
        if (!leno.empty())
            boite->setText(leno);
    }
    if (confirmer_) {
        Text1.move(margerequete, 620, largeurdouble, 400);
        Text2.move(largeurrequete - margerequete - largeurdouble, 620, largeurdouble, 400);
        Text2.setVisible(true);
    } else {
        Text1.move(margerequete, 620, largeurrequete - 2 * margerequete, 400);
        Text2.setVisible(false);
    }
    cod = 0;
    Chaine.clear();
    onActivate = [this] { Text1.setFocus(); };
    centrerfenetre(*this);
    arrondifenetre(*this, 20, 1, couleurborduredialogue());
}

} // namespace Module1
