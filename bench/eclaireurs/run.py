#!/usr/bin/env python3
"""Loops of everyday shapes written from the users' manual, against Lua 5.4.

Each loop NAME is NAME.vx (script 10; NAME.2.vx, NAME.3.vx ... scripts 20,
30 ...), NAME.lua (the same algorithm in Lua 5.4 on globals, printing its
result on the last line) and NAME.var (the Vexo variable holding the result,
e.g. `s` or `t$`). The results are checked equal, then each side is run
ROUNDS times in turn; the processor time of the child (user + system) less an
empty program's, the least of the rounds. The empty program runs in every
round beside the loop, so that a disturbed second weighs on both alike (the
start of a harness is most of a short loop's time). Prints `name vexo_ms lua_ms ratio`
(Vexo's time over Lua's: below 1, Vexo is faster).

  bench/eclaireurs/run.py [names...]          (default: all; VEXO=harness, CORE=n, ROUNDS=7, OUT=file)
  bench/eclaireurs/run.py --compare A B names two harnesses on the same loops (A's time / B's)
  bench/eclaireurs/run.py --ir A B names      instruction counts under callgrind (A, B, B/A)
"""
import json, math, os, shutil, subprocess, sys, resource, glob, re, tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CORE = os.environ.get("CORE")
ROUNDS = int(os.environ.get("ROUNDS", "7"))

def pin(cmd):
    return (["taskset", "-c", CORE] if CORE else []) + cmd

def vexo_files(name):
    fs = [os.path.join(HERE, name + ".vx")]
    k = 2
    while os.path.exists(os.path.join(HERE, f"{name}.{k}.vx")):
        fs.append(os.path.join(HERE, f"{name}.{k}.vx")); k += 1
    return fs

def timed(cmd, cwd):
    pid = os.fork()
    if pid == 0:
        os.chdir(cwd)
        fd = os.open(os.devnull, os.O_WRONLY); os.dup2(fd, 1); os.dup2(fd, 2)
        os.execvp(cmd[0], cmd)
    _, status, ru = os.wait4(pid, 0)
    if status != 0:
        raise SystemExit(f"failed: {' '.join(cmd)} (status {status})")
    return (ru.ru_utime + ru.ru_stime) * 1000.0

def vexo_cmd(vexo, name, work):
    return pin([vexo, "--run", "--dir", work] + vexo_files(name))

def vexo_result(vexo, name, work):
    out = subprocess.run([vexo, "--run", "--dir", work] + vexo_files(name), capture_output=True, text=True, cwd=work)
    j = json.loads(out.stdout)
    var = open(os.path.join(HERE, name + ".var")).read().strip()
    if j.get("status") not in (None, 0, "0", "ok") and "vars" not in j:
        raise SystemExit(f"{name}: vexo status {j.get('status')}")
    v = j["vars"].get(var)
    if v is None:
        raise SystemExit(f"{name}: no variable {var} in {list(j['vars'])[:20]}")
    return v

def lua_result(name, work):
    out = subprocess.run(["lua5.4", os.path.join(HERE, name + ".lua")], capture_output=True, text=True, cwd=work, check=True)
    return out.stdout.strip().splitlines()[-1]

def same(v, l):
    if isinstance(v, (int, float)):
        try:
            a, b = float(v), float(l)
            if not (math.isfinite(a) and math.isfinite(b)):
                return False
            return abs(a - b) <= 1e-9 * max(1.0, abs(a))
        except ValueError:
            return False
    return str(v) == l

def names_from(args):
    if args:
        return args
    return sorted(os.path.basename(p)[:-4] for p in glob.glob(os.path.join(HERE, "*.lua")) if not p.endswith("vide.lua"))

def empty_cmd(vexo, work):
    return pin([vexo, "--run", "--dir", work, os.path.join(HERE, "vide.vx")])

def empty_lua():
    return pin(["lua5.4", os.path.join(HERE, "vide.lua")])

def courir(args, work):
    if args and args[0] == "--compare":
        a, b, names = args[1], args[2], names_from(args[3:])
        for n in names:
            ta, tb, ea, eb = [], [], [], []
            for _ in range(ROUNDS):
                ea.append(timed(empty_cmd(a, work), work)); ta.append(timed(vexo_cmd(a, n, work), work))
                eb.append(timed(empty_cmd(b, work), work)); tb.append(timed(vexo_cmd(b, n, work), work))
            x, y = min(ta) - min(ea), min(tb) - min(eb)
            print(f"{n} {x:.1f} {y:.1f} {x / y:.3f}", flush=True)
        return
    if args and args[0] == "--ir":
        a, b, names = args[1], args[2], names_from(args[3:])
        def ir(v, n):
            out = subprocess.run(pin(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", v, "--run", "--dir", work] + vexo_files(n)),
                                 capture_output=True, text=True, cwd=work)
            m = re.search(r"Collected : (\d+)", out.stderr)
            return int(m.group(1)) if m else -1
        for n in names:
            x, y = ir(a, n), ir(b, n)
            print(f"{n} {x/1e6:.2f}M {y/1e6:.2f}M {y/x:.3f}", flush=True)
        return
    vexo = os.environ.get("VEXO", os.path.join(HERE, "..", "..", "build", "bin", "vexo-harness"))
    names = names_from(args)
    for n in names:
        v, l = vexo_result(vexo, n, work), lua_result(n, work)
        if not same(v, l):
            raise SystemExit(f"{n}: results differ: vexo {v!r} lua {l!r}")
    out = open(os.environ["OUT"], "w") if os.environ.get("OUT") else None
    for n in names:
        tv, tl, ev, el = [], [], [], []
        for _ in range(ROUNDS):
            ev.append(timed(empty_cmd(vexo, work), work)); tv.append(timed(vexo_cmd(vexo, n, work), work))
            el.append(timed(empty_lua(), work))
            tl.append(timed(pin(["lua5.4", os.path.join(HERE, n + ".lua")]), work))
        x, y = min(tv) - min(ev), min(tl) - min(el)
        line = f"{n} {x:.1f} {y:.1f} {x / y:.3f}"
        print(line, flush=True)
        if out: out.write(line + "\n"); out.flush()

def main():
    work = tempfile.mkdtemp(prefix="eclaireurs-")
    try:
        courir(sys.argv[1:], work)
    finally:
        shutil.rmtree(work, ignore_errors=True)

if __name__ == "__main__":
    main()
