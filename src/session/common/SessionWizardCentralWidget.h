#pragma once

#include "session/data/SEriSettings.h"
#include "widgets/FileListCentralWidget.h"

#include <optional>

/// Base of the screens that start a session from a schedule (mode 0) or continue a saved one (mode 1). It
/// lists the files of the mode; the method compiles or reads the chosen one, and uses the steps below to
/// send the measuring settings and to check that a saved session belongs to the connected instrument.
class SessionWizardCentralWidget : public FileListCentralWidget
{
    Q_OBJECT

public:
    enum Mode : int { Start = 0, Continue = 1 };

protected:
    /// `title` is translated; the file kinds are those listed in each mode.
    SessionWizardCentralWidget(const QString& title, int mode, const FileKind& schedules,
                               const FileKind& sessions, QWidget* parent);

    int mode() const { return m_mode; }

    virtual void startSession(const QString& scheduleFile) = 0;
    virtual void continueSession(const QString& sessionFile) = 0;

    /// The operator chooses the settings, which the instrument has taken when they are returned.
    static std::optional<SEriSettings> chooseSettings(bool showResistivityIp, bool showSelfPotential);

    /// Sends a saved session's settings again; true once the instrument has taken them.
    static bool restoreSettings(const SEriSettings& settings);

    /// True when a session of this model can go on with the connected instrument; says why not otherwise.
    static bool isConnectedInstrument(const QString& instrumentName);

    /// The file's name without directory and with every `extension` removed: Survey.erises.erises is Survey.
    static QString sessionName(const QString& sessionFile, const QString& extension);

private:
    void openFile(const QString& path) final;
    QString helpPage() const final;

    int m_mode;
};
