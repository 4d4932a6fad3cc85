// A small HTTP server on the loopback interface for tests of the network
// client. It runs in the test's own thread and is served by the Qt event
// loop, which the client keeps running while it waits. Each path answers as
// its route says: a status and body, after a delay, never (silent), or with
// bytes that are not HTTP. Test use only (needs Qt Network).
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace essaihttp
{

struct Route {
    int statut = 200;
    QByteArray corps;
    int delaiMs = 0;    // wait before answering
    bool muet = false;  // accept the request and never answer
    bool brut = false;  // send `corps` as it is, without an HTTP head
    bool coupe = false; // send the head and half the body, then stall
};

class Serveur
{
public:
    Serveur()
    {
        serveur_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&serveur_, &QTcpServer::newConnection, [this] { accepter(); });
    }

    quint16 port() const { return serveur_.serverPort(); }
    QString base() const { return QString("http://127.0.0.1:%1").arg(port()); }
    void route(const QString& chemin, const Route& r) { routes_[chemin] = r; }
    const QStringList& demandes() const { return demandes_; }

private:
    void accepter()
    {
        while (QTcpSocket* s = serveur_.nextPendingConnection()) {
            auto* tampon = new QByteArray;
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QObject::destroyed, [tampon] { delete tampon; });
            QObject::connect(s, &QTcpSocket::readyRead, [this, s, tampon] {
                tampon->append(s->readAll());
                const int fin = tampon->indexOf("\r\n\r\n");
                if (fin < 0 || tampon->isEmpty())
                    return;
                const QList<QByteArray> ligne = tampon->left(tampon->indexOf("\r\n")).split(' ');
                tampon->clear();
                const QString chemin = ligne.size() > 1 ? QString::fromLatin1(ligne[1]) : QString();
                demandes_ << chemin;
                repondre(s, chemin);
            });
        }
    }

    void repondre(QTcpSocket* s, const QString& chemin)
    {
        const Route r = routes_.value(chemin, Route{404, "<html><head></head>absent</html>"});
        if (r.muet)
            return;
        QPointer<QTcpSocket> p(s);
        auto envoyer = [p, r] {
            if (!p)
                return;
            if (r.brut) {
                p->write(r.corps);
                p->disconnectFromHost();
                return;
            }
            QByteArray tete = "HTTP/1.1 " + QByteArray::number(r.statut) + " X\r\n";
            tete += "Content-Length: " + QByteArray::number(r.corps.size()) + "\r\n";
            tete += "Connection: close\r\n\r\n";
            if (r.coupe) {
                p->write(tete + r.corps.left(r.corps.size() / 2));
                return;
            }
            p->write(tete + r.corps);
            p->disconnectFromHost();
        };
        if (r.delaiMs > 0)
            QTimer::singleShot(r.delaiMs, s, envoyer);
        else
            envoyer();
    }

    QTcpServer serveur_;
    QMap<QString, Route> routes_;
    QStringList demandes_;
};

// A loopback port where nothing listens.
inline quint16 portFerme()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 port = s.serverPort();
    s.close();
    return port;
}

} // namespace essaihttp
