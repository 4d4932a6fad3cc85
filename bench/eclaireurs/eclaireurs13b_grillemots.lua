li = {[0] = "chatrevoit", "hibouxnuit", "ananasroue", "tamisolent", "rivebateau", "essaimloup", "vinairlune", "oursiciels", "iletroitai", "trouveclou"}
mots = {[0] = "rat", "nuit", "roue", "lune", "vie", "tri", "ours", "bateau"}
co = {}
s = 0
for z = 1, 900 do
  for j = 0, 9 do
    co[j] = ""
    for i = 0, 9 do co[j] = co[j] .. string.sub(li[i], j + 1, j + 1) end
  end
  for k = 0, 7 do
    m = mots[k]
    for i = 0, 9 do
      p = string.find(li[i], m, 1, true) or 0
      if p > 0 then s = s + i * 10 + p end
      p = string.find(co[i], m, 1, true) or 0
      if p > 0 then s = s + i * 1000 + p end
    end
  end
end
print(s)
