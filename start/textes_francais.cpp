// The built-in French texts of the interface, entry i at index i.
// Windows-1252 bytes: accented letters are written as escapes. No text holds a
// comma or a double quote, so that the table survives the one-value-a-line
// file of conf\lang.dat; 111, 114 and 598 end with a space on purpose.
#include "start/textes.h"

namespace Module1
{

namespace
{

// Position alone gives a text its number; the numbers in the comments have no effect. Code asks
// for texts by number, so a new text belongs at the end, not in the middle. A missing comma joins
// two neighbouring texts, moves all later ones down by one and leaves a null pointer at the end.
// Accented texts are cut after an escape because a hexadecimal escape takes in every hexadecimal
// digit that follows: in "Cr\xE9er" the next 'e' would be read as part of it. The pieces are
// joined without a space, so each must carry its own.
const char* const francais[nbtextes + 1] = {
    /*   0 */ "",
    /*   1 */ "Commandes",
    /*   2 */ "Fermer",
    /*   3 */ "Exporter",
    /*   4 */ "Ouvrir",
    /*   5 */ "Sauvegarder",
    /*   6 */ "Options",
    /*   7 */ "Utilitaires",
    /*   8 */ "Quitter",
    /*   9 */ "Bureau",
    /*  10 */ "Aide",
    /*  11 */ "Windows",
    /*  12 */ "Editeur",
    /*  13 */ "A propos",
    /*  14 */ "Editeur Vexo",
    /*  15 */ "Logiciels Vexo",
    /*  16 */ "Poubelle",
    /*  17 */ "Vider la poubelle",
    /*  18 */ "Annuler",
    /*  19 */
    "Cr\xE9"
    "er theme",
    /*  20 */ "Nouveau groupe",
    /*  21 */
    "Renommer un r\xE9"
    "pertoire",
    /*  22 */ "Renommer un fichier",
    /*  23 */
    "Cr\xE9"
    "er un theme",
    /*  24 */ "Copier un fichier",
    /*  25 */ "Supprimer",
    /*  26 */ "Codec audio ACM introuvable",
    /*  27 */ "Cette archive ne convient pas",
    /*  28 */ "Code sources",
    /*  29 */ "Ressources",
    /*  30 */ "Fonctions",
    /*  31 */ "Extraire",
    /*  32 */ "Remplacer",
    /*  33 */ "Remplacer un fichier",
    /*  34 */
    "D\xE9"
    "placer",
    /*  35 */
    "Th\xE8"
    "mes",
    /*  36 */ "Supprimer un theme",
    /*  37 */ "Renommer",
    /*  38 */ "Nouveau fichier",
    /*  39 */ "Stocker un texte",
    /*  40 */ "Stocker",
    /*  41 */
    "M\xE9"
    "moriser une couleur",
    /*  42 */ "Adopter cette couleur",
    /*  43 */ "Imprimer",
    /*  44 */
    "Archive install\xE9"
    "e avec succ\xE9"
    "s",
    /*  45 */
    "Archive endommag\xE9"
    "e",
    /*  46 */
    "Installation annul\xE9"
    "e",
    /*  47 */ "Programme introuvable",
    /*  48 */ "Fichier endommag\xE9",
    /*  49 */ "Dossier introuvable",
    /*  50 */ "Lecteur absent",
    /*  51 */
    "Lecteur non pr\xEA"
    "t",
    /*  52 */
    "Acc\xE8"
    "s refus\xE9",
    /*  53 */ "Fichier en lecture seule",
    /*  54 */ "Disque plein",
    /*  55 */ "Nom de fichier incorrect",
    /*  56 */ "Chemin trop long",
    /*  57 */ "Copie en cours",
    /*  58 */
    "D\xE9"
    "placement en cours",
    /*  59 */ "Suppression en cours",
    /*  60 */ "Chargement en cours",
    /*  61 */ "Enregistrement en cours",
    /*  62 */ "Compression en cours",
    /*  63 */
    "D\xE9"
    "compression en cours",
    /*  64 */
    "T\xE9"
    "l\xE9"
    "chargement en cours",
    /*  65 */ "Envoi en cours",
    /*  66 */ "Connexion en cours",
    /*  67 */
    "Connexion \xE9"
    "tablie",
    /*  68 */
    "Connexion ferm\xE9"
    "e",
    /*  69 */ "Serveur introuvable",
    /*  70 */ "Serveur indisponible",
    /*  71 */
    "D\xE9"
    "lai de connexion d\xE9"
    "pass\xE9",
    /*  72 */ "Identifiant incorrect",
    /*  73 */
    "Op\xE9"
    "ration annul\xE9"
    "e",
    /*  74 */
    "Op\xE9"
    "ration termin\xE9"
    "e",
    /*  75 */ "Veuillez patienter",
    /*  76 */ "Confirmer la suppression",
    /*  77 */ "Confirmer le remplacement",
    /*  78 */
    "Aucun \xE9"
    "l\xE9"
    "ment s\xE9"
    "lectionn\xE9",
    /*  79 */ "Liste vide",
    /*  80 */ "Execution impossible",
    /*  81 */ "Inconnu",
    /*  82 */ "Amovible",
    /*  83 */ "Fixe",
    /*  84 */
    "R\xE9"
    "seau",
    /*  85 */ "CD-ROM",
    /*  86 */ "Disque RAM",
    /*  87 */ "Dimanche",
    /*  88 */ "Lundi",
    /*  89 */ "Mardi",
    /*  90 */ "Mercredi",
    /*  91 */ "jeudi",
    /*  92 */ "Vendredi",
    /*  93 */ "Samedi",
    /*  94 */ "Janvier",
    /*  95 */
    "F\xE9"
    "vrier",
    /*  96 */ "Mars",
    /*  97 */ "Avril",
    /*  98 */ "Mai",
    /*  99 */ "Juin",
    /* 100 */ "Juillet",
    /* 101 */ "Aout",
    /* 102 */ "Septembre",
    /* 103 */ "Octobre",
    /* 104 */ "Novembre",
    /* 105 */ "decembre",
    /* 106 */ "Date",
    /* 107 */
    "Stocker un mod\xE8"
    "le",
    /* 108 */
    "Nouveau th\xE9"
    "me",
    /* 109 */ "Bloc plein - Changez de bloc",
    /* 110 */
    "Termin\xE9"
    " sur erreur",
    /* 111 */ "Erreur dans ",
    /* 112 */ "Introuvable",
    /* 113 */ "Erreur dans le programme",
    /* 114 */ "Erreur dans le script a la ligne ",
    /* 115 */
    "Ce theme existe d\xE9"
    "ja",
    /* 116 */ "Vous devez choisir un programme",
    /* 117 */
    "L'archive a \xE9"
    "t\xE9"
    " cr\xE9"
    "e",
    /* 118 */
    "La zone d'\xE9"
    "dition est vide",
    /* 119 */
    "L'archive a \xE9"
    "t\xE9"
    " extraite",
    /* 120 */ "Mise a jours effectu\xE9",
    /* 121 */
    "Erreur d'\xE9"
    "criture",
    /* 122 */
    "Ce r\xE9"
    "pertoire existe d\xE9"
    "ja",
    /* 123 */
    "Le r\xE9"
    "pertoire est cr\xE9"
    "e",
    /* 124 */ "Pas de bloc instruction a coder",
    /* 125 */ "Selectionnez un bloc",
    /* 126 */ "Bloc vide",
    /* 127 */ "Bloc introuvable",
    /* 128 */
    "Vous devez choisir un th\xE8"
    "me",
    /* 129 */ "Documentation introuvable",
    /* 130 */ "Fonction introuvable",
    /* 131 */ "Vous devez placer le curseur sur une ligne",
    /* 132 */ "Impossible avec la selection actuelle",
    /* 133 */ "Fichier introuvable",
    /* 134 */
    "Incompatibilit\xE9"
    " de version detect\xE9",
    /* 135 */ "Impossible a charger",
    /* 136 */
    "Pas de programme en m\xE9"
    "moire",
    /* 137 */ "Programme modifi\xE9",
    /* 138 */ "Enregistrer les modifications",
    /* 139 */ "Importer",
    /* 140 */
    "Infos mises \xE0"
    " jours",
    /* 141 */ "Executer",
    /* 142 */ "Encoder",
    /* 143 */ "Mise a jours",
    /* 144 */ "Recharger",
    /* 145 */ "Projet Vexo",
    /* 146 */ "Groupe",
    /* 147 */ "Appliquer",
    /* 148 */
    "Vous ne pouvez pas archiver le th\xE8"
    "me syst\xE8"
    "me",
    /* 149 */ "Note",
    /* 150 */ "Archiver",
    /* 151 */ "Nettoyer",
    /* 152 */ "Mise a jours",
    /* 153 */ "Restaurer",
    /* 154 */ "Taille",
    /* 155 */ "Logiciel",
    /* 156 */ "Le logiciel est stock\xE9",
    /* 157 */
    "Vous devez entrer deux fois le m\xEA"
    "me mot de passe",
    /* 158 */ "Vider",
    /* 159 */ "Bureau Cible",
    /* 160 */ "Bureau Source",
    /* 161 */ "Stocker un logiciel",
    /* 162 */ "Archiveur",
    /* 163 */
    "R\xE9"
    "pertoire cible",
    /* 164 */ "Repertoire source",
    /* 165 */ "Documentation Tarvo",
    /* 166 */
    "D\xE9"
    "passement de d\xE9"
    "lais",
    /* 167 */
    "M\xE9"
    "moire pleine",
    /* 168 */ "Erreur",
    /* 169 */ "Avertissement",
    /* 170 */ "Navigateur",
    /* 171 */ "Inserer une image",
    /* 172 */ "Repertoire",
    /* 173 */
    "Ins\xE9"
    "rer un lien",
    /* 174 */
    "Ins\xE9"
    "rer un tableau",
    /* 175 */
    "M\xE9"
    "moriser",
    /* 176 */
    "Effacer cette m\xE9"
    "morisation",
    /* 177 */ "Editeur graphique",
    /* 178 */ "Son nom",
    /* 179 */
    "Nom de r\xE9"
    "pertoire",
    /* 180 */ "Mes Documents",
    /* 181 */
    "Ic\xF4"
    "ne",
    /* 182 */ "Nom de fichier",
    /* 183 */
    "Ce fichier existe d\xE9"
    "ja",
    /* 184 */ "Reinitialiser",
    /* 185 */ "Logiciel",
    /* 186 */ "Installation",
    /* 187 */ "Nom archive",
    /* 188 */ "Nom du programme",
    /* 189 */ "Fichier",
    /* 190 */ "Titre",
    /* 191 */ "Copier",
    /* 192 */
    "Cr\xE9"
    "er",
    /* 193 */ "Effacer",
    /* 194 */ "Menu vide",
    /* 195 */ "Pixels",
    /* 196 */ "Portrait",
    /* 197 */ "Paysage",
    /* 198 */ "Couleur avant plan",
    /* 199 */ "Couleur de fond",
    /* 200 */ "Image",
    /* 201 */ "Couleur transparente",
    /* 202 */ "Edition",
    /* 203 */ "Charger",
    /* 204 */ "Nouvelle feuille",
    /* 205 */ "Acquerir",
    /* 206 */ "Mode passif",
    /* 207 */ "Tracer une ellipse",
    /* 208 */ "Tracer un arc de cercle",
    /* 209 */ "Tracer un rectangle",
    /* 210 */
    "Trac\xE9"
    " libre",
    /* 211 */ "Tracer une ligne",
    /* 212 */ "Tracer brush",
    /* 213 */ "Projeter des pixels",
    /* 214 */ "Etaler",
    /* 215 */ "Remplissage",
    /* 216 */ "Extraire une couleur",
    /* 217 */ "Remplacer une couleur",
    /* 218 */ "Objets graphique",
    /* 219 */ "Encadrement",
    /* 220 */
    "D\xE9"
    "grad\xE9",
    /* 221 */ "Tracer une grille",
    /* 222 */ "Loupe",
    /* 223 */ "Outils",
    /* 224 */ "Dimensions",
    /* 225 */ "Extraire",
    /* 226 */ "Pivoter",
    /* 227 */ "Pivoter a droite",
    /* 228 */ "Miroir horizontal",
    /* 229 */ "Miroir vertical",
    /* 230 */ "Reflet horizontal",
    /* 231 */ "Reflet vertical",
    /* 232 */
    "M\xE9"
    "moriser",
    /* 233 */
    "D\xE9"
    "faire",
    /* 234 */ "Refaire",
    /* 235 */ "Noir et blanc",
    /* 236 */ "Encre mode 1",
    /* 237 */ "Encre mode 2",
    /* 238 */ "Encre mode 3",
    /* 239 */ "Encre mode 4",
    /* 240 */ "Encre mode 5",
    /* 241 */ "Encre mode 6",
    /* 242 */ "Luminuosit\xE9",
    /* 243 */ "Eclaircir",
    /* 244 */ "Assombrir",
    /* 245 */ "Augmenter l'intensit\xE9",
    /* 246 */ "Reduire l'intensit\xE9",
    /* 247 */ "Augmenter le contraste",
    /* 248 */
    "R\xE9"
    "duire le contraste",
    /* 249 */ "Augmenter la saturation",
    /* 250 */ "Reduire la saturation",
    /* 251 */ "Registre",
    /* 252 */ "Effets",
    /* 253 */ "Afiner",
    /* 254 */ "Afine plus",
    /* 255 */ "Lisser",
    /* 256 */ "Flou",
    /* 257 */ "Diffusion",
    /* 258 */ "Diffuse plus",
    /* 259 */ "Dilater",
    /* 260 */ "Eroder",
    /* 261 */ "Ajouter du bruit",
    /* 262 */ "Coloriser",
    /* 263 */ "Negatif",
    /* 264 */ "Aquarelle",
    /* 265 */ "Pixeliser",
    /* 266 */ "Relief",
    /* 267 */ "Relief entrant",
    /* 268 */ "Relief sortant",
    /* 269 */ "Tissus",
    /* 270 */ "Contour",
    /* 271 */ "Horizontal",
    /* 272 */ "Vertical",
    /* 273 */ "Horizontal transparent",
    /* 274 */ "Vertical transparent",
    /* 275 */ "Diagonal",
    /* 276 */ "Diagonal transparent",
    /* 277 */ "Peindre",
    /* 278 */ "Assombrir horizontal",
    /* 279 */ "Eclaircir horizontal",
    /* 280 */ "Assombrir vertical",
    /* 281 */ "Eclaircir vertical",
    /* 282 */ "Assombrir crois\xE9",
    /* 283 */ "Eclaircir crois\xE9",
    /* 284 */ "Taux",
    /* 285 */ "Distance",
    /* 286 */ "Rectangle",
    /* 287 */ "Rectangle plus remplissage",
    /* 288 */ "Rectangle plus coins circulaires",
    /* 289 */ "Ellipse",
    /* 290 */ "Ellipse plus remplissage",
    /* 291 */ "Encadrement blanc",
    /* 292 */ "Encadrement noir",
    /* 293 */ "Largeur de bordure",
    /* 294 */
    "M\xE9"
    "moriser l'image",
    /* 295 */
    "Charger la m\xE9"
    "morisation",
    /* 296 */ "Recharger une image",
    /* 297 */
    "Dans le r\xE9"
    "pertoire",
    /* 298 */ "Choisir la destination",
    /* 299 */ "Voir",
    /* 300 */ "Images",
    /* 301 */
    "Vid\xE9"
    "os",
    /* 302 */ "Editeur Epub",
    /* 303 */ "Utilitaires",
    /* 304 */
    "Veuillez selectionner un r\xE9"
    "pertoire",
    /* 305 */ "Interface",
    /* 306 */ "Index",
    /* 307 */ "Position X",
    /* 308 */ "Position Y",
    /* 309 */ "Theme",
    /* 310 */ "Largeur",
    /* 311 */ "Hauteur",
    /* 312 */ "Fonte",
    /* 313 */ "Couleur de fond",
    /* 314 */ "Taille de fonte",
    /* 315 */ "Legende",
    /* 316 */ "Bordure",
    /* 317 */ "Alignement",
    /* 318 */ "Transparence",
    /* 319 */ "Couleur de texte",
    /* 320 */ "Type de bordure",
    /* 321 */ "Apparence",
    /* 322 */ "Orientation",
    /* 323 */ "Groupe",
    /* 324 */ "Bloc",
    /* 325 */ "Feuille",
    /* 326 */ "Fixe",
    /* 327 */ "Colonnes",
    /* 328 */ "Titre",
    /* 329 */ "Icone",
    /* 330 */ "Nb Onglet",
    /* 331 */ "Couleur bouton",
    /* 332 */ "Couleur de fonte",
    /* 333 */ "Droite",
    /* 334 */ "Gauche",
    /* 335 */ "Centre",
    /* 336 */ "Non",
    /* 337 */ "Oui",
    /* 338 */ "Faux",
    /* 339 */ "Vrais",
    /* 340 */ "Redimentionnement Auto",
    /* 341 */ "Couleur de titre",
    /* 342 */ "Etat",
    /* 343 */ "liste d'icone",
    /* 344 */ "Pas de bordure",
    /* 345 */ "Taille icone",
    /* 346 */ "Horizontal",
    /* 347 */ "Vertical",
    /* 348 */ "Boutons",
    /* 349 */ "Mode graphique",
    /* 350 */ "Nb Icones",
    /* 351 */ "Gris",
    /* 352 */ "Blanc",
    /* 353 */ "Noir",
    /* 354 */ "Bas",
    /* 355 */ "Epaisseur de bordure",
    /* 356 */ "Mode de remplissage",
    /* 357 */ "Motif de remplissage",
    /* 358 */ "Type Forme",
    /* 359 */ "Couleur de bordure",
    /* 360 */ "Couleur de motif",
    /* 361 */
    "Cr\xE9"
    "er r\xE9"
    "pertoire",
    /* 362 */ "Creer",
    /* 363 */ "Inserer",
    /* 364 */ "Rechercher",
    /* 365 */ "Documentation",
    /* 366 */ "Largeur",
    /* 367 */ "Hauteur",
    /* 368 */ "Type",
    /* 369 */ "Arret ordinateur",
    /* 370 */ "Barre de menu",
    /* 371 */ "Nombre de pages",
    /* 372 */
    "Mod\xE8"
    "le",
    /* 373 */ "Vous devez selectionner du texte",
    /* 374 */ "Mot de passe incorrect",
    /* 375 */ "Nouveau",
    /* 376 */ "Importer un texte",
    /* 377 */ "Exporter un texte",
    /* 378 */ "Supprimer un texte",
    /* 379 */ "Renommer un texte",
    /* 380 */
    "Creer une cat\xE9"
    "gorie",
    /* 381 */
    "Supprimer une cat\xE9"
    "gorie",
    /* 382 */ "Bureau commun",
    /* 383 */ "Logiciels reseau",
    /* 384 */ "Creer un auteur",
    /* 385 */ "Supprimer un auteur",
    /* 386 */ "Creer un livre",
    /* 387 */ "Supprimer un livre",
    /* 388 */ "Traduction",
    /* 389 */ "Importer un fichier epub",
    /* 390 */ "Chapitre",
    /* 391 */ "Couverture",
    /* 392 */ "Fichier encod\xE9",
    /* 393 */ "Fichier normal",
    /* 394 */ "Mot de passe",
    /* 395 */ "Ce format epub n'est pas reconnus",
    /* 396 */
    "Ce r\xE9"
    "pertoire existe d\xE9"
    "ja",
    /* 397 */
    "Conversion r\xE9"
    "ussi",
    /* 398 */ "Conversion",
    /* 399 */ "e-book",
    /* 400 */ "Livre",
    /* 401 */ "Echec du telechargement",
    /* 402 */ "Echec lors du chargement",
    /* 403 */ "Echec de l'envoi",
    /* 404 */ "Langage",
    /* 405 */ "Script",
    /* 406 */ "Assistant",
    /* 407 */ "Label",
    /* 408 */
    "Erreur param\xE9"
    "tres",
    /* 409 */ "Controle",
    /* 410 */ "Interface",
    /* 411 */ "Couleur",
    /* 412 */ "Choisir",
    /* 413 */ "Bord Droit",
    /* 414 */ "Bord Gauche",
    /* 415 */ "Bord Haut",
    /* 416 */ "Bord bas",
    /* 417 */ "Hauteur du menu",
    /* 418 */ "Mode affichage",
    /* 419 */
    "Largeur ou d\xE9"
    "calage",
    /* 420 */
    "Hauteur ou d\xE9"
    "calage",
    /* 421 */ "Supprimer le groupe",
    /* 422 */ "Nom de classe",
    /* 423 */ "Variable",
    /* 424 */ "Oui Non",
    /* 425 */
    "Ce terme existe d\xE9"
    "ja",
    /* 426 */ "Classe mise a jours",
    /* 427 */ "Vexo Script",
    /* 428 */ "64 groupes disponibles",
    /* 429 */ "Configurer",
    /* 430 */ "Banque de classes",
    /* 431 */ "Enregistrer",
    /* 432 */ "Pas de page disponible",
    /* 433 */ "Pause",
    /* 434 */ "Stop",
    /* 435 */ "Lecture",
    /* 436 */ "Rechercher suivant",
    /* 437 */ "Lire suivant",
    /* 438 */ "Ajouter une adresse",
    /* 439 */ "Supprimer une adresse",
    /* 440 */ "Nom",
    /* 441 */ "Marque page",
    /* 442 */ "Collecter",
    /* 443 */ "Gestion",
    /* 444 */ "Quadrillage",
    /* 445 */ "Open Source",
    /* 446 */ "Close Source",
    /* 447 */ "Extensions Editeur vexo",
    /* 448 */ "Veuillez choisir un autre nom",
    /* 449 */ "Extensions Son",
    /* 450 */ "Extensions Video",
    /* 451 */ "Extensions editeur image",
    /* 452 */ "Extensions editeur epub",
    /* 453 */ "Utilitaires Image",
    /* 454 */ "Utilitaires Video",
    /* 455 */ "Utilitaires Texte",
    /* 456 */ "Utilitaires Vexo",
    /* 457 */ "Manager",
    /* 458 */ "Extension",
    /* 459 */ "Coller",
    /* 460 */ "Commentaires",
    /* 461 */ "Horloge",
    /* 462 */ "Calculatrice",
    /* 463 */ "Calendrier",
    /* 464 */ "Ajouter au bureau",
    /* 465 */ "Ajouter un groupe",
    /* 466 */ "Inserer un groupe",
    /* 467 */ "Supprimer un groupe",
    /* 468 */
    "Cr\xE9"
    "er une classe Vexo",
    /* 469 */ "Configurer une classe",
    /* 470 */ "Banque de classe",
    /* 471 */ "Supprimer une classe",
    /* 472 */ "Bloc Note",
    /* 473 */
    "Plein \xE9"
    "cran",
    /* 474 */
    "Titrage d\xE9"
    "but",
    /* 475 */ "Titrage fin",
    /* 476 */ "Images par seconde",
    /* 477 */ "Retardateur",
    /* 478 */ "Compression",
    /* 479 */ "Configuration Tarvo",
    /* 480 */
    "Cr\xE9"
    "er un bloc",
    /* 481 */ "Titre du bloc",
    /* 482 */
    "R\xE9"
    "f\xE9"
    "rencer le bloc",
    /* 483 */
    "Num\xE9"
    "ro d'identifiant",
    /* 484 */
    "D\xE9"
    "claration de donn\xE9"
    "es",
    /* 485 */ "Identifiant",
    /* 486 */ "Script Vexo",
    /* 487 */
    "Num\xE9"
    "ro de bloc",
    /* 488 */
    "Param\xE9"
    "tres incomplets",
    /* 489 */ "Gestion des variables",
    /* 490 */
    "Supprimer les variables inutilis\xE9"
    "e",
    /* 491 */
    "Ce nom est d\xE9"
    "ja utilis\xE9",
    /* 492 */ "Visualiser",
    /* 493 */ "Renommer une variable",
    /* 494 */ "Gestion des logiciels",
    /* 495 */ "Gestion des archives",
    /* 496 */ "Classes",
    /* 497 */
    "Cr\xE9"
    "ation",
    /* 498 */
    "Cr\xE9"
    "er un r\xE9"
    "pertoire",
    /* 499 */
    "Supprimer r\xE9"
    "pertoire",
    /* 500 */ "Selection",
    /* 501 */ "Extensions Gestion de fichier",
    /* 502 */ "Gestion de fichier",
    /* 503 */
    "Renommer en s\xE9"
    "rie",
    /* 504 */
    "Num\xE9"
    "roter",
    /* 505 */
    "Ajouter au d\xE9"
    "but",
    /* 506 */
    "S\xE9"
    "parateur",
    /* 507 */ "Ajouter a la fin",
    /* 508 */ "Remplacer le titre par",
    /* 509 */ "Copier vers",
    /* 510 */
    "Effectu\xE9"
    " avec succ\xE9"
    "s",
    /* 511 */
    "Copier un r\xE9"
    "pertoire",
    /* 512 */
    "D\xE9"
    "placer un r\xE9"
    "pertoire",
    /* 513 */ "Epingler a la barre des taches",
    /* 514 */ "Retirer de la barre des taches",
    /* 515 */ "Retirer du bureau",
    /* 516 */
    "Ajouter au menu d\xE9"
    "marrer",
    /* 517 */ "Lecteur video",
    /* 518 */ "Archiver un logiciel",
    /* 519 */ "Renommer une archive",
    /* 520 */ "Supprimer une archive",
    /* 521 */ "Installer un logiciel",
    /* 522 */
    "D\xE9"
    "sinstaller un logiciel",
    /* 523 */
    "Logiciel d\xE9"
    "sinstall\xE9",
    /* 524 */
    "Logiciel install\xE9"
    " avec succ\xE9"
    "s",
    /* 525 */ "Logitheque",
    /* 526 */ "Transfert",
    /* 527 */
    "Cr\xE9"
    "er un logiciel",
    /* 528 */ "Effacer la vignette",
    /* 529 */ "Bureau Tarvo",
    /* 530 */ "Theme de bureau",
    /* 531 */ "Fond de bureau",
    /* 532 */ "Gestion de Bureau",
    /* 533 */ "Activer mode client",
    /* 534 */ "Mode client actif",
    /* 535 */ "Configuration du mode client",
    /* 536 */
    "D\xE9"
    "marrer sur le bureau",
    /* 537 */
    "D\xE9"
    "marrer en mode client",
    /* 538 */
    "Configuration des bureaux en mode client pour des ordinateurs mis a disposition publique dans une "
    "collectivit\xE9"
    " telle que famille \xE9"
    "ducation adminstration ...",
    /* 539 */
    "Ex\xE9"
    "cuter les int\xE9"
    "gr\xE9"
    "s de Vexo",
    /* 540 */
    "Site de t\xE9"
    "l\xE9"
    "chargement selectionn\xE9",
    /* 541 */ "Executer des logiciels Manager",
    /* 542 */
    "Disponibilit\xE9"
    " du menu d\xE9"
    "marrer",
    /* 543 */ "Executer les logiciels de la barre des taches",
    /* 544 */ "Mode client inactif",
    /* 545 */ "Concepteur VEXO",
    /* 546 */
    "Changement de theme au prochain d\xE9"
    "marrage",
    /* 547 */
    "Couleurs du th\xE8"
    "me",
    /* 548 */ "Titre et cadre",
    /* 549 */ "Fond",
    /* 550 */ "Menu",
    /* 551 */ "Barre des taches",
    /* 552 */ "Editeur html",
    /* 553 */ "Installer",
    /* 554 */ "Wysiwyg",
    /* 555 */ "Original",
    /* 556 */
    "Derni\xE8"
    "re",
    /* 557 */ "Balises",
    /* 558 */ "Cadre",
    /* 559 */ "Colonne",
    /* 560 */
    "Param\xE8"
    "tres \xE9"
    "cran",
    /* 561 */ "Liaison",
    /* 562 */ "Rollover",
    /* 563 */ "Formulaire",
    /* 564 */ "Champ de saisie",
    /* 565 */ "Tableau",
    /* 566 */ "Calque",
    /* 567 */ "Frame",
    /* 568 */ "Creer un site",
    /* 569 */ "Supprimer un site",
    /* 570 */ "Creer une page",
    /* 571 */ "Renommer une page",
    /* 572 */ "Supprimer une page",
    /* 573 */ "Retrait a droite",
    /* 574 */ "Retrait a gauche",
    /* 575 */ "Liste numerot\xE9",
    /* 576 */ "Liste a puce",
    /* 577 */ "Gras",
    /* 578 */ "Italique",
    /* 579 */ "Soulign\xE9",
    /* 580 */ "Saut de ligne",
    /* 581 */ "Paragraphe",
    /* 582 */
    "Caract\xE9"
    "res sp\xE9"
    "ciaux",
    /* 583 */ "Vierge",
    /* 584 */ "Archive de site",
    /* 585 */ "Page du site",
    /* 586 */ "Page suivante",
    /* 587 */
    "Page pr\xE9"
    "c\xE9"
    "dente",
    /* 588 */
    "Cr\xE9"
    "ation d'un bouton",
    /* 589 */ "Bouton",
    /* 590 */ "Texte du bouton",
    /* 591 */ "Couleur du bouton",
    /* 592 */ "Rien",
    /* 593 */ "Couper",
    /* 594 */ "Selectionne tout",
    /* 595 */ "Copier",
    /* 596 */ "Coller",
    /* 597 */ "Vous devez choisir un site",
    /* 598 */ "Retour : ",
    /* 599 */ "Pages du site",
    /* 600 */ "Choix",
    /* 601 */ "Cadrage de la page",
    /* 602 */
    "Fond vid\xE9"
    "o fixe",
    /* 603 */ "Charger une image",
    /* 604 */ "Marge de droite",
    /* 605 */ "Marge de gauche",
    /* 606 */ "Marge du bas",
    /* 607 */ "Marge du haut",
    /* 608 */ "Couleur de liens",
    /* 609 */ "Couleur de lien actif",
    /* 610 */ "Couleur de lien visit\xE9",
    /* 611 */ "Libre",
    /* 612 */ "Espace vertical",
    /* 613 */ "Espace  horizontal",
    /* 614 */ "Aligner",
    /* 615 */ "Image de base",
    /* 616 */ "Image rollover",
    /* 617 */ "Cible",
    /* 618 */ "Infobulle",
    /* 619 */ "Label du rollover",
    /* 620 */ "Disposition",
    /* 621 */ "Mode",
    /* 622 */ "Hauteur de la frame",
    /* 623 */ "Largeur de la frame",
    /* 624 */ "Nom de la frame",
    /* 625 */ "Aligner a droite",
    /* 626 */ "Aligner a gauche",
    /* 627 */ "Centrer",
    /* 628 */ "Ne pas aligner",
    /* 629 */ "Aligner en haut",
    /* 630 */ "Aligner en bas",
    /* 631 */ "Adresse HTTP",
    /* 632 */ "Nom du calque",
    /* 633 */ "Supprimer un fichier",
    /* 634 */ "Copier un fichier",
    /* 635 */
    "D\xE9"
    "placer un fichier",
    /* 636 */ "Charger les parametres",
    /* 637 */ "Stocker les parametres",
    /* 638 */ "Police",
    /* 639 */ "Taille du texte",
    /* 640 */ "Couleur du texte",
    /* 641 */ "Couleur de fond",
    /* 642 */ "Image de fond",
    /* 643 */ "Lien",
    /* 644 */ "Ancre",
    /* 645 */
    "Vid\xE9"
    "o",
    /* 646 */ "Son",
    /* 647 */ "Ligne horizontale",
    /* 648 */ "Commentaire html",
    /* 649 */ "Dimentions",
    /* 650 */ "Position",
    /* 651 */ "Profondeur",
    /* 652 */ "Index",
    /* 653 */
    "Coordonn\xE9"
    "s",
    /* 654 */ "Affichage",
    /* 655 */ "Avec bordure",
    /* 656 */ "Pas de bordure",
    /* 657 */ "Guillemet",
    /* 658 */ "Guillemet Gauche",
    /* 659 */ "Guillemet Droite",
    /* 660 */ "Virgule",
    /* 661 */
    "Symbole inf\xE9"
    "rieur",
    /* 662 */
    "Symbole sup\xE9"
    "rieur",
    /* 663 */ "Symbole ET",
    /* 664 */ "Bulle",
    /* 665 */ "Apostrophe",
    /* 666 */ "Fleche vers la gauche",
    /* 667 */
    "Fl\xE9"
    "che vers la droite",
    /* 668 */
    "Fl\xE9"
    "che vers le haut",
    /* 669 */
    "Fl\xE9"
    "che vers le bas",
    /* 670 */ "Fleches Droite et Gauche",
    /* 671 */ "Cellule Pleine",
    /* 672 */ "Losange",
    /* 673 */ "Espace",
    /* 674 */ "Justifier",
    /* 675 */ "Marge",
    /* 676 */ "Retrait",
    /* 677 */ "Interligne",
    /* 678 */ "Tout",
    /* 679 */ "Page type",
    /* 680 */ "Largeur en pourcentage",
    /* 681 */ "Hauteur en pourcentage",
    /* 682 */ "Fichier a afficher",
    /* 683 */ "Bordures",
    /* 684 */ "Sites internet",
    /* 685 */ "Groupe de site",
    /* 686 */ "Visible",
    /* 687 */ "Invisible",
    /* 688 */
    "Disponibilit\xE9"
    " des sites html",
    /* 689 */ "Dupliquer une page",
    /* 690 */ "Dupliquer",
    /* 691 */ "Importer du texte",
    /* 692 */ "Importer des videos",
    /* 693 */ "Barre de scroll",
    /* 694 */ "Barre de navigation",
    /* 695 */ "Texte de la liaison",
    /* 696 */ "Site Accueil",
    /* 697 */ "Site principal",
    /* 698 */
    "Renommer un th\xE8"
    "me",
    /* 699 */ "Renommer un site",
    /* 700 */ "Parametres de la page",
    /* 701 */ "Description",
    /* 702 */ "Mot clef",
    /* 703 */ "Ajouter",
    /* 704 */ "Auteur",
    /* 705 */ "Programme de plusieurs scripts",
    /* 706 */ "Retirer",
    /* 707 */ "Retirer le code vexoScript",
    /* 708 */
    "Ins\xE9"
    "rer le code vexoScript",
    /* 709 */ "Code vexoScript",
    /* 710 */ "Serveur FTP",
    /* 711 */ "Hote",
    /* 712 */ "Identifiant",
    /* 713 */ "Mot de passe",
    /* 714 */ "Port",
    /* 715 */ "Connexion",
    /* 716 */
    "D\xE9"
    "connexion",
    /* 717 */ "Envoyer",
    /* 718 */ "Recevoir",
    /* 719 */ "Dossier distant",
    /* 720 */ "Cadrage",
    /* 721 */ "Accueil",
    /* 722 */ "Bureau windows",
    /* 723 */ "Site Tarvo",
    /* 724 */ "Site Bureau",
    /* 725 */ "Lecteur Epub",
    /* 726 */ "Lecteur RTF",
    /* 727 */ "Lecteur Image",
    /* 728 */ "Lecteur Audio",
    /* 729 */ "Suivant",
    /* 730 */
    "Pr\xE9"
    "c\xE9"
    "dent",
    /* 731 */ "Album",
    /* 732 */ "Artiste",
    /* 733 */ "Haut",
    /* 734 */ "Bas",
    /* 735 */ "Extensions Editeur html",
    /* 736 */ "Extensions Lecteur audio",
    /* 737 */ "Utilitaires Gestion de fichier",
    /* 738 */ "Utilitaires Editeur html",
    /* 739 */ "Utilitaires Lecteur audio",
    /* 740 */ "Archives en ligne",
    /* 741 */ "Telecharger une archive",
    /* 742 */ "Telecharger",
    /* 743 */ "Telechargement termin\xE9",
    /* 744 */ "Envoyer une archive",
    /* 745 */ "Envoi termin\xE9",
    /* 746 */ "Catalogue du site",
    /* 747 */ "Catalogue vide",
    /* 748 */ "Archive introuvable sur le site",
    /* 749 */ "Serveur hors ligne",
    /* 750 */ "Connexion au serveur",
    /* 751 */ "Profil FTP",
    /* 752 */ "Profils FTP",
    /* 753 */ "Supprimer du site",
    /* 754 */
    "Archive supprim\xE9"
    "e du site",
    /* 755 */
    "Probl\xE8"
    "me de connection : Abandon",
    /* 756 */ "Restaurer un backup",
    /* 757 */ "Backup",
    /* 758 */ "Archive FTP",
    /* 759 */ "Image dans le presse papier",
    /* 760 */ "Coller une image",
    /* 761 */
    "Capture de l'\xE9"
    "cran",
    /* 762 */ "Supprimer le compte",
    /* 763 */
    "Le compte sera recr\xE9"
    "e au prochain d\xE9"
    "marrage",
    /* 764 */
    "Dur\xE9"
    "e",
    /* 765 */ "Scanner une image",
    /* 766 */ "Vocal",
    /* 767 */
    "Site de t\xE9"
    "l\xE9"
    "chargement actif",
};

} // namespace

// Overwrites all 768 entries of `t`, entry 0 included, so nothing from an earlier language
// remains. chargertextes reaches it through prendrefrancais with tabtextes itself as `t`, and
// textesfrancais uses it to build its own table. The strings in `t` are assigned in place: a
// reference obtained earlier from texte(n) stays valid and shows the new text, but a character
// pointer taken from such a string may no longer be.
void copierfrancais(std::array<std::string, nbtextes + 1>& t)
{
    // Runs up to and including nbtextes because the array has one entry more than there are
    // numbered texts. With '<' entry 767 would keep its former content. Raising nbtextes without
    // adding a text would make the last pointer null, which cannot be assigned to a string. The
    // constant is also the line count that chargertextes expects: after a change, an existing
    // conf\lang.dat of 767 lines no longer matches, is set aside and is replaced by the built-in
    // texts.
    for (int i = 0; i <= nbtextes; ++i)
        t[i] = francais[i];
}

// Gives read access to one table shared by all callers. Assigning it, as in `tabtextes =
// textesfrancais()`, makes a copy, so later changes to tabtextes do not reach the built-in texts.
// ecrirefrancais relies on this when it writes conf\lang.dat: it takes entries 1 to 767 from here,
// whatever tabtextes holds. The first call creates a second full set of strings that stays until
// the program ends, which is why prendrefrancais calls copierfrancais directly instead.
const std::array<std::string, nbtextes + 1>& textesfrancais()
{
    // Built on the first call and kept from then on; the language guarantees that this happens
    // once, even when several threads make that first call together. The function literal is run
    // on the spot so that the table can be filled by a loop and still be const afterwards. Since
    // francais is made of constant addresses, it is ready before any code runs, and this function
    // can be called even while other globals are being set up.
    static const std::array<std::string, nbtextes + 1> table = [] {
        // Starts as 768 empty strings, which the copy then assigns one by one. The function
        // literal captures nothing: it uses this local table and names visible at namespace level.
        std::array<std::string, nbtextes + 1> t;
        // Going through the same function as prendrefrancais keeps the two results equal: the
        // texts written to conf\lang.dat by ecrirefrancais are the ones loaded into tabtextes in
        // the same run.
        copierfrancais(t);
        // Handed over by value into the static table; the strings are moved or built there
        // directly, not copied a second time.
        return t;
    }();
    // The reference stays good after the return because the table is static. Returning the array
    // by value instead would copy 768 strings at each call.
    return table;
}

} // namespace Module1
