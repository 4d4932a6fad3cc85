// The row maps of the element types 24 to 44 (ANIMATION to LINE), for the
// type table. Field numbers count from 0 (field 0 the container, field 1
// the index); the metadata's four fields follow the last one given here.
// The toolbars write their own fields out of row order: the alignment
// (row 9) before the icon settings (rows 8 and 10), which share one field.
#pragma once

#include "designer/typeselement.h"

namespace designer::lignes24a44
{

using C = Conv;
using P = Prop;

// clang-format off
#define TARVO_GEOMETRIE {2, P::Left, C::Position, 2}, {3, P::Top, C::Position, 3}, \
                        {4, P::Width, C::Position, 4}, {5, P::Height, C::Position, 5}

inline constexpr LigneProprietes animation[] = {TARVO_GEOMETRIE,
    {6, P::BackColor, C::Couleur, 6}, {7, P::BackStyle, C::Liste, 7}};

inline constexpr LigneProprietes gif[] = {TARVO_GEOMETRIE, {6, P::Autosize, C::Liste, 6}};

inline constexpr LigneProprietes toolbaricon[] = {
    {2, P::Left, C::Position, 2}, {3, P::Top, C::Position, 3}, {4, P::Width, C::Position, 4},
    {5, P::Appearance, C::Liste, 5}, {6, P::Borderstyle, C::Liste, 6}, {7, P::BoutonsBarre, C::ListeStricte, 7},
    {9, P::AlignementBarre, C::ListeStricte, 8}, {8, P::TagIcones, C::TailleIcones, 9, true}};

inline constexpr LigneProprietes toolbarlist[] = {
    {2, P::Left, C::Position, 2}, {3, P::Top, C::Position, 3}, {4, P::Width, C::Position, 4},
    {5, P::Appearance, C::Liste, 5}, {6, P::Borderstyle, C::Liste, 6}, {7, P::BoutonsBarre, C::ListeStricte, 7},
    {8, P::TagIcones, C::TailleIcone, 9, true}, {9, P::AlignementBarre, C::ListeStricte, 8}};

inline constexpr LigneProprietes border[] = {TARVO_GEOMETRIE,
    {6, P::TypeCadre, C::Liste, 6}, {7, P::MDCad, C::Liste, 7}, {8, P::Transparence, C::Liste, 8}};

inline constexpr LigneProprietes picturescroll[] = {TARVO_GEOMETRIE,
    {6, P::BackColor, C::Couleur, 6}, {7, P::Borderstyle, C::Liste, 7}};

inline constexpr LigneProprietes progressbarxp[] = {TARVO_GEOMETRIE,
    {6, P::Orientation, C::Liste, 6}, {7, P::Scrolling, C::Liste, 7}};

inline constexpr LigneProprietes progressbar[] = {TARVO_GEOMETRIE,
    {6, P::Appearance, C::Liste, 6}, {7, P::Borderstyle, C::Liste, 7}, {8, P::Orientation, C::Liste, 8}};

inline constexpr LigneProprietes picturebox[] = {TARVO_GEOMETRIE,
    {6, P::Appearance, C::Liste, 6}, {7, P::Borderstyle, C::Liste, 7}, {8, P::Autosize, C::Liste, 8},
    {9, P::BackColor, C::Couleur, 9}, {10, P::Evenement, C::Evenement, 10}};

inline constexpr LigneProprietes image[] = {TARVO_GEOMETRIE,
    {6, P::Appearance, C::Liste, 6}, {7, P::Borderstyle, C::Liste, 7}, {8, P::Stretch, C::Liste, 8}};

inline constexpr LigneProprietes shape[] = {TARVO_GEOMETRIE,
    {6, P::BackStyle, C::Liste, 6}, {7, P::Borderstyle, C::Liste, 7}, {8, P::BorderWidth, C::Entier16, 8},
    {9, P::DrawMode, C::ListePlusUn, 9}, {10, P::FillStyle, C::Liste, 10}, {11, P::Forme, C::Liste, 11},
    {12, P::BackColor, C::Couleur, 12}, {13, P::BorderColor, C::Couleur, 13}, {14, P::FillColor, C::Couleur, 14}};

inline constexpr LigneProprietes frame[] = {TARVO_GEOMETRIE,
    {6, P::Borderstyle, C::Liste, 6}, {7, P::Appearance, C::Liste, 7}, {8, P::BackColor, C::Couleur, 8},
    {9, P::ForeColor, C::Couleur, 9}, {10, P::FontName, C::Police, 10, true}, {11, P::FontSize, C::TailleFixe, 11},
    {12, P::Caption, C::Libelle, 12, true}};

inline constexpr LigneProprietes textboxrtf[] = {TARVO_GEOMETRIE,
    {6, P::FontName, C::Police, 6, true}, {7, P::FontSize, C::TailleEntiere, 7}, {8, P::Borderstyle, C::Liste, 8},
    {9, P::BackColor, C::Couleur, 9}, {10, P::Evenement, C::Evenement, 10}};

inline constexpr LigneProprietes dhtmledit[] = {TARVO_GEOMETRIE, {6, P::Appearance, C::Liste, 6}};

inline constexpr LigneProprietes webbrowser[] = {TARVO_GEOMETRIE};

inline constexpr LigneProprietes mschart[] = {TARVO_GEOMETRIE,
    {6, P::Legende, C::Liste, 6}, {7, P::Evenement, C::Evenement, 7}};

inline constexpr LigneProprietes scrollbar[] = {TARVO_GEOMETRIE, {6, P::Evenement, C::Evenement, 6}};

inline constexpr LigneProprietes imagecombo[] = {
    {2, P::Left, C::Position, 2}, {3, P::Top, C::Position, 3}, {4, P::Width, C::Position, 4},
    {5, P::FontName, C::Police, 5, true}, {6, P::FontSize, C::TailleEntiere, 6}, {7, P::BackColor, C::Couleur, 7},
    {8, P::ForeColor, C::Couleur, 8}, {9, P::Imaglist, C::Liste, 9}, {10, P::Evenement, C::Evenement, 10}};

inline constexpr LigneProprietes line[] = {
    {2, P::X1, C::Position, 2}, {3, P::Y1, C::Position, 3}, {4, P::X2, C::Position, 4}, {5, P::Y2, C::Position, 5},
    {6, P::BorderColor, C::Couleur, 6}, {7, P::BorderWidth, C::Entier16, 7}, {8, P::Borderstyle, C::Liste, 8}};

#undef TARVO_GEOMETRIE
// clang-format on

} // namespace designer::lignes24a44
