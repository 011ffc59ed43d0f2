"""A running Korvane under Wine: its CPU use at rest and with the ring shown, beside that of the
wineserver and the X server it makes work (and of the virtual desktop's explorer), and the latency from the pointer crossing the ring's
outer circle to the key-down in the program being typed into. A benchmark, not a test: it prints
what it measures and judges nothing.

Run by scripts/bench.sh, which starts the X server (KORV_XVFB_PID names it) and the wineserver.
KORV_BENCH_SPAN (seconds per figure, 20) and KORV_BENCH_ROUNDS (3) set how long it measures.
CPU use is the scheduler's own count of every thread of a process (/proc/PID/task/*/schedstat),
as a share of one core; each figure is given as its median over the rounds with the lowest and
highest beside it, since other work on the machine disturbs them.
"""

import os
import pathlib
import random
import statistics
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "e2e"))
import bench  # noqa: E402
import ring   # noqa: E402

SPAN = float(os.environ.get("KORV_BENCH_SPAN", 20))
ROUNDS = int(os.environ.get("KORV_BENCH_ROUNDS", 3))
FIRINGS = 40
# Place 0 of the first level is "a" in the shipped keys; NEXT only turns the page, typing nothing.
KEY_PLACE = 0
SETTLE = 3  # seconds for the window to settle after a change, before a figure is taken

CONFIG = """<?xml version="1.0" ?>
<KRV>
    <Config>
        <General AutoStart="0" TrayIcon="0" Transparent="100" />
        <Sounds EnableSounds="{sounds}" SoundIndex="0" />
        <Theme ClockTheme="{theme}" IsShowSecondHand="{second_hand}" />
        <OSK DisplaySenseEdge="0" EdgeCount="12" KeySize="48" LayoutStartAngle="-90" />
    </Config>
</KRV>
"""


def cpu_seconds(pid):
    total = 0
    for stat in pathlib.Path(f"/proc/{pid}/task").glob("*/schedstat"):
        try:
            total += int(stat.read_text().split()[0])
        except (OSError, ValueError, IndexError):
            pass  # a thread that has just ended
    return total / 1e9


def our_wine_processes():
    """Linux pid and command line of every process of this Wine prefix."""
    found = {}
    for entry in pathlib.Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            environ = (entry / "environ").read_bytes().split(b"\0")
            cmdline = (entry / "cmdline").read_bytes().replace(b"\0", b" ").decode(errors="replace")
        except OSError:
            continue
        if f"WINEPREFIX={bench.ENV['WINEPREFIX']}".encode() in environ:
            found[int(entry.name)] = cmdline
    return found


def processes_to_watch():
    wine = our_wine_processes()
    watched = {}
    for pid, cmdline in wine.items():
        if "Korvane.exe" in cmdline:
            watched["Korvane"] = pid
        elif "explorer.exe /desktop" in cmdline:
            watched["desktop"] = pid  # the virtual desktop's window
        elif pathlib.Path(f"/proc/{pid}/comm").read_text().strip().startswith("wineserver"):
            watched["wineserver"] = pid
    if os.environ.get("KORV_XVFB_PID"):
        watched["X server"] = int(os.environ["KORV_XVFB_PID"])
    missing = {"wineserver"} - watched.keys()
    if missing:
        raise bench.Failure(f"no {', '.join(sorted(missing))} process found")
    return watched


def cpu_shares(span):
    """Percent of one core each watched process used over the span."""
    watched = processes_to_watch()
    before = {name: cpu_seconds(pid) for name, pid in watched.items()}
    start = time.monotonic()
    time.sleep(span)
    elapsed = time.monotonic() - start
    return {name: 100 * (cpu_seconds(pid) - before[name]) / elapsed for name, pid in watched.items()}


def start(scenario, desk, second_hand, sounds=False):
    theme = bench.windows_path(scenario.folder / "Clock" / "trad.png")
    (scenario.folder / "Config.xml").write_text(CONFIG.format(theme=theme, second_hand=int(second_hand),
                                                              sounds=int(sounds)))
    korvane = desk.start("Korvane.exe")
    return korvane, ring.Ring(desk, korvane)


def stop(desk, korvane, window):
    window.command(ring.ID_EXIT)
    korvane.wait(30)


def measure_states(scenario, desk, figures):
    """One round: every state's CPU figures, appended to figures[state]."""
    # What the rest of the Wine session costs without Korvane: the floor of the figures below.
    time.sleep(SETTLE)
    figures.setdefault("Korvane not running", []).append(cpu_shares(SPAN))

    korvane, window = start(scenario, desk, second_hand=False)
    window.move(0, ring.OUTER + 200)  # the pointer off the window
    time.sleep(SETTLE)
    figures.setdefault("at rest", []).append(cpu_shares(SPAN))

    window.touch_centre()
    time.sleep(SETTLE)
    figures.setdefault("ring shown, pointer at the centre", []).append(cpu_shares(SPAN))

    window.move(ring.place_angle(2), ring.RADIUS)
    time.sleep(SETTLE)
    figures.setdefault("ring shown, pointer on a key", []).append(cpu_shares(SPAN))

    window.fire(ring.NEXT_PLACE, back=False)
    time.sleep(SETTLE)
    figures.setdefault("ring shown, pointer outside after a firing", []).append(cpu_shares(SPAN))
    stop(desk, korvane, window)

    korvane, window = start(scenario, desk, second_hand=True)
    window.move(0, ring.OUTER + 200)
    time.sleep(SETTLE)
    figures.setdefault("at rest, second hand shown", []).append(cpu_shares(SPAN))
    stop(desk, korvane, window)

    # The click player's thread starts with the first click; what it costs once the clicks are over.
    korvane, window = start(scenario, desk, second_hand=False, sounds=True)
    target = desk.typing_target(x=40, y=420, width=480, height=200)
    if not target.take_foreground():
        raise bench.Failure("the typing target did not get the foreground")
    window.touch_centre()
    ring.Navigator(window, ring.KeyFile(scenario.folder / "Keys.xml"), target).type("aaa")
    target.stop()  # its 20 ms timer would show in the wineserver's figure
    window.touch_centre()
    window.move(0, ring.OUTER + 200)
    time.sleep(SETTLE)
    figures.setdefault("at rest after clicks", []).append(cpu_shares(SPAN))
    stop(desk, korvane, window)


def measure_latency(scenario, desk):
    """Seconds from the pointer's jump out through a key to the key-down in the typing target."""
    korvane, window = start(scenario, desk, second_hand=False)
    target = desk.typing_target(x=40, y=420, width=480, height=200)
    if not target.take_foreground():
        raise bench.Failure("the typing target did not get the foreground")
    window.touch_centre()
    latencies = []
    for _ in range(FIRINGS):
        downs = len(target.key_down_times())
        window.move(settle=3 * ring.TICKS)  # back inside: arms the ring
        time.sleep(random.uniform(0, 0.05))  # crossings at every phase of the 50 ms poll
        bench.move_pointer(*window.point(ring.place_angle(KEY_PLACE), ring.OUTER + 40))
        crossed = time.time()  # the pointer is outside once xdotool has returned
        times = bench.wait_for(lambda: target.key_down_times()[downs:], bench.PATIENCE, interval=0.005,
                               what="the key-down")
        latencies.append(times[0] - crossed)
    target.stop()
    stop(desk, korvane, window)
    return latencies


def spread(values):
    if not values:
        return "-"
    return f"{statistics.median(values):6.2f} ({min(values):.2f}-{max(values):.2f})"


def main():
    with bench.Scenario("running_ring") as scenario:
        desk = scenario.desktop(1280, 800)
        figures = {}
        for _ in range(ROUNDS):
            measure_states(scenario, desk, figures)
        latencies = sorted(measure_latency(scenario, desk))

    names = ["Korvane", "wineserver", "X server", "desktop"]
    print(f"CPU use, percent of one core over {SPAN:.0f} s; median (lowest-highest) of {ROUNDS} rounds:")
    print(f"  {'':44}" + "".join(f"{name:>20}" for name in names) + f"{'wineserver + X':>20}")
    for state, rounds in figures.items():
        row = [spread([r[name] for r in rounds if name in r]) for name in names]
        both = spread([r.get("wineserver", 0.0) + r.get("X server", 0.0) for r in rounds])
        print(f"  {state:44}" + "".join(f"{cell:>20}" for cell in row) + f"{both:>20}")
    p95 = latencies[min(len(latencies) - 1, round(0.95 * (len(latencies) - 1)))]
    print(f"crossing the outer circle to the key-down in another program, {len(latencies)} firings: "
          f"median {1000 * statistics.median(latencies):.1f} ms, p95 {1000 * p95:.1f} ms, "
          f"range {1000 * latencies[0]:.1f}-{1000 * latencies[-1]:.1f} ms")


if __name__ == "__main__":
    main()
