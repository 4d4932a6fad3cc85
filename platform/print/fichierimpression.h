// A print into a file (a PDF): the pages go to a work file beside the
// target, which takes the target's place by a rename only once it is whole
// (its painter ended, its end-of-file trailer written, its bytes on the
// disk). Otherwise the work file goes and the target stays as it was; no
// empty or half-written file is ever left under the target's name.
#pragma once

#include <QString>

#include <string>

namespace impression
{

class FichierImpression
{
public:
    // `cible`: the target's Linux path; empty for a print on a printer,
    // when nothing is done.
    explicit FichierImpression(QString cible);
    ~FichierImpression();
    FichierImpression(const FichierImpression&) = delete;
    FichierImpression& operator=(const FichierImpression&) = delete;

    // The work file the pages go to; empty for a printer.
    const QString& travail() const { return travail_; }
    // After the painter's end (`termine` its answer): true when the file is
    // whole in place (or for a printer, when the painter ended well).
    bool placer(bool termine);
    // The painter could not begin on the work file.
    void echecouverture();
    // Why the file could not be written (an errno value), 0 when it was.
    int erreur() const { return erreur_; }

private:
    QString cible_, travail_;
    int erreur_ = 0;
};

// What the user is told of a failed write, in French (Windows-1252):
// "le disque est plein", "le fichier d\xE9passe la taille permise" ...
std::string raisonecriture(int erreur);

// « Le fichier <nom> n'a pu être imprimé : <raison>. » (Windows-1252).
std::string messageimpression(const std::string& fichier, int erreur);

} // namespace impression
