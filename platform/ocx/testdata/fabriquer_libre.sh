#!/bin/sh
# Makes libre_*.rtf: small documents written by an office suite's word
# processor (soffice, from Debian's libreoffice-writer-nogui), converted
# from HTML sources. Run once; the outputs are kept with the tests.
set -e
ici=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
png=iVBORw0KGgoAAAANSUhEUgAAAAQAAAADCAIAAAA7ljmRAAAAD0lEQVR4nGNgYPiPhHBxAN1JC/U39qNPAAAAAElFTkSuQmCC # a 4 x 3 blue picture
cat > "$tmp/libre_texte.html" <<HTML
<html><head><meta charset="utf-8"></head><body>
<h1>Le café à Noël</h1>
<p style="text-align:center"><i>Centré</i> <b>gras</b> <u>souligné</u> <s>barré</s> <span style="color:#ff0000">rouge</span> x<sup>2</sup></p>
<p style="margin-left:2cm"><font face="Liberation Mono" size="5">Mono</font> et € ‘guillemets’ — œuvre</p>
<ul><li>Pomme</li><li>Poire</li></ul>
<ol><li>Un</li><li>Deux</li></ol>
<p style="text-align:right">Image : <img src="data:image/png;base64,$png" width="40" height="30"> fin</p>
</body></html>
HTML
cd "$tmp"
soffice --headless --infilter="HTML (StarWriter)" --convert-to "rtf:Rich Text Format" --outdir "$tmp" libre_texte.html >/dev/null
cp "$tmp/libre_texte.rtf" "$ici/"
