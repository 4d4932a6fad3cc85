// A web view or an HTML editor loaded at run time in a control array goes,
// freed by its array, while one of its boxes or waits runs the events (a
// timer's handler unloads it, or its form): the box or the wait ends
// without reaching it.
#include "platform/forms/application.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/fs/chemins.h"
#include "platform/ocx/web/dhtmledit.h"
#include "platform/ocx/web/webbrowser.h"
#include "tests/support/boite_partante.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{

class FenetreTableau : public forms::Form
{
public:
    FenetreTableau() : Form("FenetreTableau") {}
    forms::ControlArray<ocx::WebBrowser> vues{*this, "WebBrowser1"};
    forms::ControlArray<ocx::DhtmlEdit> editeurs{*this, "DHTMLEdit1"};

protected:
    void concevoir() override
    {
        vues[0].move(0, 0, 3000, 2000);
        editeurs[0].move(3000, 0, 3000, 2000);
    }
};

// A script of the page that keeps it busy a while before it answers: the
// wait for its answer runs the events meanwhile.
constexpr const char* occupe =
    "(function () { var t = Date.now(); while (Date.now() - t < 300) {} return 1; })()";

// Member 1 goes, and the handler that unloaded it lets the events through,
// which frees it.
struct Depart {
    const char* nom;
    std::function<void(FenetreTableau&)> partir;
};

const Depart departs[] = {
    {"member unloaded",
     [](FenetreTableau& f) {
         f.vues.unload(1);
         f.editeurs.unload(1);
         forms::doEvents();
     }},
    {"form unloaded",
     [](FenetreTableau& f) {
         f.unload();
         forms::doEvents();
     }},
};

// Member 1 of the array, loaded, shown and showing a page of `dossier`.
ocx::WebBrowser* chargermembre(FenetreTableau& f, const QString& dossier)
{
    f.show();
    if (!f.vues.load(1))
        return nullptr;
    ocx::WebBrowser* v = f.vues.get(1);
    v->move(0, 0, 3000, 2000);
    v->setVisible(true);
    v->navigate(chemins::versWindows(dossier + "/page.html"));
    return v->attendre() ? v : nullptr;
}

} // namespace

// The member goes while its save box, print dialog or print preview is up;
// answered after (the preview asked to draw the page again), the box saves,
// prints and draws nothing.
TEST(MembresWeb, ItsBoxesOutliveTheMemberTheyStandOver)
{
    testenv::moteurWeb();
    const QString dossier = testenv::freshDir();
    ASSERT_TRUE(testenv::writeFile(dossier + "/page.html", "<html><body>Page</body></html>"));
    const QString cible = dossier + "/copie.html";
    const struct {
        const char* nom;
        std::function<void(ocx::WebBrowser&)> ouvrir;
        std::function<void(QDialog&)> repondre;
    } boites[] = {
        {"save", [](ocx::WebBrowser& v) { v.enregistrer(true); },
         [&](QDialog& d) {
             auto* choix = qobject_cast<QFileDialog*>(&d);
             ASSERT_TRUE(choix);
             choix->selectFile(cible);
             d.accept();
         }},
        {"print", [](ocx::WebBrowser& v) { v.imprimer(); }, [](QDialog& d) { d.accept(); }},
        {"preview", [](ocx::WebBrowser& v) { v.apercu(); },
         [](QDialog& d) {
             // The preview's widget, by name: this library links no printing.
             QWidget* apercu = nullptr;
             for (QWidget* w : d.findChildren<QWidget*>())
                 if (w->inherits("QPrintPreviewWidget"))
                     apercu = w;
             ASSERT_TRUE(apercu);
             ASSERT_TRUE(QMetaObject::invokeMethod(apercu, "updatePreview"));
             d.reject();
         }},
    };
    for (const auto& b : boites) {
        for (const Depart& depart : departs) {
            SCOPED_TRACE(std::string(b.nom) + ", " + depart.nom);
            FenetreTableau f;
            ocx::WebBrowser* v = chargermembre(f, dossier);
            ASSERT_NE(v, nullptr);
            const std::weak_ptr<const bool> vie = v->jetonVie();
            const QPointer<QWidget> cadre = v->widgetQt();
            ASSERT_TRUE(cadre);
            testenv::BoitePartante boite(
                cadre, [&] { depart.partir(f); }, [&](QDialog& d, bool) { b.repondre(d); });
            b.ouvrir(*v);
            EXPECT_TRUE(boite.vue());
            EXPECT_TRUE(vie.expired());
            EXPECT_EQ(boite.apres(), 3);
            EXPECT_FALSE(f.vues.exists(1));
            EXPECT_FALSE(QFile::exists(cible));
        }
    }
}

// The member goes (by a timer's handler) while it waits for its page or a
// script's answer: the wait ends there, with nothing.
TEST(MembresWeb, ItsWaitsEndWithTheMember)
{
    testenv::moteurWeb();
    const QString dossier = testenv::freshDir();
    ASSERT_TRUE(testenv::writeFile(dossier + "/page.html", "<html><body>Page</body></html>"));
    ASSERT_TRUE(testenv::writeFile(dossier + "/lente.html",
                                   QByteArray("<html><body><script>") + occupe + ";</script></body></html>"));
    const struct {
        const char* nom;
        std::function<bool(ocx::WebBrowser&)> attendre; // true when the wait gave something
    } attentes[] = {
        {"page",
         [&](ocx::WebBrowser& v) {
             v.navigate(chemins::versWindows(dossier + "/lente.html"));
             return v.attendre();
         }},
        {"script", [](ocx::WebBrowser& v) { return v.evaluer(occupe).has_value(); }},
    };
    for (const auto& a : attentes) {
        for (const Depart& depart : departs) {
            SCOPED_TRACE(std::string(a.nom) + ", " + depart.nom);
            FenetreTableau f;
            ocx::WebBrowser* v = chargermembre(f, dossier);
            ASSERT_NE(v, nullptr);
            const std::weak_ptr<const bool> vie = v->jetonVie();
            QTimer::singleShot(0, [&] { depart.partir(f); });
            EXPECT_FALSE(a.attendre(*v));
            EXPECT_TRUE(vie.expired());
            EXPECT_FALSE(f.vues.exists(1));
        }
    }
}

// The editor goes (by a timer's handler) while it waits for the page it was
// given, which the engine never reports loaded: the wait ends there.
TEST(MembresWeb, TheEditorsWaitEndsWithIt)
{
    testenv::moteurWeb();
    for (const Depart& depart : departs) {
        SCOPED_TRACE(depart.nom);
        FenetreTableau f;
        f.show();
        ASSERT_TRUE(f.editeurs.load(1));
        ocx::DhtmlEdit* e = f.editeurs.get(1);
        e->setVisible(true);
        e->moteurbloque = true;
        bool complet = false;
        e->surDocumentComplet = [&] { complet = true; };
        const std::weak_ptr<const bool> vie = e->jetonVie();
        QTimer::singleShot(0, [&] { depart.partir(f); });
        e->setDocumentHtml("<html><body><p>Page</p></body></html>");
        EXPECT_TRUE(vie.expired());
        EXPECT_FALSE(complet);
        EXPECT_FALSE(f.editeurs.exists(1));
    }
}
