// The one-tool-window protocol when a tool closes itself (offscreen): the
// main window ends the close as its own protocol does, the tool's callback
// in the tool's order and no tool window left open.
#include "desk/essaisediteur.h"

using namespace Module1;

namespace
{

class ProtocoleOutils : public essai::Editeur
{
protected:
    // Tool `numero` installed with a `decharger` that counts its calls and
    // reports at once.
    void installer(int numero)
    {
        f->installeroutil(numero, {.decharger = [this] {
                              ++fermetures;
                              f->tictac = 255;
                          }});
    }
    int fermetures = 0;
};

} // namespace

// Whatever the tool and its order, its own close leaves no tool open; a
// tool shown outside the protocol (another tool's number held) leaves that
// number, and a stale report (255) is cleared.
TEST_F(ProtocoleOutils, AToolsOwnCloseLeavesNoToolOpen)
{
    const struct {
        int16_t avant;
        int numero;
        int16_t apres;
    } cas[] = {{18, 18, 0}, {5, 5, 0},    {8, 8, 0},   {17, 17, 0},
               {20, 20, 0}, {255, 18, 0}, {19, 3, 19}, {0, 2, 0}};
    for (const auto& c : cas) {
        f->tictac = c.avant;
        f->outilferme(c.numero);
        EXPECT_EQ(f->tictac, c.apres) << c.avant << " " << c.numero;
    }
}

// The callback runs in the tool's order. The explorer's data page (11)
// reports no tool open first: its callback, which begins with the protocol,
// does not close it a second time. The image editor's callback runs first:
// putting the tab bar back begins with the protocol, which closes the
// editor once more.
TEST_F(ProtocoleOutils, TheCallbackRunsInTheToolsOrder)
{
    f->Picture3(41).setVisible(false);
    installer(11);
    f->tictac = 11;
    f->outilferme(11);
    EXPECT_EQ(fermetures, 0);
    EXPECT_EQ(f->tictac, 0);

    installer(1);
    f->ajusteronglet(1);
    f->modeongletmemo = 0;
    f->tictac = 1;
    f->outilferme(1);
    EXPECT_EQ(fermetures, 1);
    EXPECT_EQ(f->tictac, 0);
    EXPECT_EQ(f->modeonglet, 0);
}

// A tool that installs itself keeps the main window's callback: closed by
// the protocol, the documentation backup page still refreshes the documents.
TEST_F(ProtocoleOutils, AnInstalledToolKeepsTheMainWindowsCallback)
{
    installer(13);
    f->controle<ocx::RichTextBox>("Doc3").setText("page");
    f->tictac = 13;
    f->Form_Click();
    EXPECT_EQ(fermetures, 1);
    EXPECT_EQ(f->tictac, 0);
    EXPECT_EQ(f->controle<ocx::RichTextBox>("Doc3").text(), "");
}
