// Test helpers of the archive pages: a data tree of their own, a page's
// dialogs answered from a test's queue with what the page says kept in
// order ("choix: ...", "choix3: ...", "demande: <start>", "texte 44",
// "message: ..."), what a list, an archive and the trash hold, and a test
// fixture holding the answers and what was said.
#pragma once

#include "archive/tarvo.h"
#include "dialogs/dialogues.h"
#include "platform/fs/chemins.h"
#include "platform/shell/corbeille.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"
#include "tools/backup/backuppage.h"
#include "tools/outils_test.h"

#include <QDir>
#include <QDirIterator>
#include <QString>
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace essaipages
{

// A fresh folder with "data" (dossierdonnees, with these backup category
// folders) and "Temp" (dossiertemporaire); the French text table.
struct Donnees {
    QString base, donnees;
};
inline Donnees preparer(std::initializer_list<const char*> categories)
{
    Donnees d;
    d.base = outilstest::dossiersneufs();
    d.donnees = d.base + "/data";
    QDir().mkpath(d.base + "/Temp");
    for (const char* c : categories)
        QDir().mkpath(d.donnees + "/backup/vexo/" + c);
    return d;
}

// A file of that name anywhere in the trash (the trash renames what it
// already holds under the same name).
inline bool danslacorbeille(const QString& nom)
{
    QDirIterator it(corbeille::dossierPrincipal() + "/files", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (it.next().endsWith("/" + nom))
            return true;
    return false;
}

// The entry names of an archive, in its order.
inline std::vector<std::string> entrees(const QString& archive)
{
    std::vector<tarvo::Entree> e;
    tarvo::lister(chemins::versWindows(archive), e);
    std::vector<std::string> noms;
    for (const tarvo::Entree& x : e)
        noms.push_back(x.nom);
    return noms;
}

// The keys of the items of a list's bar.
inline std::vector<std::string> cles(controls::ToolBoxBarCtl& liste, const std::string& barre)
{
    std::vector<std::string> c;
    for (const controls::tToolBoxBar& b : liste.BarList())
        if (b.Key == barre)
            for (const controls::tToolItem& it : b.Items)
                c.push_back(it.Key);
    return c;
}

// `reponses`: the names typed, in order (none left: the prompt is not
// validated); `choix`: the answer of each choice box.
inline Module1::DialoguesPage dialogues(std::deque<std::string>& reponses, std::vector<std::string>& dit,
                                        std::function<int16_t()> choix)
{
    Module1::DialoguesPage d;
    d.choix = [&dit, choix](const std::string& premier, const std::string&) -> int16_t {
        dit.push_back("choix: " + premier);
        return choix();
    };
    d.choix3 = [&dit, choix](const std::string& a, const std::string&, const std::string&) -> int16_t {
        dit.push_back("choix3: " + a);
        return choix();
    };
    d.demande = [&reponses, &dit](const std::string&, const std::string& depart) {
        dit.push_back("demande: " + depart);
        return outilstest::prendre(reponses, Module1::reponsedemande);
    };
    d.demandemasquee = [&reponses, &dit](const std::string& legende) {
        dit.push_back("masque: " + legende);
        return outilstest::prendre(reponses, Module1::reponsedemande);
    };
    d.texte = [&dit](int n) { dit.push_back("texte " + std::to_string(n)); };
    d.message = [&dit](const std::string& m) { dit.push_back("message: " + m); };
    return d;
}

// A test of pages over a data tree of their own (see preparer): the names
// the user types, in order, the answers of the choice boxes, in order
// (`reponsechoix` once none is left), and what the pages say.
class EssaiPages : public ::testing::Test
{
protected:
    QString base, donnees;
    std::deque<std::string> reponses;
    std::deque<int16_t> choix;
    int16_t reponsechoix = 7;
    std::vector<std::string> dit; // "choix: ...", "texte 44", "message: ..."

    void preparer(std::initializer_list<const char*> categories)
    {
        const Donnees d = essaipages::preparer(categories);
        base = d.base;
        donnees = d.donnees;
    }
    // The dialogs of a page, answered and noted as above.
    Module1::DialoguesPage dialogues()
    {
        return essaipages::dialogues(reponses, dit,
                                     [this] { return outilstest::suivante(choix, reponsechoix); });
    }
    std::string dernier() const { return dit.empty() ? std::string() : dit.back(); }
    static bool danslacorbeille(const QString& nom) { return essaipages::danslacorbeille(nom); }
};

} // namespace essaipages
