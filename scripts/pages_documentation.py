#!/usr/bin/env python3
"""Writes the shipped documentation and example programs into
assets/user/default/:

- documentation/<set>/<chapter>/<topic>.rtf, the documentation viewer's sets
  (copied into the user data at the first start, and into the book library
  for the RTF reader):
  - "Tarvo", the Vexo manual from docs/script-language.md: the French part's
    sections as the chapter "Bases du langage", then one chapter per family
    of instructions with one topic per instruction and its letters;
  - "Premiers pas" from docs/premiers-pas.md and "Outils" from
    docs/outils.md: each "##" a chapter, each "###" a topic;
- exemples/<name>.bin, the example programs of docs/exemples/<name>.vexo
  packed as program files (one script 10 each), which the first desk's
  project folder receives at the first start, and bureau/<Name>.dat, their
  entries on the first desk (name, folder "root", project, icon).

Run from the repository's root: python3 scripts/pages_documentation.py
"""
import os
import re
import shutil
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pages_motscles  # noqa: E402

RACINE = pages_motscles.RACINE
DOCS = os.path.join(RACINE, "docs")
DEFAUT = pages_motscles.DEFAUT
CIBLE = os.path.join(DEFAUT, "documentation")
EXEMPLES = os.path.join(DEFAUT, "exemples")
BUREAU = os.path.join(DEFAUT, "bureau")
# The desk icon of each example (a number of the desk's icon list).
ICONES = {"bonjour": 56, "compteur": 73, "dessin": 57, "liste": 58}
MOTSCLES = os.path.join(RACINE, "start", "motscles.h")

# The keyword help's category folders and the chapters they give here.
CHAPITRES = {
    "Controle": "Contrôle",
    "Dessin": "Dessin",
    "Divers": "Divers",
    "Documents": "Documents",
    "Donnees": "Données",
    "Elements": "Éléments",
    "Fenetres": "Fenêtres",
    "Fichiers": "Fichiers",
    "Images": "Images",
    "Listes": "Listes",
    "Reseau": "Réseau",
    "Sons et videos": "Sons et vidéos",
    "Systeme": "Système",
    "Trois dimensions": "Trois dimensions",
}
SORTES = {"n": "nombre", "t": "texte", "v": "variable", "n…": "nombres"}

# ---- Rich text


def echapper(texte):
    return pages_motscles.echapper(texte)


def enligne(texte):
    """Inline mark-up of the manuals: **bold**, `code` (kept as it stands,
    in the fixed font)."""
    r = ""
    for morceau in re.split(r"(\*\*[^*]+\*\*|`[^`]+`)", texte):
        if morceau.startswith("**") and morceau.endswith("**") and len(morceau) > 4:
            r += "{\\b " + echapper(morceau[2:-2]) + "}"
        elif morceau.startswith("`") and morceau.endswith("`") and len(morceau) > 2:
            r += "{\\f1 " + echapper(morceau[1:-1]) + "}"
        else:
            r += echapper(morceau)
    return r


def titre(texte):
    return "{\\pard\\sb120\\sa240\\b\\fs32 " + echapper(texte) + "\\par}"


def intertitre(texte):
    return "{\\pard\\sb240\\sa120\\b\\fs24 " + echapper(texte) + "\\par}"


def paragraphe(texte):
    return "{\\pard\\sa120 " + enligne(texte) + "\\par}"


def puce(texte):
    return "{\\pard\\fi-240\\li360\\sa60 \\'95\\tab " + enligne(texte) + "\\par}"


def code(lignes):
    return "{\\pard\\li360\\sa120\\f1\\fs18 " + "\\line ".join(echapper(l) for l in lignes) + "\\par}"


def document(blocs):
    tete = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}"
    return (tete + "\\f0\\fs20\n" + "\n".join(blocs) + "\n}\n").encode("ascii")


def blocsmarkdown(lignes):
    """The paragraphs, lists, tables and code of a manual's section."""
    blocs, texte, dansCode, codeLignes, tableau = [], [], False, [], []

    def vider():
        if texte:
            blocs.append(paragraphe(" ".join(texte)))
            texte.clear()
        if tableau:
            for n, rangee in enumerate(tableau):
                cellules = [c.strip() for c in rangee.strip().strip("|").split("|")]
                if n == 1 and all(re.fullmatch(r":?-+:?", c) for c in cellules):
                    continue
                ligne = " \\tab ".join(enligne(c) for c in cellules)
                blocs.append("{\\pard\\tx1800\\tx4200\\sa40" + ("\\b " if n == 0 else " ") + ligne + "\\par}")
            tableau.clear()

    for ligne in lignes:
        if ligne.startswith("```"):
            if dansCode:
                blocs.append(code(codeLignes))
                codeLignes = []
            else:
                vider()
            dansCode = not dansCode
            continue
        if dansCode:
            codeLignes.append(ligne)
            continue
        s = ligne.strip()
        if s.startswith("|"):
            if texte:
                vider()
            tableau.append(s)
            continue
        if not s or s == "---":
            vider()
            continue
        if s.startswith("- "):
            vider()
            blocs.append(puce(s[2:]))
            continue
        if tableau:
            vider()
        texte.append(s)
    vider()
    return blocs


# ---- The manuals


def sections(chemin, niveau):
    """The sections of a Markdown file at one heading level: (title, lines);
    a heading of a higher level ends a section."""
    r, courant = [], None
    for ligne in open(chemin, encoding="utf-8").read().split("\n"):
        m = re.match(r"(#+) ", ligne)
        if m and len(m.group(1)) == niveau:
            courant = (ligne[niveau + 1 :].strip(), [])
            r.append(courant)
        elif m and len(m.group(1)) < niveau:
            courant = None
        elif courant is not None:
            courant[1].append(ligne)
    return r


def guide(chemin):
    """A guide's chapters ("##") and topics ("###") as {chapter: {topic: rtf}}."""
    chapitres = {}
    for nom, lignes in sections(chemin, 2):
        sujets = {}
        courant = None
        for ligne in lignes:
            if ligne.startswith("### "):
                courant = ligne[4:].strip()
                sujets[courant] = []
            elif courant is not None:
                sujets[courant].append(ligne)
        chapitres[nom] = {s: document([titre(s)] + blocsmarkdown(l)) for s, l in sujets.items()}
    return chapitres


def bases():
    """The French part of the language manual: one topic per numbered section."""
    texte = open(pages_motscles.DOC, encoding="utf-8").read()
    francais = texte.split("## Partie française", 1)[1].split("\n## ", 1)[0]
    sujets = {}
    for bloc in re.split(r"\n### ", "\n" + francais)[1:]:
        tete, _, corps = bloc.partition("\n")
        m = re.fullmatch(r"(\d+)\. (.*)", tete.strip())
        if not m:
            continue
        nom = f"{int(m.group(1)):02d}. {m.group(2)}"
        sujets[nom] = document([titre(m.group(2))] + blocsmarkdown(corps.split("\n")))
    return sujets


def forme(mot, lettre, sortes):
    return mot + "(" + ", ".join([lettre] + [SORTES[s] for s in sortes]) + ")"


def pageinstruction(m):
    """An instruction's topic: its code, its French introduction, then each
    letter with its form and what it does."""
    blocs = [titre(m["mot"]), paragraphe(f"Instruction {m['code']}.")]
    blocs += [paragraphe(i) for i in m["intro"] if i]
    blocs.append(intertitre("Lettres"))
    for lettre, sortes in m["lettres"].items():
        description = m["desc"].get(lettre, "")
        ligne = "{\\pard\\sb60\\sa20\\b " + echapper(lettre) + "\\b0\\tab {\\f1 " + echapper(forme(m["mot"], lettre, sortes)) + "}\\par}"
        blocs.append(ligne.replace("\\pard", "\\pard\\tx600", 1))
        if description:
            blocs.append("{\\pard\\li600\\sa60 " + echapper(pages_motscles.majuscule(description)) + "\\par}")
    return document(blocs)


def manuel():
    categorie = pages_motscles.categories()
    chapitres = {"Bases du langage": bases()}
    for m in pages_motscles.lire_reference():
        nom = CHAPITRES.get(categorie.get(m["mot"], "Divers"), "Divers")
        chapitres.setdefault(nom, {})[m["mot"]] = pageinstruction(m)
    return chapitres


# ---- Example programs


def codes():
    """Keyword -> code of the instructions 31 and above (the lowest code of a
    keyword that stands twice), from the instruction list."""
    r = {}
    for code, mot in re.findall(r"X\(\s*(\d+),\s*([A-Z0-9]+),", open(MOTSCLES, encoding="utf-8").read()):
        if int(code) >= 31 and mot not in r:
            r[mot] = int(code)
    return r


def coder(texte, table):
    """A script text as a program file keeps it: a literal "#" before a digit
    as "#0#", then each keyword followed by "(" right after a TAB, LF, CR or
    blank as "#code#("."""
    texte = re.sub(r"#(?=\d)", "#0#", texte)

    def jeton(m):
        mot = m.group(2)
        return m.group(1) + (f"#{table[mot]}#(" if mot in table else mot + "(")

    return re.sub(r"([\t\n\r ])([^\t\n\r (]+)\(", jeton, texte)


def programme(script, table):
    """A one-script program file: the work text packed as one zlib stream."""
    listing = "\r\n".join(script.rstrip("\n").split("\n")) + "\r\n"
    corps = coder(listing, table).encode("cp1252")
    travail = b" 0 \r\n 1 \r\n" + f" {len(corps) + 2} \r\n".encode() + corps + b"\r\nfin\r\n"
    return zlib.compress(travail, 9)


# ---- Writing


def ecrire(chemin, octets):
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    open(chemin, "wb").write(octets)


def main():
    ensembles = {
        "Tarvo": manuel(),
        "Premiers pas": guide(os.path.join(DOCS, "premiers-pas.md")),
        "Outils": guide(os.path.join(DOCS, "outils.md")),
    }
    for dossier in (CIBLE, EXEMPLES, BUREAU):
        if os.path.isdir(dossier):
            shutil.rmtree(dossier)
    pages = 0
    for ensemble, chapitres in ensembles.items():
        if not chapitres:
            sys.exit("no chapter for the set " + ensemble)
        for chapitre, sujets in chapitres.items():
            for sujet, octets in sujets.items():
                ecrire(os.path.join(CIBLE, ensemble, chapitre, sujet + ".rtf"), octets)
                pages += 1
    table = codes()
    sources = os.path.join(DOCS, "exemples")
    noms = sorted(n for n in os.listdir(sources) if n.endswith(".vexo"))
    for nom in noms:
        script = open(os.path.join(sources, nom), encoding="utf-8").read()
        base = nom[: -len(".vexo")]
        ecrire(os.path.join(EXEMPLES, base + ".bin"), programme(script, table))
        entree = f"{base}\r\nroot\r\nvexo3\\projet1\r\n{ICONES.get(base, 1)}\r\n"
        ecrire(os.path.join(BUREAU, base.capitalize() + ".dat"), entree.encode("cp1252"))
    print(f"{pages} pages in {CIBLE}, {len(noms)} programs in {EXEMPLES}")


if __name__ == "__main__":
    main()
