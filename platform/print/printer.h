// The program's printer object: one per process, measured in points from
// an origin that margins move, with the framework's drawing methods (text
// at a current position, lines and boxes, points, circles, ellipses and
// arcs, pictures) and its settings (font, colours, pen width, fill). A job
// starts with the first output and ends with endDoc (printed) or killDoc
// (cancelled). Settings and the current position outlast jobs.
//
// While an output file is set (setFichierSortie), every job is a PDF job:
// written into a work file beside the target and renamed over it once
// whole, so that an older file stays unless the new one is complete.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPointF>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class QPaintDevice;
class QPainter;
class QTextLayout;

namespace impression
{

class FichierImpression;
class Peripherique;

class Printer
{
public:
    Printer();
    ~Printer();

    // The system printer jobs go to ("" the system's default, or A4 PDF
    // when the system has none); taken when a job starts.
    void setDeviceName(const std::string& nom) { nom_ = nom; }
    const std::string& deviceName() const { return nom_; }
    // The PDF file of every job (a Linux path); empty: the printer itself.
    void setFichierSortie(const QString& fichier) { sortie_ = fichier; }
    const QString& fichierSortie() const { return sortie_; }

    // Page set-up: 1 portrait, 2 landscape; A4 paper, grey scale.
    void setOrientation(int o) { orientation_ = o == 2 ? 2 : 1; }
    int orientation() const { return orientation_; }

    // The printable area in points, and the origin's offsets (ScaleLeft
    // and ScaleTop: the coordinates of the area's top-left corner).
    double scaleWidth();
    double scaleHeight();
    double scaleLeft = 0, scaleTop = 0;
    // The printable area's top-left corner on the sheet, in points.
    QPointF coinImprimable();
    double currentX = 0, currentY = 0;

    // Font and colours (colours as 32-bit values, red in the low byte).
    std::string fontName = "Arial";
    double fontSize = 10;
    bool fontBold = false, fontItalic = false, fontUnderline = false, fontStrikethru = false;
    bool fontTransparent = true;
    int64_t foreColor = 0;
    int drawWidth = 1; // device pixels
    int fillStyle = 1; // 0 solid, 1 transparent, 2..7 hatches
    int64_t fillColor = 0;

    // The page of the job under way (1 before its first output).
    int page() const { return page_; }
    bool jobEnCours() const { return peintre_ != nullptr; }
    // Ends the job (printed, or written into its file); false when it
    // failed, also when its file could not even be begun.
    bool endDoc();
    // Why the last job ended by endDoc could not write its file (an errno
    // value); 0 when it could, or printed on a printer.
    int derniereErreur() const { return derniereErreur_; }
    void newPage();
    void killDoc();

    // Text at the current position; with a line break the next output
    // starts one line lower at x 0.
    void print(std::string_view texte, bool nouvelleLigne);
    double textWidth(std::string_view texte);
    double textHeight(std::string_view texte);

    // A text of words joined by single spaces, measured word by word: each
    // word is measured once for a font, and the spaces with the kerning they
    // take from their neighbours are added, which gives the width of the
    // whole text as measured at once. A word wrap grows its lines so.
    struct Mots {
        double avance = 0;                // device units
        int premiere = -1, derniere = -1; // the end characters (0..255), -1 while empty
    };
    // The text `mot`, and the text `avant`, a space and `apres`.
    Mots mots(std::string_view mot);
    Mots joindre(const Mots& avant, const Mots& apres);
    double textWidth(const Mots& texte); // points
    // A line, or with `boite` a rectangle filled as FillStyle says; the
    // current position becomes the second point.
    void line(double x1, double y1, double x2, double y2, int64_t couleur, bool boite);
    void pset(double x, double y, int64_t couleur);
    // A circle of radius r with aspect (vertical / horizontal radius):
    // the radius is the larger of the two. With angles (radians,
    // counter-clockwise from 3 o'clock) an arc; a negative angle also
    // draws the radius to the centre at that end.
    void circle(double x, double y, double r, int64_t couleur, std::optional<double> debut = {},
                std::optional<double> fin = {}, double aspect = 1.0);
    // A picture, or part (sx, sy, sw, sh) of it, into (x, y, w, h) in
    // points; w or h below 0: the picture's size in screen pixels at 96 dpi.
    void paintPicture(const QImage& image, double x, double y, double w = -1, double h = -1, double sx = 0,
                      double sy = 0, double sw = -1, double sh = -1);

private:
    bool ouvrir();
    QPainter* peintre();
    void fermer();
    Peripherique* mesure();
    const QFontMetricsF& metriques();
    double avance(std::string_view texte);
    double crenage(int gauche, int droite);
    void choisirPoliceLignes(QPaintDevice& device);
    QTextLayout& miseEnLigne(std::string_view texte, QPaintDevice& device);
    std::unique_ptr<Peripherique> preparer(const QString& fichier);

    std::string nom_;
    QString sortie_;
    std::unique_ptr<FichierImpression> fichier_;
    int erreur_ = 0, derniereErreur_ = 0;
    int orientation_ = 1;
    int page_ = 1;
    std::unique_ptr<Peripherique> peripherique_, mesure_;
    std::string nomMesure_;
    int orientationMesure_ = 0;
    QFont police_;
    std::unique_ptr<QFontMetricsF> metriques_;
    // The font settings the measures were made for.
    struct ClePolice {
        std::string nom;
        double taille = 0;
        bool gras = false, italique = false, souligne = false, barre = false;
    };
    ClePolice cleMetriques_;
    // Texts' widths in device units for these measures, found by views.
    struct Hachage {
        using is_transparent = void;
        std::size_t operator()(std::string_view t) const { return std::hash<std::string_view>{}(t); }
    };
    std::unordered_map<std::string, double, Hachage, std::equal_to<>> avances_;
    // The kerning of a space with the character before it and after it
    // (NaN: not measured yet).
    std::array<double, 256> crenageAvant_{}, crenageApres_{};
    double espace_ = 0;               // a space's advance (NaN: not measured yet)
    double resolutionMetriques_ = 72; // the device's dots per inch
    // Each text printed, shaped once for these measures and drawn again
    // as it is (a report prints the same lines page after page).
    std::unordered_map<std::string, std::unique_ptr<QTextLayout>, Hachage, std::equal_to<>> lignes_;
    int resolutionLignes_ = 0;
    QFont policeLignes_; // the font they are shaped in, drawn at this scale
    double echelleLignes_ = 1;
    const void* deviceMetriques_ = nullptr;
    std::unique_ptr<QPainter> peintre_;
};

// The process's printer object.
Printer& printer();

} // namespace impression

namespace mReplaceAPI
{
// The output file of the printer object's jobs (Windows-style, as given);
// "" when none. Setting a name makes every job of the printer object a PDF
// job into that file; the empty text ends it.
std::string lirefichiersortie();
void fixefichiersortie(const std::string& nom);
} // namespace mReplaceAPI
