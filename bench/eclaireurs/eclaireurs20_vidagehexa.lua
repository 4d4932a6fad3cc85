MESSAGES = {[0] = "Bonjour le monde !", "Vexo 2027 - essai", "ABC xyz 0123456789", "{cle=valeur; n=42}", "~tilde ^ chapeau _"}
s = 0
i = 0
bons = 0
for it = 1, 2500 do
  msg = MESSAGES[i % 5]
  lm = #msg
  d = ""
  for k = 1, lm do
    code = string.byte(msg, k) + i % 3
    h = string.format("%X", code)
    if #h < 2 then h = "0" .. h end
    if k > 1 then d = d .. " " end
    d = d .. h
  end
  ld = #d
  r = ""
  p = 1
  repeat
    code = tonumber(string.sub(d, p, p + 1), 16) - i % 3
    r = r .. string.char(code)
    p = p + 3
  until not (p < ld)
  pareil = (r == msg) and 1 or 0
  bons = bons + pareil
  p7 = string.find(d, "7", 1, true) or 0
  s = s + ld + p7
  i = i + 1
end
s = s + (bons * 1000)
print(s)
