/*
 * Writes a position into four labels and copies their texts to the clipboard. The labels are the
 * only store: the copy reads back what is displayed, so it has the same rounding and the same
 * gaps.
 */
#include "session/common/status/SGpsDataWidget.h"

#include "core/Paths.h"
#include "widgets/Measures.h"
#include "widgets/Style.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cmath>

SGpsDataWidget::SGpsDataWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    for (QLabel* label : {m_latitudeLabel, m_longitudeLabel, m_altitudeLabel, m_timestampLabel})
        styleLabel(label, true, false, Qt::AlignLeft | Qt::AlignVCenter, Qt::transparent);
    const QChar degree(0x00B0);
    // The form's texts carry an asterisk where the degree sign belongs; it is replaced after
    // setupUi() has set them.
    m_latitudeTextLabel->setText(m_latitudeTextLabel->text().replace('*', degree));
    m_longitudeTextLabel->setText(m_longitudeTextLabel->text().replace('*', degree));
    // Reserves the width from the format string, so the layout needn't shift when the first time
    // stamp appears.
    m_timestampLabel->setMinimumWidth(textWidth(dateTimeFormat(true)));
    connect(m_copyPushButton, &QPushButton::clicked, this, &SGpsDataWidget::on_copyPushButtonClicked);
}

void SGpsDataWidget::setGeoPosition(const QGeoPositionInfo& position)
{
    if (!position.isValid()) {
        for (QLabel* label : {m_latitudeLabel, m_longitudeLabel, m_altitudeLabel, m_timestampLabel})
            label->clear();
        return;
    }
    const QGeoCoordinate coordinate = position.coordinate();
    // Six decimals with a point in any locale: 48.2 shows as 48.200000.
    m_latitudeLabel->setText(QString::number(coordinate.latitude(), 'f', 6));
    m_longitudeLabel->setText(QString::number(coordinate.longitude(), 'f', 6));
    // A fix without height (a two-dimensional one) has NaN there: nothing was measured, so nothing shows.
    const double altitude = coordinate.altitude();
    m_altitudeLabel->setText(std::isnan(altitude) ? QString() : QString::number(altitude, 'f', 1));
    m_timestampLabel->setText(position.timestamp().toString(dateTimeFormat(true)));
}

void SGpsDataWidget::on_copyPushButtonClicked()
{
    QString text;
    // Each label gives a line even when empty, so the time stamp remains the fourth line if the
    // altitude is missing.
    for (const QLabel* label : {m_latitudeLabel, m_longitudeLabel, m_altitudeLabel, m_timestampLabel})
        text += label->text() + '\n';
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
