"""The map's drawing surface: an RGB Pillow image with the few shapes the map needs and DejaVu text."""
from PIL import Image, ImageDraw, ImageFont

_FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"  # fonts-dejavu-core
_FONT_PIXELS = 9  # about the height of the map's small labels


def _font(scale):
    try:
        return ImageFont.truetype(_FONT_FILE, _FONT_PIXELS * scale)
    except OSError:
        return ImageFont.load_default()


class Canvas:
    def __init__(self, width, height, background=(0, 0, 0)):
        self.w, self.h = width, height
        self.image = Image.new("RGB", (width, height), tuple(background))
        self.draw = ImageDraw.Draw(self.image)
        self.fonts = {}

    def rect(self, x0, y0, x1, y1, c, alpha=1.0):
        box = [min(x0, x1), min(y0, y1), max(x0, x1), max(y0, y1)]
        if alpha >= 1.0:
            self.draw.rectangle(box, fill=tuple(c))
            return
        # Translucent: mix the covered pixels with the colour.
        area = tuple(int(round(v)) for v in (box[0], box[1], box[2] + 1, box[3] + 1))
        if area[2] <= area[0] or area[3] <= area[1]:
            return
        under = self.image.crop(area)
        over = Image.new("RGB", under.size, tuple(c))
        self.image.paste(Image.blend(under, over, alpha), area[:2])

    def frame(self, x0, y0, x1, y1, c):
        self.draw.rectangle([min(x0, x1), min(y0, y1), max(x0, x1), max(y0, y1)], outline=tuple(c))

    def line(self, x0, y0, x1, y1, c, width=1):
        self.draw.line([(x0, y0), (x1, y1)], fill=tuple(c), width=max(1, int(width)))

    def disc(self, cx, cy, radius, c):
        self.draw.ellipse([cx - radius, cy - radius, cx + radius, cy + radius], fill=tuple(c))

    def text(self, x, y, s, c, scale=1):
        font = self.fonts.setdefault(scale, _font(scale))
        self.draw.text((x, y), s, fill=tuple(c), font=font)
        return x + self.draw.textlength(s, font=font)

    def save_png(self, path):
        """Writes PNG, or JPEG when the name ends in .jpg."""
        self.image.save(path, quality=90) if str(path).lower().endswith(".jpg") else self.image.save(path)
