// Test helpers of the archive pages: a page opened by the main window over
// a data tree of its own with its dialogs answered, the project page so,
// and a loopback FTP site with short time limits.
#pragma once

#include "common/connexionftp.h"
#include "desk/frmvexo.h"
#include "tests/support/serveur_ftp.h"
#include "tools/archives/frmconf1.h"
#include "tools/archives/frmconf12.h"
#include "tools/archives/installation.h"
#include "tools/backup/essaispages_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace essaisarchives
{

using namespace Module1;

// A page opened by the main window as tool `outil`, its dialogs answered
// (see essaipages::EssaiPages); closed by the protocol after each test.
template <class Page, int outil> class EssaiArchives : public essaipages::EssaiPages
{
protected:
    void TearDown() override
    {
        Page& p = forms::instance<Page>();
        if (p.isLoaded())
            p.decharger();
        forms::instance<FrmVexo>().tictac = 0;
    }
    Page& ouvrir()
    {
        Page& p = forms::instance<Page>();
        p.dialogues = dialogues();
        FrmVexo& vexo = forms::instance<FrmVexo>();
        tools::archives::installer(vexo);
        vexo.ouvrirpage(outil);
        return p;
    }
};

// The project page (tool 6).
class PageProjets : public EssaiArchives<FrmConf1, 6>
{
protected:
    void SetUp() override
    {
        preparer({"A", "B", "C"});
        QDir().mkpath(donnees + "/vexo/vexo3");
    }
    QString projet(int k) const { return donnees + "/vexo/vexo3/projet" + QString::number(k); }

    static std::vector<std::string> entrees(const QString& archive)
    {
        std::vector<std::string> noms = essaipages::entrees(archive);
        std::sort(noms.begin(), noms.end());
        return noms;
    }
    static std::vector<std::string> cles(controls::ToolBoxBarCtl& liste, const std::string& barre)
    {
        return essaipages::cles(liste, barre);
    }
};

// The loopback server (user "ana", password "secret") with time limits
// short enough for tests; false with the reason when it cannot start.
struct SiteEssai {
    essaiftp::Serveur serveur;
    ftp::Delais ancien = ftp::delais();

    bool demarrer(QString& erreur)
    {
        ftp::definirDelais({10000, 10000});
        return serveur.demarrer(erreur, "ana", "secret");
    }
    ~SiteEssai()
    {
        connexionftp().fermer();
        ftp::definirDelais(ancien);
    }
    std::string hote() const { return "127.0.0.1:" + std::to_string(serveur.port); }
};

// `python3 -m http.server` over a folder, on a free port of 127.0.0.1.
struct SiteHttp {
    QProcess http;
    int port = 0;

    bool demarrer(const QString& racine)
    {
        http.setProcessChannelMode(QProcess::MergedChannels);
        http.start(essaiftp::pythonAvecServeur(),
                   {"-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", racine});
        QByteArray sortie;
        while (!sortie.contains("port ") && http.waitForReadyRead(20000))
            sortie += http.readAll();
        const int debut = int(sortie.indexOf("port ")) + 5;
        port = debut > 5 ? sortie.mid(debut, sortie.indexOf(' ', debut) - debut).toInt() : 0;
        return port > 0;
    }
    ~SiteHttp()
    {
        http.terminate();
        if (!http.waitForFinished(5000))
            http.kill();
    }
    std::string adresse() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
};

} // namespace essaisarchives
