// Test helpers of the run-time window: the program compiled from source,
// the window opened on it as an opener does (modeless, offscreen), the
// state of each run taken when it returns, and the window closed again.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "script/instructions/hote.h"
#include "script/instructions/instructions.h"
#include "script/interpreter/essais.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"
#include "start/globales.h"
#include "start/textes.h"

namespace essaisfenetre
{

class Fixture : public ::testing::Test
{
protected:
    Vexo::FrmVexo1& f = Vexo::frmvexo1();
    // Named numbers read when each run returned, before the clean-up.
    std::vector<std::string> suivis;
    std::vector<std::map<std::string, double>> releves;

    QTemporaryDir temporaire;
    void SetUp() override
    {
        Module1::tabtextes = Module1::textesfrancais();
        Module1::dossiertemporaire = chemins::versWindows(temporaire.path());
    }
    void TearDown() override
    {
        if (Vexo::fenetrechargee()) {
            Vexo::escprg = 0;
            Vexo::drapoccupe = 0;
            f.term_Click();
        }
        f.onFinExecution = nullptr;
        Vexo::origineweb.clear();
        Vexo::faireminiature = 0;
    }
    // Compiles the sources as scripts 10, 20 ... and opens the window; true
    // when it stayed open.
    bool ouvrir(const std::vector<std::string>& sources)
    {
        EXPECT_EQ(essais::compiler(sources), 0);
        f.onFinExecution = [this] {
            std::map<std::string, double> r;
            for (const std::string& n : suivis)
                r[n] = essais::nombre(n);
            releves.push_back(r);
        };
        Vexo::ouvrirprogramme(nullptr, 1);
        forms::doEvents();
        return Vexo::fenetrechargee() != nullptr;
    }
    // The value of a followed variable when the last run returned.
    double dernier(const std::string& nom) const { return releves.empty() ? -1 : releves.back().at(nom); }
};

// WINDOW as far as the window's own tests need it: any letter opens the
// window (the instruction itself stands above this folder).
inline void ouvrirfenetre()
{
    Vexo::lirelettre();
    Vexo::drapfenetre = 1;
    Vexo::passerenonce();
}

// The engine's own instructions and that opener installed.
class FixtureSimple : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Vexo::installerinstructionspropres();
        Vexo::installerhandler(Vexo::Instr::WINDOW, ouvrirfenetre);
    }
};

} // namespace essaisfenetre
