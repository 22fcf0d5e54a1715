#pragma once

// CRansac<T>: random sample consensus over an array of items of type T.
//
// A derived class supplies the model: Fit makes it from a few items, Error
// measures one item against it. Run draws samples of sampleSize distinct items,
// fits each, counts the items whose error stays below the threshold, and keeps
// the largest such consensus set; it finally refits the model to that whole
// set. The number of rounds shrinks as better sets turn up: after a set of n
// inliers among count items, N rounds find an all-inlier sample with the
// requested confidence, where
//
//     N = log(1 - confidence) / log(1 - (n / count)^sampleSize).
//
// Samples are drawn from the calling thread's 15-bit generator (zt::rand15),
// which the caller seeds, so the same input gives the same model.
//
// Plain C++ without Qt or engine types: the feature matcher builds on it too.

#include "rand15.h"

#include <cmath>
#include <cstdint>
#include <vector>

template <typename T> class CRansac
{
public:
    CRansac() = default;
    CRansac(const CRansac &) = delete;
    CRansac &operator=(const CRansac &) = delete;
    virtual ~CRansac() = default;

    // The squared error of one item under the current model. A NaN error
    // makes the item an outlier.
    virtual double Error(const T &item) = 0;
    // Makes the current model from n items; false when they do not define one.
    virtual bool Fit(int n, const T *sample) = 0;

    // Returns true with the model fitted to the best consensus set and that
    // set marked in inliers, or false when no sample reached a consensus of
    // sampleSize items. inliers is sized to count and cleared first.
    bool Run(double threshold, double confidence, int maxIterations);

    // Number of items and items per random sample.
    std::int32_t count = 0;
    std::int32_t sampleSize = 0;
    // count items, owned by the caller.
    const T *items = nullptr;
    // 1 for the items of the best consensus set so far.
    std::vector<std::uint8_t> inliers;
};

template <typename T> bool CRansac<T>::Run(double threshold, double confidence, int maxIterations)
{
    inliers.assign(count > 0 ? std::size_t(count) : 0, 0);
    // A sample of distinct items needs at least sampleSize of them; drawing
    // one from fewer would never end.
    if (sampleSize < 1 || count < sampleSize || !items)
        return false;

    std::vector<int> indexes(static_cast<std::size_t>(sampleSize), 0);
    std::vector<T> sample(static_cast<std::size_t>(sampleSize));
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(count), 0);
    int best = 0;

    for (int iteration = 0; iteration < maxIterations; ++iteration) {
        for (int i = 0; i < sampleSize; ++i) {
            int k = 0;
            bool repeated = true;
            while (repeated) {
                k = zt::rand15() % count;
                repeated = false;
                for (int j = 0; j < i && !repeated; ++j)
                    repeated = indexes[std::size_t(j)] == k;
            }
            indexes[std::size_t(i)] = k;
            sample[std::size_t(i)] = items[k];
        }
        if (!Fit(sampleSize, sample.data()))
            continue;

        int n = 0;
        for (int j = 0; j < count; ++j) {
            const bool inlier = Error(items[j]) < threshold;
            mask[std::size_t(j)] = inlier ? 1 : 0;
            n += inlier ? 1 : 0;
        }
        if (n <= best)
            continue;
        best = n;
        inliers = mask;
        const double outlierRatio = 1.0 - double(n) / double(count);
        if (outlierRatio < 1e-8)
            break;
        const double rounds
            = std::log(1.0 - confidence) / std::log(1.0 - std::pow(1.0 - outlierRatio, double(sampleSize)));
        if (rounds < double(maxIterations))
            maxIterations = int(std::trunc(rounds + 1.0));
    }

    if (best < sampleSize)
        return false;
    std::vector<T> consensus;
    consensus.reserve(std::size_t(best));
    for (int j = 0; j < count; ++j)
        if (inliers[std::size_t(j)])
            consensus.push_back(items[j]);
    return Fit(best, consensus.data());
}
