t = "alpha=12;be=345;gamma=7;d=1000;epsilon=42;zeta=9;eta=88;theta=123;x=5,yy=61;"
lt = #t
s = 0
for r = 1, 3750 do
  st = 0 ln = 0 v = 0
  for p = 1, lt do
    c = string.sub(t, p, p)
    k = string.byte(c)
    if st == 0 and k >= 97 and k <= 122 then ln = ln + 1
    elseif st == 0 and k == 61 then st = 1 v = 0
    elseif st == 1 and k >= 48 and k <= 57 then v = v * 10 + k - 48
    elseif k == 59 or k == 44 then s = s + (ln * v) st = 0 ln = 0
    else s = s - 1000000
    end
  end
end
print(s)
