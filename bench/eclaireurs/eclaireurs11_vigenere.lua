msgs = {[0]="ATTAQUEAUBOIS", "RENDEZVOUSAMIDI", "LESOLEILSELEVE", "PORTEDUNORD", "TROISCHEVAUX", "LAPLUIEDUMATIN"}
k = "TARVOCLE"
s = 0 i = 0
for r = 1, 12000 do
  i = i + 1
  m = msgs[i % 6]
  n = #m
  c = "" d = ""
  for j = 1, n do
    x = string.sub(m, j, j)
    a = string.byte(x)
    p = (j - 1) % 8 + 1
    y = string.sub(k, p, p)
    b = string.byte(y)
    e = (a - 65 + b - 65) % 26 + 65
    x = string.char(e)
    c = c .. x
    f = (e - b + 26) % 26 + 65
    x = string.char(f)
    d = d .. x
    s = s + e
  end
  if d == m then ok = 1 else ok = 0 end
  s = s + ok * 1000
end
print(s)
