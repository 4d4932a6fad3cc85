// What TRANSMIT reaches of the book editor while it is open: the page's
// text and selection, its RTF exchanged with the run-time window's
// rich-text elements, and which page is open.
#include "tools/books/frmepub.h"

#include "desk/etatoutils.h"
#include "script/instructions/transmit.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "tools/transmission.h"

namespace Module1
{

namespace
{

class PageLivre : public TexteTransmis<Vexo::EditeurLivre, ocx::RichTextBox>
{
public:
    explicit PageLivre(FrmEpub& f) : TexteTransmis(f.Textdoc), f_(f) {}

    bool visible() override { return f_.isLoaded() && f_.Textdoc.visible(); }
    void echangerrtf(int sens, int genre, int n) override
    {
        Vexo::FrmVexo1* fenetre = Vexo::fenetrechargee();
        forms::ControlArrayBase* tableau = fenetre ? fenetre->tableau(genre) : nullptr;
        auto* element = tableau ? dynamic_cast<ocx::RichTextBox*>(tableau->membre(n)) : nullptr;
        if (!element)
            return;
        if (sens == 0) {
            element->setTextRTF(f_.Textdoc.textRTF());
            return;
        }
        if (sens == 1)
            f_.Textdoc.setTextRTF(element->textRTF());
        else
            f_.Textdoc.setSelRTF(element->textRTF());
        etatachange();
    }
    void document(std::string& dossier, std::string& categorie, std::string& page) override
    {
        dossier = f_.defchemin1;
        categorie = f_.dmt1;
        page = f_.dmt3;
    }

private:
    FrmEpub& f_;
};

} // namespace

void FrmEpub::installertransmission(bool oui)
{
    branchertransmission<PageLivre>(transmission_, oui, *this, Vexo::fixerediteurlivre);
}

} // namespace Module1
