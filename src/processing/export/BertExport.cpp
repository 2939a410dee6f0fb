#include "processing/export/ExportText.h"
#include "processing/export/ProjectExports.h"

#include <QHash>

#include <cmath>
#include <cstring>

namespace {

constexpr float remoteDistance = 99999;

bool isRemote(const QVector3D& position)
{
    return std::fabs(position.x()) > remoteDistance || std::fabs(position.y()) > remoteDistance;
}

/// Its readers take z as the height, positive upwards, so a depth is written negated; the surface stays
/// "0.000".
QString elevation(float depth)
{
    const QString text = fixed(0.0 - double(depth), 3);
    return text == QLatin1String("-0.000") ? QStringLiteral("0.000") : text;
}

struct BertRecord
{
    int a;
    int b;
    int m;
    int n;
    float resistance;
    float chargeability;
};

/// Each distinct position once, numbered from 1 in the order met; found by hash, as projects are large.
class PositionList
{
public:
    int indexOf(const QVector3D& position)
    {
        // Positions with a NaN never equal anything, so they get a new entry each time.
        const bool comparable =
            !std::isnan(position.x()) && !std::isnan(position.y()) && !std::isnan(position.z());
        if (comparable) {
            const auto found = m_indexes.constFind(key(position));
            if (found != m_indexes.cend())
                return *found;
        }
        m_positions << position;
        if (comparable)
            m_indexes.insert(key(position), int(m_positions.size()));
        return int(m_positions.size());
    }

    const QList<QVector3D>& positions() const { return m_positions; }

private:
    struct Key
    {
        quint32 x;
        quint32 y;
        quint32 z;
        bool operator==(const Key& other) const { return x == other.x && y == other.y && z == other.z; }
        friend uint qHash(const Key& key, uint seed) { return qHashBits(&key, sizeof key, seed); }
    };

    static quint32 bits(float value)
    {
        // +0 and -0 are equal floats, so they share a key.
        value = value == 0 ? 0.0F : value;
        quint32 result = 0;
        std::memcpy(&result, &value, sizeof result);
        return result;
    }
    static Key key(const QVector3D& position)
    {
        return {bits(position.x()), bits(position.y()), bits(position.z())};
    }

    QList<QVector3D> m_positions;
    QHash<Key, int> m_indexes;
};

} // namespace

void exportBert(const PData& data, QTextStream& out, bool chargeability, bool yPositions, bool threeD)
{
    const ExportContent content = exportContent(data, ProjectFormat::Koralt, chargeability, false);
    chargeability = content.chargeability;
    // Only the positions of the lines written are listed, so that the list has no position that no row names.
    PositionList list;
    QVector<BertRecord> records;
    for (auto entry = data.lxLines().cbegin(); entry != data.lxLines().cend(); ++entry) {
        const PLine& line = entry.value();
        if (!content.written(entry.key(), line))
            continue;
        int numbers[4];
        const QVector3D* electrodes[] = {&line.aElectrodePosition(), &line.bElectrodePosition(),
                                         &line.mElectrodePosition(), &line.nElectrodePosition()};
        for (int i = 0; i < 4; ++i)
            numbers[i] = isRemote(*electrodes[i]) ? 0 : list.indexOf(*electrodes[i]);
        records << BertRecord{numbers[0], numbers[1],       numbers[2],
                              numbers[3], resistance(line), line.chargeability()};
    }

    out << list.positions().size() << lineEnd;
    out << (threeD ? "# x y z" : "# x z") << lineEnd;
    for (const QVector3D& position : list.positions()) {
        if (threeD) {
            out << fixed(double(position.x()), 3) << ' ' << fixed(double(position.y()), 3) << ' '
                << elevation(position.z());
        } else {
            const float h = yPositions ? position.y() : position.x();
            out << fixed(double(h), 3) << ' ' << elevation(position.z());
        }
        out << lineEnd;
    }
    out << records.size() << lineEnd;
    out << "# a b m n R" << (chargeability ? " ip" : "") << lineEnd;
    for (const BertRecord& record : qAsConst(records)) {
        out << record.a << ' ' << record.b << ' ' << record.m << ' ' << record.n << ' '
            << general(double(record.resistance));
        if (chargeability)
            out << ' ' << general(double(record.chargeability));
        out << lineEnd;
    }
}
