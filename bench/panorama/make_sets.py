#!/usr/bin/python3
# The photo sets of the stitch comparison (compare.sh), made from the sample
# photos of ../shared/testdata/panorama and Debian's plasma-workspace-wallpapers
# with Debian's python3-opencv:
#   make_sets.py OUT_DIR [--big]
# Each set is a folder of JPEG photos (noise sigma 2, quality 85 unless they are
# real photos) with truth.json: the style to stitch with, what is expected, and
# for each photo a homography from its pixels to a common frame (the scene for
# crops, viewing rays for turned cameras), so that photo i's pixel p shows
# what photo j shows at H_j^-1 H_i p. The neighbour pairs are listed too.
# --big adds six 6000 x 4000 photos in a row (about 30 MB of JPEG).
import json
import math
import os
import shutil
import sys

import cv2
import numpy as np

WALLPAPERS = "/usr/share/wallpapers"
TESTDATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "shared", "testdata", "panorama")
RNG = np.random.default_rng(2026)


def wallpaper(name):
    folder = os.path.join(WALLPAPERS, name, "contents", "images")
    sizes = sorted(os.listdir(folder), key=lambda f: int(f.split("x")[0]))
    image = cv2.imread(os.path.join(folder, sizes[-1]), cv2.IMREAD_COLOR)
    if image is None:
        sys.exit("cannot read the wallpaper %s (apt-get install plasma-workspace-wallpapers)" % name)
    return image


def noisy(image, gain=1.0):
    noise = RNG.normal(0.0, 2.0, image.shape).astype(np.float32)
    return np.clip(image.astype(np.float32) * gain + noise, 0, 255).astype(np.uint8)


def translation(x, y):
    return [[1.0, 0.0, float(x)], [0.0, 1.0, float(y)], [0.0, 0.0, 1.0]]


def camera(focal, width, height):
    return np.array([[focal, 0, (width - 1) / 2.0], [0, focal, (height - 1) / 2.0], [0, 0, 1]], dtype=np.float64)


def yaw(angle):
    c, s = math.cos(angle), math.sin(angle)
    return np.array([[c, 0, s], [0, 1, 0], [-s, 0, c]], dtype=np.float64)


class PhotoSet:
    def __init__(self, root, name, style, expect, note):
        self.folder = os.path.join(root, name)
        shutil.rmtree(self.folder, ignore_errors=True)
        os.makedirs(self.folder)
        self.truth = {"name": name, "style": style, "expect": expect, "note": note, "photos": [], "pairs": []}

    def add(self, name, image, to_common, real=False, gain=1.0):
        path = os.path.join(self.folder, name)
        cv2.imwrite(path, image if real else noisy(image, gain), [cv2.IMWRITE_JPEG_QUALITY, 85])
        self.truth["photos"].append({"file": name, "H": [list(map(float, row)) for row in np.asarray(to_common)]})

    def copy(self, name):
        shutil.copy(os.path.join(TESTDATA, name), os.path.join(self.folder, name))
        self.truth["photos"].append({"file": name, "H": None})

    def pairs(self, pairs):
        self.truth["pairs"] = [list(p) for p in pairs]

    def save(self):
        with open(os.path.join(self.folder, "truth.json"), "w") as f:
            json.dump(self.truth, f, indent=1)


def crop_set(root, name, style, scene, origins, size, expect="all", note="", gains=None, names=None):
    """Crops of scene at origins; photos are written in file-name order, so
    the input order says nothing. Returns the set and the place of each
    origin's photo in it."""
    s = PhotoSet(root, name, style, expect, note)
    w, h = size
    names = names or ["p%d.jpg" % k for k in range(len(origins))]
    order = sorted(range(len(origins)), key=lambda k: names[k])
    for k in order:
        x, y = origins[k]
        s.add(names[k], scene[y:y + h, x:x + w], translation(x, y), gain=gains[k] if gains else 1.0)
    return s, {k: i for i, k in enumerate(order)}


def strip_offsets(count, length, overlaps, jitter):
    offsets, at = [], 0
    for k in range(count):
        offsets.append((at, int(RNG.integers(-jitter, jitter + 1)) if jitter else 0))
        if k < len(overlaps):
            at += int(round(length * (1.0 - overlaps[k])))
    return offsets


def views_of_plane(root, name, source, source_focal, yaws, size, view_focal):
    s = PhotoSet(root, name, "h", "all", "views turned about the vertical axis, focal %.0f px" % view_focal)
    w, h = size
    Ks = camera(source_focal, source.shape[1], source.shape[0])
    Kv = camera(view_focal, w, h)
    for k, angle in enumerate(yaws):
        R = yaw(math.radians(angle))
        H = Ks @ R @ np.linalg.inv(Kv)
        view = cv2.warpPerspective(source, H, (w, h), flags=cv2.INTER_CUBIC | cv2.WARP_INVERSE_MAP)
        s.add("v%d.jpg" % k, view, R @ np.linalg.inv(Kv))
    s.pairs([(k, k + 1) for k in range(len(yaws) - 1)])
    return s


def ring_of_views(root, name, panorama, count, size):
    # A closed cylinder panorama of circumference W: radius W / 2 pi, and
    # views of that focal length sample it 1:1 at their centre.
    W, Hs = panorama.shape[1], panorama.shape[0]
    radius = W / (2 * math.pi)
    w, h = size
    K = camera(radius, w, h)
    s = PhotoSet(root, name, "360", "all", "%d views around a closed cylinder, focal %.1f px" % (count, radius))
    xs, ys = np.meshgrid(np.arange(w, dtype=np.float64), np.arange(h, dtype=np.float64))
    rays = np.stack([xs - (w - 1) / 2.0, ys - (h - 1) / 2.0, np.full_like(xs, radius)], axis=-1)
    for k in range(count):
        R = yaw(2 * math.pi * k / count)
        r = rays @ R.T
        theta = np.arctan2(r[..., 0], r[..., 2]) % (2 * math.pi)
        mapx = (theta / (2 * math.pi) * W).astype(np.float32)
        mapy = ((Hs - 1) / 2.0 + r[..., 1] / np.hypot(r[..., 0], r[..., 2]) * radius).astype(np.float32)
        view = cv2.remap(panorama, mapx, mapy, cv2.INTER_CUBIC, borderMode=cv2.BORDER_WRAP)
        s.add("r%02d.jpg" % k, view, R @ np.linalg.inv(K))
    s.pairs([(k, (k + 1) % count) for k in range(count)])
    return s


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: make_sets.py OUT_DIR [--big]")
    root = sys.argv[1]
    os.makedirs(root, exist_ok=True)
    landing = wallpaper("SafeLanding")  # 5120 x 2880, a detailed illustration
    glow = wallpaper("EveningGlow")  # 2560 x 1600, boats on a lake
    path = wallpaper("Path")
    moss = wallpaper("OneStandsOut")

    # A row of five crops whose overlaps run from 15 to 50 %.
    origins = strip_offsets(5, 1200, [0.15, 0.3, 0.5, 0.25], 20)
    origins = [(x + 300, y + 600) for x, y in origins]
    s, _ = crop_set(root, "crops", "h", landing, origins, (1200, 800), note="five crops, overlaps 15-50 %")
    s.pairs([(k, k + 1) for k in range(4)])
    s.save()

    # A column of four crops, overlaps 20-40 %.
    origins = [(1800 + int(RNG.integers(-20, 21)), 200 + y) for y, _ in strip_offsets(4, 800, [0.2, 0.4, 0.3], 0)]
    s, _ = crop_set(root, "crops_v", "v", landing, origins, (1200, 800), note="four crops, overlaps 20-40 %")
    s.pairs([(k, k + 1) for k in range(3)])
    s.save()

    # Three views of a wide photo turned about the vertical axis.
    views_of_plane(root, "views", glow, 1500.0, [-22.0, 0.0, 22.0], (1000, 700), 1500.0).save()

    # A 3 x 3 grid, handed over shuffled (the file names say nothing).
    origins = [(400 + 1120 * c, 200 + 700 * r) for r in range(3) for c in range(3)]
    shuffled = ["g%d.jpg" % k for k in RNG.permutation(9)]
    s, index = crop_set(root, "grid", "tile", landing, origins, (1600, 1000), note="3 x 3 crops, 30 %, shuffled",
                        names=shuffled)
    grid_pairs = [(r * 3 + c, r * 3 + c + 1) for r in range(3) for c in range(2)]
    grid_pairs += [(r * 3 + c, r * 3 + c + 3) for r in range(2) for c in range(3)]
    s.pairs([(index[a], index[b]) for a, b in grid_pairs])
    s.save()

    # Twelve views around a ring: the illustration beside its mirror image
    # closes on itself.
    ring_of_views(root, "ring", np.concatenate([landing, landing[:, ::-1]], axis=1), 12, (1400, 900)).save()

    # Three crops whose exposure differs by a fifth either way.
    origins = [(100 + 700 * k, 400) for k in range(3)]
    s, _ = crop_set(root, "gain", "h", glow, origins, (1000, 700), note="gains 0.8, 1.0, 1.2",
                    gains=[0.8, 1.0, 1.2])
    s.pairs([(0, 1), (1, 2)])
    s.save()

    # One pattern at two places: a block that B shows right of the overlap is
    # pasted into A left of it, so matching the block alone doubles the scene.
    scene = glow.copy()
    scene[300:550, 200:450] = scene[300:550, 1500:1750]
    s, _ = crop_set(root, "distractor", "h", scene, [(0, 0), (840, 0)], (1200, 800), expect="scene-or-5",
                    note="a block repeated in both photos outside their overlap")
    s.pairs([(0, 1)])
    s.save()

    # Two photos that share nothing.
    s = PhotoSet(root, "unrelated", "h", "-5", "two photos of different places")
    s.add("a.jpg", path[200:1000, 300:1500], translation(0, 0))
    s.add("b.jpg", moss[200:1000, 300:1500], translation(100000, 0))
    s.save()

    # The real photos.
    s = PhotoSet(root, "weir", "h", "all", "real photos, a row")
    for k in range(1, 4):
        s.copy("weir_%d.jpg" % k)
    s.pairs([(0, 1), (1, 2)])
    s.save()
    s = PhotoSet(root, "exposure", "h", "all", "real photos, different exposure, landscape and portrait")
    for k in range(1, 3):
        s.copy("exposure_error_%d.jpg" % k)
    s.pairs([(0, 1)])
    s.save()

    if "--big" in sys.argv:
        # Six camera-sized photos in a row, 30 % overlap, cut from five photos
        # side by side, each enlarged to 4000 rows.
        parts = [cv2.resize(wallpaper(n), (6400, 4000), interpolation=cv2.INTER_CUBIC)
                 for n in ("EveningGlow", "OneStandsOut", "Path", "FallenLeaf", "BytheWater")]
        strip = np.concatenate(parts, axis=1)
        del parts
        origins = [(200 + 4200 * k, 0) for k in range(6)]
        s, _ = crop_set(root, "big", "h", strip, origins, (6000, 4000), note="six 6000 x 4000 photos, 30 %")
        s.pairs([(k, k + 1) for k in range(5)])
        s.save()


if __name__ == "__main__":
    main()
