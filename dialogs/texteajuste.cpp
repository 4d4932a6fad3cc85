#include "dialogs/texteajuste.h"

#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace Module1
{

namespace
{

// A word wider than a line in pieces that each fit: cut after each "\" or
// "/", then a piece still too wide in runs of characters.
std::vector<QString> morceaux(const QString& mot, const QFontMetrics& fm, int largeur)
{
    std::vector<QString> parties;
    QString courante;
    for (const QChar c : mot) {
        courante += c;
        if (c == u'\\' || c == u'/') {
            parties.push_back(courante);
            courante.clear();
        }
    }
    if (!courante.isEmpty())
        parties.push_back(courante);
    std::vector<QString> r;
    for (const QString& p : parties) {
        if (fm.horizontalAdvance(p) <= largeur) {
            r.push_back(p);
            continue;
        }
        QString bout;
        for (const QChar c : p) {
            if (!bout.isEmpty() && fm.horizontalAdvance(bout + c) > largeur) {
                r.push_back(bout);
                bout.clear();
            }
            bout += c;
        }
        if (!bout.isEmpty())
            r.push_back(bout);
    }
    return r;
}

// The text's lines once broken to the width: at blanks first, inside a
// word only when it is wider than a line.
class Coupure
{
public:
    Coupure(const QFontMetrics& fm, int largeur) : fm_(fm), largeur_(largeur) {}

    std::vector<QString> lignes(const QString& texte)
    {
        for (const QString& paragraphe : texte.split(u'\n')) {
            for (const QString& mot : paragraphe.split(u' ', Qt::SkipEmptyParts))
                placermot(mot);
            lignes_.push_back(ligne_);
            ligne_.clear();
        }
        return std::move(lignes_);
    }

private:
    void placermot(const QString& mot)
    {
        if (tient(ligne_.isEmpty() ? mot : ligne_ + u' ' + mot)) {
            ligne_ = ligne_.isEmpty() ? mot : ligne_ + u' ' + mot;
            return;
        }
        if (tient(mot)) {
            nouvelleligne(mot);
            return;
        }
        bool premier = true;
        for (const QString& m : morceaux(mot, fm_, largeur_)) {
            const QString suite =
                ligne_.isEmpty() ? m : ligne_ + (premier ? QStringLiteral(" ") : QString()) + m;
            if (ligne_.isEmpty() || tient(suite))
                ligne_ = suite;
            else
                nouvelleligne(m);
            premier = false;
        }
    }
    void nouvelleligne(const QString& debut)
    {
        if (!ligne_.isEmpty())
            lignes_.push_back(ligne_);
        ligne_ = debut;
    }
    bool tient(const QString& t) const { return fm_.horizontalAdvance(t) <= largeur_; }

    const QFontMetrics& fm_;
    int largeur_;
    std::vector<QString> lignes_;
    QString ligne_;
};

std::vector<QString> couper(const QString& texte, const QFontMetrics& fm, int largeur)
{
    return Coupure(fm, largeur).lignes(texte);
}

QString joindre(const std::vector<QString>& lignes)
{
    return QStringList(lignes.begin(), lignes.end()).join(u'\n');
}

// The text with `retires` characters of [debut, debut + longueur) taken
// from its middle and "…" in their place; the end keeps the larger share,
// as it holds the file's name.
QString elider(const QString& texte, qsizetype debut, qsizetype longueur, qsizetype retires)
{
    const qsizetype garde = longueur - retires;
    const qsizetype tete = garde * 2 / 5;
    return texte.left(debut + tete) + QChar(0x2026) + texte.mid(debut + longueur - (garde - tete));
}

// The smallest cut of [debut, debut + longueur) that brings the text within
// the lines; nothing when even the whole span taken out is not enough.
std::optional<QString> raccourcir(const QString& texte, qsizetype debut, qsizetype longueur,
                                  const QFontMetrics& fm, int largeur, int lignes)
{
    const auto tient = [&](qsizetype k) {
        return couper(elider(texte, debut, longueur, k), fm, largeur).size() <= std::size_t(lignes);
    };
    if (longueur <= 0 || !tient(longueur))
        return std::nullopt;
    qsizetype bas = 1, haut = longueur;
    while (bas < haut) {
        const qsizetype milieu = (bas + haut) / 2;
        if (tient(milieu))
            haut = milieu;
        else
            bas = milieu + 1;
    }
    return joindre(couper(elider(texte, debut, longueur, bas), fm, largeur));
}

} // namespace

bool deborde(const QString& texte, const QFontMetrics& fm, int largeur, int lignes)
{
    for (const QString& mot : QString(texte).replace(u'\n', u' ').split(u' ', Qt::SkipEmptyParts))
        if (fm.horizontalAdvance(mot) > largeur)
            return true;
    return couper(texte, fm, largeur).size() > std::size_t(std::max(1, lignes));
}

QString ajusterlignes(const QString& texte, const QFontMetrics& fm, int largeur, int lignes)
{
    lignes = std::max(1, lignes);
    largeur = std::max(1, largeur);
    const std::vector<QString> entieres = couper(texte, fm, largeur);
    if (entieres.size() <= std::size_t(lignes))
        return joindre(entieres);
    // The longest word gives way first: in a question naming a file, the path.
    qsizetype debut = 0, longueur = 0;
    for (qsizetype i = 0; i < texte.size();) {
        while (i < texte.size() && (texte[i] == u' ' || texte[i] == u'\n'))
            ++i;
        qsizetype j = i;
        while (j < texte.size() && texte[j] != u' ' && texte[j] != u'\n')
            ++j;
        if (j - i > longueur) {
            debut = i;
            longueur = j - i;
        }
        i = j;
    }
    if (std::optional<QString> r = raccourcir(texte, debut, longueur, fm, largeur, lignes))
        return *r;
    return raccourcir(texte, 0, texte.size(), fm, largeur, lignes).value_or(QString(QChar(0x2026)));
}

} // namespace Module1
