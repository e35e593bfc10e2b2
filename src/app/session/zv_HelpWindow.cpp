/*
 * Shows the help book bundled in the resources, in a separate window. A help anchor is mapped to
 * the page that defines it, in the current language's folder when that folder exists and otherwise
 * in the English one. Back and Forward follow the browser's history, and Contents returns to the
 * index. Close and Escape only hide the window, so it keeps its history for the next showAnchor.
 */
#include "session/zv_HelpWindow.h"

#include "session/zv_HelpKey.h"
#include "session/zv_QtText.h"
#include "session/zv_ScreenFit.h"
#include "session/zv_Translations.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
const QString helpFolder = QStringLiteral(":/help");
}

const QMap<QString, QString>& zv_HelpWindow::anchorPages()
{
    // Built on the first call only. It scans just the top-level (English) pages, in name order,
    // and other languages reuse these page names.
    static const QMap<QString, QString> pages = [] {
        QMap<QString, QString> found;
        const QRegularExpression anchorPattern(QStringLiteral("<a\\s+(?:name|id)=\"([^\"]+)\""));
        const QStringList files = QDir(helpFolder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            QFile page(helpFolder + QLatin1Char('/') + file);
            if (!page.open(QIODevice::ReadOnly)) continue;
            const QString html = QString::fromUtf8(page.readAll());
            for (auto match = anchorPattern.globalMatch(html); match.hasNext();) {
                const QString anchor = match.next().captured(1);
                // When two pages define one anchor, the first file in name order keeps it.
                if (!found.contains(anchor)) found.insert(anchor, file);
            }
        }
        return found;
    }();
    return pages;
}

bool zv_HelpWindow::hasPagesIn(const QString& language)
{
    // English always counts as present; another language counts only when its folder has an
    // index.html.
    return language == QLatin1String("en") ||
           QFile::exists(helpFolder + QLatin1Char('/') + language + QStringLiteral("/index.html"));
}

QUrl zv_HelpWindow::urlForAnchor(const QString& anchor)
{
    // The pages of another language sit in a folder of their own, with the same names and
    // anchors as the English ones.
    const QString language = zv_CurrentLanguage();
    const QString folder = language != QLatin1String("en") && hasPagesIn(language)
                               ? QStringLiteral("qrc:/help/") + language + QLatin1Char('/')
                               : QStringLiteral("qrc:/help/");
    // An anchor no page defines gives an empty name and leads to the index of the chosen folder.
    const QString page = anchorPages().value(anchor);
    if (page.isEmpty()) return QUrl(folder + QStringLiteral("index.html"));
    QUrl url(folder + page);
    // The index page opens at its top, with no fragment. Another anchor is added to the URL, so an
    // anchor found in page p under language "es" gives "qrc:/help/es/p#anchor".
    if (anchor != QLatin1String("index")) url.setFragment(anchor);
    return url;
}

zv_HelpWindow::zv_HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(zv_Tr("Zymvera Help"));
    zv_HelpKey::setAnchor(this, "help_window");
    resize(640, 560);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenExternalLinks(true);
    // Lets relative links inside a page resolve against the bundled help folder.
    browser_->setSearchPaths({helpFolder});

    back_ = new QPushButton(zv_Tr("Back"), this);
    forward_ = new QPushButton(zv_Tr("Forward"), this);
    auto* contents = new QPushButton(zv_Tr("Contents"), this);
    auto* close = new QPushButton(zv_Tr("Close"), this);
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    // Back and Forward start disabled and follow the browser's own history from then on.
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    connect(contents, &QPushButton::clicked, this, [this] { showAnchor(QStringLiteral("index")); });
    // Only hides the window, so the browser and its history remain for the next showAnchor.
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    // The window has no default action: Return presses the button that has the focus, as Space
    // does, and on a link of the page it follows the link.
    for (QPushButton* button : {back_, forward_, contents, close})
        button->setAutoDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(contents);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    // A student working in a language the book has no pages in is told so in that language.
    if (!hasPagesIn(zv_CurrentLanguage())) {
        auto* notice = new QLabel(zv_Tr("This help book is in English for now."), this);
        notice->setObjectName(QStringLiteral("languageNotice"));
        notice->setWordWrap(true);
        layout->addWidget(notice);
    }
    layout->addWidget(browser_, 1);
}

void zv_HelpWindow::showAnchor(const QString& anchor)
{
    const QUrl url = urlForAnchor(anchor);
    browser_->setSource(url);
    // Within the page already shown, setSource alone may not move to another anchor.
    if (url.hasFragment()) browser_->scrollToAnchor(url.fragment());
    // Sized to fit the screen only when the window is not already showing, so a window that is
    // open keeps the size the student gave it.
    if (!isVisible()) zv_FitToScreen(this, size());
    show();
    raise();
    activateWindow();
}

void zv_HelpWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape with no modifier hides the window like Close; every other key goes to the usual
    // handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

QUrl zv_HelpWindow::currentSource() const
{
    // The URL the browser shows now, including any anchor fragment.
    return browser_->source();
}
