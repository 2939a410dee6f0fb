/*
 * Finds the point that a measurement with A, B, M and N is assigned to. Remote electrodes are
 * sorted out by comparing the four distances, and the position is the mean of the others. Its z is
 * then replaced by a depth computed from the distances alone, unless a buried electrode makes the
 * mean z count. Depths are found by bisection and kept in a cache shared by all threads.
 */
#include "core/Focus.h"

#include <QHash>
#include <QMutex>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr double twoPi = 6.283185307179586;
constexpr double fourPi = 12.566370614359172;

/// A distance this many times the array's shortest leads to a remote electrode.
constexpr double farRatio = 1000;
constexpr double symmetryTolerance = 0.001F;
constexpr double depthTolerance = 0.001;
constexpr int maximumBisections = 200;

// The order is shared by `signs` and by the array in nearDistances(); all three must change
// together.
enum Pair { AM, AN, BM, BN, PairCount };
constexpr std::array<double, PairCount> signs = {1, -1, -1, 1};

/// A far distance is absent.
using Distances = std::array<std::optional<double>, PairCount>;

/// The signed sum of the reciprocal distances, as seen from `depth`.
double sensitivity(const Distances& distances, double depth)
{
    double sum = 0;
    for (int pair = 0; pair < PairCount; ++pair) {
        if (const auto& distance = distances[pair])
            sum += signs[pair] / std::sqrt(4 * depth * depth + *distance * *distance);
    }
    return sum;
}

// Equal distances from A and B cancel in the sum. The tolerance catches sums that rounding leaves
// slightly off zero, which would otherwise be searched for a depth.
bool isSymmetric(const Distances& d)
{
    return d[AM] && d[AN] && d[BM] && d[BN] && std::abs(*d[AM] - *d[BM]) < symmetryTolerance &&
           std::abs(*d[AN] - *d[BN]) < symmetryTolerance;
}

/// The depth at which the sensitivity has fallen to half of its surface value; 0 when there is none.
float focusDepth(const Distances& distances)
{
    const double reference = sensitivity(distances, 0) / fourPi;
    if (isSymmetric(distances) || reference == 0)
        return 0;

    // Zero where the sum is half its surface value, since the divisors differ by a factor of two.
    // With AM = 10 alone, 1 / sqrt(4 z² + 100) = 1 / 20 gives z = 8.66.
    const auto excess = [&](double depth) { return sensitivity(distances, depth) / twoPi - reference; };
    double low = 0;
    // An absent distance compares less than any present one, so this is the largest near distance.
    double high = std::max_element(distances.begin(), distances.end())->value_or(0);
    const double atLow = excess(low);
    const double atHigh = excess(high);
    const bool rising = atLow < 0 && atHigh > 0;
    const bool falling = atLow > 0 && atHigh < 0;
    if (!rising && !falling)
        return 0;

    double middle = 0;
    // Keeps the sign change between `low` and `high`. For AM = 10 the middles are 5, 7.5 and 8.75:
    // the first two raise `low`, the third lowers `high`.
    for (int round = 0; round < maximumBisections; ++round) {
        middle = (low + high) * 0.5;
        const double atMiddle = excess(middle);
        if (std::abs(atMiddle / reference) <= depthTolerance)
            break;
        ((atMiddle < 0) == rising ? low : high) = middle;
    }
    return float(middle);
}

/// The distances in whole centimetres, -100 for a far one.
struct DepthKey
{
    explicit DepthKey(const Distances& distances)
    {
        // Distances of 2.496 and 2.504 both give 250 and share the depth computed first. No real
        // distance is negative, so -100 cannot be mistaken for one.
        for (int pair = 0; pair < PairCount; ++pair)
            centimetres[pair] = std::round(distances[pair].value_or(-1) * 100);
    }

    bool operator==(const DepthKey& other) const { return centimetres == other.centimetres; }

    friend uint qHash(const DepthKey& key, uint seed)
    {
        return qHashRange(key.centimetres.begin(), key.centimetres.end(), seed);
    }

    std::array<double, PairCount> centimetres{};
};

float cachedFocusDepth(const Distances& distances)
{
    // NaN equals no key, so it would add an entry on every call.
    if (std::any_of(distances.begin(), distances.end(), [](const auto& d) { return d && std::isnan(*d); }))
        return 0;

    static QMutex mutex;
    static QHash<DepthKey, float> depths;
    const DepthKey key(distances);
    // Held during the computation as well, so that the hash does not change under another thread
    // and each key is computed once.
    const QMutexLocker locker(&mutex);
    auto found = depths.find(key);
    if (found == depths.end())
        found = depths.insert(key, focusDepth(distances));
    return *found;
}

Distances nearDistances(const QVector3D& a, const QVector3D& b, const QVector3D& m, const QVector3D& n)
{
    const std::array<double, PairCount> all = {a.distanceToPoint(m), a.distanceToPoint(n),
                                               b.distanceToPoint(m), b.distanceToPoint(n)};
    const double shortest = *std::min_element(all.begin(), all.end());
    Distances distances;
    for (int pair = 0; pair < PairCount; ++pair) {
        // With a shortest distance of 2, anything beyond 2000 is far. The shortest itself is never
        // far, so at least one pair remains.
        const bool isFar = all[pair] / shortest > farRatio;
        if (!isFar)
            distances[pair] = all[pair];
    }
    return distances;
}

} // namespace

QVector3D calculateFocus(const QVector3D& a, const QVector3D& b, const QVector3D& m, const QVector3D& n)
{
    const Distances distances = nearDistances(a, b, m, n);

    QVector3D sum;
    int count = 0;
    bool buried = false;
    const auto gather = [&](const QVector3D& electrode, Pair first, Pair second) {
        // One near distance is enough for an electrode to enter the mean. The shortest pair brings
        // in two, so `count` is never 0 in the division below.
        if (distances[first] || distances[second]) {
            sum += electrode;
            ++count;
        }
        // An electrode with a far distance does not count as buried: when B is remote, only A can.
        buried = buried || (electrode.z() > 0 && distances[first] && distances[second]);
    };
    gather(a, AM, AN);
    gather(b, BM, BN);
    gather(m, AM, BM);
    gather(n, AN, BN);

    QVector3D focus = sum / float(count);
    if (!buried)
        focus.setZ(cachedFocusDepth(distances));
    return focus;
}
