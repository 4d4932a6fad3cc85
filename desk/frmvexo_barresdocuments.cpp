// The tool bars of the three rich-text panes: seven formatting buttons
// each (bold, italic, underline, bullet, left, centre, right), then the
// program help's storing buttons on Toolbar1 and the documentation page's
// picture, page, theme, backup and page-view buttons on Toolbar3. Their
// pictures come from the 16-pixel list ImageList1; their tool tips from the
// text table (frmvexo_textes.cpp).
#include "desk/frmvexo.h"

#include <algorithm>

namespace Module1
{

namespace
{

// The pictures of a ListeImages as a tool bar takes them.
class ImagesListe : public ocx::SourceImages
{
public:
    explicit ImagesListe(const controls::ListeImages& liste) : liste_(liste) {}
    int nombre() const override { return liste_.nombre(); }
    QImage image(int numero) const override { return liste_.image(numero).value_or(QImage()); }

private:
    const controls::ListeImages& liste_;
};

constexpr int separateur = -1;

struct Definition {
    int image;
    const char* cle;
    const char* infobulle; // a fixed tool tip; the numbered ones come with the texts
};

constexpr Definition formats[] = {{33, "", ""},    {233, "bt3", ""}, {326, "bt4", ""}, {70, "bt5", ""},
                                  {12, "bt6", ""}, {8, "bt7", ""},   {16, "bt8", ""}};
constexpr Definition aide[] = {
    {separateur, "", ""}, {296, "", ""}, {292, "", ""}, {211, "", ""}, {separateur, "", ""}};
constexpr Definition pages[] = {
    {separateur, "", ""}, {229, "", ""},        {separateur, "", ""}, {151, "", ""},
    {296, "", ""},        {108, "", ""},        {286, "", ""},        {separateur, "", ""},
    {262, "", ""},        {112, "", ""},        {108, "", ""},        {separateur, "", ""},
    {85, "", ""},         {separateur, "", ""}, {55, "", "A4"},       {separateur, "", ""}};

void ajouter(std::vector<ocx::Toolbar::Bouton>& boutons, const Definition* debut, const Definition* fin)
{
    for (const Definition* d = debut; d != fin; ++d) {
        ocx::Toolbar::Bouton b;
        if (d->image == separateur) {
            b.style = 3;
        } else {
            b.image = d->image;
            b.cle = d->cle;
            b.infobulle = d->infobulle;
        }
        boutons.push_back(b);
    }
}

} // namespace

void FrmVexo::preparerbarresdocuments()
{
    imagesbarres = std::make_shared<ImagesListe>(ImageList1);
    for (auto [barre, suite] : {std::pair{&Toolbar1(), std::pair{std::begin(aide), std::end(aide)}},
                                {&Toolbar2(), std::pair{std::end(formats), std::end(formats)}},
                                {&Toolbar3(), std::pair{std::begin(pages), std::end(pages)}}}) {
        std::vector<ocx::Toolbar::Bouton> boutons;
        ajouter(boutons, std::begin(formats), std::end(formats));
        ajouter(boutons, suite.first, suite.second);
        barre->setStyle(1);
        barre->setBackColor(0xEEEEEE);
        barre->setImageList(imagesbarres.get());
        barre->setButtons(boutons);
    }
    // Buttons 1 to 7 format their pane; Toolbar1's later ones store the
    // program help, Toolbar3's act on the documentation page.
    Toolbar1().onButtonClick = [this](int bouton) { Toolbar1_Bouton(bouton); };
    Toolbar2().onButtonClick = [this](int bouton) {
        if (bouton >= 1 && bouton <= 7)
            formaterdoc(3, bouton);
    };
    Toolbar3().onButtonClick = [this](int bouton) {
        if (bouton >= 1 && bouton <= 7)
            formaterdoc(2, bouton);
        else
            Toolbar3_Page(bouton);
    };
}

ocx::Toolbar& FrmVexo::barredoc(int volet)
{
    return volet == 1 ? Toolbar1() : volet == 2 ? Toolbar3() : Toolbar2();
}

void FrmVexo::montrerboutonsdoc(int volet)
{
    const std::array<bool, 8>& etat = boutonsdocs[std::size_t(std::clamp(volet, 1, 3))];
    for (int b = 1; b <= 7; ++b)
        barredoc(volet).changeButton(b, [&](ocx::Toolbar::Bouton& x) { x.presse = etat[std::size_t(b)]; });
}

} // namespace Module1
