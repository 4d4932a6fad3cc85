s = 0
graine = 7
t = 0
reussies = 0
abandons = 0
while true do
  essais = 0
  cout = (t * 13) % 17 + 1
  repeat
    essais = essais + 1
    graine = (graine * 75 + 74) % 65537
    echec = 0
    if graine % 10 < 4 then echec = 1 end
    s = s + cout
  until not (echec ~= 0 and essais < 3)
  if echec == 0 then
    reussies = reussies + 1
  else
    abandons = abandons + 1
  end
  s = s + (essais * t)
  t = t + 1
  if t >= 40000 then break end
end
s = s + reussies + (abandons * 1000000)
print(s)
