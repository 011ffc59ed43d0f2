"""The bench's own tools work, since every later scenario relies on them: the typing target takes
the foreground on request and records the keys another program sends, and the pointer goes
where the bench moves it; a program the launcher cannot start is tried again, then reported with
the launcher's reason."""

import bench

with bench.Scenario("bench") as scenario:
    desk = scenario.desktop(1280, 800)
    target = desk.typing_target()
    assert target.take_foreground()

    desk.press_keys(ord("K"), ord("7"))
    bench.wait_for(lambda: target.typed() == "k7", bench.PATIENCE, what="the typed text")
    kinds = [(kind, vk) for kind, vk, _ in target.events()]
    assert kinds == [("KEYDOWN", 75), ("CHAR", 75), ("KEYUP", 75),
                     ("KEYDOWN", 55), ("CHAR", 55), ("KEYUP", 55)], kinds

    for x, y in [(123, 45), (640, 400)]:
        bench.move_pointer(x, y)
        bench.wait_for(lambda: desk.cursor() == [x, y], bench.PATIENCE, what=f"the cursor at {x}, {y}")

    try:
        desk.start("No such program.exe")
        raise AssertionError("a missing program started")
    except bench.Failure as failure:
        assert "did not start (launcher code 125)" in str(failure), failure
        assert "starting the program failed (error 2)" in str(failure), failure
