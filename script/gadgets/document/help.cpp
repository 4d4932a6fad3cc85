// HELP: the running program's own help document, "Doc.rtf" in its data
// folder, shown topic by topic in the help box `Textdoc` of the window.
// A topic begins with a marker "[doc]" (any letter case), its name and a
// colon; it runs to the next marker. The document is loaded into the
// hidden work box `Textdoc1`, where the topic is found and copied, with its
// formatting, into the help box.
#include <cmath>

#include "platform/fs/fichiers.h"
#include "platform/ocx/richtextbox.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/document/document.h"
#include "script/gadgets/document/lettresdocument.h"
#include "script/instructions/fichiers_etat.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

std::vector<std::string> sujetsaide;

namespace
{

ocx::RichTextBox* boiteaide(const char* nom)
{
    FrmVexo1* f = fenetrechargee();
    forms::ControlArrayBase* t = f ? f->fixe(nom) : nullptr;
    return t ? dynamic_cast<ocx::RichTextBox*>(t->membre(0)) : nullptr;
}

ocx::RichTextBox* aide()
{
    return boiteaide("Textdoc");
}

ocx::RichTextBox* travail()
{
    return boiteaide("Textdoc1");
}

// The document, or "" when the data folder or the file is missing.
std::string document()
{
    const std::string programme = cp1252::trim(Module1::progcourant);
    if (programme.size() < 4)
        return {};
    const std::string dossier = programme.substr(0, programme.size() - 4) + "-ddn";
    if (!fichiers::existe(dossier))
        return {};
    const std::string chemin = dossier + "\\Doc.rtf";
    return fichiers::estFichier(chemin) ? chemin : std::string();
}

// The help box emptied, with the typing format of a new topic.
void vider(ocx::RichTextBox* b)
{
    if (!b)
        return;
    if (b->visible())
        b->setFocus();
    b->setSelStart(static_cast<int>(b->text().size()));
    b->setText("");
    b->setSelItalic(false);
    b->setSelBold(false);
    b->setSelUnderline(false);
    b->setSelBullet(false);
    b->setSelFontName("Arial");
    b->setSelFontSize(9);
    b->setSelColor(0);
}

int collecter()
{
    sujetsaide.clear();
    const std::string chemin = document();
    ocx::RichTextBox* t = travail();
    if (chemin.empty() || !t)
        return 0;
    t->loadFile(chemin);
    const std::string texte = cp1252::lower(t->text());
    for (std::size_t p = texte.find("[doc]"); p != std::string::npos; p = texte.find("[doc]", p + 1)) {
        const std::size_t deux = texte.find(':', p);
        if (deux == std::string::npos)
            continue;
        std::string nom = texte.substr(p + 5, deux - p - 5);
        std::erase(nom, ':');
        sujetsaide.push_back(cp1252::trim(nom));
    }
    return static_cast<int>(sujetsaide.size());
}

// Shows the topic of that name: from just after its marker to just before
// the next one (or the end); an empty box when no marker has that name.
void montrer(const std::string& nom)
{
    const std::string chemin = document();
    ocx::RichTextBox* a = aide();
    ocx::RichTextBox* t = travail();
    if (chemin.empty() || !a || !t)
        return;
    vider(a);
    t->loadFile(chemin);
    const std::string texte = cp1252::lower(t->text());
    const std::size_t p = texte.find("[doc]" + cp1252::lower(nom));
    if (p == std::string::npos) {
        a->setTextRTF("");
    } else {
        const std::size_t debut = p + 5;
        const std::size_t q = texte.find("[doc]", debut);
        t->setSelStart(static_cast<int>(debut));
        t->setSelLength(static_cast<int>((q == std::string::npos ? texte.size() : q) - debut));
        a->setTextRTF(t->selRTF());
    }
    a->refresh();
    t->setText("");
}

// One number operand, truncated.
bool nombre(double& v)
{
    lireoperande(modenombre);
    v = std::trunc(valnum);
    return etatexec == 0;
}

} // namespace

void exechelp()
{
    const uint8_t lettre = lirelettre();
    ocx::RichTextBox* a = aide();
    double v = 0;
    switch (lettre) {
    case 'A':
        if (!gadgets::nombres(4))
            return;
        if (a)
            a->move(static_cast<float>(tabargs[0]), static_cast<float>(tabargs[1]),
                    static_cast<float>(tabargs[2]), static_cast<float>(tabargs[3]));
        break;
    case 'B':
        gadgets::rendre({a ? std::nearbyint(a->left()) : 0, a ? std::nearbyint(a->top()) : 0,
                         a ? std::nearbyint(a->width()) : 0, a ? std::nearbyint(a->height()) : 0});
        break;
    case 'C':
        if (!nombre(v))
            return;
        if (a)
            a->setVisible(borner(v, 0, 1) == 1);
        break;
    case 'D':
        gadgets::rendre(gadgets::oui(a && a->visible()));
        break;
    case 'E':
        if (!nombre(v))
            return;
        gadgets::ordre(a, v);
        break;
    case 'F':
        sujetsaide.clear();
        vider(a);
        break;
    case 'G':
        gadgets::rendre(collecter());
        break;
    case 'H':
        gadgets::rendre(static_cast<double>(sujetsaide.size()));
        break;
    case 'I': {
        if (!nombre(v))
            return;
        const auto n = static_cast<std::size_t>(borner(v, 1, 255));
        document::rendretexte(n <= sujetsaide.size() ? sujetsaide[n - 1] : std::string());
        break;
    }
    case 'J': {
        if (!nombre(v))
            return;
        const auto n = static_cast<std::size_t>(borner(v, 1, 255));
        if (n <= sujetsaide.size())
            montrer(sujetsaide[n - 1]);
        break;
    }
    case 'K': {
        std::string nom;
        if (!gadgets::texte(nom))
            return;
        montrer(cp1252::trim(nom));
        break;
    }
    case 'L': {
        if (!nombre(v))
            return;
        gdi::Couleur c = 0;
        if (a && gadgets::couleur(v, c))
            a->setBackColor(c);
        break;
    }
    case 'M':
        document::rendretexte(a ? a->text() : std::string());
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
