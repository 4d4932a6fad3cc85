/*
 * Reads RTF source into a QTextDocument through a text cursor, in one pass and with no syntax
 * tree. Braces save and restore a state made of character form, paragraph form and destination;
 * control words change that state, and the remaining bytes go wherever its destination says. Body
 * text collects in a buffer under one character form and reaches the cursor when the form changes
 * or the paragraph ends. Block and list formats are set at the end of a paragraph, not at its
 * start. Font and colour tables must come before the text that uses them, because formats are
 * built as text is flushed. The two entry points test for the RTF signature first and group their
 * edits in one edit block.
 */
#include "platform/ocx/rtf_lecteur.h"

#include "platform/ocx/rtf_formats.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"

#include <QBuffer>
#include <QImage>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <climits>
#include <map>
#include <vector>

namespace ocx::rtf
{

namespace
{

// Where the bytes of the current group go. Puces takes no text at all: in such a group the control
// words alone matter.
enum class Destination { Texte, Polices, Couleurs, Image, TexteListe, Puces };

// The character form of a run. Its equality decides both when the text buffer must be flushed and
// which cached format can be reused, so a field added here takes part in both.
struct Caracteres {
    // Negative until a font is chosen, which lets \deff fill it in without overriding an explicit
    // \f.
    int police = -1;
    // 24 half-points are 12 points, the size used when the source gives none.
    int demiPoints = 24;
    bool gras = false, italique = false, souligne = false, barre = false;
    int couleur = 0, fond = 0;
    int decalage = 0; // half-points, positive upwards
    int position = 0; // 1 superscript, 2 subscript
    bool operator==(const Caracteres&) const = default;
};

struct Paragraphe {
    int alignement = 0;                                             // 0 left, 1 right, 2 centre, 3 justified
    int gauche = 0, droite = 0, premiere = 0, avant = 0, apres = 0; // twips
    std::vector<int> tabulations;                                   // twips
    // motPuces() keeps these two from being true together; a bullet wins over numbering.
    bool puce = false, numero = false;
    int liste = 0; // \lsN
};

// What an opening brace saves and its closing brace restores. Changes made inside a group, the
// destination included, therefore end with the group.
struct Etat {
    Caracteres c;
    Paragraphe p;
    Destination dest = Destination::Texte;
    int uc = 1;
};

// The picture being read. Hexadecimal digits arrive one at a time, so demiOctet holds the first
// digit of a pair, or -1 between pairs.
struct Image {
    enum Sorte { Aucune, Png, Jpeg, Dib, Bmp } sorte = Aucune;
    QByteArray octets;
    int demiOctet = -1;
    // The wanted sizes are in twips; zero leaves the size to the decoded picture.
    int largeur = 0, hauteur = 0, largeurVoulue = 0, hauteurVoulue = 0;
    int echelleX = 100, echelleY = 100;
};

// Bounds the stack of saved states, so that input made of opening braces cannot grow it without
// end.
constexpr std::size_t profondeurMaximale = 512;

// The code page of a font's character set (\fcharset); 0 for the
// document's own (\ansicpg).
int codePageDeJeu(int jeu)
{
    switch (jeu) {
    case 0:
        return 1252;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    default:
        return 0;
    }
}

// The name QStringDecoder is asked for: 1251 gives "windows-1251". A number with no matching codec
// gives an invalid decoder, which octetCodePage() handles.
QByteArray nomCodePage(int cp)
{
    switch (cp) {
    case 932:
        return "Shift_JIS";
    case 936:
        return "GBK";
    case 949:
        return "windows-949";
    case 950:
        return "Big5";
    case 10000:
        return "macintosh";
    default:
        return "windows-" + QByteArray::number(cp);
    }
}

// Narrows a control word's value to int. lireMot() lets twelve digits through, more than an int
// holds, and stopping at one billion leaves room to change the sign.
int borner(long long v)
{
    return int(std::clamp<long long>(v, -1000000000LL, 1000000000LL));
}

// A device-independent bitmap as a BMP file that QImage reads.
QByteArray bmpDeDib(const QByteArray& dib)
{
    // The fields read below reach up to byte 35, so a block shorter than the 40-byte header is
    // refused before any of them is touched.
    if (dib.size() < 40)
        return {};
    auto lire32 = [&](int o) {
        return quint32(quint8(dib[o])) | quint32(quint8(dib[o + 1])) << 8 |
               quint32(quint8(dib[o + 2])) << 16 | quint32(quint8(dib[o + 3])) << 24;
    };
    const quint32 entete = lire32(0);
    if (entete < 12 || entete > quint32(dib.size()))
        return {};
    quint32 palette = 0;
    if (entete >= 40) {
        const int bits = quint8(dib[14]) | quint8(dib[15]) << 8;
        quint32 utilisees = lire32(32);
        // A palette entry takes 4 bytes. With 8 bits per pixel and no stated colour count there
        // are 256 entries, 1024 bytes, so the pixels of a 40-byte header start at 14 + 40 + 1024 =
        // 1078.
        if (bits <= 8)
            palette = (utilisees ? std::min<quint32>(utilisees, 256) : (1u << bits)) * 4;
        const quint32 compression = lire32(16);
        // With the 40-byte header the three 4-byte masks stand after it and push the pixels back;
        // longer headers hold the masks within their own length.
        if (compression == 3 && entete == 40)
            palette = 12; // bit-field masks
    }
    const quint32 debutPixels = 14 + entete + palette;
    QByteArray bmp;
    const quint32 taille = 14 + quint32(dib.size());
    bmp.append("BM");
    // Size, reserved zero and pixel offset, low byte first. With the two letters they make the 14
    // bytes of the file header counted above.
    for (quint32 v : {taille, quint32(0), debutPixels})
        for (int i = 0; i < 4; ++i)
            bmp.append(char((v >> (8 * i)) & 255));
    bmp.append(dib);
    return bmp;
}

// One pass over one source. The text is held as a view and the cursor by reference, so both must
// outlive the reader, and lire() is to be called once per object since nothing resets its
// position.
class Lecteur
{
public:
    Lecteur(std::string_view src, QTextCursor& curseur) : src_(src), curseur_(curseur) {}

    void lire()
    {
        while (pos_ < src_.size() && !fini_) {
            const char c = src_[pos_];
            if (c == '{') {
                ++pos_;
                ouvrirGroupe();
            } else if (c == '}') {
                ++pos_;
                fermerGroupe();
            } else if (c == '\\') {
                ++pos_;
                controle();
            } else if (c == '\r' || c == '\n' || c == 0) {
                // Raw line ends and null bytes are layout of the source, not text. Dropping them
                // here, before any destination sees them, also lets picture digits run over many
                // lines.
                ++pos_;
            } else if (e_.dest == Destination::Texte && sauterUnicode_ == 0 && codePage() == 1252) {
                const std::size_t fin = finDuTextePlat();
                textePlat(src_.substr(pos_, fin - pos_));
                pos_ = fin;
            } else {
                ++pos_;
                octetTexte(static_cast<unsigned char>(c));
            }
        }
        // The last paragraph often has no \par. Its format comes from dernierPara_ because the
        // closing braces have already restored an outer state in e_. If a mark is still waiting,
        // that paragraph was finished by paragraphe() and no empty one is added.
        vider();
        if (!parEnAttente_)
            finirParagraphe(dernierPara_);
    }

private:
    // --- groups ---

    void ouvrirGroupe()
    {
        // Fallback characters do not run past a brace: a pending skip is dropped at both ends of a
        // group.
        sauterUnicode_ = 0;
        if (pile_.size() >= profondeurMaximale) {
            ++surplus_; // too deep: the group shares its parent's state
            return;
        }
        // A copy is saved and e_ stays current, so the new group starts with its parent's
        // formatting.
        pile_.push_back(e_);
    }

    void fermerGroupe()
    {
        sauterUnicode_ = 0;
        // The groups beyond the limit are the innermost, so they close first. With 514 open
        // braces, 512 states are saved and the first two closing braces only lower surplus_.
        if (surplus_ > 0) {
            --surplus_;
            return;
        }
        if (pile_.empty()) {
            fini_ = true; // text after the closing brace is not the document's
            return;
        }
        // The destination must be acted on before the state is restored: poserImage() reads the
        // enclosing group's character form from the top of the stack.
        const Destination d = e_.dest;
        if (d == Destination::Image)
            poserImage();
        else if (d == Destination::TexteListe)
            texteListeVu_ = true;
        // The text buffer flushes itself on the next change of format.
        e_ = std::move(pile_.back());
        pile_.pop_back();
        if (pile_.empty())
            fini_ = true;
    }

    // Skips the rest of the group just opened (its brace already read).
    void sauterGroupe()
    {
        int profondeur = 1;
        while (pos_ < src_.size()) {
            const char c = src_[pos_++];
            if (c == '{') {
                ++profondeur;
            } else if (c == '}') {
                if (--profondeur == 0)
                    return;
            } else if (c == '\\' && pos_ < src_.size()) {
                // An escaped brace is a symbol and must not change the depth, so the character
                // after the backslash is passed over with it.
                if (!estLettre(src_[pos_])) {
                    ++pos_;
                    continue;
                }
                std::string_view mot;
                long long valeur = 0;
                bool aValeur = false;
                lireMot(mot, valeur, aValeur);
                // Binary data may contain braces and backslashes. It is jumped over by its length,
                // cut to what is left of the source.
                if (mot == "bin" && aValeur && valeur > 0)
                    pos_ += std::size_t(std::min<long long>(valeur, (long long)(src_.size() - pos_)));
            }
        }
    }

    // The group just opened is not for us: skip it and forget its state.
    void ignorerGroupe()
    {
        // This consumes the closing brace, so fermerGroupe() will not see it. The steps below do
        // its bookkeeping in its place, without placing a picture.
        sauterGroupe();
        if (surplus_ > 0) {
            --surplus_;
            return;
        }
        if (!pile_.empty()) {
            e_ = std::move(pile_.back());
            pile_.pop_back();
        }
        if (pile_.empty())
            fini_ = true;
    }

    // --- control words ---

    static bool estLettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    // Reads a control word, its optional number and the space that ends it. "fs24 Texte" gives
    // "fs", 24 and true, with pos_ left on the T. The word is a view into the source, so nothing
    // is copied.
    void lireMot(std::string_view& mot, long long& valeur, bool& aValeur)
    {
        const std::size_t debut = pos_;
        while (pos_ < src_.size() && estLettre(src_[pos_]) && pos_ - debut < 32)
            ++pos_;
        while (pos_ < src_.size() && estLettre(src_[pos_])) // overlong words: the rest is dropped
            ++pos_;
        mot = src_.substr(debut, std::min<std::size_t>(pos_ - debut, 32));
        bool negatif = false;
        // The minus belongs to the word only when a digit follows it; otherwise it stays in the
        // source as text.
        if (pos_ < src_.size() && src_[pos_] == '-' && pos_ + 1 < src_.size() && src_[pos_ + 1] >= '0' &&
            src_[pos_ + 1] <= '9') {
            negatif = true;
            ++pos_;
        }
        valeur = 0;
        aValeur = false;
        int chiffres = 0;
        while (pos_ < src_.size() && src_[pos_] >= '0' && src_[pos_] <= '9') {
            // Digits past the twelfth are consumed but not counted, which keeps the value well
            // inside a long long.
            if (chiffres++ < 12)
                valeur = valeur * 10 + (src_[pos_] - '0');
            aValeur = true;
            ++pos_;
        }
        if (negatif)
            valeur = -valeur;
        // One space is the word's delimiter and is swallowed; a second one is text. \bin relies on
        // this too, its data starting right after that space.
        if (pos_ < src_.size() && src_[pos_] == ' ')
            ++pos_;
    }

    void controle()
    {
        if (pos_ >= src_.size())
            return;
        const char c = src_[pos_];
        if (!estLettre(c)) {
            ++pos_;
            symbole(c);
            return;
        }
        std::string_view mot;
        long long v = 0;
        bool aValeur = false;
        lireMot(mot, v, aValeur);
        // The mark left by \* applies to the next word alone, so it is taken and cleared whatever
        // that word turns out to be.
        const bool etoile = etoile_;
        etoile_ = false;
        // Comes before the fallback skip and the destinations, since the raw bytes must be stepped
        // over in every state or they would be parsed as RTF.
        if (mot == "bin") {
            binaire(aValeur ? v : 0);
            return;
        }
        if (mot == "u") {
            long long code = v;
            if (code < 0)
                code += 65536;
            if (e_.dest != Destination::Image)
                caractere(code > 0 && code <= 0xFFFF ? QChar(char16_t(code)) : QChar(u'?'));
            sauterUnicode_ = std::max(0, e_.uc);
            return;
        }
        // A control word standing among the fallbacks counts as one character.
        if (sauterUnicode_ > 0) {
            --sauterUnicode_;
            return;
        }
        // Tried before the star is looked at, so that known destinations such as \*\shppict and
        // \*\pn are read; a starred word that is not recognised takes its whole group with it.
        if (destination(mot, etoile))
            return;
        if (etoile) {
            ignorerGroupe();
            return;
        }
        // The same word can mean different things by destination: \f declares a font in the font
        // table and selects one in the body. The tables, pictures and old-style bullets therefore
        // leave before the formatting words.
        switch (e_.dest) {
        case Destination::Polices:
            if (mot == "f")
                policeLue_ = borner(v), nomPolice_.clear();
            else if (mot == "fcharset" && policeLue_ >= 0)
                jeux_[policeLue_] = borner(v);
            return;
        case Destination::Couleurs:
            if (mot == "red")
                couleur_.setRed(std::clamp(borner(v), 0, 255)), couleurDonnee_ = true;
            else if (mot == "green")
                couleur_.setGreen(std::clamp(borner(v), 0, 255)), couleurDonnee_ = true;
            else if (mot == "blue")
                couleur_.setBlue(std::clamp(borner(v), 0, 255)), couleurDonnee_ = true;
            return;
        case Destination::Image:
            motImage(mot, borner(v));
            return;
        case Destination::Puces:
            motPuces(mot);
            return;
        case Destination::TexteListe:
        case Destination::Texte:
            break;
        }
        // A missing number becomes 0, so aValeur goes along for the words where the two differ,
        // such as \b and \b0.
        const int n = aValeur ? borner(v) : 0;
        if (motCaracteres(mot, n, aValeur) || motParagraphe(mot, n))
            return;
        motTexte(mot, n, aValeur);
    }

    void symbole(char c)
    {
        switch (c) {
        case '*':
            etoile_ = true;
            return;
        case '\'': {
            if (pos_ + 2 > src_.size()) {
                pos_ = src_.size();
                return;
            }
            // Two hexadecimal digits make one byte of the current code page: \'e9 gives 14 * 16 +
            // 9 = 233. A bad pair is consumed and yields nothing.
            const int h = numtext::chiffreHexa(src_[pos_]), l = numtext::chiffreHexa(src_[pos_ + 1]);
            pos_ += 2;
            if (h < 0 || l < 0)
                return;
            // Counted here because octetCodePage() does not look at the pending skip.
            if (sauterUnicode_ > 0) {
                --sauterUnicode_;
                return;
            }
            octetCodePage(char(h * 16 + l));
            return;
        }
        // A backslash before a line end means the same as \par.
        case '\r':
        case '\n':
            if (e_.dest == Destination::Texte)
                paragraphe();
            return;
        case '~':
            caractere(QChar(0xA0));
            return;
        case '_':
            caractere(QChar(0x2011));
            return;
        case '-':
            return; // optional hyphen
        case '\\':
        case '{':
        case '}':
            octetTexte(static_cast<unsigned char>(c));
            return;
        default:
            return;
        }
    }

    // Destinations: true when the word opened one (or was skipped with its group).
    bool destination(std::string_view mot, bool etoile)
    {
        // Groups that hold no body text of their own. A field's instruction is left out while its
        // result is read, and \nonshppict is skipped because it repeats the picture of \shppict.
        static constexpr std::string_view ignorees[] = {
            "stylesheet", "info",      "header",    "headerl",  "headerr",    "headerf",
            "footer",     "footerl",   "footerr",   "footerf",  "footnote",   "listtable",
            "revtbl",     "rsidtbl",   "pgdsctbl",  "filetbl",  "nonshppict", "listoverridetable",
            "annotation", "atnid",     "atnauthor", "fldinst",  "objdata",    "objclass",
            "themedata",  "datastore", "xmlnstbl",  "generator"};
        if (mot == "fonttbl") {
            e_.dest = Destination::Polices;
            return true;
        }
        if (mot == "colortbl") {
            e_.dest = Destination::Couleurs;
            couleur_ = QColor(0, 0, 0);
            couleurDonnee_ = false;
            return true;
        }
        // A fresh picture, so that size, scale and bytes of the one before do not leak into it.
        if (mot == "pict") {
            e_.dest = Destination::Image;
            image_ = Image{};
            return true;
        }
        if (mot == "listtext" || mot == "pntext") {
            e_.dest = Destination::TexteListe;
            texteListe_.clear();
            return true;
        }
        if (mot == "pn") {
            e_.dest = Destination::Puces;
            return true;
        }
        if (mot == "shppict" || mot == "fldrslt" || mot == "result")
            return true; // read what they hold
        if (std::find(std::begin(ignorees), std::end(ignorees), mot) != std::end(ignorees)) {
            // The group is left and its state popped here, so on return e_ is already the
            // parent's.
            ignorerGroupe();
            return true;
        }
        (void)etoile;
        return false;
    }

    bool motCaracteres(std::string_view m, int n, bool aValeur)
    {
        Caracteres& c = e_.c;
        // Switches are on when bare or non-zero: \b and \b1 turn bold on, \b0 turns it off.
        const bool actif = !aValeur || n != 0;
        if (m == "plain") {
            // \plain goes back to the document's default font, not to the "no font yet" value of a
            // new Caracteres.
            const int police = deff_;
            c = Caracteres{};
            c.police = police;
        } else if (m == "b") {
            c.gras = actif;
        } else if (m == "i") {
            c.italique = actif;
        } else if (m == "ulnone") {
            c.souligne = false;
        } else if (m.size() >= 2 && m.substr(0, 2) == "ul" && m != "ulc") {
            c.souligne = actif;
        } else if (m == "strike" || m == "striked") {
            c.barre = actif;
        } else if (m == "f") {
            c.police = n;
        } else if (m == "fs") {
            // A size of zero or less, or a missing one, falls back to 12 points.
            c.demiPoints = n > 0 ? std::min(n, 3276) : 24;
        } else if (m == "cf") {
            c.couleur = n;
        } else if (m == "highlight" || m == "cb" || m == "chcbpat") {
            c.fond = n;
        } else if (m == "super") {
            c.position = 1;
        } else if (m == "sub") {
            c.position = 2;
        } else if (m == "nosupersub") {
            c.position = 0;
            c.decalage = 0;
        } else if (m == "up") {
            // Without a number the shift is 6 half-points, that is 3 points.
            c.decalage = aValeur ? std::clamp(n, -3276, 3276) : 6;
        } else if (m == "dn") {
            c.decalage = -(aValeur ? std::clamp(n, -3276, 3276) : 6);
        } else {
            return false;
        }
        return true;
    }

    bool motParagraphe(std::string_view m, int n)
    {
        Paragraphe& p = e_.p;
        if (m == "pard") {
            // Also drops tab stops and bullet marks, which would otherwise pass from one paragraph
            // to the next.
            p = Paragraphe{};
        } else if (m == "ql") {
            p.alignement = 0;
        } else if (m == "qr") {
            p.alignement = 1;
        } else if (m == "qc") {
            p.alignement = 2;
        } else if (m == "qj" || m == "qd") {
            p.alignement = 3;
        } else if (m == "li" || m == "lin") {
            p.gauche = n;
        } else if (m == "ri" || m == "rin") {
            p.droite = n;
        } else if (m == "fi") {
            p.premiere = n;
        } else if (m == "sb") {
            p.avant = n;
        } else if (m == "sa") {
            p.apres = n;
        } else if (m == "tx" || m == "tb") {
            // A negative stop, or one past the 64th, is dropped, yet the word still counts as
            // handled.
            if (n >= 0 && p.tabulations.size() < 64)
                p.tabulations.push_back(n);
        } else if (m == "ls") {
            p.liste = n;
        } else {
            return false;
        }
        return true;
    }

    // The last stage for a word in the body or a list marker. A word unknown here has no effect,
    // and the text after it is read as usual.
    void motTexte(std::string_view m, int n, bool aValeur)
    {
        // A table comes out as lines of text: each \row ends a paragraph and each \cell gives a
        // tab.
        if (m == "par" || m == "row") {
            if (e_.dest == Destination::Texte)
                paragraphe();
        } else if (m == "line") {
            // The Unicode line separator breaks the line without starting a new block.
            caractere(QChar(0x2028));
        } else if (m == "tab" || m == "cell") {
            caractere(u'\t');
        } else if (m == "ansicpg") {
            ansicpg_ = n > 0 ? n : 1252;
        } else if (m == "uc") {
            e_.uc = std::clamp(n, 0, 10);
        } else if (m == "deff") {
            deff_ = n;
            if (e_.c.police < 0)
                e_.c.police = n;
        } else if (m == "emdash") {
            caractere(QChar(0x2014));
        } else if (m == "endash") {
            caractere(QChar(0x2013));
        } else if (m == "bullet") {
            caractere(QChar(0x2022));
        } else if (m == "lquote") {
            caractere(QChar(0x2018));
        } else if (m == "rquote") {
            caractere(QChar(0x2019));
        } else if (m == "ldblquote") {
            caractere(QChar(0x201C));
        } else if (m == "rdblquote") {
            caractere(QChar(0x201D));
        } else if (m == "emspace" || m == "enspace" || m == "qmspace") {
            caractere(u' ');
        } else if (m == "pnlvlblt" || m == "pnlvlbody" || m == "pnlvlcont") {
            motPuces(m);
        }
        (void)aValeur;
    }

    // Old-style bullets and numbering (\pn): marks the paragraph that holds them.
    void motPuces(std::string_view m)
    {
        Paragraphe* p = &e_.p;
        // These words stand in a \pn group whose own state is thrown away at its closing brace.
        // The mark goes to the nearest saved body state, which comes back when that group closes.
        for (auto it = pile_.rbegin(); it != pile_.rend(); ++it)
            if (it->dest == Destination::Texte) {
                p = &it->p;
                break;
            }
        // Once the bullet word is seen, the numbering words after it are ignored.
        if (m == "pnlvlblt") {
            p->puce = true;
            p->numero = false;
        } else if (!p->puce && (m == "pnlvlbody" || m == "pndec" || m == "pnucltr" || m == "pnlcltr" ||
                                m == "pnucrm" || m == "pnlcrm")) {
            p->numero = true;
        }
    }

    void motImage(std::string_view m, int n)
    {
        // Metafile kinds set Aucune, which makes poserImage() drop the picture while its bytes are
        // still consumed.
        if (m == "pngblip")
            image_.sorte = Image::Png;
        else if (m == "jpegblip")
            image_.sorte = Image::Jpeg;
        else if (m == "dibitmap")
            image_.sorte = Image::Dib;
        else if (m == "wbitmap")
            image_.sorte = Image::Bmp;
        else if (m == "emfblip" || m == "wmetafile" || m == "macpict" || m == "pmmetafile")
            image_.sorte = Image::Aucune;
        else if (m == "picw")
            image_.largeur = n;
        else if (m == "pich")
            image_.hauteur = n;
        else if (m == "picwgoal")
            image_.largeurVoulue = n;
        else if (m == "pichgoal")
            image_.hauteurVoulue = n;
        else if (m == "picscalex")
            image_.echelleX = std::clamp(n, 1, 1000);
        else if (m == "picscaley")
            image_.echelleY = std::clamp(n, 1, 1000);
    }

    // Takes n raw bytes, cut to the end of the source; a negative count takes none. Outside a
    // picture the bytes are dropped, but the position still moves past them.
    void binaire(long long n)
    {
        const std::size_t reste = src_.size() - pos_;
        const std::size_t compte = std::size_t(std::clamp<long long>(n, 0, (long long)reste));
        if (e_.dest == Destination::Image)
            image_.octets.append(src_.data() + pos_, qsizetype(compte));
        pos_ += compte;
    }

    // --- text ---

    void octetTexte(unsigned char c)
    {
        switch (e_.dest) {
        case Destination::Image: {
            const int h = numtext::chiffreHexa(char(c));
            // Anything that is not a hexadecimal digit is passed over, and digits stop being
            // stored once the picture exceeds 64 MiB.
            if (h < 0 || image_.octets.size() > (64 << 20))
                return;
            // Two digits make a byte: 8 then 9 gives 8 * 16 + 9 = 137.
            if (image_.demiOctet < 0) {
                image_.demiOctet = h;
            } else {
                image_.octets.append(char(image_.demiOctet * 16 + h));
                image_.demiOctet = -1;
            }
            return;
        }
        case Destination::Polices:
            if (c == ';') {
                // The first name given to a font number is kept. Cached formats are thrown away
                // because some may have been made before this font was known.
                if (policeLue_ >= 0 && !polices_.count(policeLue_)) {
                    polices_[policeLue_] = cp1252::toUnicode(cp1252::trim(nomPolice_));
                    formats_.clear();
                }
                nomPolice_.clear();
            } else if (nomPolice_.size() < 256) {
                nomPolice_ += char(c);
            }
            return;
        case Destination::Couleurs:
            if (c == ';') {
                // An entry with no component is stored as an invalid colour, meaning automatic. In
                // "\colortbl;\red255;" entry 0 is automatic and entry 1 red, so \cf1 gives red.
                couleurs_.push_back(couleurDonnee_ ? couleur_ : QColor());
                formats_.clear();
                // Back to black, so that a component left out of the next entry counts as 0.
                couleur_ = QColor(0, 0, 0);
                couleurDonnee_ = false;
            }
            return;
        case Destination::Puces:
            return;
        case Destination::TexteListe:
        case Destination::Texte:
            break;
        }
        if (sauterUnicode_ > 0) {
            --sauterUnicode_;
            return;
        }
        octetCodePage(char(c));
    }

    void octetCodePage(char c)
    {
        // Font names are gathered as raw bytes and converted together at the semicolon.
        if (e_.dest == Destination::Polices) {
            if (nomPolice_.size() < 256)
                nomPolice_ += c;
            return;
        }
        if (e_.dest != Destination::Texte && e_.dest != Destination::TexteListe)
            return;
        const int cp = codePage();
        if (cp == 1252 || static_cast<unsigned char>(c) < 0x80) {
            caractere(QChar(cp1252::unicode(static_cast<unsigned char>(c))));
            return;
        }
        // One decoder per code page, made on first use and kept, since a new one for each byte
        // would lose what the last one held back.
        auto it = decodeurs_.find(cp);
        if (it == decodeurs_.end())
            it = decodeurs_.emplace(cp, QStringDecoder(nomCodePage(cp).constData())).first;
        // Without a codec for this page the byte is read as Windows-1252, so the text is
        // approximated instead of lost.
        if (!it->second.isValid()) {
            caractere(QChar(cp1252::unicode(static_cast<unsigned char>(c))));
            return;
        }
        // The decoder keeps the lead byte of a double-byte character.
        const QString sortie = it->second.decode(QByteArrayView(&c, 1));
        for (QChar u : sortie)
            caractere(u);
    }

    // The code page of the text in the current font: its character set's,
    // else the document's.
    int codePage() const
    {
        // A character set that maps to no code page counts as none. Set 204 on the current font
        // gives 1251 whatever \ansicpg said.
        if (auto it = jeux_.find(e_.c.police); it != jeux_.end() && codePageDeJeu(it->second) != 0)
            return codePageDeJeu(it->second);
        return ansicpg_;
    }

    // Where the run of text bytes at pos_ ends: at the next group, control
    // word or line end.
    std::size_t finDuTextePlat() const
    {
        std::size_t fin = pos_;
        while (fin < src_.size()) {
            const char d = src_[fin];
            if (d == '{' || d == '}' || d == '\\' || d == '\r' || d == '\n' || d == 0)
                break;
            ++fin;
        }
        return fin;
    }

    // The body's text that follows goes into the buffer in the current
    // form: its paragraph begun, the buffer emptied first when the form
    // changes.
    void ouvrirTampon()
    {
        commencerParagraphe();
        // vider() writes under tamponFormat_, so the old run must go out before the new form is
        // stored. In "abc\b def" the letters abc wait until d arrives, are written plain, and def
        // starts a bold run.
        if (!(tamponFormat_ == e_.c))
            vider();
        tamponFormat_ = e_.c;
    }

    // A run of Windows-1252 text bytes in the body, taken whole: what
    // caractere() does byte by byte, its checks made once.
    void textePlat(std::string_view octets)
    {
        // (control bytes but the tab are no text, as in caractere())
        const auto garde = [](char o) { return static_cast<unsigned char>(o) >= 0x20 || o == '\t'; };
        const auto gardes = static_cast<qsizetype>(std::count_if(octets.begin(), octets.end(), garde));
        // A run of control bytes alone must not begin a waiting paragraph.
        if (gardes == 0)
            return;
        ouvrirTampon();
        const qsizetype debut = tampon_.size();
        // Grown once by the exact count made above, so the loop fills every new place.
        tampon_.resize(debut + gardes);
        QChar* d = tampon_.data() + debut;
        for (char o : octets)
            if (garde(o))
                *d++ = QChar(cp1252::unicode(static_cast<unsigned char>(o)));
        dernierPara_ = e_.p;
    }

    void caractere(QChar ch)
    {
        // Control characters and Qt's own frame markers are no text.
        const char16_t u = ch.unicode();
        if ((u < 0x20 && u != u'\t') || u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFF || u == 0x2029)
            return;
        if (e_.dest == Destination::TexteListe) {
            // The marker is not put in the document; finirParagraphe() only looks at it to tell
            // numbers from bullets, and its first 64 characters are enough.
            if (texteListe_.size() < 64)
                texteListe_ += ch;
            return;
        }
        if (e_.dest != Destination::Texte)
            return;
        ouvrirTampon();
        tampon_ += ch;
        dernierPara_ = e_.p;
    }

    // The formats made so far, for the few character forms a document uses;
    // forgotten when a font or a colour is added.
    QTextCharFormat formatDe(const Caracteres& c) const
    {
        // A plain search is enough for at most 64 forms. Past that number formats are still built,
        // just not kept.
        for (const auto& [forme, format] : formats_)
            if (forme == c)
                return format;
        QTextCharFormat f = nouveauFormat(c);
        if (formats_.size() < 64)
            formats_.emplace_back(c, f);
        return f;
    }

    QTextCharFormat nouveauFormat(const Caracteres& c) const
    {
        QTextCharFormat f;
        if (auto it = polices_.find(c.police); it != polices_.end() && !it->second.isEmpty())
            f.setFontFamilies(QStringList{it->second});
        f.setFontPointSize(c.demiPoints / 2.0);
        f.setFontWeight(c.gras ? QFont::Bold : QFont::Normal);
        f.setFontItalic(c.italique);
        f.setFontUnderline(c.souligne);
        f.setFontStrikeOut(c.barre);
        // Index 0, an index outside the table and an automatic entry all leave the colour unset,
        // so the document's default shows.
        if (c.couleur > 0 && std::size_t(c.couleur) < couleurs_.size() &&
            couleurs_[std::size_t(c.couleur)].isValid())
            f.setForeground(couleurs_[std::size_t(c.couleur)]);
        if (c.fond > 0 && std::size_t(c.fond) < couleurs_.size() && couleurs_[std::size_t(c.fond)].isValid())
            f.setBackground(couleurs_[std::size_t(c.fond)]);
        // An explicit shift wins over \super and \sub. Its size is kept in a property, ten units
        // per half-point (6 gives 60), because the alignment only says above or below.
        if (c.decalage != 0) {
            f.setProperty(proprieteDecalage, c.decalage * 10);
            f.setVerticalAlignment(c.decalage > 0 ? QTextCharFormat::AlignSuperScript
                                                  : QTextCharFormat::AlignSubScript);
        } else if (c.position == 1) {
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        } else if (c.position == 2) {
            f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        }
        return f;
    }

    // Sends the buffer to the cursor as one run. It does nothing when empty, so callers need not
    // check first.
    void vider()
    {
        if (tampon_.isEmpty())
            return;
        curseur_.insertText(tampon_, formatDe(tamponFormat_));
        tampon_.clear();
    }

    // A paragraph mark waits until something follows it: the last one of
    // the document is the document's own end.
    void commencerParagraphe()
    {
        if (!parEnAttente_)
            return;
        parEnAttente_ = false;
        // The new block starts with an empty format instead of a copy of the previous one;
        // finirParagraphe() sets the real one when the paragraph ends.
        curseur_.insertBlock(QTextBlockFormat(), formatDe(e_.c));
    }

    // Ends the current paragraph. Beginning a waiting one first keeps empty paragraphs: "a\par\par
    // b" makes three blocks, the second created by the second \par.
    void paragraphe()
    {
        commencerParagraphe();
        vider();
        finirParagraphe(e_.p);
        premierParagraphe_ = false;
        parEnAttente_ = true;
        texteListeVu_ = false;
        texteListe_.clear();
    }

    // Formats the block the cursor stands in, so the paragraph must have been begun and its text
    // flushed before the call.
    void finirParagraphe(const Paragraphe& p)
    {
        QTextBlockFormat b;
        b.setAlignment(p.alignement == 1   ? Qt::AlignRight
                       : p.alignement == 2 ? Qt::AlignHCenter
                       : p.alignement == 3 ? Qt::AlignJustify
                                           : Qt::AlignLeft);
        b.setLeftMargin(p.gauche / twipsParPixel);
        b.setRightMargin(p.droite / twipsParPixel);
        b.setTextIndent(p.premiere / twipsParPixel);
        b.setTopMargin(p.avant / twipsParPixel);
        b.setBottomMargin(p.apres / twipsParPixel);
        if (!p.tabulations.empty()) {
            QList<QTextOption::Tab> tabs;
            for (int t : p.tabulations)
                tabs.append(QTextOption::Tab(t / twipsParPixel, QTextOption::LeftTab));
            b.setTabPositions(tabs);
        }
        // The block may already be a list item, as when text is inserted inside a list. It is
        // taken out first, and joins a list again below if it has a marker.
        if (QTextList* l = curseur_.currentList())
            l->remove(curseur_.block());
        curseur_.setBlockFormat(b);

        bool puce = p.puce, numero = p.numero;
        // \ls gives only a number. A marker such as "1." contains a digit and makes a numbered
        // list; a marker without digits, or none, makes a bulleted one.
        if (p.liste > 0 && !puce && !numero) {
            // Lists by number (\lsN): the marker text written before the paragraph tells the kind.
            numero = std::any_of(texteListe_.begin(), texteListe_.end(), [](QChar c) { return c.isDigit(); });
            puce = !numero;
        }
        if (!puce && !numero) {
            // A plain paragraph ends the list, so a later one starts a new list and its own
            // numbering.
            listeCourante_ = nullptr;
            return;
        }
        const QTextListFormat::Style style =
            numero ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc;
        // The list goes on only if the style is the same and the block just before belongs to it.
        // Otherwise a new list starts with this block as its first item.
        if (listeCourante_ && listeCourante_->format().style() == style &&
            curseur_.block().previous().textList() == listeCourante_) {
            listeCourante_->add(curseur_.block());
            return;
        }
        QTextListFormat lf;
        lf.setStyle(style);
        // No indent from the list itself: the margins set above already place the paragraph.
        lf.setIndent(0);
        listeCourante_ = curseur_.createList(lf);
    }

    void poserImage()
    {
        if (image_.demiOctet >= 0)
            image_.demiOctet = -1;
        QByteArray octets = image_.octets;
        QByteArray sorte = "png";
        if (image_.sorte == Image::Dib) {
            octets = bmpDeDib(octets);
        } else if (image_.sorte == Image::Jpeg) {
            sorte = "jpeg";
        } else if (image_.sorte == Image::Aucune || image_.sorte == Image::Bmp) {
            return; // metafiles and device-dependent bitmaps are not shown
        }
        QImage img;
        // Decoding serves as the check: bytes that QImage cannot read leave no trace in the
        // document.
        if (octets.isEmpty() || !img.loadFromData(octets))
            return;
        if (image_.sorte == Image::Dib) {
            // Kept as PNG: the writer puts it out as such.
            QBuffer tampon(&octets);
            octets.clear();
            tampon.open(QIODevice::WriteOnly);
            img.save(&tampon, "PNG");
        }
        // The picture sits in the text where its group stood (the group's
        // own state is still the current one here).
        Etat ici = e_;
        e_.dest = Destination::Texte;
        // The picture takes the form of the text around it, not whatever was set inside its own
        // group. The saved state is put back at the end, for the caller still has to close the
        // group.
        if (!pile_.empty())
            e_.c = pile_.back().c;
        // A waiting paragraph is begun and earlier text written out, or the picture would land
        // ahead of the words that precede it.
        commencerParagraphe();
        vider();
        // Shared by every reader in the process, so a picture inserted into a document that
        // already has some does not reuse a name. It is atomic so that readers on several threads
        // can draw from it.
        static std::atomic<int> compteur{0};
        const QUrl nom(QStringLiteral("rtfimage:%1").arg(++compteur));
        curseur_.document()->addResource(QTextDocument::ImageResource, nom, octets);
        // The wanted size is converted from twips; without one the decoded size in pixels serves.
        // The percentage then applies to either, so 50 halves it.
        double l = image_.largeurVoulue > 0 ? image_.largeurVoulue / twipsParPixel : img.width();
        double h = image_.hauteurVoulue > 0 ? image_.hauteurVoulue / twipsParPixel : img.height();
        l = l * image_.echelleX / 100.0;
        h = h * image_.echelleY / 100.0;
        QTextImageFormat f;
        // Starts from the text's format, so that a raised or lowered position holds for the
        // picture too.
        f.merge(formatDe(e_.c));
        f.setName(nom.toString());
        f.setWidth(std::clamp(l, 1.0, 20000.0));
        f.setHeight(std::clamp(h, 1.0, 20000.0));
        f.setProperty(proprieteSorteImage, QString::fromLatin1(sorte));
        curseur_.insertImage(f);
        // A picture can be the last thing in the document, and lire() takes the final paragraph's
        // format from here.
        dernierPara_ = e_.p;
        e_ = std::move(ici);
    }

    std::string_view src_;
    std::size_t pos_ = 0;
    QTextCursor& curseur_;
    // The states of the enclosing groups, innermost last; the current one is in e_ and not on the
    // stack.
    std::vector<Etat> pile_;
    Etat e_;
    bool fini_ = false, etoile_ = false;
    int sauterUnicode_ = 0;
    int surplus_ = 0;
    int deff_ = 0;
    int ansicpg_ = 1252;
    std::map<int, int> jeux_; // font -> \fcharset
    // Mutable because it is only a cache: formatDe() stays const while filling it.
    mutable std::vector<std::pair<Caracteres, QTextCharFormat>> formats_;
    std::map<int, QStringDecoder> decodeurs_;
    std::map<int, QString> polices_;
    // Negative until the font table gives a first \f; names and character sets met before that are
    // dropped.
    int policeLue_ = -1;
    std::string nomPolice_;
    std::vector<QColor> couleurs_;
    QColor couleur_;
    bool couleurDonnee_ = false;
    Image image_;
    QString texteListe_;
    bool texteListeVu_ = false;
    QString tampon_;
    Caracteres tamponFormat_;
    // The paragraph form in force at the last body character or picture.
    Paragraphe dernierPara_;
    bool parEnAttente_ = false, premierParagraphe_ = true;
    // Owned by the document; null when the previous paragraph was not in a list.
    QTextList* listeCourante_ = nullptr;
};

} // namespace

// Accepts blanks before the opening brace. A text that is too short simply compares unequal.
bool estRtf(std::string_view texte)
{
    std::size_t i = 0;
    while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\r' || texte[i] == '\n' || texte[i] == '\t'))
        ++i;
    return texte.substr(i, 5) == "{\\rtf";
}

// Replaces the document's content. When the text is not RTF it returns false before anything is
// cleared, so the document keeps what it had.
bool lire(std::string_view rtf, QTextDocument& document)
{
    if (!estRtf(rtf))
        return false;
    document.clear();
    QTextCursor c(&document);
    c.beginEditBlock();
    Lecteur(rtf, c).lire();
    c.endEditBlock();
    return true;
}

// Writes at the cursor in place of any selection, all in one edit block so that it undoes as a
// single step. With RTF, the paragraph holding the cursor takes the format of the first paragraph
// inserted.
void inserer(std::string_view rtf, QTextCursor& curseur)
{
    curseur.beginEditBlock();
    if (curseur.hasSelection())
        curseur.removeSelectedText();
    if (!estRtf(rtf)) {
        // Text without the RTF signature goes in as plain Windows-1252. Line ends are reduced to a
        // single newline, which insertText() turns into one new block each.
        QString t = cp1252::toUnicode(rtf);
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        curseur.insertText(t);
    } else {
        Lecteur(rtf, curseur).lire();
    }
    curseur.endEditBlock();
}

} // namespace ocx::rtf
