/*
 * Builds the contents of the image editor's toolbars: the buttons with their drop-down menus, and
 * the small pictures they show. Menus are written as tables of Ligne, which bouton turns into
 * toolbar entries, taking the shown words from the program's text table by number. emplacements
 * then adds hidden entries to be filled later. The pictures are painted at run time by icone and
 * handed over in an Images list, where a button finds its own by a number counted from 1.
 */
#include "tools/imageeditor/menus.h"

#include "start/textes.h"

#include <QPainter>
#include <QPainterPath>

namespace Module1
{

namespace
{

struct Ligne {
    // The key is an identifier, separate from the words shown: its spelling can differ from them,
    // and code that matches it must use the same bytes.
    const char* cle; // "" for a separator or a program slot
    int numero;      // text table; 0: a separator "-"
    // Added after the text, so that several entries can share one text number. Unused when
    // `numero` is 0.
    const char* suite = "";
    bool visible = true;
};

ocx::Toolbar::Bouton bouton(int image, int infobulle, std::initializer_list<Ligne> lignes)
{
    ocx::Toolbar::Bouton b;
    b.style = 5;
    b.image = image;
    // A tooltip number of 0 gives a button with no tooltip.
    b.infobulle = infobulle > 0 ? texte(infobulle) : std::string();
    // {"rbgbrg", 251, " RVB BRV"} becomes an entry showing text 251 followed by " RVB BRV", with
    // the key "rbgbrg". {"", 0} becomes a visible "-" with an empty key.
    for (const Ligne& l : lignes)
        b.menu.push_back(
            {l.numero > 0 ? texte(l.numero) + l.suite : std::string("-"), l.cle, "", l.visible, true});
    return b;
}

// Inserts `nombre` hidden entries before the one at index `position`, counted from 0. The position
// must not exceed the menu's present size; equal to it, the entries go at the end. Entries after
// that point move down by `nombre`.
void emplacements(ocx::Toolbar::Bouton& b, std::size_t position, int nombre)
{
    std::vector<ocx::Toolbar::Entree> vides(std::size_t(nombre),
                                            ocx::Toolbar::Entree{"a", "", "", false, true});
    b.menu.insert(b.menu.begin() + std::ptrdiff_t(position), vides.begin(), vides.end());
}

// Owns its pictures, so they last as long as the list does.
class Images : public ocx::SourceImages
{
public:
    explicit Images(std::vector<QImage> images) : images_(std::move(images)) {}
    int nombre() const override { return int(images_.size()); }
    QImage image(int n) const override
    {
        // Numbers start at 1: image 2 is images_[1]. A number outside 1 to nombre() gives a null
        // image, never a read out of range.
        return n >= 1 && n <= nombre() ? images_[std::size_t(n - 1)] : QImage();
    }

private:
    std::vector<QImage> images_;
};

// Paints a square picture with `dessiner`, which receives the painter and the side. The pen is a
// sixteenth of the side: 1 pixel for 16, 2 pixels for 32. The shapes below use fixed coordinates
// and ignore the side, so changing `cote` means changing them too.
template <class F> QImage icone(int cote, F dessiner)
{
    QImage image(cote, cote, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the grey ground has to be laid before anything is
    // drawn.
    image.fill(QColor(0xEE, 0xEE, 0xEE));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), cote / 16.0));
    dessiner(p, double(cote));
    return image;
}

} // namespace

std::vector<ocx::Toolbar::Bouton> boutonsfichier()
{
    ocx::Toolbar::Bouton fichier = bouton(2, 202,
                                          {{"fermer", 2},
                                           {"", 0},
                                           {"charge", 203},
                                           {"recharge", 144},
                                           {"stocke", 40},
                                           {"", 0},
                                           {"nouveau", 204},
                                           {"acquerir", 205},
                                           {"imprimer", 43},
                                           {"", 0, "", false},
                                           {"", 0},
                                           {"clipboard2", 191},
                                           {"clipboard", 459}});
    // The constants number entries from 1 and both ends count, hence the - 1 and the + 1: entries
    // 3 to 5 would mean three slots at index 2. The table above has 13 entries, so the first slot
    // can be number 14 at most. Adding or removing a line ahead of the slots shifts what they
    // stand next to.
    emplacements(fichier, premierprogramme - 1, dernierprogramme - premierprogramme + 1);
    // Only two entries stand here before the slots go in, so premierebanque can be 3 at most.
    ocx::Toolbar::Bouton banque = bouton(1, 0, {{"refaire", 144}, {"", 0, "", false}});
    emplacements(banque, premierebanque - 1, dernierebanque - premierebanque + 1);
    return {fichier, banque};
}

// The buttons use pictures 1 to 5, as many as imagelist2 holds. Entries marked false are built all
// the same and keep their place in the menu, so positions count them. In "d\xE9grade" the accented
// letter is the single byte E9, not UTF-8, and a comparison with this key must use that byte. The
// five channel orders at the end of the fourth menu share text 251 and differ by their suffix.
std::vector<ocx::Toolbar::Bouton> boutonsoutils()
{
    return {
        bouton(1, 202,
               {{"arreter", 206},
                {"", 0},
                {"ellipse", 207},
                {"arc de cercle", 208},
                {"rectangle", 209},
                {"tracer", 210},
                {"ligne", 211},
                {"brush", 212, "", false},
                {"spray", 213},
                {"etaler", 214},
                {"", 0},
                {"remplir", 215},
                {"extraire couleur", 216},
                {"remplacer", 217},
                {"", 0},
                {"objets", 218},
                {"encadrement", 219},
                {"d\xE9grade", 220},
                {"grille", 221},
                {"", 0},
                {"loupe", 222},
                {"", 0},
                {"grilleimg", 200}}),
        bouton(2, 223,
               {{"dimentions", 224},
                {"extraire", 225},
                {"", 0},
                {"pivoter a gauche", 226},
                {"pivoter a droite", 227, "", false},
                {"", 0, "", false},
                {"miroir horizontal", 228},
                {"miroir vertical", 229},
                {"reflet horizontal", 230},
                {"reflet vertical", 231},
                {"", 0},
                {"effacefeuille", 193},
                {"memoriser", 232},
                {"", 0},
                {"undo", 233},
                {"redo", 234},
                {"", 0},
                {"init", 184},
                {"voir", 299}}),
        bouton(3, 235,
               {{"noirblanc", 235},
                {"", 0},
                {"nearest", 236},
                {"ehanced", 237},
                {"dither", 238},
                {"floyds", 239},
                {"burke", 240},
                {"stucki", 241}}),
        bouton(4, 242,
               {{"adbright", 243},
                {"addarker", 244},
                {"adgamma", 245},
                {"cstretch", 246},
                {"incontrast", 247},
                {"decontrast", 248},
                {"insaturation", 249},
                {"desaturation", 250},
                {"", 0},
                {"rbgbrg", 251, " RVB BRV"},
                {"rgbgbr", 251, " RVB VBR"},
                {"rgbrbg", 251, " RVB RBV"},
                {"rgbbgr", 251, " RVB BVR"},
                {"rgbgrb", 251, " RVB VRB"}}),
        bouton(5, 252,
               {{"sharpen", 253},
                {"sharpen1", 254},
                {"smooth", 255},
                {"kblur", 256},
                {"diffuse", 257},
                {"diffuse1", 258},
                {"dilate", 259},
                {"erode", 260},
                {"addnoise", 261},
                {"coloriser", 262},
                {"negat1", 263},
                {"aqua", 264},
                {"pixelize", 265},
                {"enrelief", 266},
                {"emboss", 267},
                {"engrave", 268},
                {"enedge", 269},
                {"contour", 270}}),
    };
}

// The order gives the numbers: the lined page is picture 1 and the four squares picture 2.
std::unique_ptr<ocx::SourceImages> imagelist1()
{
    return std::make_unique<Images>(std::vector<QImage>{
        icone(16,
              [](QPainter& p, double) {
                  p.drawRect(QRectF(3, 2, 10, 12));
                  // Three lines, at y = 5, 8 and 11.
                  for (int y = 5; y <= 11; y += 3)
                      p.drawLine(QPointF(5, y), QPointF(11, y));
              }),
        icone(16,
              [](QPainter& p, double) {
                  for (int x : {2, 9})
                      for (int y : {2, 9})
                          p.drawRect(QRectF(x, y, 5, 5));
              }),
    });
}

// Five pictures of 32 pixels a side. Putting one in ahead of the others would shift the numbers
// that buttons refer to.
std::unique_ptr<ocx::SourceImages> imagelist2()
{
    return std::make_unique<Images>(std::vector<QImage>{
        icone(32,
              [](QPainter& p, double) {
                  p.drawRect(QRectF(5, 5, 22, 22));
                  p.drawLine(QPointF(10, 24), QPointF(26, 8));
                  p.drawLine(QPointF(10, 24), QPointF(9, 27));
              }),
        icone(32,
              [](QPainter& p, double) {
                  // Only the first pair names its type; the other braces take it from there.
                  for (auto [x, y] : {std::pair{5, 5}, {27, 5}, {5, 27}, {27, 27}}) {
                      // Each stroke starts at a corner and stops a third of the corner's distance
                      // from the centre (16, 16): from (5, 5) it ends near (12.3, 12.3). Dividing
                      // by 3.0 rather than 3 keeps the fraction.
                      const QPointF depart(x, y), but(16 + (x - 16) / 3.0, 16 + (y - 16) / 3.0);
                      p.drawLine(depart, but);
                  }
              }),
        icone(32,
              [](QPainter& p, double) {
                  p.drawRoundedRect(QRectF(5, 5, 20, 8), 2, 2);
                  p.drawLine(QPointF(25, 9), QPointF(28, 9));
                  p.drawLine(QPointF(28, 9), QPointF(28, 17));
                  p.drawLine(QPointF(28, 17), QPointF(16, 17));
                  p.drawLine(QPointF(16, 17), QPointF(16, 28));
              }),
        icone(32,
              [](QPainter& p, double) {
                  p.drawEllipse(QRectF(4, 6, 24, 20));
                  // The pairs are the centres of the dots, so half their width of 4 is taken off
                  // to get the corner.
                  for (auto [x, y] : {std::pair{10, 12}, {16, 10}, {22, 13}})
                      p.drawEllipse(QRectF(x - 2, y - 2, 4, 4));
              }),
        icone(32,
              [](QPainter& p, double) {
                  // A copy of the current pen keeps its colour and width; only the style changes,
                  // for the dotted frame.
                  QPen pointille = p.pen();
                  pointille.setStyle(Qt::DotLine);
                  p.setPen(pointille);
                  p.drawRect(QRectF(5, 12, 15, 15));
                  // Back to a solid line, of the same colour and width as icone's pen at this
                  // size, for the arrow that ends at (27, 5).
                  p.setPen(QPen(QColor(0x60, 0x60, 0x60), 2));
                  p.drawLine(QPointF(13, 19), QPointF(27, 5));
                  p.drawLine(QPointF(27, 5), QPointF(20, 5));
                  p.drawLine(QPointF(27, 5), QPointF(27, 12));
              }),
    });
}

} // namespace Module1
