s = 0 i = 0
function b0(v1) s = s + v1 end
function b1(v1) s = s - 2 end
function b2(v1) s = s + (v1 % 7) end
function b3(v1) s = s * 0.5 end
bl = {[0] = b0, b1, b2, b3}
for r = 1, 1000000 do
  i = i + 1
  bl[i % 4](i)
end
print(string.format("%.17g", s))
