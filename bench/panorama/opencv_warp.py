#!/usr/bin/python3
# OpenCV's cylindrical and spherical warpers (and its affine warp) on one
# photo, single-threaded with linear interpolation: the reference figures
# for bench_warp. Run by compare_warp.sh; needs Debian's python3-opencv.
#   opencv_warp.py PHOTO FOCAL
import sys
import time

import cv2
import numpy as np

RUNS = 5


def median_ms(work):
    times = []
    for _ in range(RUNS):
        start = time.perf_counter()
        out = work()
        times.append((time.perf_counter() - start) * 1000.0)
    times.sort()
    return times[len(times) // 2], out


def rotation(axis, angle):
    vector = np.array(axis, dtype=np.float64)
    vector *= angle / np.linalg.norm(vector)
    return cv2.Rodrigues(vector)[0]


def main():
    photo = cv2.imread(sys.argv[1], cv2.IMREAD_COLOR)
    focal = float(sys.argv[2])
    cv2.setNumThreads(1)
    h, w = photo.shape[:2]
    K = np.array([[focal, 0, (w - 1) / 2], [0, focal, (h - 1) / 2], [0, 0, 1]], dtype=np.float32)
    # The same turn as bench_warp's photo: 0.1 rad of yaw, 0.05 rad of pitch.
    R = (rotation((0, 1, 0), -0.1) @ rotation((1, 0, 0), 0.05)).astype(np.float32)
    print("OpenCV %s, %d x %d photo, focal length %.0f px, medians of %d runs" % (cv2.__version__, w, h, focal, RUNS))
    for kind in ("cylindrical", "spherical"):
        warper = cv2.PyRotationWarper(kind, focal)
        ms, (corner, out) = median_ms(
            lambda: warper.warp(photo, K, R, cv2.INTER_LINEAR, cv2.BORDER_CONSTANT))
        print("%-14s %8.1f ms  (output %d x %d)" % (kind, ms, out.shape[1], out.shape[0]))
    affine = np.array([[np.cos(0.02), -np.sin(0.02), 40.5], [np.sin(0.02), np.cos(0.02), -12.25]])
    ms, out = median_ms(lambda: cv2.warpAffine(photo, affine, (w + 80, h + 120), flags=cv2.INTER_LINEAR))
    print("%-14s %8.1f ms  (output %d x %d)" % ("warpAffine", ms, out.shape[1], out.shape[0]))


main()
