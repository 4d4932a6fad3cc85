#!/usr/bin/env python3
"""Writes the shipped keyword help pages from the instruction reference of
docs/script-language.md into assets/user/default/keywords/.

For every instruction of the reference: <category>/<KEYWORD>.rtf, the page
that the keyword help reads (one index line per letter, then one section per
letter with its numbered parameter lines and a note), its head and index as
the reference page <KEYWORD>/0.rtf, and one page per letter <KEYWORD>/<L>.rtf.

Run from the repository's root: python3 scripts/pages_motscles.py
"""
import os
import re
import shutil
import sys

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DOC = os.path.join(RACINE, "docs", "script-language.md")
# The shipped user data, or the folder TARVO_PAGES names (the check that the
# shipped pages are those of the manual writes there).
DEFAUT = os.environ.get("TARVO_PAGES") or os.path.join(RACINE, "assets", "user", "default")
CIBLE = os.path.join(DEFAUT, "keywords")

GADGETS = os.path.join(RACINE, "script", "gadgets")

# The element instructions take the category of their family folder (the
# folder under script/gadgets whose sources define their handler exec<word>).
FAMILLES = {
    "fenetres": "Fenetres",
    "controles": "Elements",
    "listes": "Listes",
    "images": "Images",
    "dessin": "Dessin",
    "scene3d": "Trois dimensions",
    "son": "Sons et videos",
    "document": "Documents",
}
# The other instructions, by hand.
CATEGORIES = {
    "Controle": "LOOP END ENDLOOP IF ELSEIF ELSE ENDIF EXITIF EXITLOOP CALL RETURN CHOICE TABLE CONDITION EVENT "
    "ALIAS VARIABLE VARTABLE STACK MEMORY SCRIPT SCRIPTTOOL EXECUTE MATHTOOLS MANAGER",
    "Elements": "CLOCK MARKER",
    "Documents": "PAO PAOPAGE PAOACTIVE PAOCOMMANDS PAOBANK PRINTER",
    "Images": "PICTURETOOLS CARDS",
    "Fichiers": "LOAD WRITE OPENFILE CLOSEFILE ARCHIVE DIRECTORYTOOLS FILETOOLS ENCRYPT CLIPBOARD",
    "Reseau": "DOWNLOAD TRANSMIT FTPFILES",
    "Donnees": "DATATABLES DATACHOICE DATACOLLECT KERVA KERVAOBJECT KERVATRANSFER KERVATOOLS KERVATABLES",
    "Systeme": "SYSTEM",
}


def categories():
    """Keyword -> category: the family folders' handlers, then the table."""
    r = {mot: c for c, mots in CATEGORIES.items() for mot in mots.split()}
    for famille, categorie in FAMILLES.items():
        dossier = os.path.join(GADGETS, famille)
        for nom in sorted(os.listdir(dossier)):
            if not nom.endswith(".cpp") or nom.endswith("_test.cpp"):
                continue
            source = open(os.path.join(dossier, nom), encoding="utf-8").read()
            for mot in re.findall(r"^void exec([a-z0-9]+)\(\)", source, re.M):
                r[mot.upper()] = categorie
    return r


# Argument kinds of the reference and the keyword help's kind letters.
SORTES = {"n": ("Nombre", "A"), "t": ("Texte", "B"), "v": ("Variable", "C"), "n…": ("Nombres", "A")}
MOTS_FRANCAIS = re.compile(r"[éèêàùçô]|\b(le|la|les|de|du|des|un|une|et|ou|sa|son|ses|qui|pour|sans)\b")


def francais(texte):
    """The French half of a bilingual line: the text before the first " / "
    after which nothing reads as French (a French half may hold " / "
    itself), or the sentences that read as French, or the whole text when
    none does (a word that both languages share)."""
    texte = texte.replace("**", "")
    morceaux = texte.split(" / ")
    for k in range(1, len(morceaux)):
        if not MOTS_FRANCAIS.search(" / ".join(morceaux[k:])):
            return " / ".join(morceaux[:k]).strip()
    if len(morceaux) > 1:
        return morceaux[0].strip()
    phrases = re.split(r"(?<=[.;)]) (?=[A-Z])", texte)
    return " ".join(p for p in phrases if MOTS_FRANCAIS.search(p)).strip() or texte.strip()


def arguments(resume):
    """The kinds of one letter's arguments, from "2 n, t, v" or "—"."""
    r = []
    for morceau in resume.split(","):
        morceau = morceau.strip()
        if not morceau or morceau == "—":
            continue
        m = re.fullmatch(r"(\d+) (n…|n|t|v)", morceau)
        if m:
            r += [m.group(2)] * int(m.group(1))
        elif morceau in SORTES:
            r.append(morceau)
    return r


def noms(sortes, description, element):
    """Parameter names: those a description lists before " — " when they
    match in number, else the kind with its rank."""
    if " — " in description:
        tete = re.sub(r"\([^)]*\)", "", description.split(" — ")[0])
        proposes = [n.strip() for n in tete.split(",") if n.strip()]
        if len(proposes) == len(sortes):
            return [n[0].upper() + n[1:] for n in proposes]
    r, rangs = [], {}
    premiers = ["Conteneur", "Element"] if element else []
    for s in sortes:
        if s == "n" and premiers:
            r.append(premiers.pop(0))
            continue
        nom = SORTES[s][0]
        rangs[nom] = rangs.get(nom, 0) + 1
        total = sum(1 for x in sortes if SORTES[x][0] == nom) - (2 if element and nom == "Nombre" else 0)
        r.append(nom if total <= 1 else f"{nom} {rangs[nom]}")
    return r


def puces(corps):
    """The letters of a bullet and their text: "**C, D** text" gives both
    letters the text, "**I** à **M** text" every letter from I to M, and
    "**S** text · **T** text" each letter its own."""
    r = []
    for morceau in re.split(r" · (?=\*\*[A-Z]\*\* )", corps):
        m = re.match(r"\*\*([A-Z])\*\* à \*\*([A-Z])\*\* (.*)", morceau)
        if m:
            r.append(([chr(c) for c in range(ord(m.group(1)), ord(m.group(2)) + 1)], m.group(3)))
            continue
        m = re.match(r"\*\*([A-Z](?:, [A-Z])*)\*\* (.*)", morceau)
        if m:
            r.append((m.group(1).split(", "), m.group(2)))
    return r


def lire_reference():
    lignes = open(DOC, encoding="utf-8").read().split("\n")
    mots, courant = [], None
    for ligne in lignes:
        m = re.fullmatch(r"#### ([A-Z0-9]+) \((\d+)\)", ligne.strip())
        if m:
            courant = {"mot": m.group(1), "code": int(m.group(2)), "lettres": {}, "desc": {}, "intro": []}
            mots.append(courant)
            continue
        if courant is None or not ligne.strip():
            continue
        if ligne.startswith("#"):
            courant = None
            continue
        if ligne.startswith("**") and not courant["lettres"]:
            for lettre, resume in re.findall(r"\*\*([A-Z])\*\* ([^·]*)", ligne):
                courant["lettres"][lettre] = arguments(resume)
        elif ligne.startswith("- **"):
            for lettres, texte in puces(ligne[2:]):
                for lettre in lettres:
                    courant["desc"][lettre] = francais(texte)
        elif courant["lettres"]:
            courant["intro"].append(francais(ligne))
    return mots


# Characters of the manual that Windows-1252 lacks, as the pages write them.
HORS_JEU = {"≠": "<>", "≤": "<=", "≥": ">=", "θ": "thêta", "φ": "phi", "−": "-", "→": "->"}


def echapper(texte):
    """Text in a rich-text file: tabulations, the three mark-up characters
    and every character above ASCII (as its Windows-1252 byte) escaped; the
    few the table lacks written as HORS_JEU has them."""
    t = ""
    for c in "".join(HORS_JEU.get(c, c) for c in texte):
        if c == "\t":
            t += "\\tab "
        elif c in "\\{}":
            t += "\\" + c
        elif ord(c) > 127:
            t += "\\'%02x" % c.encode("cp1252", errors="replace")[0]
        else:
            t += c
    return t


def rtf(lignes):
    corps = [echapper(ligne) + "\\par" for ligne in lignes]
    return ("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + "\n".join(corps) + "\n}\n").encode("ascii")


def forme(mot, lettre, sortes):
    mots = {"n": "nombre", "t": "texte", "v": "variable", "n…": "nombres"}
    return mot + "(" + ", ".join([lettre] + [mots[s] for s in sortes]) + ")"


def majuscule(texte):
    return texte[:1].upper() + texte[1:]


def page(m):
    mot, element = m["mot"], any("conteneur" in i for i in m["intro"])
    tete = [f"{mot} (instruction {m['code']})"] + [i for i in m["intro"] if i] + [""]
    index, sections = [], []
    for lettre, sortes in m["lettres"].items():
        description = m["desc"].get(lettre, "")
        index.append(f"{mot}\t{lettre} {description or forme(mot, lettre, sortes)}")
        section = [f"{mot} : {lettre}"]
        for n, (nom, s) in enumerate(zip(noms(sortes, description, element), sortes), 1):
            section.append(f"\t{n}\t{nom}\t{SORTES[s][1]}")
        section += [f"NOTE : {lettre}\tForme : {forme(mot, lettre, sortes)}", "", ""]
        sections.append((lettre, description, section))
    general = tete + index + [""] + [l for _, _, s in sections for l in s]
    lettres = {
        lettre: [f"{mot}, lettre {lettre}", "", majuscule(description or forme(mot, lettre, m["lettres"][lettre])), ""]
        + [f"Forme : {forme(mot, lettre, m['lettres'][lettre])}"]
        for lettre, description, _ in sections
    }
    return general, tete + index, lettres


def main():
    mots = lire_reference()
    categorie = categories()
    if not mots:
        sys.exit("no instruction found in " + DOC)
    if os.path.isdir(CIBLE):
        shutil.rmtree(CIBLE)
    for m in mots:
        dossier = os.path.join(CIBLE, categorie.get(m["mot"], "Divers"))
        os.makedirs(os.path.join(dossier, m["mot"]), exist_ok=True)
        general, reference, lettres = page(m)
        open(os.path.join(dossier, m["mot"] + ".rtf"), "wb").write(rtf(general))
        open(os.path.join(dossier, m["mot"], "0.rtf"), "wb").write(rtf(reference))
        for lettre, lignes in lettres.items():
            open(os.path.join(dossier, m["mot"], lettre + ".rtf"), "wb").write(rtf(lignes))
    print(f"{len(mots)} pages in {CIBLE}")


if __name__ == "__main__":
    main()
