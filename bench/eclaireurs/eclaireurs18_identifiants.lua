prenoms = {[0] = "Alice", "Bernard", "Claire", "Denis", "Emma", "Francois", "Gilles", "Helene", "Ines", "Jules", "Karim", "Lea", "Marc", "Nadia", "Olivier", "Pauline"}
noms = {[0] = "Martin", "Bernard", "Dubois", "Thomas", "Robert", "Richard", "Petit", "Durand", "Leroy", "Moreau", "Simon", "Laurent", "Lefebvre", "Michel", "Garcia", "David", "Bertrand", "Roux", "Vincent", "Fournier"}
q = 11 s = 0 dbl = 0
for lot = 1, 80 do
  pris = {}
  for u = 1, 250 do
    q = (q * 1103 + 12345) % 32768
    p = prenoms[(q // 8) % 16]
    n = noms[(q // 128) % 20]
    id = (p:sub(1, 1) .. n):lower():sub(1, 8)
    c = id
    k = 1
    while pris[c] do
      k = k + 1
      c = id .. k
    end
    if k > 1 then dbl = dbl + 1 end
    pris[c] = true
    s = s + #c + k
  end
end
s = s * 10000 + dbl
print(s)
