// The backend over Qt Multimedia: its players and pictures are in film.cpp,
// its sound outputs in sortieson.cpp.
#pragma once

#include "platform/media/moteurmedia.h"

namespace media::moteur
{

class MoteurQt : public Moteur
{
public:
    Vue* creerVue(QWidget* parent) override;
    std::unique_ptr<Lecteur> creerLecteur(Vue& vue) override;
    std::unique_ptr<Lecteur> creerLecteur(std::function<void(const QImage&)> image) override;
    std::unique_ptr<SortieSon> creerSortie(int frequence, int canaux, int bits) override;
};

} // namespace media::moteur
