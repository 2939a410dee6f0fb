#pragma once

#include "design/data/DTemplateBase.h"
#include "design/data/DTemplateUnit.h"
#include "ui_DTemplateCentralWidget.h"
#include "widgets/CentralWidget.h"

#include <QColor>
#include <QPointF>

class DTemplateUnitWidget;
class QIODevice;

/// The editor of one ERI template: its fixed base, and its units as tabs in file order. From here the
/// template is saved, written as an ERI schedule and its duration estimated. It asks before changes are
/// lost.
class DTemplateCentralWidget : public CentralWidget, private Ui::DTemplateCentralWidget
{
    Q_OBJECT

public:
    /// An empty `fileName` for a new template.
    DTemplateCentralWidget(const QString& fileName, const DTemplateBase& templateBase,
                           const QList<DTemplateUnit>& templateUnits, QWidget* parent = nullptr);

    void addTemplateUnit(const DTemplateUnit& templateUnit);
    QVector<DTemplateUnitWidget*> templateUnitWidgets() const;

    /// Asks for the name and writes the file; true only when it is saved.
    bool saveTemplate();

    /// The template as an ERI schedule, into a device open for writing.
    void writeSchedule(QIODevice* device, bool xabymn) const;

    bool isModified() const { return m_modified; }
    const QString& fileName() const { return m_fileName; }

signals:
    void s_plot(QString title, QVector<QPointF> electrodesPositions,
                QList<QPair<QColor, QVector<QPointF>>> colorsPseudoPositions);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QList<DTemplateUnit> templateUnits() const;
    /// False, after saying so, when the template names a model that this program does not know.
    bool isInstrumentKnown() const;
    /// False, after saying so, when no unit gives a quadripole: such a schedule would measure nothing.
    bool hasQuadripoleToMeasure() const;

    void showTemplateBase();
    void addUnit();
    void removeUnit(int index);
    void makeSchedule();
    void estimateDuration();
    void updateAddUnit();

    QString m_fileName;
    DTemplateBase m_templateBase;
    bool m_modified = false;
};
