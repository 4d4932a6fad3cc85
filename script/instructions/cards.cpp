// CARDS: a deck of 52 or 32 cards and a discard pile, shown on the image
// objects of the run-time window, with pictures of our own.
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <map>

#include "platform/text/numbers.h"
#include "script/instructions/instructionssysteme.h"
#include "script/instructions/outils.h"

namespace Vexo
{

// Both piles use entries 1 to their count, with the top card at 1; entry 0 is unused, hence 53
// entries for 52 cards. A card is suit * 13 + rank + 1, from 1 to 52, and 0 marks an empty place.
// The counts must change together with the arrays.
std::array<int16_t, 53> paquetcartes{}, defausse{};
int16_t nbcartes = 0, nbdefausse = 0;

namespace
{

// Suits in the deck's order: spades, clubs, diamonds, hearts.
void dessinercouleur(QPainter& p, int couleur, QPointF c, double t)
{
    // `c` is the centre of the symbol and `t` half its height, so one set of curves serves the
    // small corner marks and the large one in the middle.
    QPainterPath f;
    switch (couleur) {
    case 2: // diamond
        f.moveTo(c.x(), c.y() - t);
        f.lineTo(c.x() + 0.7 * t, c.y());
        f.lineTo(c.x(), c.y() + t);
        f.lineTo(c.x() - 0.7 * t, c.y());
        f.closeSubpath();
        break;
    case 3: // heart
        f.moveTo(c.x(), c.y() + t);
        f.cubicTo(c.x() - 1.4 * t, c.y() - 0.1 * t, c.x() - 0.6 * t, c.y() - 1.2 * t, c.x(), c.y() - 0.4 * t);
        f.cubicTo(c.x() + 0.6 * t, c.y() - 1.2 * t, c.x() + 1.4 * t, c.y() - 0.1 * t, c.x(), c.y() + t);
        break;
    case 1: // club: three leaves and a stem
        f.addEllipse(QPointF(c.x(), c.y() - 0.45 * t), 0.45 * t, 0.45 * t);
        f.addEllipse(QPointF(c.x() - 0.5 * t, c.y() + 0.15 * t), 0.45 * t, 0.45 * t);
        f.addEllipse(QPointF(c.x() + 0.5 * t, c.y() + 0.15 * t), 0.45 * t, 0.45 * t);
        f.addRect(c.x() - 0.1 * t, c.y(), 0.2 * t, t);
        break;
    default: // spade: an upturned heart and a stem
        f.moveTo(c.x(), c.y() - t);
        f.cubicTo(c.x() - 1.4 * t, c.y() + 0.1 * t, c.x() - 0.6 * t, c.y() + 1.0 * t, c.x(), c.y() + 0.3 * t);
        f.cubicTo(c.x() + 0.6 * t, c.y() + 1.0 * t, c.x() + 1.4 * t, c.y() + 0.1 * t, c.x(), c.y() - t);
        f.addRect(c.x() - 0.1 * t, c.y(), 0.2 * t, t);
        break;
    }
    // The leaves and the stem overlap; with the default odd-even rule the shared areas would stay
    // unfilled.
    f.setFillRule(Qt::WindingFill);
    p.fillPath(f, couleur == 2 || couleur == 3 ? QColor(200, 20, 30) : QColor(20, 20, 20));
}

// Takes 1 to 52 for a face and 53 for the back; imagecarte keeps other numbers out.
QImage dessinercarte(int carte)
{
    QImage im(71, 96, QImage::Format_RGB888);
    // The format has no transparency, so this green is what shows in the corners outside the
    // rounded card.
    im.fill(QColor(0, 100, 40));
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    if (carte == 53) {
        p.setBrush(QColor(30, 60, 150));
        p.drawRoundedRect(QRectF(0.5, 0.5, 70, 95), 5, 5);
        p.setPen(QPen(QColor(220, 225, 240), 1));
        // Starts a full height to the left of the card so that the slanted lines also cover its
        // left side; the parts outside the image are clipped.
        for (int d = -96; d < 71; d += 6) {
            p.drawLine(QPointF(d + 4, 4), QPointF(d + 96, 92));
            p.drawLine(QPointF(d + 96, 4), QPointF(d + 4, 92));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 2));
        p.drawRoundedRect(QRectF(3, 3, 65, 90), 4, 4);
        return im;
    }
    // Card 25 gives suit 24 / 13 = 1, a club, and rank 24 % 13 = 11, shown as "R".
    const int couleur = (carte - 1) / 13, rang = (carte - 1) % 13;
    static const char* const rangs[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "V", "D", "R", "A"};
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, 70, 95), 5, 5);
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(13);
    police.setBold(true);
    p.setFont(police);
    p.setPen(couleur >= 2 ? QColor(200, 20, 30) : QColor(20, 20, 20));
    p.drawText(QRectF(3, 3, 20, 14), Qt::AlignCenter, rangs[rang]);
    dessinercouleur(p, couleur, QPointF(13, 24), 5);
    p.save();
    // Moving the origin to the opposite corner and turning by 180 degrees lets the same
    // coordinates draw the second corner upside down.
    p.translate(71, 96);
    p.rotate(180);
    p.drawText(QRectF(3, 3, 20, 14), Qt::AlignCenter, rangs[rang]);
    dessinercouleur(p, couleur, QPointF(13, 24), 5);
    p.restore();
    if (rang >= 9 && rang <= 11) { // figures: a framed letter
        p.setPen(QPen(couleur >= 2 ? QColor(200, 20, 30) : QColor(20, 20, 20), 1.5));
        p.setBrush(QColor(250, 235, 170));
        p.drawRect(QRectF(20, 22, 31, 52));
        police.setPixelSize(26);
        p.setFont(police);
        p.drawText(QRectF(20, 22, 31, 52), Qt::AlignCenter, rangs[rang]);
    } else {
        dessinercouleur(p, couleur, QPointF(35.5, 48), rang == 12 ? 14 : 10);
    }
    return im;
}

// Reads back the "card:face" tag that afficher writes: "7:1" has three characters, so one digit
// for the card, while "12:0" has two.
void lireetiquettecarte(const std::string& tag, int& carte, int& face)
{
    carte = 0, face = 0;
    // An empty tag means no card. It has to leave here, because substr would throw on the position
    // computed from size 0.
    if (tag.empty())
        return;
    carte = static_cast<int>(numtext::val(tag.size() == 3 ? tag.substr(0, 1) : tag.substr(0, 2)));
    face = static_cast<int>(numtext::val(tag.substr(tag.size() - 1)));
}

// The tag keeps the real card number even when the back is shown, so that the card can be turned
// over later.
void afficher(int n, int carte, int face)
{
    hote().fixerimageobjet(n, imagecarte(face != 0 ? carte : 53));
    hote().fixeretiquetteobjet(n, numtext::text(carte) + ":" + numtext::text(face));
}

// Bounded first because casting a double outside the range of int is undefined.
int objet(double n)
{
    return hote().assurerelement(1, static_cast<int>(borner(n, -1e9, 1e9)));
}

// Gives the script two results, suit then rank. Numbers outside 1 to 52, such as 0 for an empty
// pile, give 0 and 0.
void rendrepaire(int carte)
{
    bool vide = carte < 1 || carte > 52;
    rendrenombre(vide ? 0 : (carte - 1) / 13);
    if (etatexec == 0)
        rendrenombre(vide ? 0 : (carte - 1) % 13);
}

bool contient(const std::array<int16_t, 53>& pile, int16_t nb, int carte)
{
    for (int i = 1; i <= nb; ++i)
        if (pile[static_cast<std::size_t>(i)] == carte)
            return true;
    return false;
}

// The position among n that a draw gives (halves to even); the count is
// mixed into the generator first.
int tirage(int n)
{
    // Rounding can bring the answer up to n itself, one past the last position, so callers have to
    // handle that value.
    return static_cast<int>(numtext::roundHalfEven(fonctionintegree(13, n, 0)));
}

void melanger()
{
    int16_t n = nbcartes;
    if (n < 1) {
        rendrenombre(0);
        return;
    }
    // Only the cards still in the deck are shuffled. Each draw moves one card from `reste` to
    // `nouveau`, so none is lost or doubled and the count stays the same.
    std::vector<int16_t> reste(paquetcartes.begin() + 1, paquetcartes.begin() + 1 + n), nouveau;
    while (!reste.empty()) {
        int k = static_cast<int>(reste.size());
        int p = tirage(k);
        // A draw equal to k would index past the end; it takes the first card instead.
        if (p >= k)
            p = 0;
        nouveau.push_back(reste[static_cast<std::size_t>(p)]);
        reste.erase(reste.begin() + p);
    }
    std::copy(nouveau.begin(), nouveau.end(), paquetcartes.begin() + 1);
    rendrenombre(1);
}

void couper()
{
    int c = nbcartes;
    if (c < 1) {
        rendrenombre(0);
        return;
    }
    int k = tirage(c);
    // A cut leaves at least 4 cards on each side, otherwise it falls in the middle: with 52 cards
    // a draw of 2 becomes 26. Under 8 cards no draw qualifies, so the middle is used.
    if (k < 4 || k > c - 4)
        k = c / 2;
    // Card k + 1 comes to the top and the first k cards go below, in their order.
    std::rotate(paquetcartes.begin() + 1, paquetcartes.begin() + 1 + k, paquetcartes.begin() + 1 + c);
    rendrenombre(1);
}

void prendre(std::array<int16_t, 53>& pile, int16_t& nb)
{
    if (nb < 1) {
        rendrepaire(0);
        return;
    }
    int carte = pile[1];
    // Moves the other cards up one place, so the next one becomes the top. Copying forward is
    // valid here because the target starts before the source; with a single card the range is
    // empty.
    std::copy(pile.begin() + 2, pile.begin() + 1 + nb, pile.begin() + 1);
    pile[static_cast<std::size_t>(nb)] = 0;
    --nb;
    rendrepaire(carte);
}

void regarder(std::array<int16_t, 53>& pile, int16_t nb)
{
    // The upper bound is kept at 1 or more so that the range stays valid for an empty pile, which
    // then answers 0 and 0.
    double i = outils::nombre(1, std::max<int>(1, nb));
    if (etatexec != 0)
        return;
    rendrepaire(nb < 1 ? 0 : pile[static_cast<std::size_t>(i)]);
}

void ajouter(std::array<int16_t, 53>& pile, int16_t& nb)
{
    lirenombres(2, 1);
    if (etatexec != 0)
        return;
    int carte = static_cast<int>(borner(tabargs[0], 0, 3) * 13 + borner(tabargs[1], 0, 12) + 1);
    // Refuses a card already in this pile; the other pile is not looked at. The limit of 52 keeps
    // the increment below inside the array.
    if (contient(pile, nb, carte) || nb >= 52) {
        rendrenombre(0);
        return;
    }
    // The card goes to the bottom, the end opposite to the one prendre takes from.
    pile[static_cast<std::size_t>(++nb)] = static_cast<int16_t>(carte);
    rendrenombre(1);
}

// Kind 1 makes the full deck and kind 0 the deck of 32. Both empty the discard pile, so no card is
// in two places at the start.
void nouveaupaquet()
{
    double genre = outils::nombre(0, 1);
    if (etatexec != 0)
        return;
    paquetcartes.fill(0);
    defausse.fill(0);
    nbdefausse = 0;
    if (genre == 1) {
        nbcartes = 52;
        for (int i = 1; i <= 52; ++i)
            paquetcartes[static_cast<std::size_t>(i)] = static_cast<int16_t>(i);
        return;
    }
    nbcartes = 32;
    int slot = 1;
    // Ranks 5 to 12 run from "7" to "A", 8 in each of 4 suits. The first suit gets cards 6 to 13.
    for (int couleur = 0; couleur < 4; ++couleur)
        for (int rang = 5; rang <= 12; ++rang)
            paquetcartes[static_cast<std::size_t>(slot++)] = static_cast<int16_t>(couleur * 13 + rang + 1);
}

void glisser()
{
    lirenombres(4, 1);
    if (etatexec != 0)
        return;
    int n = objet(tabargs[0]);
    double x = tabargs[1], y = tabargs[2], vitesse = borner(tabargs[3], 1, 20);
    double l0, t0;
    hote().positionobjet(n, l0, t0);
    l0 = numtext::roundHalfEven(l0), t0 = numtext::roundHalfEven(t0);
    // Comes before the test for no movement, so a card already in place is still brought to the
    // front.
    hote().devantobjet(n);
    if (x == l0 && y == t0)
        return;
    double dx = std::max(1.0, std::fabs(x - l0)), dy = std::max(1.0, std::fabs(y - t0));
    double px = 1, py = 1, longueur = dx;
    // The longer axis moves by the full speed and the other in proportion. From (0, 0) to (100,
    // 50) at speed 5 the steps are 5 and 2.5, and there are 20 of them.
    if (dy < dx)
        py = dy / dx;
    else if (dy > dx)
        px = dx / dy, longueur = dy;
    px *= vitesse, py *= vitesse;
    double pas = numtext::roundHalfEven(longueur / vitesse);
    if (x < l0)
        px = -px;
    if (y < t0)
        py = -py;
    // An axis the card does not travel along gets no step (its distance of 1
    // only keeps the division defined): no drift to snap back at the end.
    if (x == l0)
        px = 0;
    if (y == t0)
        py = 0;
    double cx = l0, cy = t0;
    for (double i = 0; i < pas; ++i) {
        cx += px, cy += py;
        hote().placerobjet(n, cx, cy);
        ceder(0);
    }
    // The number of steps is rounded, so the loop may stop beside the target: a distance of 7 at
    // speed 2 makes 4 steps and reaches 8. This last move sets the exact place.
    hote().placerobjet(n, x, y);
}

} // namespace

// Each picture is drawn on first use and then kept. Numbers outside 1 to 53 give a null image and
// do not enter the cache.
QImage imagecarte(int carte)
{
    static std::map<int, QImage> cache;
    if (carte < 1 || carte > 53)
        return {};
    auto it = cache.find(carte);
    if (it == cache.end())
        it = cache.emplace(carte, dessinercarte(carte)).first;
    return it->second;
}

// The letter selects the operation. The deck and the discard pile go through the same helpers,
// with a different array and count. Both stay empty until F makes a deck or a card is added.
void execcards()
{
    switch (lirelettre()) {
    case 'A': {
        lirenombres(4, 1);
        if (etatexec != 0)
            return;
        int n = objet(tabargs[0]);
        int carte = static_cast<int>(borner(tabargs[1], 0, 3) * 13 + borner(tabargs[2], 0, 12) + 1);
        afficher(n, carte, static_cast<int>(borner(tabargs[3], 0, 1)));
        break;
    }
    case 'B': {
        lirenombres(2, 1);
        if (etatexec != 0)
            return;
        int n = objet(tabargs[0]), face = static_cast<int>(borner(tabargs[1], 0, 1));
        int carte, actuelle;
        lireetiquettecarte(hote().etiquetteobjet(n), carte, actuelle);
        // The card already shows the wanted side, so neither tag nor picture is touched.
        if (face == actuelle)
            return;
        hote().fixeretiquetteobjet(n, numtext::text(carte) + ":" + numtext::text(face));
        // An object whose tag holds no card can be given a back, but it has no face to show, so
        // its picture then stays as it is.
        if (face == 0 || (carte >= 1 && carte <= 52))
            hote().fixerimageobjet(n, imagecarte(face != 0 ? carte : 53));
        break;
    }
    case 'C': {
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        int carte, face;
        lireetiquettecarte(hote().etiquetteobjet(objet(std::trunc(valnum))), carte, face);
        rendrenombre(std::trunc((carte - 1) / 13.0));
        // An object without a card answers rank -1, which no real card has.
        if (etatexec == 0)
            rendrenombre(carte == 0 ? -1 : (carte - 1) % 13);
        if (etatexec == 0)
            rendrenombre(face);
        break;
    }
    case 'D': {
        double c = outils::nombre(0, 53);
        if (etatexec == 0)
            rendrepaire(static_cast<int>(c));
        break;
    }
    case 'E':
        lirenombres(2, 1);
        // Reverse of letter D: suit 2 and rank 3 give 2 * 13 + 3 + 1 = 30, and D turns 30 back
        // into 2 and 3.
        if (etatexec == 0)
            rendrenombre(borner(tabargs[0], 0, 3) * 13 + borner(tabargs[1], 0, 12) + 1);
        break;
    case 'F':
        nouveaupaquet();
        break;
    case 'G':
        rendrenombre(nbcartes);
        break;
    case 'H': {
        double mode = outils::nombre(0, 1);
        if (etatexec != 0)
            return;
        if (mode == 0)
            melanger();
        else
            couper();
        break;
    }
    case 'I':
        regarder(paquetcartes, nbcartes);
        break;
    case 'J':
        prendre(paquetcartes, nbcartes);
        break;
    case 'K':
        ajouter(paquetcartes, nbcartes);
        break;
    case 'L': {
        double mode = outils::nombre(0, 1);
        if (etatexec != 0)
            return;
        // Mode 1 puts the discards under the deck in their order, skipping cards the deck already
        // holds. With mode 0 they are simply dropped; the pile is emptied in both cases.
        if (mode == 1)
            for (int i = 1; i <= nbdefausse; ++i) {
                int16_t c = defausse[static_cast<std::size_t>(i)];
                if (!contient(paquetcartes, nbcartes, c) && nbcartes < 52)
                    paquetcartes[static_cast<std::size_t>(++nbcartes)] = c;
            }
        defausse.fill(0);
        nbdefausse = 0;
        break;
    }
    case 'M':
        rendrenombre(nbdefausse);
        break;
    case 'N':
        regarder(defausse, nbdefausse);
        break;
    case 'O':
        prendre(defausse, nbdefausse);
        break;
    case 'P':
        ajouter(defausse, nbdefausse);
        break;
    case 'Q':
        glisser();
        break;
    default:
        break;
    }
}

} // namespace Vexo
