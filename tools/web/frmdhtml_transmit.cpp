// What TRANSMIT reaches of the web editor while it is open: the page in
// the edit view (read, replaced, pasted into), where the editor is, its
// four functions, and the source view's text.
#include "tools/web/frmdhtml.h"

#include "desk/etatoutils.h"
#include "platform/text/cp1252.h"
#include "script/instructions/transmit.h"
#include "tools/web/page/rangerhtml.h"

namespace Module1
{

namespace
{

class PageWeb : public Vexo::EditeurHtml
{
public:
    explicit PageWeb(FrmDhtml& f) : f_(f) {}

    std::string texte() override { return f_.Text1.text(); }
    void fixertexte(const std::string& t) override
    {
        f_.Text1.setText(t);
        etatachange();
    }
    int debutselection() override { return f_.Text1.selStart(); }
    int longueurselection() override { return f_.Text1.selLength(); }
    void selectionner(int debut, int longueur) override
    {
        f_.Text1.setSelStart(debut);
        f_.Text1.setSelLength(longueur);
    }
    void remplacerselection(const std::string& t) override
    {
        f_.Text1.setSelText(t);
        etatachange();
    }
    void rafraichir() override { f_.Text1.refresh(); }
    bool vueedition() override { return f_.isLoaded() && f_.Picture2.visible(); }
    bool vuesource() override { return f_.isLoaded() && f_.Text1.visible(); }
    std::string extraire() override { return f_.ExtraireHtml(); }
    void importer(const std::string& html) override { f_.Importe(html); }
    void coller(const std::string& html) override { f_.Hpastehtml(html); }
    void fonction(int n) override { f_.TRfonctions(int16_t(n)); }
    Lieux lieux() override { return {f_.htxbur3, f_.htxbur4, f_.htxbur5, f_.htxbur6, f_.chemin2}; }

private:
    FrmDhtml& f_;
};

} // namespace

bool FrmDhtml::sitechoisi() const
{
    return !htxbur3.empty() && !htxbur6.empty();
}

void FrmDhtml::Importe(const std::string& tex1)
{
    if (!sitechoisi())
        return;
    chargerhtml(cp1252::trim(tex1));
}

void FrmDhtml::Hpastehtml(const std::string& tex1)
{
    if (!sitechoisi())
        return;
    collerfragment(cp1252::trim(tex1));
}

std::string FrmDhtml::ExtraireHtml()
{
    if (!sitechoisi())
        return {};
    attendreediteur();
    const std::string html = lirehtml();
    attendreediteur();
    return pageweb::rangerhtml(html, chemin1);
}

// The page is closed, or the tree rebuilt, as the editor's own commands
// do it: after the unsaved-changes question.
void FrmDhtml::TRfonctions(int16_t n)
{
    switch (n) {
    case 0:
    case 1:
        changervue(n);
        break;
    case 2:
        if (abandonnerpage())
            fermerpage();
        break;
    case 3:
        if (abandonnerpage())
            listethemes();
        break;
    default:
        break;
    }
}

void FrmDhtml::installertransmission(bool oui)
{
    if (!oui) {
        Vexo::fixerediteurhtml(nullptr);
        transmission_.reset();
        return;
    }
    transmission_ = std::make_unique<PageWeb>(*this);
    Vexo::fixerediteurhtml(transmission_.get());
}

} // namespace Module1
