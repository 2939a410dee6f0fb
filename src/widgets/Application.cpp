#include "widgets/Application.h"

#include "core/Constants.h"
#include "core/Paths.h"
#include "core/Settings.h"
#include "core/storage/Files.h"
#include "widgets/Measures.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStyleFactory>

namespace {

/// %1 is the font family, %2 its size in points.
constexpr char styleSheet[] = R"(
QWidget { font-family: %1; font: %2pt; selection-background-color: #FFB9B9; }
QCheckBox::indicator { background: #FFFFFF; border: 1px solid #B9B9B9; height: 0.8em; padding: 0.1em; width: 0.8em; }
QCheckBox::indicator:checked { background: #B90000; background-clip: content; }
QDoubleSpinBox { height: 2.4em; }
QLineEdit { border: 1px solid #B9B9B9; }
QListWidget::item { padding: 0.3em; }
QProgressBar { background: #FFFFFF; border: 1px solid #B9B9B9; border-radius: 0.1em; }
QProgressBar::chunk { background-color: rgba(00, 255, 0, 32); }
QPushButton { background: #FFFFFF; border: 1px solid #B9B9B9; border-radius: 0.1em; min-width: 4.0em; padding: 0.3em; }
QPushButton:pressed { background: #FFB9B9; border: 1px solid #B90000; }
QRadioButton::indicator { background: #FFFFFF; border: 1px solid #B9B9B9; height: 0.8em; padding: 0.1em; width: 0.8em; }
QRadioButton::indicator:checked { background: #B90000; background-clip: content; }
QScrollBar:horizontal { height: 1.6em; }
QScrollBar:vertical { width: 1.6em; }
QSpinBox { height: 2.4em; }
QTableCornerButton::section {
    border-bottom-width: 1px; border-color: #B9B9B9; border-right-width: 1px; border-style: solid;
}
QToolButton {
    background: rgba(0, 255, 0, 32); border: 1px solid #00FF00; border-radius: 0.1em; min-width: 1.0em; padding: 0.3em;
}
QToolButton:pressed { background: #FFB9B9; border: 1px solid #B90000; }
)";

void makeDataDirectories()
{
    for (const QString& directory :
         {binariesDirectory, electreDirectory, exportsDirectory, imagesDirectory, projectsDirectory,
          schedulesDirectory, sessionsDirectory, templatesDirectory, textsDirectory}) {
        QDir(dataRootDirectory).mkdir(directory);
    }
}

void applyLook(QApplication& application)
{
    const Settings& settings = *Settings::instance();
    // Texts are aligned with blanks, so where the family is missing its substitute must be fixed-width too.
    QFont::insertSubstitution(settings.fontFamily(), "DejaVu Sans Mono");
    QApplication::setFont(userFont());
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setWindowIcon(QIcon(":/png/Icon.png"));
    application.setStyleSheet(
        QString(styleSheet).arg(settings.fontFamily(), QString::number(settings.fontSize())));
}

void copyExample(const QString& directory, const QString& extension)
{
    const QString path = filePath(dataRootDirectory, directory, "Example", extension);
    QByteArray content;
    if (!QFileInfo::exists(path) && readBytes(":/examples/Example" + extension, content))
        static_cast<void>(writeBytes(path, content));
}

} // namespace

void setUpApplication(QApplication* application)
{
    Q_CHECK_PTR(application);
    makeDataDirectories();
    applyLook(*application);
    copyExample(schedulesDirectory, eriScheduleExtension);
    copyExample(templatesDirectory, eriTemplateExtension);
    copyExample(schedulesDirectory, spScheduleExtension);
    copyExample(schedulesDirectory, vesScheduleExtension);
}
