// The rows of lists and grids drawn from texts laid out once must be
// the rows Qt's own delegate draws: the same pixels for every alignment,
// font, colour, selection, room, check box and icon, the texts cut short
// and the rows Qt's delegate keeps drawing alike, and painted again (from
// the layouts kept) the same as the first time.
#include "platform/forms/delegue_texte.h"

#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace forms;

namespace
{

struct Cas {
    const char* nom;
    Qt::Alignment placement;
    QFont police;
    int hauteurLigne;    // 0: the view's own
    bool choisi;         // the second row selected
    bool actif;          // the view enabled
    bool coches = false; // rows with check boxes, ticked, not, half
    bool icones = false; // rows with icons (none in some), beside the text
};

// What the view shows, its rows painted by `delegue`.
QImage peindre(QAbstractItemView& vue, QAbstractItemDelegate* delegue)
{
    vue.setItemDelegate(delegue);
    return vue.grab().toImage();
}

int differents(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// An icon of a few colours, of a size the view shrinks or not.
QIcon icone(int n)
{
    QPixmap p(n == 2 ? 24 : 12, n == 1 ? 7 : 12);
    p.fill(Qt::transparent);
    QPainter d(&p);
    d.fillRect(1, 1, p.width() - 2, p.height() - 2, QColor(40 * n, 160, 200 - 50 * n, 200));
    d.setPen(Qt::black);
    d.drawLine(0, 0, p.width() - 1, p.height() - 1);
    return QIcon(p);
}

void remplir(QStandardItemModel& m, const Cas& c, int colonnes)
{
    const char* textes[] = {"Artiste0010 - pluie0010",
                            "i",
                            "un texte bien trop long pour tenir dans la place qu'on lui donne ici",
                            "",
                            "\xc3\xa9t\xc3\xa9 \xc3\xa0 l'\xc3\xa9glise",
                            "WWWWWWWWWW",
                            "deux\nlignes",
                            "  espaces  "};
    m.clear();
    m.setColumnCount(colonnes);
    // The texts again in the last rows, placed otherwise, then in another
    // font.
    QFont autre = c.police;
    autre.setPointSize(c.police.pointSize() + 3);
    for (int r = 0; r < 16; ++r) {
        QList<QStandardItem*> ligne;
        for (int col = 0; col < colonnes; ++col) {
            auto* e = new QStandardItem(QString::fromUtf8(textes[(r + col) % 8]));
            e->setTextAlignment(r < 8 || r >= 12 ? c.placement : Qt::AlignRight | Qt::AlignBottom);
            e->setFont(r < 12 ? c.police : autre);
            if (r == 4)
                e->setForeground(QColor(200, 30, 60));
            if (r == 5)
                e->setBackground(QColor(20, 120, 30));
            if (c.coches) {
                e->setCheckable(true);
                e->setCheckState(Qt::CheckState((r + col) % 3));
            }
            if (c.icones && (r + col) % 4 != 3)
                e->setIcon(icone((r + col) % 4));
            ligne.append(e);
        }
        m.appendRow(ligne);
    }
}

std::vector<Cas> lesCas()
{
    QFont petite("Liberation Sans", 8);
    QFont grande("Liberation Serif", 15);
    grande.setBold(true);
    QFont italique("DejaVu Sans", 10);
    italique.setItalic(true);
    return {
        {"left", Qt::AlignLeft | Qt::AlignVCenter, petite, 0, false, true},
        {"centre", Qt::AlignHCenter | Qt::AlignVCenter, petite, 0, true, true},
        {"right", Qt::AlignRight | Qt::AlignVCenter, grande, 0, false, true},
        {"top", Qt::AlignLeft | Qt::AlignTop, italique, 27, true, true},
        {"bottom", Qt::AlignRight | Qt::AlignBottom, italique, 27, false, true},
        {"centred in a tall row", Qt::AlignCenter, grande, 33, true, true},
        {"odd room", Qt::AlignLeft | Qt::AlignVCenter, italique, 22, false, true},
        {"too low a row", Qt::AlignLeft | Qt::AlignVCenter, grande, 9, false, true},
        {"disabled", Qt::AlignLeft | Qt::AlignVCenter, petite, 0, true, false},
        {"check boxes", Qt::AlignLeft | Qt::AlignVCenter, petite, 0, true, true, true},
        {"check boxes, right", Qt::AlignRight | Qt::AlignVCenter, grande, 0, false, true, true},
        {"check boxes in a tall row", Qt::AlignCenter, italique, 33, true, true, true},
        {"check boxes, too low a row", Qt::AlignLeft | Qt::AlignTop, grande, 9, false, true, true},
        {"check boxes, disabled", Qt::AlignLeft | Qt::AlignVCenter, petite, 0, true, false, true},
        {"icons", Qt::AlignLeft | Qt::AlignVCenter, petite, 0, true, true, false, true},
        {"icons, right", Qt::AlignRight | Qt::AlignVCenter, grande, 0, false, true, false, true},
        {"icons in a tall row", Qt::AlignCenter, italique, 33, true, true, false, true},
        {"icons, too low a row", Qt::AlignLeft | Qt::AlignBottom, grande, 9, true, true, false, true},
        {"icons and check boxes", Qt::AlignLeft | Qt::AlignVCenter, italique, 22, true, true, true, true},
        {"icons and check boxes, disabled", Qt::AlignRight | Qt::AlignTop, petite, 0, true, false, true,
         true},
    };
}

} // namespace

TEST(DelegueTexte, ListAndGridRowsAreTheRowsOfQtsDelegate)
{
    for (const Cas& c : lesCas()) {
        SCOPED_TRACE(c.nom);
        QStandardItemModel modele;
        QListView liste;
        QTableView grille;
        remplir(modele, c, 1);
        QStandardItemModel modeleGrille;
        remplir(modeleGrille, c, 3);
        liste.setModel(&modele);
        grille.setModel(&modeleGrille);
        liste.resize(173, 390);
        grille.resize(311, 520);
        grille.verticalHeader()->setMinimumSectionSize(0);
        grille.setColumnWidth(0, 150);
        grille.setColumnWidth(1, 41);
        grille.setColumnWidth(2, 87);
        if (c.hauteurLigne)
            for (int r = 0; r < 16; ++r)
                grille.setRowHeight(r, c.hauteurLigne);
        for (QAbstractItemView* v :
             {static_cast<QAbstractItemView*>(&liste), static_cast<QAbstractItemView*>(&grille)}) {
            v->setEnabled(c.actif);
            if (c.choisi)
                v->selectionModel()->select(v->model()->index(1, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        liste.show();
        grille.show();
        // The grid's words wrapped (as by default) or not; under a style
        // sheet with no rule for the rows, as the grids of the forms have.
        for (const int passe : {0, 1, 2}) {
            const bool retour = passe == 0;
            grille.setWordWrap(retour);
            if (passe == 2)
                grille.setStyleSheet("QTableView { background-color: #203040; gridline-color: #808000; "
                                     "selection-background-color: #ffe0a0; selection-color: #102030; "
                                     "color: #f0f0f0; } QHeaderView::section { background-color: #c0c0c0; "
                                     "color: #000000; border: none; padding: 0px 3px; }");
            QStyledItemDelegate qt;
            DelegueTexte notre(nullptr, passe == 2);
            const QImage attenduListe = peindre(liste, &qt);
            const QImage attenduGrille = peindre(grille, &qt);
            // Twice: laid out at the first painting, drawn from the layouts
            // kept at the second.
            for (int fois = 0; fois < 2; ++fois) {
                EXPECT_EQ(differents(peindre(liste, &notre), attenduListe), 0) << "list, painting " << fois;
                EXPECT_EQ(differents(peindre(grille, &notre), attenduGrille), 0)
                    << "grid, painting " << fois << (retour ? ", words wrapped" : "")
                    << (passe == 2 ? ", style sheet" : "");
            }
        }
        liste.setItemDelegate(nullptr);
        grille.setItemDelegate(nullptr);
    }
}
