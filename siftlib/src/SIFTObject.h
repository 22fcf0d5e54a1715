#pragma once

// Scale-invariant keypoints of one 24-bit image region: a difference-of-
// Gaussian scale space, its extrema refined to sub-pixel positions, one
// keypoint per dominant gradient orientation, each with a 4 x 4 x 8 gradient
// descriptor.
//
// Plain C++ (no Qt): the stitch engine creates one object per overlap region,
// detects once and matches the keypoint lists (SIFTAffine.h). All working
// state lives in the object, so objects may be detected on several threads.

#include "keypoint.h"

#include <cstdint>
#include <memory>
#include <vector>

// The source region handed to SiftCreate; the caller keeps the pixels.
struct SiftImage
{
    // 0 = 8-bit BGR, three bytes per pixel (blue, green, red); no other kind.
    std::int32_t kind = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Bytes from one row to the next; rows are used in memory order.
    std::int32_t stride = 0;
    const std::uint8_t *pixels = nullptr;
};

// The form of the stitch engine's progress callback: percent, a cancel flag
// the callee may set, the user pointer given with it.
using SiftProgressCallback = void (*)(unsigned percent, bool *cancel, void *user);

struct SiftScaleSpaceParams
{
    std::int32_t O = 0; // octaves built
    std::int32_t S = 0; // levels per octave
    std::int32_t omin = 0; // first octave (-1: the source doubled)
    std::int32_t omax = 0; // last octave, omin + O - 1
    std::int32_t smin = 0; // first and last level of an octave
    std::int32_t smax = 0;
    float sigma0 = 0.0f; // nominal smoothing of level 0
};

class SIFTObject
{
public:
    // The grey image of a source SiftCreate has checked, and the default parameters.
    explicit SIFTObject(const SiftImage &source);
    SIFTObject(const SIFTObject &) = delete;
    SIFTObject &operator=(const SIFTObject &) = delete;

    void SetDefaultParams();
    void SetProgress(void *user, SiftProgressCallback progress);
    // Detects the keypoints, reporting progress over [fromPercent, toPercent].
    // 0 done, -1 cancelled (the keypoints finished so far remain). Every
    // working buffer is gone afterwards, the grey image included: an object
    // is detected once.
    int Compute(int fromPercent, int toPercent);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const SiftScaleSpaceParams &Params() const { return ssParam; }
    // The result of detection, in candidate order and, within a candidate,
    // in ascending orientation-peak order.
    std::vector<Keypoint> &Keypoints() { return m_keypoints; }
    const std::vector<Keypoint> &Keypoints() const { return m_keypoints; }

    // The most bytes detection holds at once for a region of width x height.
    static std::int64_t WorkingBytes(int width, int height);

private:
    struct Octave
    {
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::vector<float> gauss; // levels smin..smax, level after level
        std::vector<float> dog; // levels smin..smax - 1, while the octave is searched
    };

    int OctaveWidth(int o) const;
    int OctaveHeight(int o) const;
    float *Gauss(int o, int s);
    float *Dog(int o, int s);

    // Progress at percent; true when the caller asked to cancel.
    bool Report(double percent);
    int Cancel();
    void ReleaseWork();

    bool BuildScaleSpace(double a, double p1);
    void FindExtrema(int o);
    void RefineCandidates(int o, std::size_t first);
    void PrepareGradients(int o, int s);
    void AddOrientedKeypoints(const Keypoint &candidate);

    std::vector<float> m_grey;
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    SiftScaleSpaceParams ssParam;
    std::vector<Octave> m_octaves;
    // Smoothing and doubling intermediate; then the modulus and angle maps of
    // the level whose gradients are prepared.
    std::vector<float> m_scratch;
    std::int32_t m_gradOctave = 0;
    std::int32_t m_gradLevel = 0;
    bool m_gradReady = false;
    std::vector<Keypoint> m_candidates;
    std::vector<Keypoint> m_keypoints;
    void *m_user = nullptr;
    SiftProgressCallback m_progress = nullptr;
};

// A new object for the source region, or null when the source is null, not
// 8-bit BGR, has a side below 1, a stride below three bytes per pixel, or
// is too large for its scale space to fit in memory.
SIFTObject *SiftCreate(const SiftImage *source);
// Frees the object with everything it holds and nulls *object.
void SiftDestroy(SIFTObject **object);
// Stores the progress callback in the object and detects; -2 for a null object.
int SiftDetect(SIFTObject *object, int fromPercent, int toPercent, void *user, SiftProgressCallback progress);

// Owns an object from SiftCreate.
struct SiftObjectDeleter
{
    void operator()(SIFTObject *object) const { SiftDestroy(&object); }
};
using SiftObjectPtr = std::unique_ptr<SIFTObject, SiftObjectDeleter>;

// Stages of detection, on plain float buffers.

// Doubles the width x height image into 2 width x 2 height by linear
// interpolation; scratch holds 2 x width x height floats.
void SiftDoubleImage(const float *in, int width, int height, float *out, float *scratch);
// Smooths the width x height image src into dst (which may be src) with an
// 11-tap Gaussian of the given sigma; scratch holds width x height floats.
void SiftSmooth(const float *src, float *dst, int width, int height, double sigma, float *scratch);
// Smooths the 36-bin orientation histogram in place and writes the
// orientations of its peaks (at most four, ascending) to out; returns their count.
int SiftOrientationPeaks(float histogram[36], float out[4]);
// Normalises the 128 descriptor values in place, clamps them at 0.2,
// normalises again and stores each as the byte (int)(512 v) modulo 256.
void SiftQuantizeDescriptor(float values[128], std::uint8_t out[128]);
