// PictureBox: a container and a drawing surface (see dessin.h), with a
// border, a background picture and automatic sizing to that picture.
// Events: Click, DblClick, MouseDown/Move/Up in the box's own scale (in the
// common order); Resize when its inner area changes size.
#pragma once

#include "platform/forms/conteneur.h"
#include "platform/forms/control.h"
#include "platform/forms/dessin.h"

namespace forms
{

class WidgetHote;

class PictureBox : public Control, public Conteneur, public DrawSurface
{
public:
    PictureBox() = default;
    PictureBox(Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "PictureBox"; }

    bool autoSize();
    void setAutoSize(bool v);
    int borderStyle(); // 0 none, 1 fixed single
    void setBorderStyle(int v);
    // The picture: fits the box to it when AutoSize is on.
    void setPicture(const QImage& image);
    using DrawSurface::picture;
    // Shows what was drawn through the device context.
    void refresh() { DrawSurface::refresh(); }

    Event<> onResize;

    Form* formeParente() override { return form(); }
    QWidget* widgetHote() const override; // made now when it waits
    bool hoteEnAttente() const override { return widgetEnAttente(); }
    const Echelle& echelleEnfants() const override { return echelle_; }
    void copierReglages(Control& modele) override;
    bool evenementWidget(QEvent* e) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    bool differable() const override { return true; }
    void liberer() override { libererSurface(); }
    void appliquerApparence() override;
    void geometrieChangee() override;
    QPointF positionSouris(QPoint px) override;
    gdi::Couleur couleurFondDefaut() const override { return 0x8000000Fu; }

    bool surfacePrete() override { return assurer(); }
    bool surfaceFaite() override;
    QSize tailleInterieure() override;
    gdi::Couleur fondSurface() override { return backColor(); }
    gdi::Couleur encreSurface() override { return foreColor(); }
    const Font& policeSurface() override { return font(); }
    void repeindreSurface() override;
    Echelle& echelleSurface() override { return echelle_; }

private:
    int epaisseurBord() const;
    void placerInterieur();
    bool souris(QEvent* e);
    QWidget* cadre_ = nullptr;
    WidgetHote* interieur_ = nullptr;
    Echelle echelle_;
    bool autoSize_ = false, pret_ = false;
    bool tailleSuivie_ = false; // derniereTaille_ follows the box while it waits
    int bordure_ = 1;
    QSize derniereTaille_;
    gdi::Couleur dernierFond_ = 0;
};

} // namespace forms
