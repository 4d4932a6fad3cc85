fifo = {}
lq = {} lp = {}
nl = 0 q = 501 cf = 0 cl = 0 manq = 0
for it = 1, 30000 do
  q = (q * 1103 + 12345) % 32768
  if q % 5 < 2 then
    qt = 10 + (q // 5) % 40
    pu = 200 + (q // 11) % 300
    fifo[#fifo + 1] = qt * 10000 + pu
    nl = nl + 1 lq[nl] = qt lp[nl] = pu
  else
    dem = 10 + (q // 7) % 20
    r = dem
    while true do
      if #fifo == 0 then manq = manq + r break end
      lot = fifo[1]
      lq0 = lot // 10000
      pu = lot - lq0 * 10000
      if lq0 <= r then
        cf = cf + lq0 * pu
        r = r - lq0
        table.remove(fifo, 1)
      else
        cf = cf + r * pu
        fifo[1] = lot - r * 10000
        r = 0
      end
      if r == 0 then break end
    end
    r = dem
    while true do
      if nl == 0 then break end
      if lq[nl] <= r then
        cl = cl + lq[nl] * lp[nl]
        r = r - lq[nl]
        nl = nl - 1
      else
        cl = cl + r * lp[nl]
        lq[nl] = lq[nl] - r
        r = 0
      end
      if r == 0 then break end
    end
  end
end
s = cf * 7 + cl * 3 + manq + nl
print(s)
