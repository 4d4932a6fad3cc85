bases = {[0] = "rapport", "photo.vacances", "notes", "archive.2026", "lettre", "plan.maison", "budget", "musique"}
exts = {[0] = "txt", "JPG", "png", "Doc", "mp3", "csv", "tar.gz"}
familles = {"txt", "doc", "csv", "jpg", "png", "mp3", "gz"}
s = 0 q = 7
for z = 1, 60000 do
  q = (q * 1103 + 12345) % 32768
  b = bases[q % 8] e = exts[(q // 8) % 7]
  n = b .. "." .. e
  l = #n
  p = 0
  for i = l, 1, -1 do
    if string.sub(n, i, i) == "." then p = i break end
  end
  x = string.lower(string.sub(n, p + 1))
  f = -1
  for j = 1, #familles do
    if familles[j] == x then f = j - 1 break end
  end
  p1 = string.find(n, ".", 1, true)
  if f < 3 then
    s = s + p1 + f * 10
  elseif f < 5 then
    s = s + l * 3 - p
  else
    x = string.upper(x)
    c = string.byte(x, 1) * 256 + string.byte(x, 2)
    s = s + c % 1000
  end
end
print(s)
