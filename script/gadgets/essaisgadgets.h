// Test helpers of the gadget instructions: the gadgets installed before
// the run-time window is first made (so that their factories and designs
// are the window's), a program run in the load run of a window, and the
// numbers, texts and status of each run taken when it returns.
#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "platform/forms/label.h"
#include "script/gadgets/gadgets.h"
#include "script/runwindow/essaisfenetre.h"
#include "script/runwindow/genres.h"

namespace Vexo
{
// Every instruction family installed (script/installation/installation.h).
// That library stands above the gadgets in the ladder, so its header is out
// of the fixtures' reach: the element tests link it (TEST_DEPS) and declare
// the one routine they call.
void installertout();
} // namespace Vexo

namespace essaisgadgets
{

// A statement and the numbers and texts its run leaves in named variables.
struct CasLettre {
    const char* enonce;
    std::vector<std::pair<const char*, double>> nombres;
    std::vector<std::pair<const char*, const char*>> textes = {};
};

// An instruction and its cases, one per letter (named in the test's name).
struct InstructionLettres {
    const char* nom;
    std::vector<CasLettre> cas;
};

inline std::ostream& operator<<(std::ostream& o, const InstructionLettres& i)
{
    return o << i.nom;
}

struct Installation {
    Installation() { Vexo::installertout(); }
};

class Fixture : private Installation, public essaisfenetre::Fixture
{
protected:
    // Named texts (with their "$") read when each run returned.
    std::vector<std::string> textessuivis;
    std::vector<std::map<std::string, std::string>> textes;
    // The status when each run returned.
    std::vector<int> etats;
    // Also called when each run returns (to read other engine state).
    std::function<void()> aussi;

    // Ends the run and closes the window, its widgets freed at once: the
    // tests run outside an event loop, where what Qt deletes later stays
    // until the process ends and slows every window made after it.
    void fermer()
    {
        f.term_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Compiles the sources as scripts 10, 20 ... and opens the window.
    bool ouvrirprogramme(const std::vector<std::string>& sources)
    {
        EXPECT_EQ(essais::compiler(sources), 0);
        f.onFinExecution = [this] {
            std::map<std::string, double> r;
            for (const std::string& n : suivis)
                r[n] = essais::nombre(n);
            releves.push_back(r);
            std::map<std::string, std::string> t;
            for (const std::string& n : textessuivis)
                t[n] = essais::texte(n);
            textes.push_back(t);
            etats.push_back(Vexo::etatexec);
            if (aussi)
                aussi();
        };
        Vexo::ouvrirprogramme(nullptr, 1);
        forms::doEvents();
        return Vexo::fenetrechargee() != nullptr;
    }
    // What every load run of the tests does first, after the window is
    // opened (a fixture makes its elements there).
    std::string debut;
    // The statements in the load run of a 640 x 480 window, after `debut`;
    // the other sources become scripts 20, 30 ...
    bool lancer(const std::string& instructions, const std::vector<std::string>& autres = {})
    {
        std::vector<std::string> sources = {"WINDOW(A, 640, 480)\n" + debut + instructions};
        sources.insert(sources.end(), autres.begin(), autres.end());
        return ouvrirprogramme(sources);
    }
    // A statement and the values its run leaves in named variables.
    struct Attendu {
        std::string instruction;
        std::vector<std::pair<const char*, double>> valeurs;
    };
    // Runs each statement in a load run of its own, followed by another
    // statement: that one runs (the statement decoded exactly its
    // operands, and a block it called returned to it), and the variables
    // hold the values. `autres` are scripts 20, 30 ...
    void verifier(const std::vector<Attendu>& cas, const std::vector<std::string>& autres = {})
    {
        for (const Attendu& c : cas) {
            suivis = {"suite"};
            for (const auto& [nom, valeur] : c.valeurs)
                suivis.push_back(nom);
            releves.clear();
            ASSERT_TRUE(lancer(c.instruction + "\nsuite = 1\n", autres)) << c.instruction;
            EXPECT_EQ(dernier("suite"), 1) << c.instruction;
            for (const auto& [nom, valeur] : c.valeurs)
                EXPECT_EQ(dernier(nom), valeur) << c.instruction << " " << nom;
            f.term_Click();
        }
    }
    // A statement after a preparation, then a LABEL statement that must run
    // (the statement decoded exactly its operands, and a block it called
    // returned to it), with the numbers and texts its run leaves in named
    // variables. `autres` are scripts 20, 30 ...
    void verifierlettre(const std::string& preparation, const CasLettre& c,
                        const std::vector<std::string>& autres)
    {
        suivis = {"appel"};
        textessuivis.clear();
        for (const auto& [nom, valeur] : c.nombres)
            suivis.push_back(nom);
        for (const auto& [nom, valeur] : c.textes)
            textessuivis.push_back(nom);
        releves.clear();
        textes.clear();
        etats.clear();
        lancer(preparation + c.enonce + "\nLABEL(E, 0, 1,fin)\n", autres);
        ASSERT_EQ(dernierEtat(), 0) << c.enonce;
        auto* l = f.element<forms::Label>(Vexo::genres::label, 1);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->caption(), "fin") << c.enonce;
        for (const auto& [nom, valeur] : c.nombres)
            EXPECT_EQ(dernier(nom), valeur) << c.enonce << " " << nom;
        for (const auto& [nom, valeur] : c.textes)
            EXPECT_EQ(dernierTexte(nom), valeur) << c.enonce << " " << nom;
        f.term_Click();
    }
    std::string dernierTexte(const std::string& nom) const
    {
        return textes.empty() ? "<aucun>" : textes.back().at(nom);
    }
    int dernierEtat() const { return etats.empty() ? -1 : etats.back(); }
};

// Script 20, whose block 1 counts its calls in `appel`.
inline const char* const script20compteur = "SUBROUTINE(1)\nappel = appel + 1\nENDSUB(A)\n";

} // namespace essaisgadgets
