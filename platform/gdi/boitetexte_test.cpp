#include "platform/gdi/boitetexte.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

using gdi::boiteTexte;

// Each measure, asked in a mixed order and again, is the one the font's
// metrics give: a measure kept never answers for another font, rectangle,
// flag or text.
TEST(BoiteTexte, EveryMeasureIsTheFontMetricsOne)
{
    QFont petite("Sans", 8), grande("Sans", 20), grasse("Sans", 8);
    grasse.setBold(true);
    struct Cas {
        QFont police;
        QRect zone;
        int drapeaux;
        QString texte;
    };
    const Cas cas[] = {
        {petite, QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, "Texte 1"},
        {grande, QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, "Texte 1"},
        {grasse, QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, "Texte 1"},
        {petite, QRect(5, 7, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, "Texte 1"},
        {petite, QRect(0, 0, 30, 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
         "Texte un peu long"},
        {petite, QRect(0, 0, 30, 1 << 20), Qt::AlignLeft | Qt::AlignTop, "Texte un peu long"},
        {petite, QRect(0, 0, 200, 40), Qt::AlignHCenter | Qt::AlignVCenter, "Texte 1"},
        {petite, QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, "Texte 2"},
        {petite, QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, ""},
    };
    for (int tour = 0; tour < 3; ++tour)
        for (const Cas& c : cas)
            EXPECT_EQ(boiteTexte(c.police, c.zone, c.drapeaux, c.texte),
                      QFontMetrics(c.police).boundingRect(c.zone, c.drapeaux, c.texte))
                << c.texte.toStdString() << " " << c.police.pointSize() << " tour " << tour;
    // More texts than are kept, then the first ones again.
    for (int i = 0; i < 200; ++i) {
        const QString t = QString("Texte %1").arg(i % 100);
        ASSERT_EQ(boiteTexte(petite, cas[0].zone, cas[0].drapeaux, t),
                  QFontMetrics(petite).boundingRect(cas[0].zone, cas[0].drapeaux, t))
            << i;
    }
}
