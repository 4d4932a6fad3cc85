// The window designer under a real X server: vexo-harness --designer
// started on the test's display, its state file read, its controls found
// and clicked by name.
#pragma once

#include "tests/xvfb/programme_x.h"

namespace xvfb
{

class ConcepteurX : public Programme
{
protected:
    void SetUp() override
    {
        Programme::SetUp();
        if (IsSkipped())
            return;
        etat = dossier.filePath("etat.json");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VEXO_ETAT", etat);
        env.remove("QT_QPA_PLATFORM");
        processus.setProcessEnvironment(env);
        processus.start(QStringLiteral(TARVO_BINARY_DIR "/bin/vexo-harness"),
                        {"--designer", "--timeout", "120", "--dir", dossier.filePath("donnees")});
        ASSERT_TRUE(processus.waitForStarted(5000));
        ASSERT_TRUE(xvfb::attendre([&] { return QFile::exists(etat); }, 15000));
        QThread::msleep(1500); // the places written once the window stands
    }

    QJsonObject lire() const { return lireetat(); }
    // Waits until the state says what the test expects.
    bool attendre(const std::function<bool(const QJsonObject&)>& condition, int ms = 5000)
    {
        return xvfb::attendre([&] { return condition(lire()); }, ms);
    }
    QRect controle(const QString& nom)
    {
        for (const QJsonValue v : lire()["controls"].toArray()) {
            const QJsonObject o = v.toObject();
            if (o["name"].toString() == nom)
                return QRect(o["x"].toInt(), o["y"].toInt(), o["w"].toInt(), o["h"].toInt());
        }
        ADD_FAILURE() << "no control " << nom.toStdString();
        return {};
    }
    void cliquer(const QString& nom) { xvfb::cliquer(controle(nom).center()); }
    static QJsonObject element(const QJsonObject& e, int type, int index)
    {
        for (const QJsonValue v : e["elements"].toArray()) {
            const QJsonObject o = v.toObject();
            if (o["type"].toInt() == type && o["index"].toInt() == index)
                return o;
        }
        return {};
    }
};

} // namespace xvfb
