// The player's block in the main window's state for tests (the rows of
// both grids with their cells where they show, the library's tabs, the
// groups and lists, what plays and the list's total), and what TRANSMIT
// reads of the library.
#include "tools/audio/frmaudio.h"

#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/transmit.h"
#include "tools/etatcontroles.h"
#include "tools/transmission.h"

#include <QHeaderView>
#include <QTableWidget>

namespace Module1
{

namespace
{

// Builds one JSON object per data row of `g` that is wholly visible. Grid row 0 is the header,
// which the table widget does not count among its rows, so grid row r is table row r - 1.
QJsonArray lignesgrille(ocx::FlexGrid& g)
{
    return lignesvisibles<QTableWidget>(g, [&g](QTableWidget& table, const QPoint&, QJsonArray& lignes) {
        for (int r = 1; r < g.rows(); ++r) {
            const int y = table.rowViewportPosition(r - 1);
            const int h = table.rowHeight(r - 1);
            // A row cut by either edge is left out, as is one of no height. With a viewport 100
            // high and rows of 24, the row at 72 ends at 96 and is kept; the next would end at 120
            // and is skipped.
            if (y < 0 || y + h > table.viewport()->height() || h <= 0)
                continue;
            const QRect place(table.viewport()->mapToGlobal(QPoint(0, y)),
                              QSize(table.viewport()->width(), h));
            QJsonObject o = ligneetat(g.textMatrix(r, 1), place);
            QJsonArray cellules;
            for (int c = 0; c < 4; ++c)
                cellules.append(cp1252::toUnicode(g.textMatrix(r, c)));
            o["cells"] = cellules;
            o["row"] = r;
            lignes.append(o);
        }
    });
}

// The library's tabs where they show, the current one marked.
QJsonArray ongletsetat(controls::KLBTab& onglets)
{
    return lignesvisibles(onglets, [&onglets](QWidget&, const QPoint& origine, QJsonArray& liste) {
        for (int i = 0; i < onglets.Tabs(); ++i) {
            const controls::KLBTab::FicheOnglet* o = onglets.onglet(i);
            // A tab with no width has no place on the screen to report.
            if (!o || o->droite <= o->gauche)
                continue;
            QJsonObject l = ligneetat(
                o->legende, QRect(QPoint(o->gauche, o->haut), QPoint(o->droite, o->bas)).translated(origine));
            l["choisi"] = i == onglets.CurrentTab() ? 1 : 0;
            liste.append(l);
        }
    });
}

class Bibliotheque : public Vexo::BibliothequeMp3
{
public:
    explicit Bibliotheque(FrmAudio& f) : f_(f) {}
    std::string dossier() override { return dossiermp3; }
    std::string cheminchoisi() override
    {
        const int r = f_.Listemp3.row();
        // Row 0 is the header, so a current cell there means that no file is chosen, and the
        // answer is empty.
        if (r < 1 || r >= f_.Listemp3.rows())
            return {};
        const std::string chemin = f_.Listemp3.textMatrix(r, 3);
        // The grid may be older than the disk: a path whose file has gone since the listing is
        // answered as empty.
        return fichiers::estFichier(chemin) ? chemin : std::string();
    }

private:
    // Held by reference, so the window must outlive this object.
    FrmAudio& f_;
};

} // namespace

void FrmAudio::installertransmission(bool oui)
{
    branchertransmission<Bibliotheque>(transmission_, oui, *this, Vexo::fixerbibliothequemp3);
}

void FrmAudio::ecrireetat(QJsonObject& bloc)
{
    completercontroles(bloc, [this](const QString& nom, QJsonObject& c) {
        // A grid is handled here whole and returns early. Its "row" is the current row, 0 while
        // the header is current, and is given even when that row is scrolled out of "lignes".
        if (ocx::FlexGrid* grille = controlenomme(nom, {&Listemp3, &lstlecture})) {
            c["lignes"] = lignesgrille(*grille);
            c["row"] = grille->row();
            return;
        }
        if (lignesde(nom, c, {&Listlec}) || lignesde(nom, c, {&MMenub4}))
            return;
        if (nom == "Lstmp3")
            c["onglets"] = ongletsetat(Lstmp3);
    });
    bloc["outilactif"] = outilactif;
    // Paths and names are CP1252 bytes in the program; JSON text is Unicode, so they are converted
    // first, or accented letters would be lost.
    bloc["dossiermp3"] = cp1252::toUnicode(dossiermp3);
    bloc["lecture"] = Video1.playState();
    bloc["piste"] = cp1252::toUnicode(Video1.url());
    bloc["position"] = cp1252::toUnicode(positionpiste());
    bloc["total"] = total_;
    bloc["listages"] = listagesfinis_;
    bloc["nomliste"] = cp1252::toUnicode(nomliste);
    bloc["nomgroupe"] = cp1252::toUnicode(nomgroupe);
    bloc["plein"] = osas1;
    // With no menu open the key is still written, holding an empty array.
    bloc["menu"] = menuouvert().value_or(QJsonArray());
}

} // namespace Module1
