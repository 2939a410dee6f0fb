#pragma once

#include "session/data/eri/SEriResult.h"
#include "ui_SStatisticsWidget.h"

#include <QWidget>
#include <queue>

#include <array>
#include <functional>
#include <vector>

class DataTableWidget;

/// Minimum, median and maximum of every value collected, kept up to date in logarithmic time per value, so
/// that a long session costs no more per measurement than a short one.
class RunningStatistics
{
public:
    /// NaN and the no-value mark FLT_MAX are not values and are left out; infinities are kept.
    void add(float value);

    bool isEmpty() const { return m_lower.empty(); }
    float minimum() const { return m_minimum; }
    float maximum() const { return m_maximum; }
    /// The middle value, or the mean of the two middle values.
    float median() const;

private:
    std::priority_queue<float> m_lower; ///< The smaller half, and the middle value of an odd count.
    std::priority_queue<float, std::vector<float>, std::greater<float>> m_upper;
    float m_minimum = 0;
    float m_maximum = 0;
};

/// The statistics tab of the ERI and CRP session screens: for eight quantities of the measurements, the
/// minimum, median and maximum over every result so far. The values of all channels are pooled.
class SStatisticsWidget : public QWidget, private Ui::SStatisticsWidget
{
    Q_OBJECT

public:
    explicit SStatisticsWidget(QWidget* parent = nullptr);

    /// Adds the results to those already collected.
    void setEriResults(const QList<SEriResult>& eriResults);
    void addEriResult(const SEriResult& eriResult);

private:
    static constexpr int quantities = 8;

    void append(const SEriResult& eriResult);
    void updateTable();

    std::array<RunningStatistics, quantities> m_statistics;
    DataTableWidget* m_captionTable;
    DataTableWidget* m_statisticsTable;
};
