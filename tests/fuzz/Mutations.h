#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <random>

// Seeded series of damaged copies of a sound sample, for readers that must refuse or survive them.
//
// Every series is reproducible: its seed is fixed and derived from its name alone, and the generator is the
// standard's 64-bit Mersenne twister, whose sequence is the same on every platform. A failure names the
// series and the index of the input, which is all it takes to make that input again.

/// How many altered copies each series makes: OMBREL_FUZZ_INPUTS when set, otherwise a number that keeps the
/// whole program within seconds.
int alteredInputCount();

/// What a series feeds to the reader under test; `label` names the input, for messages.
using InputVisitor = std::function<void(const QByteArray& input, const QString& label)>;

class Mutations
{
public:
    /// `text`: the sample is a text file, and tokens and lines are altered too.
    Mutations(const QString& name, QByteArray sample, bool text = false);

    /// The sample itself, then its truncations (at every length for a small sample, at a spread of lengths
    /// for a large one), then alteredInputCount() altered copies. Returns the number of inputs visited.
    int visit(const InputVisitor& visitor);

    /// One altered copy: one to three alterations of the sample, each picked at random.
    QByteArray altered();

    /// Uniform in [0, bound); 0 when the bound is 0.
    quint64 below(quint64 bound);

private:
    void flipBits(QByteArray& bytes);
    void overwrite(QByteArray& bytes);
    void insertRun(QByteArray& bytes);
    void deleteRun(QByteArray& bytes);
    void setHugeCount(QByteArray& bytes);
    void duplicateRun(QByteArray& bytes);
    void replaceToken(QByteArray& bytes);
    void alterLines(QByteArray& bytes);

    QString m_name;
    QByteArray m_sample;
    bool m_text;
    std::mt19937_64 m_generator;
};
