REGLES = {[0] = 90, 30, 110, 184}
MOTIFS = {[0] = "", "#.##", "##...#"}
s = 0
vide = "........................................"
essai = 0
for it = 1, 16 do
  regle = REGLES[essai % 4]
  l = string.sub(vide, 1, 19 - essai % 7) .. "#" .. MOTIFS[essai % 3] .. vide
  l = string.sub(l, 1, 40)
  av = ""
  gen = 0
  repeat
    n = ""
    vivants = 0
    for k = 1, 40 do
      g = k - 1
      if g < 1 then g = 40 end
      d = k + 1
      if d > 40 then d = 1 end
      c = string.sub(l, g, g) .. string.sub(l, k, k) .. string.sub(l, d, d)
      c = string.gsub(c, "%.", "0")
      c = string.gsub(c, "#", "1")
      v = tonumber(c)
      b = math.floor(v / 100) * 4 + ((math.floor(v / 10) % 10) * 2) + v % 10
      bit = math.floor(regle / 2 ^ b) % 2
      if bit == 1 then n = n .. "#" else n = n .. "." end
      vivants = vivants + bit
    end
    boucle = (av == n) and 1 or 0
    eteinte = (vide == n) and 1 or 0
    av = l
    l = n
    gen = gen + 1
    s = s + vivants
  until not (boucle == 0 and eteinte == 0 and gen < 150)
  p = string.find(l, "#", 1, true) or 0
  s = s + (gen * 3) + p
  essai = essai + 1
end
print(s)
