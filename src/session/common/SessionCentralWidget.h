#pragma once

#include "core/storage/BackgroundWriter.h"
#include "core/storage/Files.h"
#include "session/common/settings/SSettingsWidget.h"
#include "session/common/status/SMiscWidget.h"
#include "widgets/CentralWidget.h"

#include <QPointer>

/// Base of the screens of a running session. It writes the autosave file when asked, and on leaving asks
/// whether and where to save the session; a session is never lost because a file could not be written:
/// after a failure the screen stays, with its data.
///
/// The autosave is written on a thread of its own from a copy of the session taken when it is asked for,
/// so that the measuring never waits for the disk. Leaving waits for a write under way first, so that no
/// older autosave ends after the file written on leaving.
///
/// While the questions on leaving are open the measuring loop is held: what arrives is stored, nothing new
/// is sent and no question of the loop is asked. Once the file is written the loop is ended for good.
class SessionCentralWidget : public CentralWidget
{
    Q_OBJECT

public:
    /// Returns at once; the file then holds the session as it is now. Silent, also when it fails, so that
    /// measuring goes on: the previous autosave then stays.
    void autoSave();

    /// Waits, with the busy cursor, until the autosave asked for has been written.
    void finishAutoSave();

    /// For whoever must see whether a write runs, or wait for it without the cursor.
    BackgroundWriter& autoSaveWriter() { return m_autoSaveWriter; }

    /// Held by the code that runs a modal dialog of the screen, across the dialog and what is then done with
    /// its answer. While one is held the screen does not leave: the dialog's own event loop may end the
    /// session, and the screen would be deleted under the dialog. A close asked for meanwhile is carried out
    /// from the event loop once the last one has been let go. Outside a session screen it does nothing.
    class DialogScope
    {
    public:
        explicit DialogScope(QWidget* inside);
        ~DialogScope();
        DialogScope(const DialogScope&) = delete;
        DialogScope& operator=(const DialogScope&) = delete;

    private:
        QPointer<SessionCentralWidget> m_screen;
    };

protected:
    /// `fileName` is the name the session was continued from, empty for a new session; `extension` that of
    /// the method's session files.
    SessionCentralWidget(const QString& fileName, const QString& extension, QWidget* parent);

    using SessionWriter = std::function<FileResult(const QString& path)>;

    /// Writes the session as it is now, from a copy of its own that shares the session's storage: made in
    /// constant time, and safe to run on another thread while the session goes on changing. Run there, it
    /// first gives the copy lists of its own, so that the next change here copies nothing.
    virtual SessionWriter sessionWriter() const = 0;

    FileResult writeSession(const QString& path) const { return sessionWriter()(path); }
    virtual void holdMeasuring(bool held) = 0;
    virtual void endMeasuring() = 0;

    /// The next close goes straight to the save dialog.
    void setCompleted() { m_completed = true; }

    void closeEvent(QCloseEvent* event) override;

    /// Puts `content` into the layout of `tab`.
    static void fillTab(QWidget* tab, QWidget* content);

    /// What every session screen wires to its measuring widget: error records and fixes to the miscellany
    /// tab, each update to the autosave, and the settings changed in the settings tab to the measurement.
    template <class MeasuringWidget>
    void connectMeasuring(MeasuringWidget* measuring, SSettingsWidget* settings, SMiscWidget* misc)
    {
        connect(measuring, &MeasuringWidget::s_errorRecords, misc, &SMiscWidget::setErrorRecords);
        connect(measuring, &MeasuringWidget::s_geoPosition, misc, &SMiscWidget::setGeoPosition);
        connect(measuring, &MeasuringWidget::s_updated, this, &SessionCentralWidget::autoSave);
        connect(settings, &SSettingsWidget::s_settingsChanged, measuring, &MeasuringWidget::setEriSettings);
    }

private:
    /// Whether the screen may go.
    bool askAndSave();
    FileResult writeAutoSave() const;

    QString autoSavePath() const;

    QString m_fileName;
    QString m_extension;
    bool m_completed = false;
    bool m_closing = false;
    int m_openDialogs = 0;
    bool m_closeOwed = false;
    BackgroundWriter m_autoSaveWriter; ///< Last, so that it has finished before anything else goes.
};
