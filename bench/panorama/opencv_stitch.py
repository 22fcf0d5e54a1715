#!/usr/bin/python3
# OpenCV's stitcher on a set of photos, the whole process timed by compare.sh
# (Debian's python3-opencv):
#   opencv_stitch.py [--mode panorama|scans] [--threads N] OUTPUT PHOTO...
# "panorama" (the default) models a camera turned about its centre, "scans"
# flat pictures shifted against each other, as crops of one picture are.
# --threads sets OpenCV's thread count (default: its own choice).
# Exit status 0 with the panorama written, else OpenCV's status code.
import argparse
import sys

import cv2

MODES = {"panorama": cv2.Stitcher_PANORAMA, "scans": cv2.Stitcher_SCANS}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--mode", choices=sorted(MODES), default="panorama")
    parser.add_argument("--threads", type=int, default=0)
    parser.add_argument("output")
    parser.add_argument("photos", nargs="+")
    args = parser.parse_args()
    if args.threads > 0:
        cv2.setNumThreads(args.threads)
    print("OpenCV %s, %s mode, %d threads" % (cv2.__version__, args.mode, cv2.getNumThreads()), file=sys.stderr)
    photos = [cv2.imread(path, cv2.IMREAD_COLOR) for path in args.photos]
    if any(photo is None for photo in photos):
        sys.exit("a photo cannot be read")
    status, panorama = cv2.Stitcher_create(MODES[args.mode]).stitch(photos)
    if status != cv2.Stitcher_OK:
        print("OpenCV stitcher status %d" % status, file=sys.stderr)
        sys.exit(10 + status)
    cv2.imwrite(args.output, panorama)


if __name__ == "__main__":
    main()
