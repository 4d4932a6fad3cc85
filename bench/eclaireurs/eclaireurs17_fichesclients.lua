li = {
  "nom:Dupont|age:42|ville:Rennes|solde:-12.5",
  "age:31|nom:Le Gall|solde:240|ville:BREST",
  "ville:rennes|nom:Martin|age:57",
  "solde:1000.75|nom:Nguyen|age:23|ville:Nantes|note:ok",
  "nom:Bernard|ville:Quimper|age:68|solde:-3",
  "age:45|solde:12|nom:Roux",
  "nom:Morel|age:39|ville:Rennes|solde:77.5",
  "ville:Vannes|age:29|nom:Fournier|solde:0.25",
}
ages = 0 soldes = 0 noms = 0 rennes = 0 autres = 0
for r = 1, 3200 do
  for i = 1, 8 do
    for f in li[i]:gmatch("[^|]+") do
      p = f:find(":", 1, true)
      k = f:sub(1, p - 1)
      v = f:sub(p + 1)
      if k == "nom" then
        noms = noms + #v
      elseif k == "age" then
        ages = ages + tonumber(v)
      elseif k == "ville" then
        if v:lower() == "rennes" then rennes = rennes + 1 end
      elseif k == "solde" then
        soldes = soldes + tonumber(v)
      else
        autres = autres + 1
      end
    end
  end
end
s = ages + soldes + noms * 1000 + rennes * 100000 + autres
print(s)
