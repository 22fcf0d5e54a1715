#!/usr/bin/python3
# OpenCV's panorama stitcher on a set of photos, the whole process timed by
# compare.sh (Debian's python3-opencv):
#   opencv_stitch.py OUTPUT PHOTO...
# Exit status 0 with the panorama written, else OpenCV's status code.
import sys

import cv2


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: opencv_stitch.py OUTPUT PHOTO...")
    photos = [cv2.imread(path, cv2.IMREAD_COLOR) for path in sys.argv[2:]]
    if any(photo is None for photo in photos):
        sys.exit("a photo cannot be read")
    status, panorama = cv2.Stitcher_create(cv2.Stitcher_PANORAMA).stitch(photos)
    if status != cv2.Stitcher_OK:
        print("OpenCV stitcher status %d" % status, file=sys.stderr)
        sys.exit(10 + status)
    cv2.imwrite(sys.argv[1], panorama)


if __name__ == "__main__":
    main()
