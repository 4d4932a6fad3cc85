s = 0
ip = "10.0.250.3"
fin = "10.3.17.5"
o = {}
nets = 0
prec = ""
repeat
  li = #ip
  p = 1
  for k = 0, 3 do
    f = string.find(ip, ".", p, true) or (li + 1)
    o[k] = tonumber(string.sub(ip, p, f - 1))
    p = f + 1
  end
  hote = o[3] % 64
  net = string.format("%d.%d.%d.%d/26", o[0], o[1], o[2], o[3] - hote)
  if string.lower(net) ~= string.lower(prec) and string.lower(ip) ~= string.lower(fin) then nouveau = 1 else nouveau = 0 end
  if nouveau == 1 then nets = nets + 1 end
  prec = net
  reseau = (hote == 0) and 1 or 0
  diffusion = (hote == 63) and 1 or 0
  ln = #net
  s = s + ln + hote + reseau + (diffusion * 2)
  o[3] = o[3] + 7
  if o[3] > 255 then
    o[2] = o[2] + 1
    o[3] = o[3] - 256
  end
  if o[2] > 255 then
    o[1] = o[1] + 1
    o[2] = 0
  end
  ip = string.format("%d", o[0])
  for k = 1, 3 do ip = ip .. "." .. string.format("%d", o[k]) end
until ip == fin
s = s + (nets * 10)
print(s)
