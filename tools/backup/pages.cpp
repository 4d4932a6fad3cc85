#include "tools/backup/pages.h"

namespace Module1
{

namespace
{

using C = Commande;

// The bank pages' buttons: the top row, the foot row, the close button on
// the window and the description panel's.
std::vector<Bouton> boutonsbanque()
{
    return {
        {6, C::MiseAJour, 143, 400, 180, 2210},
        {5, C::Installer, 186, 2670, 180, 2210},
        {2, C::Note, 149, 4940, 180, 1560},
        {3, C::Fermer, -1, 360, 530, 340, Bouton::Fenetre},
        {0, C::Renommer, 37, 0, 7920, 2400, Bouton::Cadre, true},
        {1, C::Supprimer, 25, 2460, 7920, 2400, Bouton::Cadre, true},
        {4, C::Archiver, 150, 4935, 7920, 4860, Bouton::Cadre, true},
        {7, C::CacherNote, -1, 7580, 540, 360, Bouton::Description},
    };
}

Profil conf3()
{
    return {"FrmConf3",
            8,
            Contenu::Banque,
            {{"D", 447, "vexo\\vexo2\\Bank-D"},
             {"E", 450, "vexo\\vexo2\\Bank-E"},
             {"F", 451, "vexo\\vexo2\\Bank-F"},
             {"G", 452, "vexo\\vexo2\\Bank-G"},
             {"H", 501, "vexo\\vexo2\\Bank-J"},
             {"4A", 735, "vexo\\vexo2\\Bank-L"},
             {"6A", 736, "vexo\\vexo2\\Bank-N"}},
            boutonsbanque()};
}

Profil conf4()
{
    Profil p{"FrmConf4",
             9,
             Contenu::Banque,
             {{"I", 456, "vexo\\vexo2\\Bank-H"},
              {"J", 453, "vexo\\vexo2\\Bank-A"},
              {"K", 454, "vexo\\vexo2\\Bank-C"},
              {"L", 455, "vexo\\vexo2\\Bank-B"},
              {"M", 737, "vexo\\vexo2\\Bank-I"},
              {"5A", 738, "vexo\\vexo2\\Bank-K"},
              {"7A", 739, "vexo\\vexo2\\Bank-M"}},
             boutonsbanque()};
    p.archivesdossiers = true;
    return p;
}

Profil conf5()
{
    Profil p{"FrmConf5",
             10,
             Contenu::Manager,
             {{"N", 457, ""}, {"O", 172, ""}, {"P", 185, ""}},
             {
                 {7, C::Fermer, -1, 360, 530, 340, Bouton::Fenetre},
                 {6, C::MiseAJour, 143, 400, 180, 2210},
                 {5, C::Installer, 186, 2670, 180, 2210},
                 {9, C::Note, 149, 4940, 180, 1560},
                 {0, C::Renommer, 37, 0, 7920, 2400, Bouton::Cadre, true},
                 {1, C::Supprimer, 25, 2460, 7920, 2400, Bouton::Cadre, true},
                 {2, C::ArchiverManager, 457, 4940, 7800, 1560, Bouton::Cadre, true},
                 {3, C::ArchiverRepertoire, 172, 6580, 7800, 1560, Bouton::Cadre, true},
                 {4, C::ArchiverLogiciel, 185, 8240, 7800, 1560, Bouton::Cadre, true},
                 {8, C::CacherNote, -1, 7580, 540, 360, Bouton::Description},
             }};
    return p;
}

Profil conf6()
{
    Profil p{"FrmConf6",
             11,
             Contenu::Scripts,
             {{"Q", 172, ""}, {"R", 405, ""}},
             {
                 {6, C::MiseAJour, 143, 400, 180, 2210},
                 {5, C::Installer, 186, 2670, 180, 2210},
                 {2, C::Note, 149, 4940, 180, 1560},
                 {3, C::Fermer, -1, 360, 530, 340, Bouton::Fenetre},
                 {0, C::Renommer, 37, 0, 7920, 2400, Bouton::Cadre, true},
                 {1, C::Supprimer, 25, 2460, 7920, 2400, Bouton::Cadre, true},
                 {7, C::ArchiverDossier, 172, 4930, 7920, 2400, Bouton::Cadre, true},
                 {4, C::ArchiverScript, 405, 7395, 7920, 2400, Bouton::Cadre, true},
                 {8, C::CacherNote, -1, 7580, 540, 360, Bouton::Description},
             }};
    return p;
}

// The content pages' buttons: the top row given by the page, the foot row
// and the close buttons alike on every page.
std::vector<Bouton> boutonscontenu(int largeur6, int gauche5, int gauche2, int largeur)
{
    return {
        {6, C::MiseAJour, 143, 440, 180, largeur6},
        {5, C::Installer, 186, gauche5, 180, largeur},
        {2, C::Note, 149, gauche2, 180, largeur},
        {3, C::Fermer, -1, 360, 530, 340, Bouton::Fenetre},
        {0, C::Renommer, 37, 0, 7920, 2400, Bouton::Cadre, true},
        {1, C::Supprimer, 25, 2460, 7920, 2400, Bouton::Cadre, true},
        {7, C::ArchiverDossier, 172, 4940, 7920, 2385, Bouton::Cadre, true},
        {4, C::ArchiverElement, 405, 7395, 7920, 2390, Bouton::Cadre, true},
        {8, C::CacherNote, -1, 7560, 540, 360, Bouton::Description},
    };
}

Profil conf7()
{
    Profil p{"FrmConf7",
             12,
             Contenu::Groupes,
             {{"S", 172, ""}, {"T", 405, ""}},
             {
                 {6, C::MiseAJour, 143, 400, 180, 2200},
                 {5, C::Installer, 186, 2660, 180, 2200},
                 {3, C::Fermer, -1, 360, 530, 340, Bouton::Fenetre},
                 {0, C::Renommer, 37, 0, 7920, 2400, Bouton::Cadre, true},
                 {1, C::Supprimer, 25, 2460, 7920, 2400, Bouton::Cadre, true},
                 {7, C::ArchiverDossier, 172, 4940, 7920, 1560, Bouton::Cadre, true},
                 {4, C::ArchiverElement, 405, 6580, 7920, 1560, Bouton::Cadre, true},
                 {2, C::Note, 149, 8240, 7920, 1560, Bouton::Cadre, true},
                 {8, C::CacherNote, -1, 7560, 540, 360, Bouton::Description},
             }};
    p.extension = ".dat";
    p.descriptionelement = false;
    p.choix = Choix::Scripts;
    p.combogauche = 4930;
    p.combolargeur = 4860;
    return p;
}

Profil conf8()
{
    Profil p{"FrmConf8",
             13,
             Contenu::Groupes,
             {{"U", 309, ""}, {"V", 172, ""}},
             {
                 {6, C::MiseAJour, 143, 440, 180, 2290},
                 {5, C::Installer, 186, 2790, 180, 2290},
                 {2, C::Note, 149, 5140, 180, 2290},
                 {3, C::Fermer, -1, 360, 530, 340, Bouton::Fenetre},
                 {0, C::Renommer, 37, 0, 7920, 2400, Bouton::Cadre, true},
                 {1, C::Supprimer, 25, 2460, 7920, 2400, Bouton::Cadre, true},
                 {7, C::ArchiverDossier, 309, 4940, 7920, 2385, Bouton::Cadre, true},
                 {4, C::ArchiverElement, 172, 7395, 7920, 2390, Bouton::Cadre, true},
                 {8, C::CacherNote, -1, 7560, 540, 360, Bouton::Description},
             }};
    p.extension = ".rtf";
    p.dossiersvides = false;
    p.choix = Choix::Documentation;
    p.combogauche = 7490;
    p.combolargeur = 2290;
    p.racine = "documentation";
    p.elementnouveau = true;
    return p;
}

Profil conf9()
{
    Profil p{"FrmConf9",
             14,
             Contenu::Groupes,
             {{"W", 172, ""}, {"X", 405, ""}},
             boutonscontenu(3060, 3570, 6700, 3060)};
    p.dossier = "keywords";
    p.extension = ".rtf";
    p.majuscules = true;
    p.elementnomme = false;
    p.dossiernomme = false;
    return p;
}

Profil conf10()
{
    Profil p{"FrmConf10",
             15,
             Contenu::Groupes,
             {{"Y", 172, ""}, {"Z", 405, ""}},
             boutonscontenu(2760, 3290, 6580, 3200)};
    p.dossier = "class";
    p.extension = ".dat";
    return p;
}

Profil conf11()
{
    Profil p{"FrmConf11",
             16,
             Contenu::Groupes,
             {{"0A", 172, ""}, {"1A", 405, ""}},
             {
                 {6, C::MiseAJour, 143, 400, 180, 2210},
                 {5, C::Installer, 186, 2670, 180, 2210},
                 {9, C::ChargerModele, 203, 4935, 180, 1570},
                 {10, C::StockerModele, 40, 6570, 180, 1570},
                 {2, C::SupprimerModele, 25, 8200, 180, 1570},
                 {3, C::Fermer, -1, 360, 530, 340, Bouton::Fenetre},
                 {0, C::Renommer, 37, 0, 7920, 1570, Bouton::Cadre, true},
                 {1, C::Supprimer, 25, 1650, 7920, 1570, Bouton::Cadre, true},
                 {12, C::NoteArchive, 149, 3280, 7920, 1575, Bouton::Cadre, true},
                 {7, C::ArchiverDossier, 172, 4940, 7920, 1570, Bouton::Cadre, true},
                 {4, C::ArchiverElement, 405, 6570, 7920, 1570, Bouton::Cadre, true},
                 {11, C::NoteModele, 149, 8200, 7920, 1570, Bouton::Cadre, true},
                 {8, C::CacherNote, -1, 7560, 540, 360, Bouton::Description},
             }};
    p.dossier = "interface\\archive";
    p.extension = ".dat";
    p.modeles = true;
    return p;
}

Profil conf15()
{
    Profil p{"FrmConf15",
             -1, // no tool number: always modal
             Contenu::Groupes,
             {{"2A", 685, ""}, {"3A", 684, ""}},
             {
                 {6, C::MiseAJour, 143, 440, 180, 2290},
                 {5, C::Installer, 186, 2790, 180, 2290},
                 {2, C::Note, 149, 5140, 180, 2290},
                 {3, C::Fermer, -1, 360, 530, 340, Bouton::Fenetre},
                 {0, C::Renommer, 37, 0, 7920, 2400, Bouton::Cadre, true},
                 {1, C::Supprimer, 25, 2460, 7920, 2400, Bouton::Cadre, true},
                 {7, C::ArchiverGroupe, 685, 4940, 7920, 2385, Bouton::Cadre, true},
                 {4, C::ArchiverSite, 684, 7395, 7920, 2390, Bouton::Cadre, true},
                 {8, C::CacherNote, -1, 7560, 540, 360, Bouton::Description},
             }};
    p.choix = Choix::Bureaux;
    p.combogauche = 7490;
    p.combolargeur = 2290;
    return p;
}

} // namespace

FrmConf3::FrmConf3() : BackupPage(conf3()) {}
FrmConf4::FrmConf4() : BackupPage(conf4()) {}
FrmConf5::FrmConf5() : BackupPage(conf5()) {}
FrmConf6::FrmConf6() : BackupPage(conf6()) {}
FrmConf7::FrmConf7() : BackupPage(conf7()) {}
FrmConf8::FrmConf8() : BackupPage(conf8()) {}
FrmConf9::FrmConf9() : BackupPage(conf9()) {}
FrmConf10::FrmConf10() : BackupPage(conf10()) {}
FrmConf11::FrmConf11() : BackupPage(conf11()) {}
FrmConf15::FrmConf15() : BackupPage(conf15()) {}

} // namespace Module1
