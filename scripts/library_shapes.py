"""The drawing shapes of the library's data, as the generator scripts write them."""


def rect(x, y, w, h, fill=None, stroke=None, frames=None):
    d = {"shape": "rect", "x": x, "y": y, "w": w, "h": h}
    if fill:
        d["fill"] = fill
    if stroke:
        d["stroke"] = stroke
    if frames:
        d["frames"] = frames
    return d


def ellipse(x, y, w, h, fill=None, stroke=None, frames=None):
    d = rect(x, y, w, h, fill, stroke, frames)
    d["shape"] = "ellipse"
    return d


def text(x, y, w, h, words, size=24, fill="#ffffff", frames=None):
    d = {"shape": "text", "x": x, "y": y, "w": w, "h": h, "text": words, "size": size, "fill": fill}
    if frames:
        d["frames"] = frames
    return d
