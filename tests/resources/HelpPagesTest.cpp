// The built-in help pages as a whole: every language has the same pages, no link leads nowhere, the contents
// reach every page, and every help button of the program finds its page. The screens that need a page are
// read from the sources, so a new screen cannot slip through without one.

#include "core/Language.h"
#include "support/Gui.h"
#include "widgets/dialogs/HelpDialog.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCodec>
#include <QTextDocument>

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {

// Each name is both a folder under :/html and a label in the failure messages. A language added
// here is covered by every test below that loops over this list, but the comparison of page sets
// names its languages itself.
const QStringList languages = {"eng", "rus", "esp"};
const QString contentsPage = "Help";
const QString faqPage = "Faq";
// Shown by the version screen, which follows no links: it has none, and the contents do not lead to it.
const QString versionPage = "Version";

using Names = std::set<QString>;

// Gives a resource path, so the pages are read from the program's built-in resources and not from
// the disk: "eng" and "Faq" give ":/html/eng/Faq.html".
QString pagePath(const QString& language, const QString& page)
{
    return QString(":/html/%1/%2.html").arg(language, page);
}

// The names of the html files directly in the language's folder, without their ending. A folder
// that does not exist gives an empty set and no error.
Names pagesOf(const QString& language)
{
    Names pages;
    const QStringList files = QDir(":/html/" + language).entryList({"*.html"}, QDir::Files);
    // Cuts the five characters of the ending, so "Faq.html" becomes "Faq", the form in which links
    // and class names refer to a page.
    for (const QString& file : files)
        pages.insert(file.chopped(int(qstrlen(".html"))));
    return pages;
}

// A file that cannot be opened gives the same empty result as an empty file, so callers notice it
// by what the content lacks, such as a heading or links.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Joins the names in the sorted order of the set. The tests compare this text with "" instead of
// asking whether the set is empty, so that a failure prints the names at fault.
std::string text(const Names& names)
{
    QStringList list(names.begin(), names.end());
    return list.join(' ').toStdString();
}

// The names in `left` that are not in `right`. It works in one direction only: {a, b} minus {b, c}
// is {a}, and c goes unreported unless the call is repeated with the sides swapped.
Names minus(const Names& left, const Names& right)
{
    Names result;
    // set_difference needs both ranges sorted in the same order, which the sets guarantee. Its
    // output comes sorted too, so inserting at the end is always the right hint.
    std::set_difference(left.begin(), left.end(), right.begin(), right.end(),
                        std::inserter(result, result.end()));
    return result;
}

/// A page as the help browser reads it: the targets of its links in their order, and its pictures.
struct Page
{
    QStringList links;
    QStringList pictures;
};

// Lets Qt's own rich text reader interpret the html instead of searching the markup, so links and
// pictures are those that a text browser would find. A page that cannot be read gives two empty
// lists.
Page parse(const QString& language, const QString& page)
{
    QTextDocument document;
    document.setHtml(QString::fromUtf8(bytesOf(pagePath(language, page))));
    Page parsed;
    QString previousHref;
    // Qt keeps text as blocks (paragraphs) made of fragments, each with one character format.
    // Walking them in document order is what makes `links.first()` the first link of the page.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat())
                parsed.pictures.append(format.toImageFormat().name());
            // A link split into fragments by its formatting is still one link.
            const QString href = format.isAnchor() ? format.anchorHref() : QString();
            // Counts a link only where the target changes. A link to Faq with one bold word
            // arrives as three fragments with the same target and is added once.
            if (!href.isEmpty() && href != previousHref)
                parsed.links.append(QUrl(href).toString());
            // Set for plain fragments too, where it becomes empty. Text between two links to the
            // same page therefore separates them, and both are counted.
            previousHref = href;
        }
    }
    return parsed;
}

/// The pages that a link opens when followed, as the help dialog reads it; none for the back link.
QStringList pagesOpenedBy(const QString& target)
{
    // The back link names no page but the previous place, so looking it up among the pages would
    // report a missing page called "..".
    if (target == "..")
        return {};
    QStringList pages;
    // One link target can stand for several items, so every page among them is returned and
    // checked, not just the first.
    for (const HelpLinkItem& item : helpLinkItems(target))
        pages.append(item.page);
    return pages;
}

TEST(HelpPages, EveryLanguageHasTheSamePages)
{
    // English is the reference. The next check makes sure that it holds at least the three special
    // pages, since otherwise three empty folders would agree with each other and pass.
    const Names english = pagesOf("eng");
    EXPECT_TRUE(english.count(contentsPage) && english.count(faqPage) && english.count(versionPage));
    // The list holds plain character literals, so each one is converted to a QString of its own.
    for (const QString language : {"rus", "esp"}) {
        const Names other = pagesOf(language);
        // Both directions are needed: this one finds pages that were not translated, the next one
        // pages that exist only in the translation.
        EXPECT_EQ(text(minus(english, other)), "") << "missing in " << language.toStdString();
        EXPECT_EQ(text(minus(other, english)), "") << "missing in eng, present in " << language.toStdString();
    }
}

TEST(HelpPages, EveryLanguageHasThePagesTheProgramIsDocumentedBy)
{
    // Fixed by name, since not every one of them belongs to a class that the sources show: the diagnostics
    // tab of the system tools has its own page, reached from the page of its screen and from the contents.
    const Names documented = {
        "Help",
        "Faq",
        "Version",
        "DArrayTypeDialog",
        "DConfigureDialog",
        "DDesignMenuCentralWidget",
        "DDesignWizardCentralWidget",
        "DElectreWizardCentralWidget",
        "DEstimateDurationDialog",
        "DRemoteElectrodesDialog",
        "DScheduleCentralWidget",
        "DScheduleWizardCentralWidget",
        "DTemplateBaseCentralWidget",
        "DTemplateCentralWidget",
        "DTemplateUnitWidget",
        "MSoftwareWizardCentralWidget",
        "MUpdateCentralWidget",
        "PArrangementDialog",
        "PEriProjectCentralWidget",
        "PEriProjectWizardCentralWidget",
        "PEriSessionWizardCentralWidget",
        "PFilterDialog",
        "PGroupsViewWidget",
        "PHeadersDialog",
        "PMainWindow",
        "POptionsDialog",
        "PProcessingMenuCentralWidget",
        "PProfilingViewWidget",
        "PProjectionViewWidget",
        "PSettingsWidget",
        "PSortDialog",
        "PSoundingViewWidget",
        "PSpSessionWizardCentralWidget",
        "PTableViewWidget",
        "PVesSessionWizardCentralWidget",
        "PWlSessionWizardCentralWidget",
        "PWorldViewWidget",
        "SConfigureDialog",
        "SConnectCentralWidget",
        "SCrpConfigurationPlotDialog",
        "SCrpWidget",
        "SDevicesListCentralWidget",
        "SDiagnosticsWidget",
        "SElectrodesWidget",
        "SEnabledElectrodesDialog",
        "SEriWidget",
        "SErrorDialog",
        "SFailureDialog",
        "SHubsCentralWidget",
        "SInstrumentStatusWidget",
        "SSearchCentralWidget",
        "SSessionMenuCentralWidget",
        "SSettingsDialog",
        "SSettingsWidget",
        "SSpWidget",
        "STestElectrodesCentralWidget",
        "STestSettingsWidget",
        "SVesWidget",
        "SWlConfiguration1CentralWidget",
        "SWlConfiguration2CentralWidget",
        "SWlSessionWizardCentralWidget",
        "SWlWidget",
        "SaveDialog",
        "SettingsCentralWidget",
        "WelcomeCentralWidget",
        "SCrpSessionWizardCentralWidget1",
        "SCrpSessionWizardCentralWidget2",
        "SEriSessionWizardCentralWidget1",
        "SEriSessionWizardCentralWidget2",
        "SSpSessionWizardCentralWidget1",
        "SSpSessionWizardCentralWidget2",
        "SVesSessionWizardCentralWidget1",
        "SVesSessionWizardCentralWidget2",
    };
    // A set keeps a repeated name once, so the size also reveals a name entered twice, as well as
    // one dropped from the list. Adding or removing a documented page means changing this number
    // with it.
    ASSERT_EQ(documented.size(), 73U);
    for (const QString& language : languages)
        EXPECT_EQ(text(minus(documented, pagesOf(language))), "")
            << "pages missing in " << language.toStdString();
}

TEST(HelpPages, EveryPageIsReadableTextWithAHeading)
{
    for (const QString& language : languages) {
        for (const QString& page : pagesOf(language)) {
            const QByteArray bytes = bytesOf(pagePath(language, page));
            const std::string where = (language + '/' + page).toStdString();
            // With a state object the decoder counts the bytes it could not convert. Without it
            // they would silently turn into replacement characters and the page would seem
            // readable.
            QTextCodec::ConverterState state;
            QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
            EXPECT_EQ(state.invalidChars, 0) << where << " is not UTF-8";
            // The browser reads a page only up to its first zero byte.
            EXPECT_FALSE(bytes.contains('\0')) << where;
            // Also catches a page that could not be read: its empty content passes the two checks
            // before and fails here.
            EXPECT_TRUE(bytes.contains("<h2>") || bytes.contains("<h1>")) << where << " has no heading";
        }
    }
}

TEST(HelpPages, EveryLinkOpensAPageOfItsLanguageAndEveryPictureIsBuiltIn)
{
    for (const QString& language : languages) {
        const Names pages = pagesOf(language);
        for (const QString& page : pages) {
            const Page parsed = parse(language, page);
            for (const QString& target : parsed.links) {
                // For a back link the list is empty and nothing is checked. Otherwise the page
                // must exist in the same language, so a link to a page that only another language
                // has is reported.
                for (const QString& opened : pagesOpenedBy(target))
                    EXPECT_TRUE(pages.count(opened))
                        << language.toStdString() << '/' << page.toStdString() << " links \""
                        << target.toStdString() << "\", which opens no page";
            }
            // QFile does not understand the qrc: scheme but reads resources by a leading colon.
            // Dropping three characters turns "qrc:/html/a.png" into ":/html/a.png"; other names
            // are tried as they stand.
            for (const QString& picture : parsed.pictures)
                EXPECT_TRUE(QFile::exists(picture.startsWith("qrc:") ? picture.mid(3) : picture))
                    << language.toStdString() << '/' << page.toStdString() << " shows a missing "
                    << picture.toStdString();
        }
    }
}

TEST(HelpPages, EveryPageButTheContentsBeginsWithABackLink)
{
    for (const QString& language : languages) {
        for (const QString& page : pagesOf(language)) {
            // Three rules apply, by page: the version page has no links at all, the contents have
            // no back link, and every other page has the back link before any other.
            const QStringList links = parse(language, page).links;
            const std::string where = (language + '/' + page).toStdString();
            if (page == versionPage) {
                EXPECT_THAT(links, testing::IsEmpty()) << where << ": the version screen follows no link";
            } else if (page == contentsPage) {
                EXPECT_THAT(links, testing::Not(testing::Contains(".."))) << where;
            } else {
                // An assertion, not an expectation, because `first()` must not be called on an
                // empty list. It ends the whole test, so later pages are not examined after such a
                // failure.
                ASSERT_THAT(links, testing::Not(testing::IsEmpty())) << where;
                EXPECT_EQ(links.first(), "..") << where;
            }
        }
    }
}

TEST(HelpPages, TheContentsLeadToEveryOtherPage)
{
    for (const QString& language : languages) {
        // Collects only what the contents page links directly. A page reached through another page
        // does not count as listed.
        Names linked;
        for (const QString& target : parse(language, contentsPage).links) {
            for (const QString& page : pagesOpenedBy(target))
                linked.insert(page);
        }
        // Two pages are exempt: the contents need not link to themselves, and the version page is
        // shown elsewhere.
        const Names unlinked = minus(minus(pagesOf(language), linked), {contentsPage, versionPage});
        EXPECT_EQ(text(unlinked), "") << "not in the contents of " << language.toStdString();
    }
}

TEST(HelpPages, TheDialogOpensTheContentsAndGoesOnToTheQuestionsAndBack)
{
    // The expected text comes from the same html through a separate document, in the language the
    // program currently uses. Comparing plain text avoids depending on how the browser writes its
    // markup.
    const auto shown = [](const QString& page) {
        QTextDocument document;
        document.setHtml(QString::fromUtf8(bytesOf(pagePath(languageFolder(), page))));
        return document.toPlainText();
    };
    HelpDialog dialog(contentsPage);
    dialog.resize(1024, 600);
    dialog.show();
    auto& browser = child<QTextBrowser>(dialog);
    EXPECT_EQ(browser.toPlainText(), shown(contentsPage));
    screenshot(dialog);

    // Emits the browser's signal directly in place of a mouse click, so the test does not depend
    // on where the link is drawn.
    emit browser.anchorClicked(QUrl(faqPage));
    EXPECT_EQ(browser.toPlainText(), shown(faqPage));
    screenshot(dialog);
    // Has to follow the step to the questions page: only then is there an earlier page to return
    // to. The dialog must go back to the contents and stay open.
    emit browser.anchorClicked(QUrl(".."));
    EXPECT_EQ(browser.toPlainText(), shown(contentsPage));
    EXPECT_TRUE(dialog.isVisible());
}

// The help buttons of the program, read from its sources.
class Sources
{
public:
    // Reads every header, source and form once and only collects facts. They are combined later,
    // in requiredPages and deadHelpButtons, because a class may be read before its base and a form
    // before its class, so the order of the files must not matter.
    Sources()
    {
        QDirIterator files(OMBREL_SOURCE_DIR, {"*.h", "*.cpp", "*.ui"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString content = QString::fromUtf8(bytesOf(path));
            if (path.endsWith(".ui")) {
                // Forms are XML and hold no C++ to search, so they skip the two other readers. A
                // header goes through both, since it can declare classes and also contain inline
                // calls.
                readForm(content);
                continue;
            }
            if (path.endsWith(".h"))
                readClasses(content);
            readHelpCalls(path, content);
        }
    }

    /// The pages that the program opens: those it names, and for every concrete class that opens its own
    /// page, the class name with the suffixes of the nearest class that says how its pages are named.
    Names requiredPages(std::vector<std::string>& faults) const
    {
        // Starts from the pages named by literals in the code, then adds those derived from class
        // names. Faults are appended to the caller's list, and the walk goes on, so one run
        // reports all of them.
        Names pages = m_fixedPages;
        for (const auto& [name, info] : m_classes) {
            // A class that others derive from, or that declares a pure virtual function, is taken
            // as a base only and needs no page under its own name.
            if (m_derived.count(name) || !info.isConcrete)
                continue;
            if (!nearest(name, m_openersOfOwnPage))
                continue;
            // Qt's meta object reports the nearest class that has the macro, so a class without it
            // would be known by the name of its base. The page is still required, to show both
            // problems at once.
            if (!info.hasObjectMacro)
                faults.push_back(name.toStdString() + " has no Q_OBJECT, so its help opens the page of "
                                                      "a base class");
            // The nearest declarer wins. SEriSessionWizardCentralWidget gets "1" and "2" from
            // SessionWizardCentralWidget, hence two pages, while SWlSessionWizardCentralWidget has
            // an entry of its own with an empty suffix, hence one.
            const std::optional<QString> namer = nearest(name, m_helpPageDeclarers);
            const auto suffixes = namer ? pageSuffixes.find(*namer) : pageSuffixes.end();
            // Must come before the loop below, which reads through `suffixes` and may not do so
            // when nothing was found. Without a declarer the end iterator is harmless, as the loop
            // then uses the empty suffix.
            if (namer && suffixes == pageSuffixes.end()) {
                faults.push_back(namer->toStdString() + " names its help page in a way this test does not "
                                                        "know; add it to pageSuffixes");
                continue;
            }
            for (const QString& suffix : namer ? suffixes->second : QStringList{""})
                pages.insert(name + suffix);
        }
        return pages;
    }

    /// Forms with a help button whose class never opens a page.
    Names deadHelpButtons() const
    {
        // A button is alive if its class opens a fixed page itself, or if the class or one of its
        // bases opens the class's own page. A fixed page opened by a base does not count.
        Names dead;
        for (const QString& form : m_formsWithHelpButton) {
            if (!m_classesShowingHelp.count(form) && !nearest(form, m_openersOfOwnPage))
                dead.insert(form);
        }
        return dead;
    }

    const std::vector<std::string>& unknownHelpCalls() const { return m_unknownHelpCalls; }

private:
    struct ClassInfo
    {
        // Plain class names in the order of the declaration, without access words, template
        // arguments or qualified names.
        QStringList bases;
        bool isConcrete = true;
        bool hasObjectMacro = false;
    };

    // The classes that override the page name, and the suffixes they put after the concrete class name.
    inline static const std::map<QString, QStringList> pageSuffixes = {
        {"FileListCentralWidget", {""}},
        {"SessionWizardCentralWidget", {"1", "2"}},
        {"SWlSessionWizardCentralWidget", {""}},
    };

    // The text from the brace at `open` to its partner, both included. For "{ a { b } c }" the
    // depth runs 1, 2, 1, 0 and the cut falls at the last brace. If the braces never balance, the
    // rest of the file is returned.
    static QString body(const QString& content, int open)
    {
        int depth = 0;
        for (int i = open; i < content.size(); ++i) {
            if (content[i] == '{')
                ++depth;
            else if (content[i] == '}' && --depth == 0)
                return content.mid(open, i - open + 1);
        }
        return content.mid(open);
    }

    // Records only classes that are declared with a base: the pattern requires a colon before the
    // brace. Forward declarations do not match, and classes without a base stay unknown to
    // `nearest`.
    void readClasses(const QString& content)
    {
        static const QRegularExpression declaration(R"re(\bclass\s+(\w+)(?:\s+final)?\s*:([^{;]*)\{)re");
        static const QRegularExpression access(R"re(\b(public|protected|private|virtual)\b)re");
        static const QRegularExpression templateArguments("<[^<>]*>");
        for (auto match = declaration.globalMatch(content); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            const QString name = found.captured(1);
            ClassInfo info;
            QString bases = found.captured(2);
            // Each pass removes the innermost brackets: "Base<Map<int, T>>" becomes "Base<Map>"
            // and then "Base". This has to precede the split, which would otherwise cut at the
            // comma inside the arguments.
            while (bases.contains(templateArguments))
                bases.remove(templateArguments);
            for (QString base : bases.remove(access).split(',')) {
                base = base.trimmed();
                // Names with a colon, such as Ui::Form, are dropped: the classes are stored under
                // unqualified names, so such a base could never be looked up.
                if (!base.isEmpty() && !base.contains(':'))
                    info.bases.append(base);
            }
            // The pattern ends with the opening brace, so the last captured character is where the
            // body starts.
            const QString text = body(content, found.capturedEnd() - 1);
            info.hasObjectMacro = text.contains("Q_OBJECT");
            info.isConcrete = !text.contains(QRegularExpression(R"re(\)\s*(const\s*)?=\s*0\s*;)re"));
            // Requires the word const after the parentheses, so a declaration or inline definition
            // matches and a mere call of helpPage() does not.
            if (text.contains(QRegularExpression(R"re(\bhelpPage\(\)\s*const\s*(override|final)?\s*[;{])re")))
                m_helpPageDeclarers.insert(name);
            for (const QString& base : info.bases)
                m_derived.insert(base);
            m_classes[name] = info;
        }
    }

    // Sorts each help call into one of three kinds: a page named by a literal, the class's own
    // page, or a form it does not know. The content is taken by value because it is edited first.
    void readHelpCalls(const QString& path, QString content)
    {
        if (path.endsWith("widgets/dialogs/HelpDialog.cpp") || path.endsWith("widgets/dialogs/HelpDialog.h"))
            return;
        static const QRegularExpression includesAndComments(R"re(^#[^\n]*|//[^\n]*)re",
                                                            QRegularExpression::MultilineOption);
        // Keeps the line breaks, so definitions still start in the first column for the search
        // below. A help call mentioned in a line comment must not count as a real one.
        content.remove(includesAndComments);
        // Definitions start in the first column, so the last one above a call is the function around it; in a
        // header, the class around it.
        static const QRegularExpression functionDefinition(R"re(^(?=\S)[^\n]*?\b(\w+)::~?\w+\()re",
                                                           QRegularExpression::MultilineOption);
        static const QRegularExpression classDefinition(R"re(\bclass\s+(\w+)\b[^;{]*\{)re");
        const QRegularExpression& definition = path.endsWith(".h") ? classDefinition : functionDefinition;
        static const QRegularExpression call(
            R"re(\b(showHelp|connectHelp|HelpDialog)\b\s*(\(|::|\w+\s*[({])[^;]*;)re");
        static const QRegularExpression literal(
            R"re(^(?:showHelp\("(\w+)"\)|HelpDialog::loadPage\(.*, "(\w+)"\));$)re");
        static const QRegularExpression ownPage(
            R"re(^(?:connectHelp\(\w+, this\)|showHelp\(helpPage\(\)\));$)re");
        for (auto match = call.globalMatch(content); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            QString owner;
            // Runs through all definitions before the call and keeps the last. After "void
            // SEriWidget::setUp()" a call belongs to SEriWidget, until the next definition begins.
            for (auto definitions = definition.globalMatch(content.left(found.capturedStart()));
                 definitions.hasNext();)
                owner = definitions.next().captured(1);
            // Turns line breaks and runs of blanks into single blanks, so a call wrapped over
            // several lines can match the one-line patterns.
            const QString statement = found.captured(0).simplified();
            const QRegularExpressionMatch fixed = literal.match(statement);
            if (fixed.hasMatch()) {
                // Only one of the two alternatives can match, and the other capture is empty, so
                // joining them gives the name: showHelp("Faq"); gives "Faq" and nothing.
                m_fixedPages.insert(fixed.captured(1) + fixed.captured(2));
                m_classesShowingHelp.insert(owner);
            } else if (ownPage.match(statement).hasMatch()) {
                m_openersOfOwnPage.insert(owner);
            } else {
                // Kept rather than skipped: the test demands that this list is empty, so a new way
                // of opening help fails until a pattern covers it.
                m_unknownHelpCalls.push_back(path.toStdString() + ": " + statement.toStdString());
            }
        }
    }

    void readForm(const QString& content)
    {
        static const QRegularExpression formClass(R"re(<class>(\w+)</class>)re");
        // Takes the first class element, which in a Qt Designer form names the form itself; later
        // ones can belong to custom widgets.
        if (content.contains(R"re(name="m_helpToolButton")re"))
            m_formsWithHelpButton.insert(formClass.match(content).captured(1));
    }

    /// The class itself or its nearest base in `names`.
    std::optional<QString> nearest(const QString& name, const Names& names) const
    {
        // Tested before the lookup in m_classes, so a name is found even if its declaration was
        // never recorded.
        if (names.count(name))
            return name;
        const auto found = m_classes.find(name);
        if (found == m_classes.end())
            return std::nullopt;
        // Searches depth first: the whole ancestry of the first base comes before the second base.
        // The search ends at classes outside the sources, such as those of Qt.
        for (const QString& base : found->second.bases) {
            if (const std::optional<QString> inBase = nearest(base, names))
                return inBase;
        }
        return std::nullopt;
    }

    std::map<QString, ClassInfo> m_classes;
    // Every name that appears as a base of some class, including library classes that have no
    // entry in m_classes.
    Names m_derived;
    Names m_helpPageDeclarers;
    // Classes whose code asks for the page named after the class at run time; classes derived from
    // them inherit this.
    Names m_openersOfOwnPage;
    // Classes that open a page named by a literal. Looked up by exact name, never through the
    // bases.
    Names m_classesShowingHelp;
    Names m_fixedPages;
    Names m_formsWithHelpButton;
    std::vector<std::string> m_unknownHelpCalls;
};

TEST(HelpPages, EveryHelpButtonOfTheProgramFindsItsPageInEveryLanguage)
{
    // All the reading happens in this constructor; the checks below only query the result.
    const Sources sources;
    EXPECT_THAT(sources.unknownHelpCalls(), testing::IsEmpty())
        << "help opened in a way this test cannot read";
    EXPECT_EQ(text(sources.deadHelpButtons()), "") << "help buttons that open nothing";

    std::vector<std::string> faults;
    // Fills `faults` as it runs, so it has to precede the check of that list.
    const Names required = sources.requiredPages(faults);
    EXPECT_THAT(faults, testing::IsEmpty());
    // Each way of naming a page is seen, so the reading of the sources has not gone blind.
    for (const QString page : {"Help", "Version", "SaveDialog", "SEriWidget", "SInsulationCentralWidget",
                               "DDesignWizardCentralWidget", "SEriSessionWizardCentralWidget1",
                               "SEriSessionWizardCentralWidget2", "SWlSessionWizardCentralWidget"})
        EXPECT_TRUE(required.count(page)) << page.toStdString();
    // Bases must not demand pages of their own, and the empty suffix of
    // SWlSessionWizardCentralWidget must replace the numbered ones it would otherwise inherit.
    EXPECT_FALSE(required.count("FileListCentralWidget") || required.count("SessionWizardCentralWidget") ||
                 required.count("SWlSessionWizardCentralWidget2"));

    // Compared in one direction only: a page that no help button needs is allowed here.
    for (const QString& language : languages)
        EXPECT_EQ(text(minus(required, pagesOf(language))), "")
            << "pages missing in " << language.toStdString();
}

} // namespace
