s = 0 i = 0
A = {[0]="rouge","Vert","bleu","VERT"}
B = {[0]="vert","ROUGE","noir"}
for r = 1, 600000 do
  i = i + 1
  a = A[i % 4]
  b = B[i % 3]
  if string.lower(a) == string.lower(b) or string.find(string.lower(a), "ou", 1, true) then c = 5 else c = 2 end
  s = s + c
end
print(s)
