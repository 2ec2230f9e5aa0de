"""The window with the software renderer: opening it, up to the first frame that shows a page, and its viewer."""

import json
import statistics

SCREEN = {"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}


def use_screen(bench):
    """Gives the bench's programs a screen of their own, drawn by the software renderer."""
    screens = bench.home / "screens.json"
    screens.write_text(json.dumps({"screens": [SCREEN]}))
    bench.environment |= {"QT_QPA_PLATFORM": f"offscreen:configfile={screens}", "QT_QUICK_BACKEND": "software",
                          "XDG_CURRENT_DESKTOP": "GNOME", "GSETTINGS_BACKEND": "keyfile"}


def run(bench):
    use_screen(bench)
    window = bench.program("OpenWindow")

    # This first start also sets the profile up.
    idle_frames = int(bench.output([window, "idle"]))
    samples = bench.rounds([window], [bench.program("EmptyWindow")], until_told=True)
    ours, empty = (statistics.median(costs) for costs in zip(*((a.memory, b.memory) for a, b in samples)))

    bench.paired_ratio("first frame, against an empty Qt Quick Controls window", samples, "ms", at_most=1.5)
    bench.ratio("peak memory, against the same", ours, empty, "MB", at_most=1.3)
    bench.figure("frames drawn in five idle seconds", idle_frames, "", at_most=0)

    stall, after_10, after_200 = map(int, bench.output([bench.program("BrowsePictures")]).split())
    bench.figure("longest stall while the viewer loads UHD pictures", stall, "ms", at_most=50)
    bench.ratio("memory after 200 pictures, against after 10", after_200 / 1024, after_10 / 1024, "MB", at_most=1.1)
