function decoupe(t)
  local r = {}
  for m in string.gmatch(t .. "|", "([^|]*)|") do r[#r + 1] = m end
  return r
end
function stats(tab, mode)
  local mn, mx, sm = math.huge, -math.huge, 0
  for k = 1, #tab do
    local v = tonumber(tab[k]) or 0
    if v < mn then mn = v end
    if v > mx then mx = v end
    sm = sm + v
  end
  if mode == 0 then return mn elseif mode == 1 then return mx else return sm / #tab end
end
casiers = {}
for k = 0, 9 do casiers[k] = "" end
s = 0
i = 0
for _ = 1, 4000 do
  c = (i * 7) % 8
  q = 1 + (i * 31) % 97
  libre = -1
  for k = 0, 9 do if casiers[k] == "" then libre = k break end end
  s = s + libre
  l = casiers[c]
  if l == "" then
    casiers[c] = tostring(q)
  else
    tab = decoupe(l)
    n = #tab
    tab[n + 1] = tostring(q)
    if n >= 11 then
      gros = stats(tab, 1)
      moy = stats(tab, 2)
      s = s + gros + moy
      casiers[c] = table.concat(tab, "|")
      if casiers[9] == "" then casiers[9] = casiers[c] else casiers[9] = casiers[9] .. "|" .. casiers[c] end
      casiers[c] = ""
    else
      casiers[c] = table.concat(tab, "|")
    end
  end
  if i % 250 == 249 then
    t1 = decoupe(casiers[9])
    nr = #t1
    p50 = -1
    for k = 1, #t1 do if t1[k] == "50" then p50 = k - 1 break end end
    p90 = -1
    for k = 1, #t1 do if tonumber(t1[k]) > 90 then p90 = k - 1 break end end
    bas = stats(t1, 0)
    s = s + nr + p50 + p90 + bas
  end
  i = i + 1
end
s = s + #casiers[9]
print(string.format("%.6f", s))
