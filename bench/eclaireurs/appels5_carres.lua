local function carre(x) return x * x end local function somme2(a, b) return carre(a) + carre(b) end
s = 0 for i = 1, 280000 do s = s + somme2(i % 10, i % 7) end
print(s)
