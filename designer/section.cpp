#include "designer/section.h"

#include "designer/elementtexte.h"

#include "controls/controleutilisateur.h"
#include "designer/apercu.h"
#include "designer/concepteur.h"
#include "designer/module2.h"
#include "designer/proprietes.h"
#include "designer/reglages.h"
#include "desk/frmvexo.h"
#include "platform/forms/application.h"
#include "platform/forms/checkbox.h"
#include "platform/ocx/updown.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace designer
{

namespace
{

// A header or menu value as the section keeps it: the format has no
// escape, so "|" becomes "/" and a line end one blank.
std::string propre(std::string_view v)
{
    std::string s;
    s.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        const char c = v[i];
        if (c == '|') {
            s += '/';
        } else if (c == '\r' || c == '\n') {
            s += ' ';
            if (c == '\r' && i + 1 < v.size() && v[i + 1] == '\n')
                ++i;
        } else {
            s += c;
        }
    }
    return s;
}

std::string drapeau(forms::CheckBox& c)
{
    return c.value() == 1 ? "1" : "0";
}

long long arrondi(double v)
{
    const double r = numtext::roundHalfEven(v);
    return std::isfinite(r) ? (long long)std::clamp(r, -2147483648.0, 2147483647.0) : 0;
}

std::string entier(long long n)
{
    return std::to_string(n);
}

void ajouterrecord(std::string& sortie, const std::string& record)
{
    sortie += lignenombre((long long)record.size());
    sortie += record;
    sortie += "\r\n";
}

// Containers of a type in their order: the sheet, then the surface.
std::vector<int> conteneursde(int t)
{
    std::vector<int> c;
    for (int k : {0, 1})
        if (aconteneur(t, k))
            c.push_back(k);
    return c;
}

std::string fichefenetre(Concepteur& d, ReglagesFenetre& r, int genre)
{
    std::vector<std::string> champs;
    auto texte = [&](int n) { champs.push_back(propre(r.cellule(n).text())); };
    switch (genre) {
    case genrefenetre: {
        champs.push_back(entier(r.style().listIndex()));
        for (int n = 0; n <= 9; ++n)
            texte(n);
        champs.push_back(entier(int32_t(r.couleur(0))));
        champs.push_back(entier(int32_t(r.couleur(1))));
        champs.push_back(entier(r.listepages(genrefenetre).listIndex()));
        for (int n : {0, 1, 2, 3})
            champs.push_back(drapeau(r.option(n)));
        // The page width is kept in 16 bits: a wider page is written 32767.
        champs.push_back(entier(std::clamp(arrondi(d.Visual.width()), -32768LL, 32767LL)));
        champs.push_back(drapeau(r.option(4)));
        champs.push_back(r.typeonglets().text() == "Type A" ? "0" : "1");
        for (int n = 24; n <= 27; ++n)
            texte(n);
        break;
    }
    case genrecool:
        champs.push_back(entier(r.modele().listIndex()));
        champs.push_back(entier(r.theme().listIndex()));
        for (int n = 10; n <= 16; ++n)
            texte(n);
        champs.push_back(drapeau(r.option(6)));
        break;
    default:
        champs.push_back(propre(cp1252::trim(r.cellule(17).text())));
        for (int n = 18; n <= 23; ++n)
            texte(n);
        champs.push_back(entier(r.affichage().listIndex()));
        break;
    }
    std::string s;
    for (const std::string& c : champs)
        s += c + "|";
    return s;
}

std::string fichemenus(const BarreMenus& barre)
{
    std::string s;
    for (const MenuConcu& m : barre) {
        s += m.visible ? "1" : "0";
        s += "|" + propre(m.legende);
        for (const ItemMenu& it : m.items) {
            const std::string tag = cp1252::trim(it.tag);
            s += "|" + propre(it.texte) + (it.visible ? "|1" : "|0") + "|" +
                 (tag.empty() ? "0:0" : propre(tag));
        }
        s += "|";
    }
    return s;
}

// ---- Reading.

class Lecteur
{
public:
    Lecteur(std::string_view t, std::size_t& p) : t_(t), p_(p) {}

    // A number line: a whole number alone on its line, blanks around it.
    std::optional<long long> nombre()
    {
        if (p_ >= t_.size())
            return std::nullopt;
        std::size_t fin = t_.find('\n', p_);
        if (fin == std::string_view::npos)
            fin = t_.size();
        std::string_view ligne = t_.substr(p_, fin - p_);
        p_ = std::min(t_.size(), fin + 1);
        while (!ligne.empty() && (ligne.back() == '\r' || ligne.back() == ' ' || ligne.back() == '\t'))
            ligne.remove_suffix(1);
        while (!ligne.empty() && (ligne.front() == ' ' || ligne.front() == '\t'))
            ligne.remove_prefix(1);
        if (!ligne.empty() && ligne.front() == '+')
            ligne.remove_prefix(1);
        long long v = 0;
        const auto [fin2, erreur] = std::from_chars(ligne.data(), ligne.data() + ligne.size(), v);
        if (ligne.empty() || erreur != std::errc() || fin2 != ligne.data() + ligne.size())
            return std::nullopt;
        return v;
    }

    // A record of n characters and its line end.
    std::optional<std::string> record(long long n)
    {
        if (n < 0 || (unsigned long long)n > t_.size() - p_)
            return std::nullopt;
        std::string r(t_.substr(p_, std::size_t(n)));
        p_ += std::size_t(n);
        if (t_.substr(p_, 2) == "\r\n")
            p_ += 2;
        else if (p_ < t_.size() && t_[p_] == '\n')
            p_ += 1;
        else if (p_ < t_.size())
            return std::nullopt;
        return cp1252::trim(r);
    }

    // A length line and its record.
    std::optional<std::string> fiche()
    {
        const auto n = nombre();
        if (!n)
            return std::nullopt;
        return record(*n);
    }

private:
    std::string_view t_;
    std::size_t& p_;
};

void selecteurpour(Module1::FrmVexo& f, int pages)
{
    auto& sel = f.controle<ocx::UpDown>("Selpage");
    sel.setValue(1);
    sel.setTag("1");
    if (pages < 2) {
        sel.setVisible(false);
        return;
    }
    sel.setMax(pages);
    sel.setVisible(true);
    sel.zorder(0);
}

int16_t index16(const std::string& champ)
{
    return int16_t(std::clamp(arrondi(numtext::val(champ)), -32768LL, 32767LL));
}

void appliquerfenetre(Concepteur& d, ReglagesFenetre& r, const std::vector<std::string>& c)
{
    auto champ = [&c](std::size_t i) { return i < c.size() ? c[i] : std::string(); };
    auto drapeau = [&](std::size_t i, int n) { r.option(n).setValue(champ(i) == "0" ? 0 : 1); };
    auto couleur = [&](std::size_t i, int n) {
        r.pastille(n).setBackColor(gdi::Couleur(int32_t(arrondi(numtext::val(champ(i))))));
    };
    r.style().setListIndex(index16(champ(0)));
    for (int n = 0; n <= 9; ++n)
        r.cellule(n).setText(champ(std::size_t(1 + n)));
    couleur(11, 0);
    couleur(12, 1);
    drapeau(14, 0);
    drapeau(15, 1);
    drapeau(16, 2);
    d.f.btoolbar17(30).setEnabled(champ(16) != "0");
    drapeau(17, 3);
    d.Visual.setWidth(float(numtext::val(champ(18))));
    drapeau(19, 4);
    r.typeonglets().setListIndex(index16(champ(20)));
    for (int n = 24; n <= 27; ++n)
        r.cellule(n).setText(champ(std::size_t(n - 3)));
    couleur(22, 5);
    couleur(23, 6);
}

void appliquermenus(BarreMenus& barre, const std::vector<std::string>& c)
{
    std::size_t i = 0;
    auto champ = [&c, &i] { return i < c.size() ? c[i++] : (++i, std::string()); };
    for (MenuConcu& m : barre) {
        m.visible = champ() == "1";
        m.legende = champ();
        for (ItemMenu& it : m.items) {
            it.texte = champ();
            it.visible = champ() != "0";
            it.tag = champ();
        }
    }
}

bool lire(Concepteur& d, Lecteur& l)
{
    Module1::FrmVexo& f = d.f;
    ReglagesFenetre r(f);
    const auto genre = l.nombre();
    if (!genre)
        return false;
    r.genre().setListIndex(int(std::clamp(*genre, -1LL, 3LL)));
    const auto fiche = l.fiche();
    if (!fiche)
        return false;
    Module2::tamponitf = *fiche;
    Module2::champsitf = decouper(*fiche);
    if (*genre == genrefenetre) {
        f.Picture3(29).setVisible(false);
        f.Picture3(28).setVisible(false);
        appliquerfenetre(d, r, Module2::champsitf);
        d.largeurfixee = int32_t(arrondi(d.Visual.width()));
        r.listepages(genrefenetre).setText("1");
        selecteurpour(f, r.coche(0) ? int(arrondi(r.nombre(8))) : 1);
        const auto menus = l.fiche();
        if (!menus)
            return false;
        appliquermenus(d.MMenub, decouper(*menus));
    } else if (*genre == genrecool) {
        f.Picture3(29).setVisible(false);
        f.Picture3(28).setVisible(true);
        f.Picture3(28).zorder(0);
        const auto& c = Module2::champsitf;
        auto champ = [&c](std::size_t i) { return i < c.size() ? c[i] : std::string(); };
        r.modele().setListIndex(index16(champ(0)));
        r.theme().setListIndex(index16(champ(1)));
        for (int n = 10; n <= 16; ++n)
            r.cellule(n).setText(champ(std::size_t(n - 8)));
        r.option(6).setValue(champ(9) == "0" ? 0 : 1);
        afficheth(d);
        d.largeurfixee = int32_t(arrondi(d.Visual.width()));
        if (r.coche(6))
            r.listepages(genrecool).setText("1");
        selecteurpour(f, r.coche(6) ? int(arrondi(r.nombre(16))) : 1);
    } else {
        f.Picture3(28).setVisible(false);
        f.Picture3(29).setVisible(true);
        f.Picture3(29).zorder(0);
        const auto& c = Module2::champsitf;
        auto champ = [&c](std::size_t i) { return i < c.size() ? c[i] : std::string(); };
        for (int n = 17; n <= 23; ++n)
            r.cellule(n).setText(champ(std::size_t(n - 17)));
        r.pastille(2).setBackColor(gdi::Couleur(int32_t(arrondi(r.nombre(19)))));
        r.affichage().setListIndex(index16(champ(7)));
        afficheth(d);
        d.largeurfixee = int32_t(arrondi(d.Visual.width()));
        r.listepages(genrebureau).setText("1");
        selecteurpour(f, int(arrondi(r.nombre(17))));
    }
    // The element blocks.
    for (int t = 0; t < nbtypes; ++t)
        for (int c : conteneursde(t)) {
            const auto n = l.nombre();
            if (!n || *n > 32767)
                return false;
            for (long long i = 1; i <= *n; ++i) {
                const auto longueur = l.nombre();
                if (!longueur || *longueur < 0)
                    return false;
                if (*longueur == 0)
                    continue;
                const auto record = l.record(*longueur);
                if (!record)
                    return false;
                Module2::tamponitf = *record;
                Module2::gereelement(t, c, 2, 0);
                f.ggl = 1;
            }
        }
    // The current element of every type and container.
    for (int t = 0; t < nbtypes; ++t)
        for (int c : {0, 1}) {
            const auto n = l.nombre();
            if (!n)
                return false;
            Module1::indexcourant[std::size_t(t)][std::size_t(c)] =
                int16_t(std::clamp(*n, -32768LL, 32767LL));
        }
    // The previews under the surface elements: the themed frame lowest
    // with the page just above it; the desk's page lowest under its chrome.
    if (*genre == genrecool) {
        d.Visual.zorder(1);
        d.Coolwindows.zorder(1);
    } else if (*genre == genrebureau) {
        d.VexoDesk.zorder(1);
        d.Visual.zorder(1);
    }
    Module2::champsitf.clear();
    return true;
}

} // namespace

std::string lignenombre(long long n)
{
    return (n < 0 ? "" : " ") + std::to_string(n) + " \r\n";
}

std::string stockeitf(Concepteur& d)
{
    ReglagesFenetre r(d.f);
    const int genre = std::max(0, r.genre().listIndex());
    std::string s = lignenombre(genre);
    Module2::fichesortie = fichefenetre(d, r, genre);
    ajouterrecord(s, Module2::fichesortie);
    if (genre == genrefenetre) {
        Module2::fichesortie = fichemenus(d.MMenub);
        ajouterrecord(s, Module2::fichesortie);
    }
    for (int t = 0; t < nbtypes; ++t)
        for (int c : conteneursde(t)) {
            const int n = d.elements.bornesup(t, c);
            s += lignenombre(n);
            for (int i = 1; i <= n; ++i) {
                if (Module2::existeelement(t, c, i) != 1) {
                    s += lignenombre(0);
                    continue;
                }
                Module2::gereelement(t, 2, c, i);
                ajouterrecord(s, Module2::fichesortie);
            }
        }
    for (int t = 0; t < nbtypes; ++t)
        for (int c : {0, 1})
            s += lignenombre(Module1::indexcourant[std::size_t(t)][std::size_t(c)]);
    return s;
}

bool chargeitf(Concepteur& d, std::string_view texte, std::size_t& position)
{
    Lecteur l(texte, position);
    const int16_t ggl = d.f.ggl;
    d.f.ggl = 1;
    bool lu = false;
    {
        // Every element drawn once, when the whole design is in; its
        // values applied once, before.
        controls::ControleUtilisateur::PeintureDifferee attente;
        ElementTexte::ApplicationDifferee application;
        lu = lire(d, l);
    }
    d.f.ggl = ggl;
    Module2::champsitf.clear();
    if (lu)
        return true;
    razfenetre(d, 0);
    return false;
}

std::vector<std::string> lignesitf(Concepteur& d)
{
    const std::string s = stockeitf(d);
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    for (std::size_t fin; (fin = s.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
        lignes.push_back(s.substr(debut, fin - debut));
    return lignes;
}

bool chargerlignes(Concepteur& d, const std::vector<std::string>& lignes)
{
    std::string texte;
    for (const std::string& l : lignes)
        texte += l + "\r\n";
    razfenetre(d, 0);
    const int16_t ggl = d.f.ggl;
    d.f.ggl = 1;
    ReglagesFenetre(d.f).style().setListIndex(0);
    d.f.ggl = ggl;
    forms::doEvents();
    std::size_t p = 0;
    return chargeitf(d, texte, p);
}

void razfenetre(Concepteur& d, int genre)
{
    Module1::FrmVexo& f = d.f;
    const int16_t ggl = f.ggl;
    ReglagesFenetre r(f);
    const int garde = r.genre().listIndex();
    f.ggl = 1;
    f.valeursconcepteur();
    if (genre != 0)
        r.genre().setListIndex(garde);
    for (int t = 0; t < nbtypes; ++t) {
        for (int c : conteneursde(t))
            for (int j = d.elements.bornesup(t, c); j >= 1; --j)
                if (Module2::existeelement(t, c, j) == 1)
                    d.elements.decharger(t, c, j);
        Module1::indexcourant[std::size_t(t)] = {0, 0};
    }
    d.MMenub = BarreMenus{};
    d.Coolwindows.setVisible(false);
    f.ggl = ggl;
}

} // namespace designer
