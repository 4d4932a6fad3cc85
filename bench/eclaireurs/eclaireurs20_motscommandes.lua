CMDS = {AJOUTE = 0, RETIRE = 1, MULTIPLIE = 2, DOUBLE = 3, MOITIE = 4, MEMOIRE = 5, RAPPEL = 6, ["SI>20"] = 7, ["SI>50"] = 8}
s = 0
i = 0
for it = 1, 5000 do
  prog = "AJOUTE 5 DOUBLE " .. "RETIRE " .. string.format("%d", i % 17) .. " MEMOIRE AJOUTE 12 SI>20 MOITIE "
  prog = prog .. "MULTIPLIE " .. string.format("%d", (i * 3) % 11) .. " RAPPEL AJOUTE 1 SI>50 RETIRE 30 FIN ignore 99"
  acc = 0
  mem = 0
  p = 1
  n = 0
  lp = #prog
  repeat
    f = string.find(prog, " ", p, true) or (lp + 1)
    mot = string.sub(prog, p, f - 1)
    p = f + 1
    n = n + 1
    cmd = CMDS[mot] or -1
    if cmd >= 0 and cmd <= 2 then
      f = string.find(prog, " ", p, true) or 0
      arg = string.sub(prog, p, f - 1)
      p = f + 1
    end
    x = tonumber(string.match(arg, "^%d+")) or 0
    if cmd == 0 then acc = acc + x
    elseif cmd == 1 then acc = acc - x
    elseif cmd == 2 then acc = acc * x
    elseif cmd == 3 then acc = acc * 2
    elseif cmd == 4 then acc = math.floor(acc / 2)
    elseif cmd == 5 then mem = acc
    elseif cmd == 6 then acc = acc + mem
    elseif cmd == 7 then
      if acc <= 20 then p = p + 7 end
    elseif cmd == 8 then
      if acc <= 50 then p = p + 10 end
    end
  until mot == "FIN"
  s = s + acc + n
  i = i + 1
end
print(s)
