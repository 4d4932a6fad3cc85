// The module's one entry point (moteurmedia.h's fabriquemoteur).
#include "platform/media/moteur/moteurqt.h"

extern "C" Q_DECL_EXPORT media::moteur::Moteur* tarvo_moteur_media()
{
    static media::moteur::MoteurQt moteur;
    return &moteur;
}
