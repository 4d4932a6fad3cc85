// The book editor (FrmEpub) of the tarvo program through its state file:
// the rows of its lists and bars, and the entries of its menu.
#pragma once

#include "tests/xvfb/premiereheure_x.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace livres
{

using premiereheure::rectangle;
using premiereheure::Tarvo;

inline QJsonArray lignes(Tarvo& t, const QString& nom)
{
    return t.controle(nom, "FrmEpub")["lignes"].toArray();
}
inline QRect ligne(Tarvo& t, const QString& nom, const QString& cle, const char* champ = "text")
{
    for (const QJsonValue v : lignes(t, nom))
        if (v.toObject()[champ].toString() == cle)
            return rectangle(v.toObject());
    return {};
}
inline void cliquerligne(Tarvo& t, const QString& nom, const QString& cle, const char* champ = "text")
{
    QRect r;
    ASSERT_TRUE(t.attendre([&] { return !(r = ligne(t, nom, cle, champ)).isEmpty(); }))
        << nom.toStdString() << " " << cle.toStdString() << " "
        << QJsonDocument(lignes(t, nom)).toJson().toStdString();
    xvfb::cliquer(r.center());
}
// An entry of the editor's menu.
inline void menu(Tarvo& t, const QString& entree)
{
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmEpub")["menu"].toArray().isEmpty(); }));
    cliquerligne(t, "MMenub1", "Edition", "tooltip");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    QRect r;
    ASSERT_TRUE(t.attendre([&] {
        for (const QJsonValue v : t.bloc("FrmEpub")["menu"].toArray())
            if (v.toObject()["text"].toString() == entree)
                r = rectangle(v.toObject());
        return !r.isEmpty();
    })) << entree.toStdString();
    xvfb::cliquer(r.center());
}

} // namespace livres
