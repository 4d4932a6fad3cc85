w = {"un", "deux", "trois", "quatre", "cinq"}
s = 0
i = 0
for n = 1, 300000 do
  j = i % 5 + 1
  if i % 3 ~= 0 then
    t = w[j]
    if t == "un" then s = s + 1
    elseif t == "deux" then s = s + 2
    elseif t == "trois" then s = s + 3
    elseif t == "quatre" then s = s + 4
    elseif t == "cinq" then s = s + 5
    end
  end
  i = n + 1
end
print(s)
