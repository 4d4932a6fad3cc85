// Object fields of database records in the run-time window on a real X
// server: a text box and a formatted rich text saved into a record and
// loaded into other boxes, a drawing stored as a JPEG picture of the
// field's size and shown in another surface, a sound played from its
// field into a private PulseAudio null sink, a video played from its
// field. The screens are kept in TARVO_CAPTURES for a person to look at.
#include "tests/xvfb/programme_x.h"
#include "tests/xvfb/serveurson_x.h"

#include <QDir>
#include <QImage>
#include <QtEndian>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{

// A label at (20, 20) of the sheet marks its origin on the screen; a click
// on label 2 runs block 1 of script 20. Database db, table t (slots of 40
// bytes) with one record k1 and a field of each kind the test needs.
const char* const debut = "WINDOW(A, 900, 640)\nWINDOW(D,Objets)\n"
                          "LABEL(A, 0, 1, 20, 20, 10, 10, Arial, 8,, 0, 0, 0, 0, 0, 0, 0)\n"
                          "LABEL(A, 0, 2, 20, 560, 120, 24, Arial, 10,Un, 2, 1, 1, 14737632, 0, 20, 1)\n"
                          "KERVA(A, 1, n)\nKERVA(B, 0, db, r)\nKERVA(G, 0, db, t, 40, r)\n"
                          "KERVA(O, 0, db, t, texte, r)\nKERVA(O, 1, db, t, riche, r)\n"
                          "KERVA(P, db, t, image, 100, 100, r)\nKERVA(Q, 0, db, t, son, r)\n"
                          "KERVA(Q, 1, db, t, video, r)\nKERVATRANSFER(A, 1, db, t, k1, r)\n";

QString sortie(const char* nom, const QStringList& arguments)
{
    QProcess p;
    p.start(nom, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// A mono 16-bit WAV file of a 440 Hz tone.
bool ecrirewav(const QString& chemin, int secondes)
{
    const int frequence = 44100, n = frequence * secondes;
    QByteArray donnees(n * 2, '\0');
    for (int i = 0; i < n; ++i)
        qToLittleEndian<qint16>(static_cast<qint16>(12000 * std::sin(2 * M_PI * 440 * i / frequence)),
                                donnees.data() + 2 * i);
    QByteArray entete;
    auto mot = [&](quint32 v, int octets) {
        for (int k = 0; k < octets; ++k)
            entete.append(static_cast<char>((v >> (8 * k)) & 0xFF));
    };
    entete.append("RIFF");
    mot(36 + static_cast<quint32>(donnees.size()), 4);
    entete.append("WAVEfmt ");
    mot(16, 4);
    mot(1, 2);
    mot(1, 2);
    mot(frequence, 4);
    mot(frequence * 2, 4);
    mot(2, 2);
    mot(16, 2);
    entete.append("data");
    mot(static_cast<quint32>(donnees.size()), 4);
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(entete + donnees) == entete.size() + donnees.size();
}

class KervaObjet : public xvfb::Programme
{
protected:
    QPoint origine;
    void ouvrir(const std::string& chargement, const std::string& evenements = "SUBROUTINE(1)\nENDSUB(A)\n",
                int delai = 120)
    {
        lancer({std::string(debut) + chargement, evenements}, delai);
        attendrefenetre();
        ASSERT_TRUE(recaler());
    }
    // Where the sheet's (0, 0) is now: a loaded machine may write the first
    // state before the window has taken its place.
    bool recaler()
    {
        const QJsonObject l = element(lireetat(), "LABEL", 1);
        if (l.isEmpty())
            return false;
        origine = QPoint(l["x"].toInt() - 20, l["y"].toInt() - 20);
        return true;
    }
    QImage zone(int x, int y, int w, int h)
    {
        return xvfb::capturer(QRect(origine + QPoint(x, y), QSize(w, h)));
    }
    QImage fenetre() { return xvfb::capturer(xvfb::geometrieX(xvfb::fenetreNommee("Objets"))); }
    void cliquer(int x, int y) { xvfb::cliquer(origine + QPoint(x, y)); }
    std::string windows(const QString& relatif) const
    {
        return "C:" + dossier.filePath(relatif).replace('/', '\\').toStdString();
    }
    // The object files of the table with that ending.
    QStringList objets(const QString& extension) const
    {
        return QDir(dossier.filePath("programme-ddn/Kerva/db/t")).entryList({"*" + extension}, QDir::Files);
    }
    QString objet(const QString& nom) const { return dossier.filePath("programme-ddn/Kerva/db/t/" + nom); }
    // The rectangle shows three different pictures one after the other:
    // more than its first paint (a loaded machine may take long to start
    // the player).
    bool bouge(int x, int y, int w, int h)
    {
        std::vector<QImage> vues;
        return xvfb::attendre(
            [&] {
                recaler();
                const QImage v = zone(x, y, w, h);
                if (vues.empty() || v != vues.back())
                    vues.push_back(v);
                return vues.size() >= 3;
            },
            60000);
    }
    // Clicks label 2 until its block has run (a click can be lost while a
    // loaded machine starts the player).
    bool lire()
    {
        for (int essai = 0; essai < 8; ++essai) {
            recaler();
            cliquer(60, 570);
            if (attendrevar("lu", 1, 5000))
                return true;
        }
        return false;
    }
    void finir()
    {
        xvfb::touche("Escape");
        EXPECT_TRUE(termine(90000));
    }
};

TEST_F(KervaObjet, TextsRichTextsAndPicturesGoThroughARecord)
{
    ouvrir(
        // A text box saved with B and loaded into another with D.
        "TEXTBOXTEXT(A, 0, 1, 40, 300, 300, 30, Arial, 10, Une ligne, 0, 0, 1, 16777215, 0, 0, 0)\n"
        "TEXTBOXTEXT(A, 0, 2, 40, 340, 300, 30, Arial, 10,, 0, 0, 1, 16777215, 0, 0, 0)\n"
        "KERVAOBJECT(B, db, t, texte, k1, 0, 1, b)\nKERVAOBJECT(D, db, t, texte, k1, 0, 9, d)\n"
        // A rich text with a bold red word saved with F and loaded with G.
        "TEXTBOXRTF(A, 0, 1, 40, 60, 300, 100, Arial, 14, 1, 16777215, 0, 0)\n"
        "TEXTBOXRTF(L, 0, 1, 0,Rouge et gras puis simple)\n"
        "TEXTBOXRTF(S, 0, 1, 0, 5)\nRTFTOOLS(B, 1, 0, 1, 1)\nRTFTOOLS(I, 1, 0, 255)\n"
        "TEXTBOXRTF(A, 0, 2, 40, 180, 300, 100, Arial, 14, 1, 16777215, 0, 0)\n"
        "KERVAOBJECT(F, db, t, riche, k1, 0, 1, f)\nKERVAOBJECT(G, db, t, riche, k1, 0, 2, g)\n"
        "TEXTBOXRTF(S, 0, 1, 0, 0)\n"
        "TEXTBOXRTF(S, 0, 2, 0, 5)\nRTFTOOLS(N, 2, 0, 1, gras)\nRTFTOOLS(N, 2, 0, 5, couleur)\n"
        "TEXTBOXRTF(S, 0, 2, 20, 6)\nRTFTOOLS(N, 2, 0, 1, grasapres)\nTEXTBOXRTF(S, 0, 2, 0, 0)\n"
        // A drawing of 200 x 150 stored under limits of 100 x 100 and shown
        // in another surface.
        "PICTUREBOX(A, 1, 400, 60, 200, 150, 0, 0, 0, 16777215, 0, 0)\n"
        "DRAW(A, 1, 0, 20, 20, 100, 80, 255)\nDRAW(A, 1, 0, 140, 90, 40, 40, 16711680)\n"
        "PICTUREBOX(A, 2, 400, 240, 200, 150, 0, 0, 0, 12632256, 0, 0)\n"
        "KERVAOBJECT(I, db, t, image, k1, 1, i)\nKERVAOBJECT(J, db, t, image, k1, 0, 2, j)\n");
    QJsonObject e = lireetat();
    for (const char* v : {"b", "d", "f", "g", "i", "j", "gras"})
        EXPECT_EQ(var(e, v), 1) << v;
    EXPECT_EQ(var(e, "couleur"), 255);
    EXPECT_EQ(var(e, "grasapres"), 0);
    EXPECT_EQ(texte(e, "TEXTBOXTEXT", 2), "Une ligne");
    ASSERT_EQ(objets(".txt").size(), 1);
    ASSERT_EQ(objets(".rtf").size(), 1);
    const QStringList jpg = objets(".jpg");
    ASSERT_EQ(jpg.size(), 1);
    ASSERT_TRUE(recaler());

    // The stored picture: JPEG quality 75 at the fitted size (200 x 150
    // under 100 x 100 gives 100 x 75), the red box and the blue square
    // where the halved drawing has them.
    if (xvfb::outil("identify", {"-version"})) {
        EXPECT_EQ(sortie("identify", {"-format", "%m %w %h %Q", objet(jpg[0])}), "JPEG 100 75 75");
    }
    const QImage fichier(objet(jpg[0]));
    ASSERT_FALSE(fichier.isNull());
    auto proche = [](QRgb a, QRgb b, int ecart) {
        return std::abs(qRed(a) - qRed(b)) <= ecart && std::abs(qGreen(a) - qGreen(b)) <= ecart &&
               std::abs(qBlue(a) - qBlue(b)) <= ecart;
    };
    EXPECT_TRUE(proche(fichier.pixel(35, 30), qRgb(255, 0, 0), 40));
    EXPECT_TRUE(proche(fichier.pixel(80, 55), qRgb(0, 0, 255), 40));
    EXPECT_TRUE(proche(fichier.pixel(90, 10), qRgb(255, 255, 255), 40));
    // The other surface shows that picture at its top left, its own grey
    // background around it (once painted).
    auto differents = [&](const QImage& vue) {
        int n = 0;
        for (int y = 0; y < 75; ++y)
            for (int x = 0; x < 100; ++x)
                if (!proche(vue.pixel(x, y), fichier.pixel(x, y), 24))
                    ++n;
        return n;
    };
    const QRect surface(origine + QPoint(400, 240), QSize(200, 150));
    const QImage vue = xvfb::capturerQuand(surface, [&](const QImage& v) { return differents(v) < 100; });
    EXPECT_LT(differents(vue), 100) << "of 7500 pixels";
    EXPECT_TRUE(proche(vue.pixel(150, 120), qRgb(192, 192, 192), 8));
    // The loaded rich text shows red where the first word is.
    auto rouge = [](const QImage& riche) {
        for (int y = 0; y < riche.height(); ++y)
            for (int x = 0; x < 120; ++x)
                if (qRed(riche.pixel(x, y)) > 150 && qGreen(riche.pixel(x, y)) < 80 &&
                    qBlue(riche.pixel(x, y)) < 80)
                    return true;
        return false;
    };
    EXPECT_TRUE(rouge(xvfb::capturerQuand(QRect(origine + QPoint(40, 180), QSize(300, 100)), rouge)));
    xvfb::garder(fenetre(), "kervaobject-textes-images");
    finir();
}

// What the private sound server's null sink plays, recorded as raw
// 16-bit samples.
class EnregistreurSon
{
public:
    QTemporaryDir dossier;
    std::unique_ptr<ServeurSon> serveur;
    QProcess enregistreur;
    bool demarrer()
    {
        if (!dossier.isValid())
            return false;
        serveur = std::make_unique<ServeurSon>(dossier.filePath("pulse"));
        return serveur->pret();
    }
    void enregistrer()
    {
        enregistreur.setProcessEnvironment(serveur->environnement());
        enregistreur.start(
            "parec", {"-d", "essai.monitor", "--raw", "--format=s16le", "--rate=44100", "--channels=1"});
        enregistreur.waitForStarted(10000);
    }
    // The loudest sample recorded so far.
    int crete()
    {
        const QByteArray o = enregistreur.readAllStandardOutput();
        int max = 0;
        for (int i = 0; i + 1 < o.size(); i += 2)
            max = std::max(max, std::abs(static_cast<int>(qFromLittleEndian<qint16>(o.constData() + i))));
        return max;
    }
    ~EnregistreurSon()
    {
        if (enregistreur.state() != QProcess::NotRunning) {
            enregistreur.kill();
            enregistreur.waitForFinished(3000);
        }
    }
};

TEST_F(KervaObjet, ASoundCopiedIntoItsFieldPlaysIntoANullSink)
{
    ASSERT_TRUE(ecrirewav(dossier.filePath("La.WAV"), 6));
    EnregistreurSon son;
    if (!son.demarrer())
        GTEST_SKIP() << "PulseAudio cannot start here: no sound server for the player";
    const QByteArray avant = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", son.serveur->adresse().toUtf8());
    son.enregistrer();
    ouvrir("VIDEO(A, 300, 60, 320, 240)\nKERVAOBJECT(L, db, t, son, k1, " + windows("La.WAV") +
               ", l)\nKERVAOBJECT(M, db, t, son, k1, m)\n",
           "SUBROUTINE(1)\nVIDEO(N, etat)\nlu = 1\nENDSUB(A)\n");
    if (avant.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", avant);
    const QJsonObject e = lireetat();
    EXPECT_EQ(var(e, "l"), 1);
    EXPECT_EQ(var(e, "m"), 1);
    const QStringList wav = objets(".wav");
    ASSERT_EQ(wav.size(), 1);
    QFile copie(objet(wav[0])), source(dossier.filePath("La.WAV"));
    ASSERT_TRUE(copie.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
    EXPECT_EQ(copie.readAll(), source.readAll());
    ASSERT_TRUE(lire());
    // Playing, or on a slow machine already played through (8): what the
    // null sink recorded says what was played.
    const double etat = var(lireetat(), "etat");
    EXPECT_TRUE(etat == 3 || etat == 8) << etat << ": the player plays";
    int crete = 0;
    xvfb::attendre([&] {
        crete = std::max(crete, son.crete());
        return crete > 2000;
    });
    EXPECT_GT(crete, 2000) << "the null sink heard the tone";
    finir();
}

TEST_F(KervaObjet, AVideoCopiedIntoItsFieldPlays)
{
    if (!xvfb::outil("ffmpeg",
                     {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25", "-t",
                      "20", "-c:v", "mpeg4", dossier.filePath("film.mp4")}))
        GTEST_SKIP() << "no FFmpeg";
    ouvrir("VIDEO(A, 300, 60, 320, 240)\nKERVAOBJECT(O, db, t, video, k1, " + windows("film.mp4") +
               ", o)\nKERVAOBJECT(P, db, t, video, k1, p)\n",
           "SUBROUTINE(1)\nVIDEO(N, etat)\nlu = 1\nENDSUB(A)\n");
    const QJsonObject e = lireetat();
    EXPECT_EQ(var(e, "o"), 1);
    EXPECT_EQ(var(e, "p"), 1);
    EXPECT_EQ(objets(".mp4").size(), 1);
    EXPECT_TRUE(bouge(300, 60, 320, 240)) << "the film";
    xvfb::garder(fenetre(), "kervaobject-video");
    ASSERT_TRUE(lire());
    EXPECT_EQ(var(lireetat(), "etat"), 3);
    finir();
}

} // namespace
