"""Fitting a 6000 x 4000 JPEG to 1920 x 1080 with Fill, as a whole process."""

DESCRIPTION = "Morning mist over the terraced vineyards of the Douro valley near Pinhão, Portugal (© A. Photographer)"


def run(bench):
    fit = [bench.program("FitPicture"), bench.photo]
    fitted = bench.home / "fitted.jpg"
    samples = bench.rounds(
        [*fit, bench.home / "captioned.jpg", DESCRIPTION],
        [*fit, fitted],
        bench.vipsthumbnail,
        ["sh", "-c", 'djpeg -scale 3/8 "$0" | cjpeg -quality 90', bench.photo])
    captioned, plain, vips, floor = bench.medians(samples)

    bench.ratio("time, against vipsthumbnail", plain.time, vips.time, "ms", at_most=0.6)
    bench.ratio("processor time, against vipsthumbnail", plain.cpu, vips.cpu, "ms")
    bench.ratio("peak memory, against vipsthumbnail", plain.memory, vips.memory, "MB", at_most=0.6)
    bench.ratio("the floor: djpeg | cjpeg, against vipsthumbnail", floor.time, vips.time, "ms")
    fidelity = float(bench.output([bench.program("MeasureFidelity"), bench.photo, fitted]))
    bench.figure("fidelity (PSNR), against a box filter", fidelity, "dB", at_least=35)
    # The text costs a few per cent, less than the machine's speed moves between rounds: each round's pair is compared.
    bench.paired_ratio("time with text and shadow, against without", samples, "ms", at_most=1.1)
    bench.ratio("processor time with text and shadow, against without", captioned.cpu, plain.cpu, "ms")
    bench.ratio("peak memory with text and shadow, against without", captioned.memory, plain.memory, "MB", at_most=1.25)
