// Test helpers of the picture and game instructions: picture files made in
// the temporary folder (which scripts reach as TEMP:\), pixels read back,
// and the engine state taken when a run returns.
#pragma once

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>

#include <functional>
#include <string>

#include "platform/fs/chemins.h"
#include "script/gadgets/essaisgadgets.h"
#include "start/globales.h"

namespace essaisimages
{

class Fixture : public essaisgadgets::Fixture
{
protected:
    // The local path of a file of the temporary folder.
    QString local(const std::string& nom) const
    {
        return chemins::versLocal(Module1::dossiertemporaire + "\\" + nom);
    }
    // A picture of w by h, one colour, with a second colour in its top-left quarter.
    static QImage image(int w, int h, QColor fond, QColor coin = QColor())
    {
        QImage i(w, h, QImage::Format_RGB32);
        i.fill(fond);
        for (int y = 0; coin.isValid() && y < h / 2; ++y)
            for (int x = 0; x < w / 2; ++x)
                i.setPixelColor(x, y, coin);
        return i;
    }
    // Saves a picture into the temporary folder (the format from the name).
    void ecrire(const std::string& nom, const QImage& i) const { ASSERT_TRUE(i.save(local(nom))); }
    QImage lire(const std::string& nom) const { return QImage(local(nom)); }
    bool existe(const std::string& nom) const { return QFileInfo::exists(local(nom)); }
    // A file's bytes; empty when it cannot be read.
    QByteArray octets(const std::string& nom) const
    {
        QFile f(local(nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Runs the statements in a window's load run; the named numbers when it returned.
    std::vector<double> valeurs(const std::string& instructions, const std::vector<std::string>& noms)
    {
        suivis = noms;
        releves.clear();
        EXPECT_TRUE(lancer(instructions));
        std::vector<double> v;
        for (const std::string& n : noms)
            v.push_back(dernier(n));
        return v;
    }
    void TearDown() override
    {
        if (Vexo::fenetrechargee())
            f.term_Click();
        essaisgadgets::Fixture::TearDown();
    }
};

} // namespace essaisimages
