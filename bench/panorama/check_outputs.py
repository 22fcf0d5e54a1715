#!/usr/bin/python3
# Checks stitched panoramas against the photo set they were made from, as a
# black box (Debian's python3-opencv):
#   check_outputs.py SET_DIR LABEL=OUTPUT ...
# For every output, one line of JSON:
# - found: the photos SIFT + RANSAC finds in it (a homography with at least 30
#   inliers, at least 10 of them where the photo shows what no neighbour shows);
# - seam_px: the worst pair's RMS distance between the places where the two
#   neighbours put one true point (their local affine maps into the output
#   fitted on the overlap);
# - seam_de: the worst pair's colour step across its overlap band, in
#   Delta E*ab: the change of mean Lab colour from the band's near strip to
#   its far strip in the output, less the same change in the two photos.
# The truth (truth.json) gives each photo's map to a common frame; sets of
# real photos have none, and their neighbours are matched by SIFT instead.
import json
import os
import sys

import cv2
import numpy as np

MAX_SIDE = 3000  # larger pictures are checked at a reduced scale
RATIO = 0.75
MIN_INLIERS = 30
UNIQUE_INLIERS = 10


def load(path):
    image = cv2.imread(path, cv2.IMREAD_COLOR)
    if image is None:
        return None, 1.0
    scale = min(1.0, MAX_SIDE / max(image.shape[:2]))
    if scale < 1.0:
        image = cv2.resize(image, None, fx=scale, fy=scale, interpolation=cv2.INTER_AREA)
    return image, scale


class Features:
    sift = cv2.SIFT_create()

    def __init__(self, image):
        grey = cv2.cvtColor(image, cv2.COLOR_BGR2GRAY)
        self.keypoints, self.descriptors = self.sift.detectAndCompute(grey, None)
        self.points = np.float32([k.pt for k in self.keypoints]).reshape(-1, 2)


def matches(a, b):
    if a.descriptors is None or b.descriptors is None or len(a.keypoints) < 2 or len(b.keypoints) < 2:
        return np.zeros((0, 2), np.float32), np.zeros((0, 2), np.float32)
    pairs = cv2.BFMatcher(cv2.NORM_L2).knnMatch(a.descriptors, b.descriptors, k=2)
    good = [m[0] for m in pairs if len(m) == 2 and m[0].distance < RATIO * m[1].distance]
    return (np.float32([a.points[m.queryIdx] for m in good]).reshape(-1, 2),
            np.float32([b.points[m.trainIdx] for m in good]).reshape(-1, 2))


def homography(src, dst, threshold=3.0):
    if len(src) < 4:
        return None, np.zeros(len(src), bool)
    H, mask = cv2.findHomography(src, dst, cv2.RANSAC, threshold, maxIters=5000, confidence=0.999)
    if H is None:
        return None, np.zeros(len(src), bool)
    return H, mask.ravel().astype(bool)


def apply(H, points):
    p = np.hstack([points, np.ones((len(points), 1))]) @ H.T
    return p[:, :2] / p[:, 2:3]


def inside(points, shape, margin=0):
    h, w = shape[:2]
    return ((points[:, 0] >= margin) & (points[:, 0] <= w - 1 - margin) & (points[:, 1] >= margin)
            & (points[:, 1] <= h - 1 - margin))


def grid_points(shape, step):
    h, w = shape[:2]
    xs, ys = np.meshgrid(np.arange(step / 2, w, step), np.arange(step / 2, h, step))
    return np.stack([xs.ravel(), ys.ravel()], axis=1)


def lab_mean(image, points):
    if len(points) == 0:
        return None
    mapx = points[:, 0].astype(np.float32).reshape(1, -1)
    mapy = points[:, 1].astype(np.float32).reshape(1, -1)
    pixels = cv2.remap(image, mapx, mapy, cv2.INTER_LINEAR).astype(np.float32) / 255.0
    return cv2.cvtColor(pixels, cv2.COLOR_BGR2LAB).reshape(-1, 3).mean(axis=0)


class PhotoSet:
    def __init__(self, folder):
        with open(os.path.join(folder, "truth.json")) as f:
            self.truth = json.load(f)
        self.photos, self.features = [], []
        for entry in self.truth["photos"]:
            image, scale = load(os.path.join(folder, entry["file"]))
            self.photos.append(image)
            self.features.append(Features(image))
            entry["scale"] = scale
        self.pairs = [tuple(p) for p in self.truth["pairs"]]
        self.maps = {}
        for i in range(len(self.photos)):
            for j in range(len(self.photos)):
                if i != j:
                    self.maps[(i, j)] = self.pair_map(i, j)

    def pair_map(self, i, j):
        """Photo i's pixels to photo j's (at the scales checked), or None."""
        a, b = self.truth["photos"][i], self.truth["photos"][j]
        if a["H"] is not None and b["H"] is not None:
            S_i = np.diag([a["scale"], a["scale"], 1.0])
            S_j = np.diag([b["scale"], b["scale"], 1.0])
            return S_j @ np.linalg.inv(np.array(b["H"])) @ np.array(a["H"]) @ np.linalg.inv(S_i)
        src, dst = matches(self.features[i], self.features[j])
        H, inliers = homography(src, dst)
        return H if inliers.sum() >= MIN_INLIERS else None

    def overlap(self, i, j, step=8, margin=4):
        """Points of photo i that photo j shows too."""
        M = self.maps[(i, j)]
        if M is None:
            return np.zeros((0, 2))
        p = grid_points(self.photos[i].shape, step)
        return p[inside(apply(M, p), self.photos[j].shape, margin)]

    def unique(self, i):
        """A mask of what photo i shows and no other photo does."""
        mask = np.ones(self.photos[i].shape[:2], bool)
        h, w = mask.shape
        ys, xs = np.mgrid[0:h:4, 0:w:4]
        p = np.stack([xs.ravel(), ys.ravel()], axis=1).astype(np.float64)
        shared = np.zeros(len(p), bool)
        for j in range(len(self.photos)):
            if j != i and self.maps[(i, j)] is not None:
                shared |= inside(apply(self.maps[(i, j)], p), self.photos[j].shape)
        mask[:] = False
        mask[ys.ravel()[~shared], xs.ravel()[~shared]] = True
        return cv2.dilate(mask.astype(np.uint8), np.ones((4, 4), np.uint8)).astype(bool)


def local_map(photo_features, output_features, region, margin=48):
    """The photo's map into the output fitted on matches in a region of the
    photo (a list of points, grown by margin)."""
    src, dst = matches(photo_features, output_features)
    if len(region) == 0 or len(src) == 0:
        return None
    lo, hi = region.min(axis=0) - margin, region.max(axis=0) + margin
    near = np.all((src >= lo) & (src <= hi), axis=1)
    if near.sum() < 12:
        return None
    # An affine map: well conditioned on a narrow band, and close to any
    # smooth projection over an overlap.
    A, inliers = cv2.estimateAffine2D(src[near], dst[near], method=cv2.RANSAC, ransacReprojThreshold=2.0,
                                      maxIters=5000, confidence=0.999, refineIters=20)
    if A is None or inliers.sum() < 12:
        return None
    return np.vstack([A, [0.0, 0.0, 1.0]])


def check(photo_set, output_path):
    output, out_scale = load(output_path)
    if output is None:
        return {"status": "no output"}
    out_features = Features(output)
    result = {"size": [int(output.shape[1] / out_scale + 0.5), int(output.shape[0] / out_scale + 0.5)]}

    found = 0
    for i, features in enumerate(photo_set.features):
        src, dst = matches(features, out_features)
        H, inliers = homography(src, dst)
        if inliers.sum() < MIN_INLIERS:
            continue
        unique = photo_set.unique(i)
        if unique.sum() > 0.05 * unique.size:
            xy = np.round(src[inliers]).astype(int)
            xy[:, 0] = np.clip(xy[:, 0], 0, unique.shape[1] - 1)
            xy[:, 1] = np.clip(xy[:, 1], 0, unique.shape[0] - 1)
            if unique[xy[:, 1], xy[:, 0]].sum() < UNIQUE_INLIERS:
                continue
        found += 1
    result["found"] = "%d/%d" % (found, len(photo_set.photos))

    seam_px, seam_de = [], []
    for i, j in photo_set.pairs:
        p = photo_set.overlap(i, j)
        if len(p) < 16:
            continue
        q = apply(photo_set.maps[(i, j)], p)
        A_i = local_map(photo_set.features[i], out_features, p)
        A_j = local_map(photo_set.features[j], out_features, q)
        if A_i is None or A_j is None:
            seam_px.append(float("inf"))
            continue
        # Distances in output pixels at full scale; photo points at the
        # scale checked map through the maps fitted at that scale.
        d = (apply(A_i, p) - apply(A_j, q)) / out_scale
        seam_px.append(float(np.sqrt((d ** 2).sum(axis=1).mean())))

        # The band from i's side to j's: strips across the pair direction at
        # the two ends of the overlap, each cut into four blocks.
        centre_j = apply(photo_set.maps[(j, i)], np.array([[photo_set.photos[j].shape[1] / 2,
                                                             photo_set.photos[j].shape[0] / 2]]))[0] \
            if photo_set.maps[(j, i)] is not None else p.mean(axis=0)
        centre_i = np.array([photo_set.photos[i].shape[1] / 2, photo_set.photos[i].shape[0] / 2])
        axis = 0 if abs(centre_j[0] - centre_i[0]) >= abs(centre_j[1] - centre_i[1]) else 1
        towards = 1 if centre_j[axis] > centre_i[axis] else -1
        along = p[:, axis] * towards
        width = max(8.0, 24.0 * photo_set.truth["photos"][i]["scale"])
        near = p[along <= along.min() + width]
        far = p[along >= along.max() - width]
        steps = []
        for block in range(4):
            def part(points):
                across = points[:, 1 - axis]
                lo = np.percentile(p[:, 1 - axis], block * 25)
                hi = np.percentile(p[:, 1 - axis], (block + 1) * 25)
                return points[(across >= lo) & (across <= hi)]
            n, f = part(near), part(far)
            if len(n) < 4 or len(f) < 4:
                continue
            out_step = lab_mean(output, apply(A_i, f)) - lab_mean(output, apply(A_i, n))
            i_step = lab_mean(photo_set.photos[i], f) - lab_mean(photo_set.photos[i], n)
            M = photo_set.maps[(i, j)]
            j_step = lab_mean(photo_set.photos[j], apply(M, f)) - lab_mean(photo_set.photos[j], apply(M, n))
            steps.append(float(np.linalg.norm(out_step - (i_step + j_step) / 2)))
        if steps:
            seam_de.append(float(np.mean(steps)))
    result["seam_px"] = round(max(seam_px), 3) if seam_px else None
    result["seam_de"] = round(max(seam_de), 2) if seam_de else None
    return result


def main():
    cv2.setRNGSeed(2026)
    if len(sys.argv) < 3:
        sys.exit("usage: check_outputs.py SET_DIR LABEL=OUTPUT ...")
    photo_set = PhotoSet(sys.argv[1])
    for argument in sys.argv[2:]:
        label, path = argument.split("=", 1)
        result = check(photo_set, path) if os.path.exists(path) else {"status": "no output"}
        result["tool"] = label
        result["set"] = photo_set.truth["name"]
        print(json.dumps(result), flush=True)


if __name__ == "__main__":
    main()
