// What TRANSMIT reaches of the book editor while it is open: the page's
// text and selection, its RTF exchanged with the run-time window's
// rich-text elements, and which page is open.
#include "tools/books/frmepub.h"

#include "desk/etatoutils.h"
#include "script/instructions/transmit.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"

namespace Module1
{

namespace
{

class PageLivre : public Vexo::EditeurLivre
{
public:
    explicit PageLivre(FrmEpub& f) : f_(f) {}

    std::string texte() override { return f_.Textdoc.text(); }
    void fixertexte(const std::string& t) override
    {
        f_.Textdoc.setText(t);
        changee();
    }
    int debutselection() override { return f_.Textdoc.selStart(); }
    int longueurselection() override { return f_.Textdoc.selLength(); }
    void selectionner(int debut, int longueur) override
    {
        f_.Textdoc.setSelStart(debut);
        f_.Textdoc.setSelLength(longueur);
    }
    void remplacerselection(const std::string& t) override
    {
        f_.Textdoc.setSelText(t);
        changee();
    }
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
        changee();
    }
    void document(std::string& dossier, std::string& categorie, std::string& page) override
    {
        dossier = f_.defchemin1;
        categorie = f_.dmt1;
        page = f_.dmt3;
    }

private:
    void changee() { etatachange(); }
    FrmEpub& f_;
};

} // namespace

void FrmEpub::installertransmission(bool oui)
{
    if (!oui) {
        Vexo::fixerediteurlivre(nullptr);
        transmission_.reset();
        return;
    }
    transmission_ = std::make_unique<PageLivre>(*this);
    Vexo::fixerediteurlivre(transmission_.get());
}

} // namespace Module1
