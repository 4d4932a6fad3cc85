// The editing view's events (a page drawn, its context menu) and the two
// font lists above it.
#include "tools/web/frmdhtml.h"

#include "desk/etatoutils.h"
#include "platform/text/cp1252.h"
#include "start/textes.h"

#include <QComboBox>

#include <array>
#include <utility>

namespace Module1
{

namespace
{

// The context menu's entries: text-table entry and the view's command
// (index 3, the separator, has neither).
struct EntreeContexte {
    int texte;
    const char* commande;
};
constexpr std::array<EntreeContexte, 5> entreescontexte{
    {{593, "cut"}, {191, "copy"}, {459, "paste"}, {0, nullptr}, {594, "selectAll"}}};

bool disponible(int statut)
{
    return statut == ocx::DhtmlEdit::disponible || statut == ocx::DhtmlEdit::actif;
}

// A font family as the view names it, without the quotes it may carry.
std::string sansguillemets(std::string nom)
{
    nom = cp1252::trim(nom);
    if (nom.size() >= 2 && (nom.front() == '"' || nom.front() == '\'') && nom.back() == nom.front())
        nom = nom.substr(1, nom.size() - 2);
    return nom;
}

} // namespace

void FrmDhtml::DHTMLEdit1_DocumentComplete()
{
    if (!documentpret)
        afficherpolice();
    documentpret = true;
}

void FrmDhtml::afficherpolice()
{
    if (disponible(DHTMLEdit1.queryStatus("fontName"))) {
        FontCombo.setText(sansguillemets(DHTMLEdit1.queryCommandValue("fontName")));
        FontCombo.setEnabled(true);
    } else {
        FontCombo.setText("");
        FontCombo.setEnabled(false);
    }
    if (disponible(DHTMLEdit1.queryStatus("fontSize"))) {
        const std::string taille = cp1252::trim(DHTMLEdit1.queryCommandValue("fontSize"));
        int n = 0;
        try {
            n = std::stoi(taille);
        } catch (...) {
            n = 0;
        }
        FontSizeCombo.setText(n <= 0 ? std::string() : std::to_string(n));
        FontSizeCombo.setEnabled(true);
    } else {
        FontSizeCombo.setText("");
        FontSizeCombo.setEnabled(false);
    }
}

void FrmDhtml::DHTMLEdit1_ShowContextMenu()
{
    std::vector<std::string> textes;
    std::vector<int> etats;
    for (const EntreeContexte& e : entreescontexte) {
        // The table's texts as they are, without the captions' capitals.
        textes.push_back(e.commande ? texte(e.texte) : std::string());
        etats.push_back(e.commande && DHTMLEdit1.queryStatus(e.commande) < ocx::DhtmlEdit::disponible
                            ? ocx::DhtmlEdit::grise
                            : 0);
    }
    DHTMLEdit1.setContextMenu(textes, etats);
}

void FrmDhtml::DHTMLEdit1_ContextMenuAction(int index)
{
    if (index < 0 || index >= int(entreescontexte.size()) || !vueprete())
        return;
    memoriserhtml();
    if (const char* commande = entreescontexte[std::size_t(index)].commande)
        DHTMLEdit1.execCommand(commande);
    etatachange();
}

// A list raises Click only when its choice changes, yet choosing the font
// or size shown applies it to the new selection too: the choice of the
// entry already chosen, which the list lets by, reaches the same handler.
void FrmDhtml::relierpolices()
{
    clicpolice_ = false;
    const auto relier = [this](forms::ComboBox& liste, void (FrmDhtml::*clic)()) {
        auto* boite = qobject_cast<QComboBox*>(liste.widgetQt());
        if (!boite)
            return;
        // After the list's own handling of the choice, which raised Click or not.
        QObject::connect(boite, &QComboBox::activated, boite, [this, clic] {
            if (!std::exchange(clicpolice_, false))
                (this->*clic)();
        });
    };
    relier(FontCombo, &FrmDhtml::FontCombo_Click);
    relier(FontSizeCombo, &FrmDhtml::FontSizeCombo_Click);
}

void FrmDhtml::FontCombo_Click()
{
    if (vuecourante != 1) {
        donnerfocus();
        return;
    }
    const std::string nom = FontCombo.text();
    if (documentpret && vueprete() && DHTMLEdit1.queryStatus("fontName") > 2)
        DHTMLEdit1.execCommand("fontName", nom);
    donnerfocus();
    etatachange();
}

void FrmDhtml::FontSizeCombo_Click()
{
    if (vuecourante != 1) {
        donnerfocus();
        return;
    }
    const int taille = FontSizeCombo.listIndex() + 1;
    if (documentpret && taille >= 1 && taille <= 7 && vueprete())
        DHTMLEdit1.execCommand("fontSize", std::to_string(taille));
    donnerfocus();
    etatachange();
}

} // namespace Module1
