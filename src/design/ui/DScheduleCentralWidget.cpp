/*
 * Shows a compiled schedule as a flat list and opens the duration dialog for it. A model wraps the
 * listing and turns a row into text when the view asks for it, so a long schedule isn't converted
 * up front. The step count is taken from the model once, at construction, and later handed to the
 * dialog.
 */
#include "design/ui/DScheduleCentralWidget.h"

#include "design/data/DScheduleListing.h"
#include "design/ui/DEstimateDurationDialog.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

#include <QAbstractListModel>

namespace {

/// The rows of a listing, each made when the view shows it.
class ListingModel : public QAbstractListModel
{
public:
    ListingModel(const SEriData& compiledSchedule, QObject* parent)
        : QAbstractListModel(parent)
        , m_listing(compiledSchedule)
    {
    }

    int stepCount() const { return m_listing.stepCount(); }

    int rowCount(const QModelIndex& parent) const override
    {
        // The list is flat: only the invisible root has rows, and a real item has no children.
        return parent.isValid() ? 0 : m_listing.rowCount();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return m_listing.row(index.row());
    }

private:
    DScheduleListing m_listing;
};

/// Rows laid out so many at a time, so that a long schedule shows at once.
constexpr int layoutBatch = 500;

} // namespace

DScheduleCentralWidget::DScheduleCentralWidget(const SEriData& compiledSchedule, QWidget* parent)
    : CentralWidget(parent)
{
    setupUi(this);
    m_windowTitleLabel->hide();
    setUpItemView(m_listWidget, false);
    m_listWidget->setLayoutMode(QListView::Batched);
    m_listWidget->setBatchSize(layoutBatch);
    // Setting a model does not pass its ownership to the view, so the view is made its parent and
    // deletes it.
    auto* model = new ListingModel(compiledSchedule, m_listWidget);
    m_stepCount = model->stepCount();
    m_listWidget->setModel(model);
    connectHelp(m_helpToolButton, this);
    connect(m_estimateDurationPushButton, &QPushButton::clicked, this,
            &DScheduleCentralWidget::estimateDuration);
}

void DScheduleCentralWidget::estimateDuration()
{
    // exec() blocks until the dialog closes. Its result isn't needed, as the dialog stores its
    // choices itself.
    DEstimateDurationDialog(m_stepCount).exec();
}
