/*
 * Computes the statistics, the electrode geometry and the drift correction behind the results. For
 * the amplitudes, each stack is averaged first, and every three neighbouring means then go with
 * their times through driftCorrectedDifference(). Both public overloads share one template and
 * differ only in the type of the time stamps.
 */
#include "core/Numeric.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float fourPi = 12.566371F;
constexpr int maximumStacks = 255;

/// The distance from the mirror image of `source` above the surface to `probe`.
float imageDistance(const QVector3D& source, const QVector3D& probe)
{
    // The image lies at minus the source's depth, so the depths add up: 1 m and 2 m on one
    // vertical line are 3 m apart.
    return QVector3D(probe.x() - source.x(), probe.y() - source.y(), probe.z() + source.z()).length();
}

template <class Position>
QVector<float> stackAmplitudes(const QVector<Position>& positions, const QList<QVector<float>>& stacks)
{
    const int count = std::min({positions.size(), stacks.size(), maximumStacks});
    QVector<float> means(count);
    for (int i = 0; i < count; ++i)
        means[i] = mean(stacks[i]);

    // The cast makes signed stamps count on past the sign change: -1 becomes 4294967295 instead of
    // falling below the earlier times.
    const auto time = [&](int i) { return float(quint32(positions[i])); };
    QVector<float> amplitudes;
    // The windows overlap by two stacks, so 5 stacks give 3 amplitudes and fewer than 3 give none.
    // Every odd window starts on the opposite polarity and is inverted to match the first.
    for (int i = 0; i + 2 < count; ++i) {
        amplitudes.append(driftCorrectedDifference(time(i), time(i + 1), time(i + 2), means[i], means[i + 1],
                                                   means[i + 2], i % 2 == 1));
    }
    return amplitudes;
}

} // namespace

float mean(const QVector<float>& values)
{
    float sum = 0;
    for (const float value : values)
        sum += value;
    return sum / float(values.size());
}

float coefficientOfVariation(const QVector<float>& values)
{
    if (values.size() <= 1)
        return 0;
    const float average = mean(values);
    float squares = 0;
    for (const float value : values)
        squares += (value - average) * (value - average);
    const float variance = squares / float(values.size() - 1);
    const auto deviation = float(std::sqrt(double(variance)));
    // The absolute value keeps the percentage positive for a negative mean. Values 9 and 11 have
    // variance 2 and mean 10, which gives about 14.1.
    return std::abs(deviation / average) * 100;
}

float geometricFactor(const QVector3D& a, const QVector3D& b, const QVector3D& m, const QVector3D& n)
{
    // The last four terms belong to the images above the surface. With all electrodes at z = 0
    // they equal the first four and double the sum: a, m, n, b at 0, 1, 2, 3 m give 2, hence a
    // factor of about 6.28 m.
    const float sum = 1 / (m - a).length() - 1 / (n - a).length() - 1 / (m - b).length() +
                      1 / (n - b).length() + 1 / imageDistance(a, m) - 1 / imageDistance(a, n) -
                      1 / imageDistance(b, m) + 1 / imageDistance(b, n);
    return fourPi / sum;
}

float driftCorrectedDifference(float t1, float t2, float t3, float v1, float v2, float v3, bool invert)
{
    // The first and third readings have the same polarity, so their difference is drift alone.
    const float slope = (v3 - v1) / (t3 - t1);
    // Readings 10, -9, 12 at times 0, 1, 2 have slope 1; without it they are 10, -10, 10, and 10
    // minus the mean of the last two, 0, gives 10. A constant offset cancels in the same
    // subtraction.
    const float amplitude = (v1 - t1 * slope) - ((v3 + v2) - (t2 + t3) * slope) * 0.5F;
    return invert ? -amplitude : amplitude;
}

QVector<float> driftCorrectedDifferences(const QVector<quint32>& positions,
                                         const QList<QVector<float>>& stacks)
{
    return stackAmplitudes(positions, stacks);
}

QVector<float> driftCorrectedDifferences(const QVector<qint32>& positions,
                                         const QList<QVector<float>>& stacks)
{
    return stackAmplitudes(positions, stacks);
}

double roundToThousandths(float x)
{
    // Halves go up for negative values too: 0.0625 becomes 0.063, but -0.0625 becomes -0.062.
    const float thousandths = std::floor(x * 1000 + 0.5F);
    // Written as a negation so that NaN, which fails every comparison, is caught as well;
    // converting such values to qint64 would be undefined.
    if (!(std::abs(thousandths) < float(std::numeric_limits<qint64>::max())))
        return x;
    return double(qint64(thousandths)) / 1000;
}

void negateValues(QVector<float>& values)
{
    for (float& value : values)
        value = -value;
}

float median(QVector<float> values)
{
    // NaN has no place in the order that std::sort relies on, so it goes first. The vector is the
    // function's own copy, and the caller's order stays.
    values.erase(std::remove_if(values.begin(), values.end(), [](float value) { return std::isnan(value); }),
                 values.end());
    if (values.isEmpty())
        return std::numeric_limits<float>::quiet_NaN();
    std::sort(values.begin(), values.end());
    const int middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle] + values[middle - 1]) * 0.5F;
}

bool pointLessByX(const QPointF& a, const QPointF& b)
{
    return a.x() < b.x();
}

uint pointHash(const QVector3D& point, uint seed)
{
    const auto text = [](float coordinate) { return QString::number(coordinate, 'f', 2); };
    return qHash(text(point.x()) + ' ' + text(point.y()) + ' ' + text(point.z()), seed);
}
