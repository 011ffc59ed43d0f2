"""./korv run on a machine without a display: the program starts on a private X server, a
screenshot is saved and its path printed, and the program is ended again, the way its Exit
command ends it: the run folder keeps its settings file, which the program has read and saved."""

import os
import pathlib
import subprocess

import bench

with bench.Scenario("run_screenshot") as scenario:
    env = {key: value for key, value in os.environ.items() if key != "DISPLAY"}
    env.update(KORV_RUN_DIR=str(scenario.work / "run"), KORV_SCREENSHOT=str(scenario.work / "run.png"))
    (scenario.work / "run").mkdir()
    settings = '<?xml version="1.0" ?>\n<KRV>\n    <Config>\n        <General Transparent="40" />\n    </Config>\n</KRV>\n'
    (scenario.work / "run" / "Config.xml").write_text(settings)

    result = subprocess.run([str(bench.TOP / "scripts" / "run.sh")], env=env, capture_output=True,
                            text=True, timeout=90)
    assert result.returncode == 0, result.stdout + result.stderr
    shot = pathlib.Path(result.stdout.strip().splitlines()[-1])
    assert shot == scenario.work / "run.png" and shot.stat().st_size > 0, result.stdout
    assert shot.read_bytes()[:8] == b"\x89PNG\r\n\x1a\n"

    run = scenario.work / "run"
    assert (run / "Korvane.exe").exists() and (run / "WinSparkle.dll").exists()
    saved = (run / "Config.xml").read_text()
    assert saved != settings and 'Transparent="40"' in saved, "the run did not keep and save its settings"
    assert not scenario.desktop(1280, 800).mutex_exists("CInstanceLimit_0"), "Korvane still runs"
