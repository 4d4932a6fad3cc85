#include "tools/archives/frmconf1.h"

#include "common/connexionftp.h"
#include "platform/text/cp1252.h"

#include <QJsonObject>

namespace Module1
{

namespace
{

using C = Commande;

QString u(const std::string& s)
{
    return QString::fromStdString(cp1252::toUtf8(s));
}

Profil conf1()
{
    Profil p{"FrmConf1",
             6,
             Contenu::Manager,
             {{"A", 9, ""}, {"B", 172, ""}, {"C", 185, ""}},
             {
                 {6, C::MiseAJour, 143, 400, 180, 1440},
                 {5, C::Installer, 186, 1910, 180, 1440},
                 {9, C::Note, 149, 4940, 180, 1560},
                 {7, C::Fermer, -1, 360, 530, 340, Bouton::Fenetre},
                 {0, C::Renommer, 37, 0, 7920, 2400, Bouton::Cadre, true},
                 {1, C::Supprimer, 25, 2460, 7920, 2400, Bouton::Cadre, true},
                 {2, C::ArchiverManager, 9, 4940, 7920, 1580, Bouton::Cadre, true},
                 {3, C::ArchiverRepertoire, 172, 6580, 7920, 1580, Bouton::Cadre, true},
                 {4, C::ArchiverLogiciel, 185, 8220, 7920, 1580, Bouton::Cadre, true},
                 {8, C::CacherNote, -1, 7580, 540, 360, Bouton::Description},
             }};
    p.textecombo = 9;
    p.projets = "vexo\\vexo3\\projet";
    p.etatpropre = true;
    p.etat = [](const BackupPage& f, QJsonObject& bloc) {
        bloc["categoriechoisie"] = u(f.categoriecourante);
        bloc["archivechoisie"] = u(f.archivecourante);
        bloc["projetchoisi"] = u(f.managercourant);
        bloc["nomprojet"] = u(f.nommanager);
        bloc["dossierchoisi"] = u(f.repertoirecourant);
        bloc["programmechoisi"] = u(f.programmechoisi);
        bloc["occupe"] = f.occupe() ? 1 : 0;
        bloc["connecte"] = connexionftp().connecte() ? 1 : 0;
    };
    return p;
}

} // namespace

FrmConf1::FrmConf1() : BackupPage(conf1()) {}

} // namespace Module1
