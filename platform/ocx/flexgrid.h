// FlexGrid: a grid of text cells (platform/ocx/grille.h) with one fixed
// header row and one fixed header column that stay in place while the
// other cells scroll, the current cell (`Row`, `Col`) that `Text` reads and
// writes, row heights and column widths in twips, a placing of each
// column's texts (`ColAlignment`, 0..9: left, centre or right by 0-2, 3-5,
// 6-8, each top, middle or bottom; 9 general: texts left, numbers right),
// a picture in any cell, and colour pairs for the scrolling cells, the
// fixed ones, the selection and the lines; `BackColorBkg` fills what no
// cell covers.
// Events:
//   user clicks or moves to a cell: it becomes the current cell (no event);
//   user double clicks the grid: DblClick;
//   code changes nothing that raises an event.
#pragma once

#include "platform/forms/control.h"
#include "platform/ocx/grille.h"

#include <QImage>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

class QTableWidget;
class QTableWidgetItem;
class QLabel;

namespace ocx
{

class FlexGrid : public forms::Control
{
public:
    using Control::Control;
    const char* typeName() const override { return "MSFlexGrid"; }

    int rows();
    int cols();
    bool setRows(int n); // false when refused (see Grille)
    bool setCols(int n);
    int fixedRows() const { return 1; }
    int fixedCols() const { return 1; }
    int row();
    int col();
    bool setRow(int r);
    bool setCol(int c);
    std::string text();
    void setText(std::string_view t);
    std::string textMatrix(int r, int c);

    // Heights and widths in twips (15 to the pixel); -1 reads the default.
    int rowHeight(int r);
    void setRowHeight(int r, int twips);
    int colWidth(int c);
    void setColWidth(int c, int twips);
    int colAlignment(int c);
    void setColAlignment(int c, int a);
    // The current cell's picture (a null picture takes it away).
    void setCellPicture(const QImage& image);
    QImage cellPicture();

    gdi::Couleur backColorFixed() const { return fondFixe_; }
    void setBackColorFixed(gdi::Couleur c);
    gdi::Couleur foreColorFixed() const { return encreFixe_; }
    void setForeColorFixed(gdi::Couleur c);
    gdi::Couleur backColorSel() const { return fondChoix_; }
    void setBackColorSel(gdi::Couleur c);
    gdi::Couleur foreColorSel() const { return encreChoix_; }
    void setForeColorSel(gdi::Couleur c);
    gdi::Couleur backColorBkg() const { return fondVide_; }
    void setBackColorBkg(gdi::Couleur c);
    gdi::Couleur gridColor() const { return lignes_; }
    void setGridColor(gdi::Couleur c);
    gdi::Couleur gridColorFixed() const { return lignesFixes_; }
    void setGridColorFixed(gdi::Couleur c);
    int borderStyle();
    void setBorderStyle(int v);

    // Every text and picture emptied; sizes kept.
    void clear();
    // The cells for whole-grid work (file, text form): change them, then
    // call montrerTout() to show them.
    Grille& grille() { return grille_; }
    void montrerTout();

    void copierReglages(forms::Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void appliquerApparence() override;
    void geometrieChangee() override;

private:
    QTableWidgetItem* element(int r, int c) const;
    QTableWidgetItem* nouvelleCellule(bool interieure, std::string_view texte, Qt::Alignment placement);
    void montrerCellule(int r, int c);
    void montrerCourant();
    void montrerCouleurs();
    void montrerFeuille(bool toujours);
    void montrerTailles();
    void placerCoin();
    Qt::Alignment alignement(int c, const std::string& texte) const;
    int largeurPixels(int c) const;
    int hauteurPixels(int r) const;
    int hauteurPixels(int r, int defaut) const;
    int hauteurDefaut() const;

    Grille grille_;
    std::vector<int> hauteurs_, largeurs_, alignements_;
    std::map<std::pair<int, int>, QImage> images_;
    QTableWidget* table_ = nullptr;
    QLabel* coin_ = nullptr;
    // The cells new cells are copied from: a fixed one, an inner one (with
    // the colours it was made with).
    std::shared_ptr<QTableWidgetItem> modeles_[2];
    gdi::Couleur fondModele_ = 0, encreModele_ = 0;
    gdi::Couleur fondFixe_ = 0x8000000Fu, encreFixe_ = 0x80000012u, fondChoix_ = 0x8000000Du,
                 encreChoix_ = 0x8000000Eu, fondVide_ = 0x808080, lignes_ = 0xC0C0C0, lignesFixes_ = 0;
    int bordure_ = 1, silence_ = 0;
};

} // namespace ocx
