mots = {[0] = "le", "chat", "dort", "sur", "un", "tapis", "rouge", "ce"}
hist = {} refaire = {}
q = 1 s = 0 nr = 0
doc = ""
for it = 1, 40000 do
  q = (q * 1103 + 12345) % 32768
  op = (q // 64) % 10
  if op < 6 then
    if #hist == 30 then table.remove(hist, 1) end
    hist[#hist + 1] = doc
    nr = 0
    if op < 3 then
      doc = doc .. mots[q % 8] .. " "
    elseif op == 3 then
      doc = doc:gsub("a", "o")
    elseif op == 4 then
      doc = doc:gsub("o", "a")
    else
      if #doc > 40 then doc = doc:sub(1, 20) end
    end
  elseif op < 9 then
    if #hist > 0 then
      refaire[nr] = doc
      nr = nr + 1
      doc = hist[#hist]
      hist[#hist] = nil
    end
  else
    if nr > 0 then
      hist[#hist + 1] = doc
      nr = nr - 1
      doc = refaire[nr]
    end
  end
  s = s + #doc
end
s = ((s * 100) + #hist) * 100 + nr
print(s)
