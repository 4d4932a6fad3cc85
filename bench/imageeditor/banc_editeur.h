// The image editor as the benchmarks run it: the texts and the data and
// temporary folders under a root of their own, then the window as the
// launcher opens it, asking nothing (every choice takes the first button,
// messages go unread).
#pragma once

#include "bench/support/chrono.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/imageeditor/frmvoir.h"

#include <QString>

#include <functional>

inline void preparerbanc(const QString& racine)
{
    Module1::tabtextes = Module1::textesfrancais();
    Module1::dossierdonnees = chemins::versWindows(racine + "/data");
    Module1::dossiertemporaire = chemins::versWindows(racine + "/Temp");
    fichiers::creerChemin(Module1::dossierdonnees);
}

inline Module1::Frmvoir& editeurbanc()
{
    Module1::Frmvoir& f = forms::instance<Module1::Frmvoir>();
    f.dialogues.choix = [](int16_t, const std::vector<std::string>&, const std::string&) {
        return int16_t(7);
    };
    f.dialogues.message = [](const std::string&) {};
    f.show();
    forms::doEvents();
    return f;
}

// The best of the runs in seconds, as the compare scripts read them.
inline double meilleur(int runs, const std::function<void()>& travail)
{
    return banc::meilleur(runs, travail) / 1000;
}
