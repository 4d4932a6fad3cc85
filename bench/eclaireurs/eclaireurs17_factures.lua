lettres = {"A", "B", "C", "D", "E", "F", "G", "H", "J", "K", "L", "M", "N", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y"}
s = 0 ok = 0
q = 137
num = 0
for i = 1, 30000 do
  q = (q * 1103 + 12345) % 32768
  an = 2020 + q % 8
  num = num + 1 + (q // 8) % 3
  z = ("000000" .. num):sub(-6)
  k = lettres[((an - 2000) * 1000000 + num) % 23 + 1]
  f = "FAC-" .. an .. "-" .. z .. "-" .. k
  if q % 7 == 0 then f = f:gsub("1", "7") end
  p1 = f:find("-", 1, true)
  p2 = f:find("-", p1 + 1, true)
  p3 = f:find("-", p2 + 1, true)
  ya = tonumber(f:sub(p1 + 1, p2 - 1))
  yn = tonumber(f:sub(p2 + 1, p3 - 1))
  c = f:sub(p3 + 1, p3 + 1)
  if c == lettres[((ya - 2000) * 1000000 + yn) % 23 + 1] then ok = ok + 1 end
  s = s + ya + yn
end
s = s * 10000 + ok
print(s)
