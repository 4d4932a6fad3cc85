ab = "abcdef"
dp = {} ca = {} cb = {}
for i = 0, 16 do dp[i] = {} end
s = 0 q = 4
for z = 1, 1200 do
  a = ""
  q = (q * 1103 + 12345) % 32768
  la = 5 + q % 9
  for e = 1, la do
    q = (q * 1103 + 12345) % 32768
    k = 1 + (q // 3) % 6
    a = a .. string.sub(ab, k, k)
  end
  b = ""
  q = (q * 1103 + 12345) % 32768
  lb = 5 + q % 9
  for e = 1, lb do
    q = (q * 1103 + 12345) % 32768
    k = 1 + (q // 3) % 6
    b = b .. string.sub(ab, k, k)
  end
  for i = 1, la do ca[i] = string.byte(a, i) end
  for j = 1, lb do cb[j] = string.byte(b, j) end
  for i = 0, la do dp[i][0] = i end
  for j = 0, lb do dp[0][j] = j end
  for i = 1, la do
    for j = 1, lb do
      cs = 1
      if ca[i] == cb[j] then cs = 0 end
      dp[i][j] = math.min(math.min(dp[i - 1][j] + 1, dp[i][j - 1] + 1), dp[i - 1][j - 1] + cs)
    end
  end
  s = s + dp[la][lb]
end
print(s)
