paths = {[0]="doc/Rapport.TXT", "img/photo.jpeg", "src/main.cpp", "a/b/c/notes.md", "arch.tar.gz", "lisez"}
kinds = {txt = 0, md = 1, jpeg = 2, cpp = 3, gz = 4}
s = 0 i = 0
for r = 1, 180000 do
  i = i + 1
  p = paths[i % 6]
  k = p:match("^.*()%.") or 0
  e = ""
  if k ~= 0 then e = string.lower(string.sub(p, k + 1, k + 99)) end
  c = kinds[e] or -1
  m = p:match("^.*()/") or 0
  l = #p
  s = s + c + (l - m)
end
print(s)
