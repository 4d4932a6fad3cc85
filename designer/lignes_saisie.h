// The row maps of the input, choice, list, grid, view, code editor and
// tool-box bar types (5 to 23), read by the type table. Rows count from 0
// as `Text11(i)` does; field numbers count from 0 (field 0 the container,
// field 1 the index); the four metadata fields follow the last field given.
#pragma once

#include "designer/typeselement.h"

namespace designer::lignes
{

using C = Conv;
using P = Prop;

// TEXTBOXTEXT and TEXTBOX.
inline constexpr LigneProprietes textes[] = {
    {2, P::Left, C::Position, 2},         {3, P::Top, C::Position, 3},
    {4, P::Width, C::Position, 4},        {5, P::Height, C::Position, 5},
    {6, P::FontName, C::Police, 6},       {7, P::FontSize, C::TailleEntiere, 7},
    {8, P::Caption, C::Libelle, 8},       {9, P::Alignment, C::Liste, 9},
    {10, P::Appearance, C::Liste, 10},    {11, P::Borderstyle, C::Liste, 11},
    {12, P::BackColor, C::Couleur, 12},   {13, P::ForeColor, C::Couleur, 13},
    {14, P::Evenement, C::Evenement, 14},
};

inline constexpr LigneProprietes checkbox[] = {
    {2, P::Left, C::Position, 2},         {3, P::Top, C::Position, 3},
    {4, P::Width, C::Position, 4},        {5, P::Height, C::Position, 5},
    {6, P::FontName, C::Police, 6},       {7, P::FontSize, C::TailleFixe, 7},
    {8, P::Caption, C::Libelle, 8},       {9, P::Value, C::Liste, 9},
    {10, P::BackColor, C::Couleur, 10},   {11, P::ForeColor, C::Couleur, 11},
    {12, P::Evenement, C::Evenement, 12},
};

inline constexpr LigneProprietes optionbutton[] = {
    {2, P::Left, C::Position, 2},         {3, P::Top, C::Position, 3},
    {4, P::Width, C::Position, 4},        {5, P::Height, C::Position, 5},
    {6, P::FontName, C::Police, 6},       {7, P::FontSize, C::TailleFixe, 7},
    {8, P::Caption, C::Libelle, 8},       {9, P::Value, C::Etat, 9},
    {10, P::BackColor, C::Couleur, 10},   {11, P::ForeColor, C::Couleur, 11},
    {12, P::Evenement, C::Evenement, 12},
};

inline constexpr LigneProprietes listboxcase[] = {
    {2, P::Left, C::Position, 2},    {3, P::Top, C::Position, 3},      {4, P::Width, C::Position, 4},
    {5, P::Height, C::Position, 5},  {6, P::FontName, C::Police, 6},   {7, P::FontSize, C::TailleFixe, 7},
    {8, P::Appearance, C::Liste, 8}, {9, P::BackColor, C::Couleur, 9}, {10, P::ForeColor, C::Couleur, 10},
};

inline constexpr LigneProprietes slider[] = {
    {2, P::Left, C::Position, 2},
    {3, P::Top, C::Position, 3},
    {4, P::Width, C::Position, 4},
    {5, P::Height, C::Position, 5},
};

inline constexpr LigneProprietes updownv[] = {
    {2, P::Left, C::Position, 2},
    {3, P::Top, C::Position, 3},
    {4, P::Height, C::Position, 4},
    {5, P::Evenement, C::Evenement, 5},
};

inline constexpr LigneProprietes updownh[] = {
    {2, P::Left, C::Position, 2},   {3, P::Top, C::Position, 3},        {4, P::Width, C::Position, 4},
    {5, P::Height, C::Position, 5}, {6, P::Evenement, C::Evenement, 6},
};

inline constexpr LigneProprietes drivelistbox[] = {
    {2, P::Left, C::Position, 2},          {3, P::Top, C::Position, 3},
    {4, P::Width, C::Position, 4},         {5, P::FontName, C::Police, 5},
    {6, P::FontSize, C::TailleEntiere, 6}, {7, P::Appearance, C::Liste, 7},
    {8, P::BackColor, C::Couleur, 8},      {9, P::ForeColor, C::Couleur, 9},
    {10, P::Evenement, C::Evenement, 10},
};

// DIRLISTBOX and FILELISTBOX.
inline constexpr LigneProprietes fichiers[] = {
    {2, P::Left, C::Position, 2},       {3, P::Top, C::Position, 3},
    {4, P::Width, C::Position, 4},      {5, P::Height, C::Position, 5},
    {6, P::FontName, C::Police, 6},     {7, P::FontSize, C::TailleFixe, 7},
    {8, P::Appearance, C::Liste, 8},    {9, P::BackColor, C::Couleur, 9},
    {10, P::ForeColor, C::Couleur, 10}, {11, P::Evenement, C::Evenement, 11},
};

inline constexpr LigneProprietes msflexgrid[] = {
    {2, P::Left, C::Position, 2},    {3, P::Top, C::Position, 3},      {4, P::Width, C::Position, 4},
    {5, P::Height, C::Position, 5},  {6, P::FontName, C::Police, 6},   {7, P::FontSize, C::TailleFixe, 7},
    {8, P::Appearance, C::Liste, 8}, {9, P::Borderstyle, C::Liste, 9}, {10, P::Evenement, C::Evenement, 10},
};

// LISTVIEWLIST and TREEVIEW.
inline constexpr LigneProprietes vues[] = {
    {2, P::Left, C::Position, 2},         {3, P::Top, C::Position, 3},
    {4, P::Width, C::Position, 4},        {5, P::Height, C::Position, 5},
    {6, P::Borderstyle, C::Liste, 6},     {7, P::Icones, C::Liste, 7},
    {8, P::FontName, C::Police, 8},       {9, P::FontSize, C::TailleEntiere, 9},
    {10, P::Evenement, C::Evenement, 10},
};

// The column count comes after the event tag, in the panel and the record.
inline constexpr LigneProprietes listboxlist[] = {
    {2, P::Left, C::Position, 2},       {3, P::Top, C::Position, 3},
    {4, P::Width, C::Position, 4},      {5, P::Height, C::Position, 5},
    {6, P::FontName, C::Police, 6},     {7, P::FontSize, C::TailleFixe, 7},
    {8, P::Appearance, C::Liste, 8},    {9, P::BackColor, C::Couleur, 9},
    {10, P::ForeColor, C::Couleur, 10}, {11, P::Evenement, C::Evenement, 11},
    {13, P::Colonnes, C::Liste, 12},
};

inline constexpr LigneProprietes listviewicon[] = {
    {2, P::Left, C::Position, 2},         {3, P::Top, C::Position, 3},
    {4, P::Width, C::Position, 4},        {5, P::Height, C::Position, 5},
    {6, P::Appearance, C::Liste, 6},      {7, P::Borderstyle, C::Liste, 7},
    {8, P::Icones, C::Liste, 8},          {9, P::FontName, C::Police, 9},
    {10, P::FontSize, C::TailleFixe, 10}, {11, P::Evenement, C::Evenement, 11},
};

inline constexpr LigneProprietes coollist[] = {
    {2, P::Left, C::Position, 2},         {3, P::Top, C::Position, 3},
    {4, P::Width, C::Position, 4},        {5, P::Height, C::Position, 5},
    {6, P::Appearance, C::Liste, 6},      {7, P::Borderstyle, C::Liste, 7},
    {8, P::FontName, C::Police, 8},       {9, P::FontSize, C::TailleFixe, 9},
    {10, P::Icones, C::Liste, 10},        {11, P::BackColor, C::Couleur, 11},
    {12, P::Evenement, C::Evenement, 12},
};

// The border type is the position of the item chosen ("0", "1", "2", "4", "8", "10").
inline constexpr LigneProprietes codemax[] = {
    {2, P::Left, C::Position, 2},   {3, P::Top, C::Position, 3},      {4, P::Width, C::Position, 4},
    {5, P::Height, C::Position, 5}, {6, P::Borderstyle, C::Liste, 6},
};

inline constexpr LigneProprietes toolboxbar[] = {
    {2, P::Left, C::Position, 2},     {3, P::Top, C::Position, 3},      {4, P::Width, C::Position, 4},
    {5, P::Height, C::Position, 5},   {6, P::BackColor, C::Couleur, 6}, {7, P::ForeColor, C::Couleur, 7},
    {8, P::Borderstyle, C::Liste, 8}, {9, P::Icones, C::Liste, 9},
};

} // namespace designer::lignes
