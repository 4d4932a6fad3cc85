// What TRANSMIT reaches of the web editor while it is open: the page in
// the edit view (read, replaced, pasted into), where the editor is, its
// four functions, and the source view's text.
#include "tools/web/frmdhtml.h"

#include "desk/etatoutils.h"
#include "platform/text/cp1252.h"
#include "script/instructions/transmit.h"
#include "tools/transmission.h"
#include "tools/web/page/rangerhtml.h"

namespace Module1
{

namespace
{

class PageWeb : public TexteTransmis<Vexo::EditeurHtml, forms::TextBox>
{
public:
    explicit PageWeb(FrmDhtml& f) : TexteTransmis(f.Text1), f_(f) {}

    void rafraichir() override { zone_.refresh(); }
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
    branchertransmission(transmission_, oui ? std::make_unique<PageWeb>(*this) : nullptr,
                         Vexo::fixerediteurhtml);
}

} // namespace Module1
