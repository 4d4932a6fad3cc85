// The image editor's window under test: a fresh data and temporary folder,
// the user's answers queued in order, and what the editor asked or said.
#pragma once

#include "tools/imageeditor/frmvoir.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/print/imprimante.h"
#include "script/instructions/transmit.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"
#include "tools/outils_test.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Module1::essai
{

class FenetreImage : public outilstest::EssaiFenetre<Frmvoir>
{
protected:
    std::string photos;
    // The user's answers, in order, and what the editor asked or said.
    std::deque<int16_t> reponses;
    std::deque<std::string> fichiersrepondus;
    std::vector<std::string> questions, messages;
    // Prompts (none left: cancelled), colour choices and the two-colour
    // dialog's answers (none left: not confirmed).
    std::deque<std::string> textesrepondus;
    std::deque<int32_t> couleursrepondues;
    std::deque<std::pair<int32_t, int32_t>> deuxrepondues;
    // The PDF files the print dialog is answered with (none left: cancelled).
    std::deque<QString> impressionsrepondues;

    void SetUp() override
    {
        EssaiFenetre::SetUp();
        fichiers::creerChemin(dossierdonnees);
        photos = chemins::versWindows(base + "/photos") + "\\";
        fichiers::creerChemin(photos);
        outilactif = 5;
        f.osas = 1;
        f.osas1 = 5;
        f.dialogues.choix = [this](int16_t, const std::vector<std::string>& legendes, const std::string& q) {
            questions.push_back(q.empty() ? legendes.front() : q);
            return outilstest::suivante(reponses);
        };
        f.dialogues.fichier = [this](std::string& dossier, std::string& nom, const std::string&) {
            if (!outilstest::prendre(fichiersrepondus, nom))
                return false;
            dossier = photos;
            return true;
        };
        f.dialogues.message = [this](const std::string& m) { messages.push_back(m); };
        f.dialogues.texte = [this](const std::string& legende, std::string& reponse) {
            questions.push_back(legende + " [" + reponse + "]");
            return outilstest::prendre(textesrepondus, reponse);
        };
        f.dialogues.couleur = [this](int32_t& c) { return outilstest::prendre(couleursrepondues, c); };
        f.dialogues.deuxcouleurs = [this](int32_t& a, int32_t& b) {
            return outilstest::prendre(deuxrepondues, std::tie(a, b));
        };
        f.dialogues.impression = [this] {
            questions.push_back("impression");
            QString pdf;
            if (!outilstest::prendre(impressionsrepondues, pdf))
                return false;
            impression::choisirImprimante({"", chemins::versWindows(pdf), 1});
            return true;
        };
        f.show();
    }
    void TearDown() override
    {
        f.modifiee = false;
        EssaiFenetre::TearDown();
    }
    std::string etat() const
    {
        return std::to_string(f.largeurdib1()) + "x" + std::to_string(f.hauteurdib1()) + " " +
               empreinte(f.dib1.image()) + (f.modifiee ? " *" : "");
    }
    static std::string decrire(const QImage& i)
    {
        return std::to_string(i.width()) + "x" + std::to_string(i.height()) + " " + empreinte(i);
    }
    // The tool menu's entry of that key.
    void menu(const std::string& cle)
    {
        for (int b = 1; const ocx::Toolbar::Bouton* bouton = f.Toolbar2.button(b); ++b)
            for (std::size_t e = 0; e < bouton->menu.size(); ++e)
                if (bouton->menu[e].cle == cle) {
                    f.Toolbar2_ButtonMenuClick(b, int(e) + 1);
                    return;
                }
        ADD_FAILURE() << "no entry " << cle;
    }
    // A stroke on the canvas: press, moves through the points, release at the last.
    void trait(int bouton, std::vector<QPointF> points)
    {
        f.Picimage_MouseDown(bouton, float(points.front().x()), float(points.front().y()));
        for (std::size_t i = 1; i < points.size(); ++i)
            f.Picimage_MouseMoveOutil(bouton, float(points[i].x()), float(points[i].y()));
        f.Picimage_MouseUp(bouton, float(points.back().x()), float(points.back().y()));
    }
    QRgb pixel(int x, int y) const { return f.dib1.image().pixel(x, y); }
    void feuille(const char* l, const char* h)
    {
        f.Text1.setText(l);
        f.Text2.setText(h);
        f.nouvellefeuille();
    }
};

using outilstest::uni;

} // namespace Module1::essai
