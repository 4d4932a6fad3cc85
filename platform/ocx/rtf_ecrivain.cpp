/*
 * Turns a range of a QTextDocument into RTF in one pass over its blocks. For each block it writes
 * the paragraph properties, then its runs of text, with control words where the character style
 * differs from the last one written. Font and colour numbers are given out as styles are met, so
 * the header with both tables is built after the body and put in front of it. An Ecrivain serves
 * one call: its text, tables and last style accumulate.
 */
#include "platform/ocx/rtf_ecrivain.h"

#include "platform/ocx/rtf_formats.h"
#include "platform/text/cp1252.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace ocx::rtf
{

namespace
{

// A character format reduced to what the RTF states. police, couleur and fond are indexes into the
// tables, 0 being the document's default font or the automatic colour; demiPoints is twice the
// size in points.
struct Style {
    int police = 0, demiPoints = 24;
    bool gras = false, italique = false, souligne = false, barre = false;
    int couleur = 0, fond = 0;
    int decalage = 0; // half-points
    bool operator==(const Style&) const = default;
};

// Rounds to the nearest twip: 40 pixels give 600, 10.5 give 158.
int twips(double pixels)
{
    return int(std::lround(pixels * twipsParPixel));
}

class Ecrivain
{
public:
    // Keeps a reference to the document, which must outlive this object, and expects a range
    // already clamped by the public functions. Entry 0 of both tables is taken here, so that index
    // 0 has a meaning before any style is met.
    Ecrivain(const QTextDocument& doc, int debut, int fin) : doc_(doc), debut_(debut), fin_(fin)
    {
        polices_.push_back(doc.defaultFont().family());
        couleurs_.push_back(QColor()); // entry 0: the automatic colour
    }

    std::string ecrire()
    {
        for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
            // A block's length includes its separator: "un" at position 0 has length 3, so bd is 0
            // and bf is 2.
            const int bd = b.position(), bf = b.position() + b.length() - 1; // bf: the separator
            if (bf < debut_ || bd >= fin_)
                continue;
            // The properties go out whole even when the range starts in the middle of the
            // paragraph.
            paragraphe(b);
            for (auto it = b.begin(); !it.atEnd(); ++it)
                fragment(it.fragment());
            // The break is written when the separator itself is in the range. In "un\ndeux", the
            // range 0 to 2 stops before it and 0 to 3 includes it.
            if (b.next().isValid() && bf >= debut_ && bf < fin_)
                corps_ += "\\par\r\n";
        }
        // Ends the last paragraph; for an empty range this is the whole body.
        corps_ += "\\par\r\n";
        // The header has to be made here, after the loop: the tables are complete only now.
        return entete() + corps_ + "}\r\n";
    }

private:
    std::string entete() const
    {
        std::string s = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl";
        for (std::size_t i = 0; i < polices_.size(); ++i) {
            s += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 ";
            texteBrut(s, polices_[i]);
            s += ";}";
        }
        s += "}\r\n";
        if (couleurs_.size() > 1) {
            // The lone ";" is entry 0, the automatic colour, which is why the loop starts at 1.
            s += "{\\colortbl ;";
            for (std::size_t i = 1; i < couleurs_.size(); ++i)
                s += "\\red" + std::to_string(couleurs_[i].red()) + "\\green" +
                     std::to_string(couleurs_[i].green()) + "\\blue" + std::to_string(couleurs_[i].blue()) +
                     ";";
            s += "}\r\n";
        }
        s += "{\\*\\generator Tarvo;}\\viewkind4\\uc1 \r\n";
        return s;
    }

    // Finds the family or adds it at the end. Numbers already written in the body must stay valid,
    // so entries are never moved or removed. Case is ignored: "Arial" and "arial" share a number.
    int indexPolice(const QString& famille)
    {
        for (std::size_t i = 0; i < polices_.size(); ++i)
            if (polices_[i].compare(famille, Qt::CaseInsensitive) == 0)
                return int(i);
        polices_.push_back(famille);
        return int(polices_.size() - 1);
    }

    int indexCouleur(const QColor& c)
    {
        const QColor opaque = c.toRgb();
        // Starts at 1 because the invalid colour in entry 0 has the rgb value of black; compared
        // with it, an explicit black would become automatic. rgb() leaves transparency out, so
        // colours that differ in it alone share an entry.
        for (std::size_t i = 1; i < couleurs_.size(); ++i)
            if (couleurs_[i].rgb() == opaque.rgb())
                return int(i);
        couleurs_.push_back(opaque);
        return int(couleurs_.size() - 1);
    }

    // Reads a Qt format into a Style, adding its font and colours to the tables on the way, which
    // is why it is not const.
    Style styleDe(const QTextCharFormat& f)
    {
        Style s;
        const QStringList familles = f.fontFamilies().toStringList();
        s.police = familles.isEmpty() ? 0 : indexPolice(familles.first());
        // A run without a size of its own takes that of the default font, which may be set in
        // pixels; pointsPolice makes points of it. So 14 points become \fs28.
        const double points = f.hasProperty(QTextFormat::FontPointSize)
                                  ? f.fontPointSize()
                                  : rtf::pointsPolice(doc_.defaultFont());
        s.demiPoints = std::max(1, int(std::lround(points * 2)));
        s.gras = f.fontWeight() >= QFont::DemiBold;
        s.italique = f.fontItalic();
        s.souligne = f.fontUnderline();
        s.barre = f.fontStrikeOut();
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            s.couleur = indexCouleur(f.foreground().color());
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
            s.fond = indexCouleur(f.background().color());
        // The exact offset wins over Qt's plain superscript or subscript. It is in twips, ten to
        // the half-point: 60 gives 6, or 3 points, the same amount used below for a plain
        // superscript.
        if (f.hasProperty(proprieteDecalage))
            s.decalage = f.intProperty(proprieteDecalage) / 10;
        else if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            s.decalage = 6;
        else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            s.decalage = -6;
        return s;
    }

    void paragraphe(const QTextBlock& b)
    {
        const QTextBlockFormat f = b.blockFormat();
        // Resets the properties of the paragraph before, so what follows needs to state just what
        // differs from the defaults; left alignment is one of them and is not written.
        corps_ += "\\pard";
        const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignRight)
            corps_ += "\\qr";
        else if (a & Qt::AlignHCenter)
            corps_ += "\\qc";
        else if (a & Qt::AlignJustify)
            corps_ += "\\qj";
        auto mesure = [&](const char* mot, double px) {
            // Tested after rounding, so a measure too small for one twip is left out as well.
            if (const int t = twips(px); t != 0)
                corps_ += std::string("\\") + mot + std::to_string(t);
        };
        mesure("fi", f.textIndent());
        mesure("li", f.leftMargin());
        mesure("ri", f.rightMargin());
        mesure("sb", f.topMargin());
        mesure("sa", f.bottomMargin());
        for (const QTextOption::Tab& t : f.tabPositions())
            corps_ += "\\tx" + std::to_string(twips(t.position));
        // Each item is written twice: \pntext holds the mark as plain text for readers that do not
        // know lists, the \pn group describes the list for those that do. Styles other than the
        // three bullets go out as decimal numbers, and itemNumber counts from 0, hence the + 1.
        if (QTextList* l = b.textList()) {
            const QTextListFormat::Style st = l->format().style();
            const bool puce = st == QTextListFormat::ListDisc || st == QTextListFormat::ListCircle ||
                              st == QTextListFormat::ListSquare;
            if (puce)
                corps_ += "{\\pntext\\f0\\'95\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\'95}}";
            else
                corps_ += "{\\pntext\\f0 " + std::to_string(l->itemNumber(b) + 1) +
                          ".\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pndec{\\pntxta.}}";
        }
        if (corps_.back() != '}')
            corps_ += ' '; // ends the last control word; after a group it would be text
    }

    // Writes the differences from the last style. The first call writes all properties, since
    // nothing is known of the reader's state. precedent_ carries over from paragraph to paragraph
    // because \pard does not reset character formats.
    void changerStyle(const Style& s)
    {
        std::string m;
        const bool tout = !precedent_.has_value();
        const Style p = precedent_.value_or(Style{});
        if (tout || s.police != p.police)
            m += "\\f" + std::to_string(s.police);
        if (tout || s.demiPoints != p.demiPoints)
            m += "\\fs" + std::to_string(s.demiPoints);
        if (tout || s.gras != p.gras)
            m += s.gras ? "\\b" : "\\b0";
        if (tout || s.italique != p.italique)
            m += s.italique ? "\\i" : "\\i0";
        if (tout || s.souligne != p.souligne)
            m += s.souligne ? "\\ul" : "\\ulnone";
        if (tout || s.barre != p.barre)
            m += s.barre ? "\\strike" : "\\strike0";
        if (tout || s.couleur != p.couleur)
            m += "\\cf" + std::to_string(s.couleur);
        if (tout || s.fond != p.fond)
            m += "\\highlight" + std::to_string(s.fond);
        if (tout || s.decalage != p.decalage) {
            if (s.decalage > 0)
                m += "\\up" + std::to_string(s.decalage);
            else if (s.decalage < 0)
                m += "\\dn" + std::to_string(-s.decalage);
            else
                m += "\\up0";
        }
        // The space ends the last control word and is not text; without it, a letter or digit that
        // follows would be read as part of the word.
        if (!m.empty())
            corps_ += m + ' ';
        precedent_ = s;
    }

    void fragment(const QTextFragment& fr)
    {
        // Cuts the run to the range, in document positions: a run at 10 of length 5 with a range
        // of 12 to 14 gives the two characters from its index 2.
        const int d = std::max(fr.position(), debut_);
        const int f = std::min(fr.position() + fr.length(), fin_);
        if (d >= f)
            return;
        const QTextCharFormat format = fr.charFormat();
        changerStyle(styleDe(format));
        const QString t = fr.text().mid(d - fr.position(), f - d);
        for (QChar c : t) {
            // A picture is one placeholder character in the text. Testing inside the loop writes
            // one picture per placeholder when a run holds several.
            if (c == QChar::ObjectReplacementCharacter && format.isImageFormat()) {
                image(format.toImageFormat());
                continue;
            }
            caractere(corps_, c);
        }
    }

    static void caractere(std::string& s, QChar c)
    {
        const char16_t u = c.unicode();
        switch (u) {
        case u'\\':
            s += "\\\\";
            return;
        case u'{':
            s += "\\{";
            return;
        case u'}':
            s += "\\}";
            return;
        case u'\t':
            s += "\\tab ";
            return;
        case 0x2028:
        case u'\n':
        case 0x0B:
            s += "\\line ";
            return;
        case 0x2029:
            s += "\\par\r\n";
            return;
        case 0xA0:
            s += "\\~";
            return;
        case u'\r':
            return;
        default:
            break;
        }
        if (u >= 0x20 && u < 0x80) {
            s += char(u);
            return;
        }
        const std::string octet = cp1252::fromUnicode(QStringView(&c, 1));
        // An "?" from the conversion is taken to mean that the code page lacks the character.
        if (u >= 0x80 && octet.size() == 1 && octet[0] != '?') {
            static const char hexa[] = "0123456789abcdef";
            // Unsigned before the shift, since a negative char would give an index outside the
            // table. é is 0xe9 and becomes \'e9.
            const auto o = static_cast<unsigned char>(octet[0]);
            s += "\\'";
            s += hexa[o >> 4];
            s += hexa[o & 15];
            return;
        }
        // Control characters not handled above have no place in the text and are dropped.
        if (u < 0x20)
            return;
        s += "\\u" + std::to_string(int(static_cast<std::int16_t>(u))) + '?';
    }

    static void texteBrut(std::string& s, const QString& t)
    {
        for (QChar c : t)
            caractere(s, c);
    }

    void image(const QTextImageFormat& f)
    {
        const QVariant r = doc_.resource(QTextDocument::ImageResource, QUrl(f.name()));
        QByteArray octets;
        QString sorte = f.property(proprieteSorteImage).toString();
        QImage img;
        if (r.typeId() == QMetaType::QByteArray) {
            octets = r.toByteArray();
            img.loadFromData(octets);
        } else if (r.typeId() == QMetaType::QImage) {
            img = r.value<QImage>();
        } else if (r.typeId() == QMetaType::QPixmap) {
            img = r.value<QPixmap>().toImage();
        }
        // A resource that is missing or cannot be decoded is left out, with no empty group in its
        // place.
        if (img.isNull())
            return;
        // Bytes marked as PNG or JPEG go out unchanged, so a JPEG loses no quality; other pictures
        // are encoded as PNG.
        if (octets.isEmpty() || (sorte != QLatin1String("jpeg") && sorte != QLatin1String("png"))) {
            QBuffer tampon(&octets);
            octets.clear();
            tampon.open(QIODevice::WriteOnly);
            img.save(&tampon, "PNG");
            sorte = QStringLiteral("png");
        }
        // \picw and \pich give the picture's own pixels, the goals its displayed size in twips. A
        // format without a size falls back on the former.
        const double l = f.width() > 0 ? f.width() : img.width();
        const double h = f.height() > 0 ? f.height() : img.height();
        corps_ += "{\\pict";
        corps_ += sorte == QLatin1String("jpeg") ? "\\jpegblip" : "\\pngblip";
        corps_ += "\\picw" + std::to_string(img.width()) + "\\pich" + std::to_string(img.height());
        corps_ += "\\picwgoal" + std::to_string(twips(l)) + "\\pichgoal" + std::to_string(twips(h)) + "\r\n";
        const QByteArray hexa = octets.toHex();
        // 128 digits, or 64 bytes, to a line; the last line takes what remains.
        for (qsizetype i = 0; i < hexa.size(); i += 128) {
            corps_.append(hexa.constData() + i, std::size_t(std::min<qsizetype>(128, hexa.size() - i)));
            corps_ += "\r\n";
        }
        corps_ += "}";
    }

    const QTextDocument& doc_;
    int debut_, fin_;
    std::vector<QString> polices_;
    std::vector<QColor> couleurs_;
    // Empty until the first run is written.
    std::optional<Style> precedent_;
    std::string corps_;
};

} // namespace

// characterCount includes the final paragraph mark, which is left out here: "un\ndeux" counts 8
// and gives the range 0 to 7.
std::string ecrire(const QTextDocument& document)
{
    return ecrire(document, 0, std::max(0, document.characterCount() - 1));
}

std::string ecrire(const QTextDocument& document, int debut, int fin)
{
    // debut is clamped first because it is the lower bound for fin; a reversed range such as 5 to
    // 2 thus becomes an empty one at 5.
    debut = std::clamp(debut, 0, std::max(0, document.characterCount() - 1));
    fin = std::clamp(fin, debut, std::max(0, document.characterCount() - 1));
    return Ecrivain(document, debut, fin).ecrire();
}

} // namespace ocx::rtf
